// Planning groups: the elements that stand together as one piece of furniture, found by a depth-first walk over
// the neighbour tables and kept in the start element's table "POGroup" (left, right, upper and lower contacts) or
// "POGroupUP" (the stack above it). Only elements of the classes the caller accepts join or carry the walk on.
// While the walk runs, each visited object carries the visit mark (long 0); the mark is gone from every object
// when the walk ends, so that it is never stored with the plan. Not traced.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::GuidDerZeile;
using zelvaro_rules::kPlanungsgruppe;
using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::ProgramOf;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;

namespace {

const std::string kTabelleStapel = "POGroupUP";
constexpr const char* kRichtungSelbst = "SELF";
// Column 3 of "POGroup" and column 2 of "POGroupUP" for a member whose topmost object carries a placed TV holder.
constexpr const char* kMitTVHalter = "JA";
// A free-standing TV holder counts as placed in this machining.
constexpr const char* kBearbeitungPlatziert = "BEARB_1";

// The classes GeneratePOGroup accepts, in the order they are added.
constexpr std::array<QvLong, 12> kGruppenKlassen = {
    CLASS_BLENDENKORPUS,  CLASS_TARVO_AUFSATZELEMENT, CLASS_TARVO_LOWBOARD,      CLASS_VESKA_LOWBOARD,
    CLASS_LUMBRA_LOWBOARD, CLASS_PRAVEL_LOWBOARD,     CLASS_TARVO_HAENGEELEMENT, CLASS_UVEN_LOWBOARD,
    CLASS_UVEN_UVENBOARD, CLASS_FALVE_PO_SIDEBOARD,   CLASS_FALVE_PO_OFFENES_ELEMENT, CLASS_OEMX_PO_LOWBOARD};

// The position counters of one visit, per direction.
struct Zaehler {
    QvLong rechts = 0;
    QvLong links = 0;
    QvLong oben = 0;
    QvLong unten = 0;
};

// A direction of the walk: the neighbour table it follows, the word and letter of its rows and its counter.
struct Richtung {
    const std::string* tabelle;
    const char* wort;
    const char* buchstabe;
    QvLong Zaehler::*zaehler;
};

// In the order of the walk: left, right, upper, lower neighbours.
const std::array<Richtung, 4> kRichtungen = {{
    {&Nachbarn_links, "LEFT", "L", &Zaehler::links},
    {&Nachbarn_rechts, "RIGHT", "R", &Zaehler::rechts},
    {&Nachbarn_oben, "UP", "U", &Zaehler::oben},
    {&Nachbarn_unten, "DOWN", "D", &Zaehler::unten},
}};

void MarkiereBesucht(CPO_QV* object) { object->AddLong(HOST_ID_GROUP_VISIT_MARK, 1, true); }
bool IstBesucht(const CPO_QV* object) { return object->GetLongLocal(HOST_ID_GROUP_VISIT_MARK, 0) != 0; }

// The live objects whose GUIDs the table being filled holds in column 0. Only the walk adds rows while it runs, so
// the walk keeps the list beside the table instead of searching the table's texts for each neighbour.
using Gelistet = std::vector<CPO_QV*>;

// The table a walk fills and the row its next member takes. A fill from an empty table writes its rows over the
// last fill's rows through the table's cell writes, so that their cells and texts keep their room, and removes the
// rows left over at the end (Beende): the table then holds exactly the rows a fill into an emptied table writes.
struct Fuellung {
    CQxStringDataTable* table;
    QvLong zeile;
};

// A fill from an empty table, over the table's former rows when none of them is wider than the fill's rows (every
// row a fill writes has the same cells; a wider row, e.g. one read with the plan, would keep its surplus cells).
Fuellung FuellungVonVorn(CQxStringDataTable* table, QvLong breite) {
    for (QvLong row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetRow(row).size() > breite) {
            table->Reset();
            break;
        }
    }
    return {table, 0};
}

// Removes the former rows the fill did not write over.
void Beende(const Fuellung& fuellung) {
    for (QvLong row = fuellung.table->GetRowCount() - 1; row >= fuellung.zeile; --row) fuellung.table->DelRow(row);
}

// Column count of the rows of "POGroup" and "POGroupUP".
constexpr QvLong kGruppenSpalten = 4;
constexpr QvLong kStapelSpalten = 3;

Gelistet GelistetIn(const CQxStringDataTable* table) {
    Gelistet gelistet;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (CPO_QV* member = GetQvMc()->SearchLObyGuid(GuidDerZeile(table, row), -1)) {
            gelistet.push_back(member);
        }
    }
    return gelistet;
}

