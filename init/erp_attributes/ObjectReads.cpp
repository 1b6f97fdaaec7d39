/*
 * Reads tables, option texts, related objects and order positions from planning objects for the
 * attribute functions. The table and object lookups turn a missing input into null, zero or an
 * empty result, so their calls can be chained without tests in between. The option and position
 * reads have no such guard and need a valid object.
 */
#include "init/erp_attributes/ObjectReads.h"

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"

namespace zelvaro_init {

namespace {

// The host's search depth below an object.
constexpr QvLong kSuchtiefe = 16;

}  // namespace

const CQxStringDataTable* Tabelle(CPO_QV* object, const std::string& name) {
    if (object == nullptr) return nullptr;
    CTableContainerString* tables = object->GetTableContainer();
    if (tables == nullptr || !tables->ExistsTable(name)) return nullptr;
    return tables->GetTablePointer(name);
}

std::string Zelle(const CQxStringDataTable* table, QvLong column, QvLong row) {
    return table != nullptr ? table->GetString(column, row, "") : std::string();
}

QvLong Zeilen(const CQxStringDataTable* table) { return table != nullptr ? table->GetRowCount() : 0; }

QvLong EintraegeDerZeile(const CQxStringDataTable* table, QvLong row) {
    // The range test must come before the cast below, which would turn a negative row into a huge
    // index.
    if (table == nullptr || row < 0 || row >= table->GetRowCount()) return 0;
    return static_cast<QvLong>(table->Rows()[static_cast<std::size_t>(row)].m_cells.size());
}

CPO_QV* Hoechstes(CPO_QV* object) {
    return object != nullptr ? ClTools::SearchHighestPo(object, 1, false, false, false) : nullptr;
}

std::vector<CPO_QV*> Darunter(CPO_QV* object, QvLong classId) {
    std::vector<CPO_QV*> found;
    if (object == nullptr) return found;
    CSearchLOList list;
    list.SearchKey(object, classId, kSuchtiefe);
    for (QvLong i = 0; i < list.GetLOCount(); ++i) {
        // Null hits are dropped, so callers can use each entry, such as the last one, untested.
        if (CPO_QV* o = list.GetLO(i)) found.push_back(o);
    }
    return found;
}

CPO_QV* ObjektMitGuid(const std::string& guid) {
    return guid.empty() ? nullptr : GetQvMc()->SearchLObyGuid(guid, -1);
}

std::string OptionsText(CPO_QV* object, QvLong option, const std::string& fallback) {
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    // An id below 1 counts as no option here, whereas AusfuehrungsText passes any id on to the
    // catalogue lookup.
    return id >= 1 ? object->GetStringGlobal(id, fallback, 0) : fallback;
}

std::string AusfuehrungsText(CPO_QV* object, QvLong option, bool flag) {
    QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, id, flag, false, "", false);
}

std::string PositionImAuftrag(CPO_QV* object, const std::string& guid, const std::string& article) {
    std::string text = article;
    const std::string number = GetZelvaroUtil()->PositionsnummerDerArtikelnummer(
        guid, text, object->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0), object->GetStringGlobal(HOST_ID_PROGRAM, "", 0));
    // Without extra characters in front there is nothing to split off, and the unsigned
    // subtraction below would wrap around. For "12*ABC" with article "ABC", stern is 6 - 3 - 1 =
    // 2, which gives "12".
    if (!number.empty() || text.size() <= article.size()) return number;
    const std::size_t stern = text.size() - article.size() - 1;
    return text[stern] == '*' && text.compare(stern + 1, std::string::npos, article) == 0 ? text.substr(0, stern)
                                                                                         : std::string();
}

}  // namespace zelvaro_init
