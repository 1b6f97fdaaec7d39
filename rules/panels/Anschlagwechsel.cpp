// Hinge side of a carcass with a single revolving door or a changeable flap. The host turns the front itself; these
// rules hand it the side to work with, take back the side it left, remember that side on the planning object so
// that it stays the same from run to run, and store the hinge execution the catalogue prices and prints. After a
// front has changed sides, the fittings of its compartment are asked to load their default equipment again. Not
// traced: a failure ends the calling evaluation under its own guard.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::kSuchtiefe;

namespace {

// Catalogue option of the hinge execution.
constexpr QvLong kOptionAnschlag = 503;
// The host's handling of a single front.
constexpr QvLong kEinzelfront = 10;
// Search depth below the topmost planning object for fittings.
// Compartment number meaning every compartment.
constexpr QvLong kAlleFaecher = -1;

// Every product line prices its hinge variants under this prefix.
const std::string kAusfuehrungPrefix = "TARVO_ANSCHLAG_";
const std::string kDoppeltuer = "TARVO_ANSCHLAG_LR";
// The side a front hangs on when the host gives none.
const std::string kStandardSeite = "L";
// Flap openings: downwards, upwards.
const std::string kKlappeUnten = "U";
const std::string kKlappeOben = "O";

// The side the object hangs on before the change: the remembered side, else the one the host shows.
std::string AktuelleSeite(const CPO_QV* po) {
    const std::string remembered = po->GetStringGlobal(PID_HINGE_SIDE, "", 0);
    if (!remembered.empty()) return remembered;
    return po->GetStringGlobal(HOST_ID_HINGE_SIDE, "", 0);
}

// Takes over the side the host's front change left in the object's own 10529, the standard side when it left
// none, as the side shown and the side remembered; returns it.
std::string UebernimmSeite(CPO_QV* po) {
    std::string side = po->GetStringLocal(HOST_ID_HINGE_SIDE_CHANGE, "");
    if (side.empty()) {
        side = kStandardSeite;
        po->AddString(HOST_ID_HINGE_SIDE_CHANGE, side, true);
    }
    po->AddString(HOST_ID_HINGE_SIDE, side, true);
    po->AddString(PID_HINGE_SIDE, side, true);
    return side;
}

// The property id of the hinge execution, made an object key when the catalogue gives one. The execution is
// stored under the id returned in any case.
QvLong AnschlagOption(CPO_QV* po) { return zelvaro_rules::OptionsKey(po, kOptionAnschlag); }

// A flap of a planning object standing higher than the catalogue's switch height opens upwards; the turn happens
// once per flap carcass, later runs take the opening from the side alone.
bool HochMontierteKlappeDrehen(CPO_QV* po) {
    if (po->GetLongLocal(PID_FLAP_TURNED_UP, 0) != 0) return false;
    const CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    if (top == nullptr) return false;
    const double limit = zelvaro_rules::SystemZahl(po, CTP_ZELVARO_KLAPPENWECHSEL_PZ_OBEN_D);
    if (!(top->GetPosZ() > limit)) return false;
    po->AddLong(PID_FLAP_TURNED_UP, 1, true);
    return true;
}

}  // namespace

void ZelvaroUtil::Anschlagwechsel(CPO_QV* po) {
    if (po == nullptr) return;
    const std::string current = AktuelleSeite(po);
    // A side already handed to the host stays: it may be the planner's change the host is to carry out.
    if (po->GetStringGlobal(HOST_ID_HINGE_SIDE_CHANGE, "", 0).empty()) {
        po->AddString(HOST_ID_HINGE_SIDE_CHANGE, current, true);
    }
    ClTools::FrontAnschlagWechselEinzelFront(po, kEinzelfront);
    // The side taken over is the one remembered from here on: the execution below is priced by it.
    const std::string seite = UebernimmSeite(po);
    po->F_SS(FN_ZELVARO_ANSCHLAG_DT_S, seite);

    const QvLong key = AnschlagOption(po);
    const bool doppeltuer = po->F_GL(FN_ZELVARO_DOPPEL_DREHTUERKORPUS_L, 0, 0, false, false) == 1;
    zelvaro_rules::TextUnterId(po, key, doppeltuer ? kDoppeltuer : kAusfuehrungPrefix + seite);
}

void ZelvaroUtil::Anschlagwechsel_Klappe(CPO_QV* po) {
    if (po == nullptr) return;
    po->AddString(HOST_ID_HINGE_SIDE_CHANGE, AktuelleSeite(po), true);
    // A front the viewer handed over decides the side once; the hand-over is then used up.
    const std::string handedOver = po->GetStringLocal(HOST_ID_FRONT_CODE, "");
    if (!handedOver.empty()) {
        po->AddString(HOST_ID_HINGE_SIDE_CHANGE, handedOver, true);
        po->AddString(HOST_ID_FRONT_CODE, "", true);
    }
    ClTools::FrontAnschlagWechselEinzelFront(po, kEinzelfront);
    const std::string seite = UebernimmSeite(po);

    const QvLong key = AnschlagOption(po);
    std::string opening = seite == "R" ? kKlappeOben : kKlappeUnten;
    if (HochMontierteKlappeDrehen(po)) opening = kKlappeOben;
    zelvaro_rules::TextUnterId(po, key, kAusfuehrungPrefix + opening);
    po->AddString(PID_FLAP_HINGE, opening, true);
}

void ZelvaroUtil::LoadDefaultFittingsOnFrontChangeSide(CPO_QV* po, QvLong compartment) {
    if (po == nullptr) return;
    CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    if (top == nullptr) return;
    CSearchLOList fittings;
    fittings.SearchKey(top, HOST_KEY_FITTING, kSuchtiefe);
    for (QvLong i = 0; i < fittings.GetLOCount(); ++i) {
        CPO_QV* fitting = fittings.GetLO(i);
        if (fitting == nullptr) continue;
        const bool inCompartment =
            compartment == kAlleFaecher ||
            CQvInfoCenter::BgApDataTableGetInfoValue(fitting, PID_INTERIOR_LIGHT_BGAP, QvLong{0}, 0) == compartment;
        if (inCompartment) fitting->AddLong(HOST_ID_RELOAD_DEFAULT_FITTINGS, 1, true);
    }
}