bool IstGelistet(const Gelistet& gelistet, const CPO_QV* object) {
    return std::find(gelistet.begin(), gelistet.end(), object) != gelistet.end();
}

// True when a free-standing TV holder under the member's topmost object is machined for a placed holder.
bool HatFreienTVHalterPlatziert(CPO_QV* member) {
    CPO_QV* top = ClTools::SearchHighestPo(member, 1, false, false, false);
    CSearchLOList holders;
    holders.SearchKey(top, CLASS_EIGENSCH_TVHALTER_FREI, kSuchtiefe);
    for (QvLong i = 0; i < holders.GetLOCount(); ++i) {
        if (holders.GetLO(i)->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, "") == kBearbeitungPlatziert) return true;
    }
    return false;
}

// "JA" when the member's topmost object carries a placed TV holder: a free-standing one for the panel carcasses
// (VELD), the TARVO holder for every other program.
std::string TVHalterMarke(CPO_QV* member) {
    const bool platziert = zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, ProgramOf(member))
                               ? HatFreienTVHalterPlatziert(member)
                               : GetZelvaroUtil()->HatTVHalter(member);
    return platziert ? kMitTVHalter : "";
}

// The member's GUID is given: a neighbour's as its row in the neighbour table names it. The start element's row
// has an empty position cell.
void HaengeGruppenzeileAn(Fuellung& fuellung, Gelistet& gelistet, CPO_QV* member, const std::string& guid,
                          const std::string& richtung, const std::string& position) {
    gelistet.push_back(member);
    CQxStringDataTable* table = fuellung.table;
    const QvLong row = fuellung.zeile++;
    table->Set(0, row, guid);
    table->Set(1, row, richtung);
    table->Set(2, row, position);
    table->Set(3, row, TVHalterMarke(member));
}

void HaengeStapelzeileAn(Fuellung& fuellung, Gelistet& gelistet, CPO_QV* member, const std::string& guid) {
    gelistet.push_back(member);
    CQxStringDataTable* table = fuellung.table;
    const QvLong row = fuellung.zeile++;
    table->Set(0, row, guid);
    table->Set(1, row, member->GetStringLocal(HOST_ID_ARTICLE, ""));
    table->Set(2, row, TVHalterMarke(member));
}

// Clears the visit mark of every member that a fill from an empty table listed, in the order of the table's rows.
// Every member but the start element was found live through a neighbour table and a fill ends no object's life,
// so only the start element is looked up again by its GUID.
void EntferneBesuchsmarken(const Gelistet& gelistet, const CPO_QV* start, const std::string& startGuid) {
    for (CPO_QV* member : gelistet) {
        if (member == start && LebendesObjekt(startGuid) == nullptr) continue;
        member->DelLong(HOST_ID_GROUP_VISIT_MARK);
    }
}

// The neighbour a row names by its GUID when it lives and its class is accepted; null otherwise.
CPO_QV* AngenommenerNachbar(const std::string& guid, const CQvVectorLong& classes) {
    CPO_QV* nachbar = LebendesObjekt(guid);
    return nachbar != nullptr && classes.IsValueInList(nachbar->GetClassID()) ? nachbar : nullptr;
}

// One visit of the group fill, with the object's GUID and the position counters of the path that reached it.
void Gruppenbesuch(CPO_QV* object, const std::string& guidDesObjekts, const CQvVectorLong& classes,
                   Fuellung& fuellung, Gelistet& gelistet, Zaehler zaehler) {
    if (object == nullptr) return;
    std::array<CQxStringDataTable*, 4> nachbarn{};
    for (std::size_t i = 0; i < kRichtungen.size(); ++i) {
        nachbarn[i] = TableOf(object, *kRichtungen[i].tabelle);
        if (nachbarn[i] == nullptr) return;
    }
    MarkiereBesucht(object);
    if (!IstGelistet(gelistet, object)) {
        HaengeGruppenzeileAn(fuellung, gelistet, object, guidDesObjekts, kRichtungSelbst, "");
    }
    for (std::size_t i = 0; i < kRichtungen.size(); ++i) {
        const Richtung& richtung = kRichtungen[i];
        for (QvLong row = 0; row < RowsOf(nachbarn[i]); ++row) {
            const std::string& guid = GuidDerZeile(nachbarn[i], row);
            CPO_QV* nachbar = AngenommenerNachbar(guid, classes);
            if (nachbar == nullptr) continue;
            if (!IstGelistet(gelistet, nachbar)) {
                const QvLong nummer = ++(zaehler.*richtung.zaehler);
                HaengeGruppenzeileAn(fuellung, gelistet, nachbar, guid, richtung.wort,
                                     richtung.buchstabe + Qv2String(nummer));
            }
            if (!IstBesucht(nachbar)) Gruppenbesuch(nachbar, guid, classes, fuellung, gelistet, zaehler);
        }
    }
}

