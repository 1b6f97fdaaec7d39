// Program tables and assembly records of the catalogue as the information centre hands them to the plug-in.
//
// ProgTableGet gives the catalogue's own table object (the "tables" section), so rows read through it are the
// file's rows; a missing catalogue or table gives null. BgApDataTableGetInfoValue reads the object's assembly
// record (the plan's value first, then the model record of the catalogue), converting to the default's type.
#include <initializer_list>
#include <string_view>

#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

// The table of the manufacturer's catalogue named by the texts one after the other (without regard to case); null
// when there is no such catalogue or table.
CQxStringDataTable* CatalogueTableNamed(const std::string& manufacturer, std::initializer_list<std::string_view> name) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    if (!cat) return nullptr;
    const CatalogueTable* table = cat->tablesAsked.Get(name, 0, [&]() -> const CatalogueTable* {
        std::string lower;
        for (std::string_view part : name) AppendLower(lower, part);
        const auto it = cat->tables.find(lower);
        return it == cat->tables.end() ? nullptr : &it->second;
    });
    return table ? table->table.get() : nullptr;
}

}  // namespace

CQxStringDataTable* CQvInfoCenter::ProgTableGet(const std::string& name, const std::string& manuf, QvLong,
                                                const std::string&, QvLong, bool, const std::string&) {
    return CatalogueTableNamed(manuf, {name});
}

CQxStringDataTable* CQvInfoCenter::ProgTableGet(const std::string& program, const std::string& manuf,
                                                const std::string& suffix, const std::string&, QvLong) {
    return CatalogueTableNamed(manuf, {program, suffix});
}

std::string CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, const std::string& def,
                                                     QvLong) {
    const TaggedValue* v = obj ? AssemblyValue(obj, key) : nullptr;
    return v ? ValueAsText(*v) : def;
}

QvLong CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, QvLong def, QvLong) {
    const TaggedValue* v = obj ? AssemblyValue(obj, key) : nullptr;
    return v ? ValueAsLong(*v) : def;
}

double CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, double def, QvLong) {
    const TaggedValue* v = obj ? AssemblyValue(obj, key) : nullptr;
    return v ? ValueAsDouble(*v) : def;
}

std::string CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, const std::string& def, QvLong mode) {
    return BgApDataTableGetInfoValue(obj, Qv2String(id), def, mode);
}

QvLong CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, QvLong def, QvLong mode) {
    return BgApDataTableGetInfoValue(obj, Qv2String(id), def, mode);
}

double CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, double def, QvLong mode) {
    return BgApDataTableGetInfoValue(obj, Qv2String(id), def, mode);
}
