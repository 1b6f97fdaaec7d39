// Stacks and neighbour compatibility: an element judged by what its neighbour tables say about the elements
// around it (the callers refresh the tables first). The findings are hint codes on the element, raised once per
// finding; only the stack position writes a value. Only the FALVE check is traced.
#include <string>
#include <utility>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::BedeckteLaenge;
using zelvaro_rules::HostGleich;
using zelvaro_rules::Kontaktstrecke;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;
using zelvaro_rules::kToleranz;

namespace {

// Catalogue option that holds an element's place in a stack, and its codes.
constexpr QvLong kOptionStapelposition = 651;
constexpr const char* kStapelUnten = "U";
constexpr const char* kStapelMitte = "M";
constexpr const char* kStapelOben = "O";
// Mounting type of an element stacked on another.
constexpr const char* kMontageGestapelt = "ST";

// Height of the ZORELL carcass the contact check is for.
constexpr double kZorellHoehe = 200.0;
// Upper bound of the walk up a stack.
constexpr int kMaxStapelSchritte = 15;

// Columns of the contact along a bottom table's second edge (the width) and a top table's first edge (the width).
constexpr QvLong kBreiteUnten = 4;
constexpr QvLong kBreiteOben = 2;

QvLong StapelpositionsId(CPO_QV* element) {
    return zelvaro_rules::OptionsId(element, kOptionStapelposition);
}

bool IstGestapelt(const CPO_QV* object) { return object->GetStringLocal(PID_MOUNTING_TYPE, "") == kMontageGestapelt; }

bool IstKlasse(const CPO_QV* object, QvLong classId) { return object->GetClassID() == classId; }

// The part of [0, width] covered by the contacts of the rows whose object still exists: each row's contact runs
// between its values in column first and first + 1 (missing cells read as missing); contacts that overlap count
// once.
double BedeckteBreite(const CQxStringDataTable* table, QvLong first, double missing, double width) {
    std::vector<Kontaktstrecke> kontakte;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (LebendesObjekt(table, row) == nullptr) continue;
        kontakte.push_back(
            {table->GetDouble(first, row, missing, -1, 0), table->GetDouble(first + 1, row, missing, -1, 0)});
    }
    return BedeckteLaenge(std::move(kontakte), width);
}

bool UeberGanzeBreiteBedeckt(const CQxStringDataTable* table, QvLong first, double width) {
    return CQvMath3D::GreaterOrEqual(BedeckteBreite(table, first, -1.0, width), width, kToleranz);
}

void SchreibeStapelposition(CPO_QV* element, QvLong key, const char* code) {
    zelvaro_rules::OptionSetzen(element, key, code);
}

// Height of the element and the stack on it: up through the first upper neighbour of each level.
double Stapelhoehe(CPO_QV* element, const CQxStringDataTable* oben) {
    double hoehe = element->GetDimZ();
    const CQxStringDataTable* ebene = oben;
    for (int schritt = 0; schritt < kMaxStapelSchritte && RowsOf(ebene) > 0; ++schritt) {
        CPO_QV* darueber = LebendesObjekt(ebene, 0);
        if (darueber == nullptr) break;
        hoehe += darueber->GetDimZ();
        ebene = TableOf(darueber, Nachbarn_oben);
    }
    return hoehe;
}

// One side neighbour of a FALVE element: construction type, heights and stack-position code.
void PruefeFalveNachbar(CPO_QV* element, CPO_QV* nachbar, const CQxStringDataTable* oben, QvLong key) {
    if (element->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "") != nachbar->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "")) {
        element->RedBoxAddEntry(zelvaro_hint::kKonstruktionsart);
    }
    const bool offen = IstKlasse(element, CLASS_FALVE_PO_OFFENES_ELEMENT);
    if (RowsOf(oben) > 0 && IstKlasse(nachbar, CLASS_FALVE_PO_OFFENES_ELEMENT)) {
        if (!HostGleich(Stapelhoehe(element, oben), nachbar->GetDimZ())) {
            element->RedBoxAddEntry(zelvaro_hint::kStapelhoehe);
        }
        return;
    }
    if (!HostGleich(nachbar->GetDimZ(), element->GetDimZ()) && !offen) {
        element->RedBoxAddEntry(zelvaro_hint::kStapelhoehe);
        return;
    }
    if (zelvaro_rules::TextLokal(element, key).empty() && !zelvaro_rules::TextLokal(nachbar, key).empty() && !offen) {
        element->RedBoxAddEntry(zelvaro_hint::kStapelposition);
    }
}

