// Back wall, room divider and front fill of the panel carcass. A 356 mm deep carcass gets a back-panel piece
// behind each opening (drawers have their own back), or one back panel over its whole height when two door
// containers fill a 630 x 1260 carcass; a carcass planned as room divider gets its room-divider geometry. A
// test tells whether a room divider stands on enough support. Not
// traced: failures reach the caller's guard.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Durchlass.h"

using namespace zelvaro_rules;

namespace {

const char* const kCallerRaumteilerUnten = "ZelvaroUtil::PruefeRaumteilerPositionUnten";
const std::string kRueckwandblende = "RUECKWANDBLENDE";
const std::string kRaumteiler = "RAUMTEILER";

// Slot of the back-panel pieces (the infill's place in the search comes first) and of the room-divider child.
constexpr QvLong kRueckwandSlot = 785;
constexpr QvLong kRaumteilerErster = 5;
constexpr QvLong kRaumteilerZweiter = 0;

// Only carcasses of this depth take back-panel pieces; a 630 x 1260 carcass filled by door containers of 630 takes
// one back panel of 1220 over its whole height.
constexpr double kTiefeMitRueckwand = 356.0;
constexpr double kVolleBreite = 630.0;
constexpr double kVolleHoehe = 1260.0;
constexpr double kTuerhoehe = 630.0;
constexpr double kVolleRueckwandHoehe = 1220.0;
// The piece keeps 20 mm to each side, the bottom and the opening's top, and sits 30 mm in front of the back face;
// at the top of the fitting it keeps 20 mm more.
constexpr double kRand = 20.0;
constexpr double kAbstandHinten = 30.0;
constexpr double kBlendenDicke = 4.0;
constexpr QvLong kKabelkanalGewaehlt = 1;

// Two door containers of 630 that together fill a 630 x 1260 carcass.
bool TuerenFuellenVolleHoehe(CPO_QV* po) {
    if (!HostGleich(po->GetDimX(), kVolleBreite, kDurchlassToleranz) ||
        !HostGleich(po->GetDimZ(), kVolleHoehe, kDurchlassToleranz)) {
        return false;
    }
    double summe = 0.0;
    bool tuerGefunden = false;
    for (CPO_QV* infill : OeffnungsFuellungen(po)) {
        if (infill->GetClassID() == CLASS_TUERCONTAINER &&
            HostGleich(infill->GetDimZ(), kTuerhoehe, kDurchlassToleranz)) {
            summe += infill->GetDimZ();
            tuerGefunden = true;
        }
    }
    return tuerGefunden && HostGleich(summe, po->GetDimZ(), kDurchlassToleranz);
}

}  // namespace

void ZelvaroUtil::SetRueckwandAufteilung(CPO_QV* po) {
    const double breite = po->GetDimX();
    const double tiefe = po->GetDimY();
    const bool ueberVolleHoehe = TuerenFuellenVolleHoehe(po);
    const bool kabelkanal = po->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) == kKabelkanalGewaehlt;
    bool volleRueckwandGesetzt = false;
    const Fundliste infills = OeffnungsFuellungen(po);
    for (QvLong i = 0; i < static_cast<QvLong>(infills.size()); ++i) {
        CPO_QV* infill = infills[i];
        if (!HostGleich(tiefe, kTiefeMitRueckwand, kDurchlassToleranz) || infill->GetClassID() == CLASS_SCHUBLADE) {
            continue;
        }
        FrontLage lage;
        if (!LiesFrontLage(infill, lage)) continue;
        double hoehe = lage.hoehe;
        const bool bisFittingOben = HostGleich(lage.hoehe + lage.unten, lage.fittinghoehe, kDurchlassToleranz);
        // A duct runs behind the top opening: that opening keeps its back open.
        if (bisFittingOben && kabelkanal) continue;
        if (bisFittingOben) hoehe -= kRand;
        if (ueberVolleHoehe) {
            if (volleRueckwandGesetzt) continue;
            GeometrieKind(po, i, kRueckwandSlot, {breite - 2 * kRand, kBlendenDicke, kVolleRueckwandHoehe},
                          {kRand, tiefe - kAbstandHinten, kRand}, kRueckwandblende);
            volleRueckwandGesetzt = true;
        } else {
            GeometrieKind(po, i, kRueckwandSlot, {breite - 2 * kRand, kBlendenDicke, hoehe - kRand},
                          {kRand, tiefe - kAbstandHinten, lage.unten + kRand}, kRueckwandblende);
        }
    }
}

void ZelvaroUtil::SetRaumteiler(CPO_QV* po) {
    GeometrieKind(po, kRaumteilerErster, kRaumteilerZweiter, {po->GetDimX(), po->GetDimY(), po->GetDimZ()}, {0, 0, 0},
                  kRaumteiler);
}

bool ZelvaroUtil::PruefeRaumteilerPositionUnten(CPO_QV* po) {
    const double breite = po->GetDimX();
    CQxStringDataTable* unten = TableOf(po, Nachbarn_unten);
    std::vector<Kontaktstrecke> strecken;
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        CPO_QV* nachbar = LebendesObjekt(unten, row);
        if (nachbar == nullptr) continue;
        if (HatSpalten(unten, row, 4, 5)) {
            double xmin = unten->GetDouble(4, row, -1.0);
            double xmax = unten->GetDouble(5, row, -1.0);
            if (xmin < 0.0) xmin = 0.0;
            if (xmax > breite) xmax = breite;
            strecken.push_back({xmin, xmax});
            LogCLFStamp2(0, __LINE__, kCallerRaumteilerUnten, "xmin: [%f]", xmin);
            LogCLFStamp2(0, __LINE__, kCallerRaumteilerUnten, "xmax: [%f]", xmax);
            LogCLFStamp2(0, __LINE__, kCallerRaumteilerUnten, "kontakttempdx: [%f]", xmax - xmin);
        }
        // A TARVO rack carries a room divider over its whole length.
        if (nachbar->GetClassID() == CLASS_TARVO_PO_GESTELL) return true;
    }
    return BedeckteLaenge(strecken, breite) >= breite;
}
