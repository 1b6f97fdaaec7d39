// Program tables, assembly records and the fitting master insert of a front infill, as the information centre and
// the tool object serve them.
#include "Internal.h"

using namespace atrivo::detail;

namespace {

// Host key of a fitting.
constexpr QvLong kKeyFitting = 100030;

}  // namespace

CQxStringDataTable* CQvInfoCenter::ProgTableGet(const std::string& program, const std::string& manuf,
                                                const std::string& suffix, const std::string&, QvLong) {
    const Catalogue* cat = CatalogueByName(manuf);
    if (!cat) return nullptr;
    const auto it = cat->tables.find(Lower(program + suffix));
    return it == cat->tables.end() ? nullptr : it->second.table.get();
}

std::string CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, const std::string& def,
                                                     QvLong) {
    const TaggedValue* v = obj ? AssemblyValue(obj, key) : nullptr;
    return v ? ValueAsText(*v) : def;
}

std::string CQvInfoCenter::BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, const std::string& def, QvLong mode) {
    return BgApDataTableGetInfoValue(obj, Qv2String(id), def, mode);
}

CPO_QV* ClTools::GetFittingMasterInsertPointer(CPO_QV* obj) {
    if (!obj) return nullptr;
    for (CPO_QV* insert = obj; insert->GetParentLO(); insert = insert->GetParentLO()) {
        if (insert->GetParentLO()->IfIsKey(kKeyFitting)) return insert;
    }
    return obj;
}