// One visit of the upward fill, with the object's GUID.
void Stapelbesuch(CPO_QV* object, const std::string& guidDesObjekts, const CQvVectorLong& classes,
                  Fuellung& fuellung, Gelistet& gelistet) {
    if (object == nullptr) return;
    CQxStringDataTable* oben = TableOf(object, Nachbarn_oben);
    if (oben == nullptr) return;
    MarkiereBesucht(object);
    if (!IstGelistet(gelistet, object) && classes.IsValueInList(object->GetClassID())) {
        HaengeStapelzeileAn(fuellung, gelistet, object, guidDesObjekts);
    }
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        const std::string& guid = GuidDerZeile(oben, row);
        CPO_QV* nachbar = AngenommenerNachbar(guid, classes);
        if (nachbar == nullptr) continue;
        if (!IstGelistet(gelistet, nachbar)) HaengeStapelzeileAn(fuellung, gelistet, nachbar, guid);
        if (!IstBesucht(nachbar)) Stapelbesuch(nachbar, guid, classes, fuellung, gelistet);
    }
}

}  // namespace

void ZelvaroUtil::GeneratePOGroup(CPO_QV* object) {
    // The host's list of the classes, made once.
    static const CQvVectorLong classes = [] {
        CQvVectorLong list;
        for (const QvLong id : kGruppenKlassen) list.Add(id, false);
        return list;
    }();
    GetZelvaroUtil()->GetPOGroup(object, classes);
}

CQxStringDataTable* ZelvaroUtil::GetPOGroup(CPO_QV* object, const CQvVectorLong& classes) {
    if (object == nullptr) return nullptr;
    CQxStringDataTable* table = TableOf(object, kPlanungsgruppe);
    if (table == nullptr) return nullptr;
    // Each member listed takes a row: the last fill's rows are room for this one's list.
    Gelistet gelistet;
    gelistet.reserve(static_cast<std::size_t>(table->GetRowCount()));
    Fuellung fuellung = FuellungVonVorn(table, kGruppenSpalten);
    // Read once for the start element's row and for the test whether it still lives when its mark is cleared.
    const std::string guid = object->GetGUID();
    Gruppenbesuch(object, guid, classes, fuellung, gelistet, Zaehler{});
    Beende(fuellung);
    EntferneBesuchsmarken(gelistet, object, guid);
    return table;
}

void ZelvaroUtil::WriteNeighboursToGroup(CPO_QV* object, const CQvVectorLong& classes, CQxStringDataTable* table,
                                         QvLong right, QvLong left, QvLong up, QvLong down) {
    if (object == nullptr || table == nullptr) return;
    Gelistet gelistet = GelistetIn(table);
    Fuellung fuellung{table, table->GetRowCount()};
    Gruppenbesuch(object, object->GetGUID(), classes, fuellung, gelistet, Zaehler{right, left, up, down});
}

CQxStringDataTable* ZelvaroUtil::GetPOGroupUP(CPO_QV* object, const CQvVectorLong& classes) {
    if (object == nullptr) return nullptr;
    CQxStringDataTable* table = TableOf(object, kTabelleStapel);
    if (table == nullptr) return nullptr;
    Fuellung fuellung = FuellungVonVorn(table, kStapelSpalten);
    Gelistet gelistet;
    const std::string guid = object->GetGUID();
    Stapelbesuch(object, guid, classes, fuellung, gelistet);
    Beende(fuellung);
    EntferneBesuchsmarken(gelistet, object, guid);
    // The start element is visited also when its own class is not accepted and it is therefore not listed.
    object->DelLong(HOST_ID_GROUP_VISIT_MARK);
    return table;
}

void ZelvaroUtil::WriteNeighboursUPToGroup(CPO_QV* object, const CQvVectorLong& classes, CQxStringDataTable* table) {
    if (object == nullptr || table == nullptr) return;
    Gelistet gelistet = GelistetIn(table);
    Fuellung fuellung{table, table->GetRowCount()};
    Stapelbesuch(object, object->GetGUID(), classes, fuellung, gelistet);
}