// Checks every neighbour of one side in row order and returns the sum of their heights.
double PruefeFalveSeite(CPO_QV* element, const CQxStringDataTable* seite, const CQxStringDataTable* oben,
                        QvLong key) {
    double hoehen = 0.0;
    for (QvLong row = 0; row < RowsOf(seite); ++row) {
        CPO_QV* nachbar = LebendesObjekt(seite, row);
        if (nachbar == nullptr) continue;
        hoehen += nachbar->GetDimZ();
        PruefeFalveNachbar(element, nachbar, oben, key);
    }
    return hoehen;
}

// An open element beside a side whose neighbours, stacked, do not reach its height.
bool SeiteUngleichHoch(const CPO_QV* element, double hoehen) {
    return CQvMath3D::Greater(hoehen, 0.0, 0.0) && !HostGleich(hoehen, element->GetDimZ());
}

void PruefeFalveNachbarn(CPO_QV* element) {
    const CQxStringDataTable* links = TableOf(element, Nachbarn_links);
    const CQxStringDataTable* rechts = TableOf(element, Nachbarn_rechts);
    const CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    const CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    const QvLong key = StapelpositionsId(element);
    const bool offen = IstKlasse(element, CLASS_FALVE_PO_OFFENES_ELEMENT);
    if (IstGestapelt(element)) {
        if (unten == nullptr || !offen) return;
        CPO_QV* darunter = LebendesObjekt(unten, 0);
        if (darunter != nullptr && IstKlasse(darunter, CLASS_FALVE_PO_OFFENES_ELEMENT)) {
            element->RedBoxAddEntry(zelvaro_hint::kOffenAufOffen);
        }
        return;
    }
    const double hoehenLinks = PruefeFalveSeite(element, links, oben, key);
    const double hoehenRechts = PruefeFalveSeite(element, rechts, oben, key);
    if (!offen) return;
    if (SeiteUngleichHoch(element, hoehenLinks)) {
        element->RedBoxAddEntry(zelvaro_hint::kStapelhoehe);
        return;
    }
    if (SeiteUngleichHoch(element, hoehenRechts)) element->RedBoxAddEntry(zelvaro_hint::kStapelhoehe);
}

}  // namespace

void ZelvaroUtil::SetStapelPositionMerkmal(CPO_QV* element) {
    const QvLong key = StapelpositionsId(element);
    const CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    const CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    zelvaro_rules::KeyUndTextEntfernen(element, key);
    const bool gestapelt = IstGestapelt(element);
    if (RowsOf(oben) > 0 && !gestapelt) {
        CPO_QV* darueber = LebendesObjekt(oben, 0);
        if (darueber != nullptr && IstGestapelt(darueber)) SchreibeStapelposition(element, key, kStapelUnten);
        return;
    }
    if (gestapelt && RowsOf(unten) > 0) {
        SchreibeStapelposition(element, key, RowsOf(oben) > 0 ? kStapelMitte : kStapelOben);
    }
}

void ZelvaroUtil::KontaktPruefungZorell_SK(CPO_QV* element) {
    if (!HostGleich(element->GetDimZ(), kZorellHoehe) || HostGleich(element->GetP1w().z, 0.0)) return;
    const double breite = element->GetDimX();
    const CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    const bool obenBedeckt = oben != nullptr && UeberGanzeBreiteBedeckt(oben, kBreiteOben, breite);
    const CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    if (unten != nullptr && UeberGanzeBreiteBedeckt(unten, kBreiteUnten, breite)) return;
    if (obenBedeckt) return;
    element->RedBoxAddEntry(zelvaro_hint::kOhneAuflage);
}

bool ZelvaroUtil::PruefeWandhaengerStapelsituation(CPO_QV* element) {
    const CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    if (RowsOf(unten) == 0) return true;
    const bool blendenkorpus = IstKlasse(element, CLASS_BLENDENKORPUS);
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        const CPO_QV* darunter = LebendesObjekt(unten, row);
        if (darunter == nullptr) continue;
        const bool traegerBlendenkorpus = IstKlasse(darunter, CLASS_BLENDENKORPUS);
        const bool traegerGestell = IstKlasse(darunter, CLASS_TARVO_PO_GESTELL);
        if (blendenkorpus && !traegerBlendenkorpus && !traegerGestell) return true;
        if (darunter->GetLongLocal(PID_WALL_HANGER_668, 0) != 0 && traegerBlendenkorpus) return true;
        if (traegerGestell) return false;
    }
    const double breite = element->GetDimX();
    return !HostGleich(BedeckteBreite(unten, kBreiteUnten, 0.0, breite), breite);
}

void ZelvaroUtil::CheckFalveNeighbourModelType(CPO_QV* element) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::CheckFalveNeighbourModelType")
        PruefeFalveNachbarn(element);
    ZELVARO_GUARD_END
}
