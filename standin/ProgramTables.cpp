// Program tables and assembly records of the catalogue as the information centre hands them to the plug-in.
//
// ProgTableGet gives the catalogue's own table object (the "tables" section), so rows read through it are the
// file's rows; a missing catalogue or table gives null. BgApDataTableGetInfoValue reads the object's assembly
// record (the plan's value first, then the model record of the catalogue), converting to the default's type.
#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

// The full look-up of a catalogue table named by two texts one after the other (without regard to case): once per
// catalogue and texts as asked. A table named by one text is asked with "" as the first.
const CatalogueTable* CatalogueTableAsked(const Catalogue& cat, const std::string& first, const std::string& second) {
    return cat.tablesAsked.Get({first, second}, 0, [&]() -> const CatalogueTable* {
        std::string lower;
        AppendLower(lower, first);
        AppendLower(lower, second);
        const auto it = cat.tables.find(lower);
        return it == cat.tables.end() ? nullptr : &it->second;
    });
}

// Catalogue tables, found first by the texts that name them (by their bytes, long ones too: the rules put the
// suffixes of some together anew for each ask): the rules ask for the same few tables for every product.
AnswersByAddress<const CatalogueTable*, 256, true> tablesByAddress;

CQxStringDataTable* TableOf(const CatalogueTable* table) { return table ? table->table.get() : nullptr; }

}  // namespace

CQxStringDataTable* CQvInfoCenter::ProgTableGet(const std::string& name, const std::string& manuf, QvLong,
                                                const std::string&, QvLong, bool, const std::string&) {
    const Catalogue* cat = CatalogueByName(manuf);
    return cat ? TableOf(tablesByAddress.Get(CatalogueBindingEpoch(), *cat, name, CatalogueTableAsked)) : nullptr;
}

CQxStringDataTable* CQvInfoCenter::ProgTableGet(const std::string& program, const std::string& manuf,
                                                const std::string& suffix, const std::string&, QvLong) {
    const Catalogue* cat = CatalogueByName(manuf);
    return cat ? TableOf(tablesByAddress.Get(CatalogueBindingEpoch(), *cat, program, suffix, CatalogueTableAsked))
               : nullptr;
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
