// The catalogue information centre, the tool object and the feature manager.
#include "standin/Internal.h"

using namespace atrivo::detail;

// ---- feature manager -------------------------------------------------------------------------------------------

std::string CQvFeatureManagement::GetFeatureString(const std::string& key, const std::string& def) {
    // The default comes back when there is no owner to ask; with an owner it is handed on, and
    // F_GS decides when it applies.
    return m_pOwner ? m_pOwner->F_GS(key, def) : def;
}

// ---- information centre ----------------------------------------------------------------------------------------

CQvInfoCenter* GetQvInfoCenter() {
    // Made on the first call and never deleted, so the pointer stays valid until the process ends
    // and no destructor runs at exit.
    static auto* center = new CQvInfoCenter();
    return center;
}

void CQvInfoCenter::ApTable_WriteInfoValuesToVariableIndex(CPO_QV* obj, QvLong a, QvLong b, QvLong c) {
    // Tested first, so that the three numbers are turned into text only while calls are being
    // recorded. The call has no effect beyond that record.
    if (!RecordingCalls()) return;
    RecordCall("CQvInfoCenter::ApTable_WriteInfoValuesToVariableIndex", obj,
               {Qv2String(a), Qv2String(b), Qv2String(c)});
}

std::string CQvInfoCenter::BereichTableGetInfoValue(CPO_QV* obj, const std::string& suffix, double v,
                                                    const std::string& rowA, const std::string&, QvLong) {
    // The row search takes a list of values; the single v is passed as a list of length one that
    // points at the parameter itself, so it must not be kept beyond this call. The second row text
    // plays no part, and no default can be given by the caller.
    const RangeRow* row = FindRangeRow(obj, suffix, rowA, std::span<const double>(&v, 1));
    return row ? row->value : "";
}

std::string CQvInfoCenter::CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, const std::string& def,
                                                const std::string& rowA, const std::string& rowB, bool) {
    // This overload and the two after it share one search and differ only in the conversion of the
    // value found. The default stands in for a missing entry and is returned unconverted.
    const TaggedValue* v = FindSwitchConstant(obj, key, rowA, rowB);
    return v ? ValueAsText(*v) : def;
}

QvLong CQvInfoCenter::CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, QvLong def, const std::string& rowA,
                                           const std::string& rowB, bool) {
    const TaggedValue* v = FindSwitchConstant(obj, key, rowA, rowB);
    return v ? ValueAsLong(*v) : def;
}

double CQvInfoCenter::CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, double def, const std::string& rowA,
                                           const std::string& rowB, bool) {
    const TaggedValue* v = FindSwitchConstant(obj, key, rowA, rowB);
    return v ? ValueAsDouble(*v) : def;
}

QvLong CQvInfoCenter::ProgInfoGetInfoValue(const std::string& manuf, const std::string& prog, const std::string& key,
                                           QvLong def, QvLong) {
    const TaggedValue* v = FindProgramSetting(manuf, prog, key);
    return v ? ValueAsLong(*v) : def;
}

std::string CQvInfoCenter::ProgInfoGetInfoValue(const std::string& manuf, const std::string& prog,
                                                const std::string& key, const std::string& def, QvLong) {
    const TaggedValue* v = FindProgramSetting(manuf, prog, key);
    return v ? ValueAsText(*v) : def;
}

double CQvInfoCenter::ApTableGetInfoValue(const std::string& manuf, const std::string& prog,
                                         const std::string& article, const std::string&, const std::string& key,
                                         double def, QvLong, QvLong, CPO_QV*, const std::string&, QvLong) {
    // Manufacturer, program, article and key alone select the value; the unnamed arguments, the
    // object among them, do not influence the result.
    const TaggedValue* v = FindArticleValue(manuf, prog, article, key);
    return v ? ValueAsDouble(*v) : def;
}

std::string CQvInfoCenter::ApTableGetInfoValue(const std::string& manuf, const std::string& prog,
                                              const std::string& article, const std::string&, const std::string& key,
                                              const std::string& def, QvLong, QvLong, CPO_QV*, const std::string&,
                                              QvLong) {
    const TaggedValue* v = FindArticleValue(manuf, prog, article, key);
    return v ? ValueAsText(*v) : def;
}

std::string CQvInfoCenter::KantoKantoDVersionGetAtrivoVersion(QvLong) { return State().environment.hostVersion; }

// ---- tool object -----------------------------------------------------------------------------------------------

ClTools* GetClTools() {
    static auto* tools = new ClTools();
    return tools;
}

CPO_QV* ClTools::SearchHighestPo(CPO_QV* obj, QvLong, bool, bool, bool) {
    CPO_QV* highest = nullptr;
    // Climbs from the object itself and lets each later master replace the earlier one, so the
    // outermost wins. An object without a parent ends the loop before it is tested: with masters R
    // and A in the chain R > A > B, starting at B gives A, and starting at R gives null, as does a
    // null start.
    for (CPO_QV* o = obj; o && Data(o).parent; o = Data(o).parent) {
        if (Data(o).isMaster) highest = o;
    }
    return highest;
}

// Gives the same answer as GetAusfKey_With_DaModellNr, since the two flags are not used.
QvLong ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(CPO_QV* obj, QvLong option, bool, bool) {
    return OptionPropertyId(obj, option);
}

QvLong ClTools::GetAusfKey_With_DaModellNr(CPO_QV* obj, QvLong option) { return OptionPropertyId(obj, option); }

CPO_QV* ClTools::PointerGetVerwaltungsObjekt() { return AppData().management; }

std::string ClTools::GetManufacturerFromLo(CPO_QV* obj, QvLong) {
    // Must stay ahead of Data(obj), which needs an object to read from.
    if (!obj) return "";
    const std::string& own = Data(obj).manufacturer;
    // The object's own manufacturer takes precedence; the global property is asked only when that
    // text is empty.
    return own.empty() ? obj->GetStringGlobal(kIdManufacturer, "") : own;
}
