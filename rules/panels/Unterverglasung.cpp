// The under-glazing option of panel carcasses, open carcasses and display cabinets, chosen automatically before
// their panels are built, and the continuous-panel marks of a FALVE sideboard that stands in no stack. Neither
// rule is traced.
#include <array>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/panels/BlendenNachbarn.h"

using zelvaro_rules::HostGleich;
using zelvaro_rules::IstBlendenkorpus;
using zelvaro_rules::kBlendenToleranz;
using zelvaro_rules::kAnlauflaeufe;
using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::KontaktboxUeberElement;

namespace {

constexpr QvLong kOptionUnterverglasung = 514;
constexpr QvLong kOptionStapelposition = 651;
constexpr const char* kMitUnterverglasung = "APU";
constexpr const char* kOhneUnterverglasung = "KEINE";

// Set-up types that stand on the floor and so never take under-glazing.
const std::array<std::string, 4> kBodenstehend = {"ALUFUSS", "SOCKEL", "EDGEFUSS", "FUSSGESTELL"};
// The carcass depth that takes no under-glazing.
constexpr double kTiefeOhneUnterverglasung = 497.0;
// A carcass from this world height up hangs high enough for under-glazing.
constexpr double kMindesthoehe = 1100.0;

// The planner's choice: 1 always, 0 never, anything else automatic.
constexpr QvLong kWahlImmer = 1;
constexpr QvLong kWahlNie = 0;
constexpr QvLong kWahlAutomatik = -1;


bool StehtAufDemBoden(const std::string& aufstellart) {
    for (const std::string& typ : kBodenstehend) {
        if (aufstellart == typ) return true;
    }
    return false;
}

// An open carcass or display cabinet takes automatic under-glazing only where a panel carcass beside it carries
// under-glazing too.
bool NachbarMitOffenerUnterverglasung(CPO_QV* po) {
    // Open carcasses and display cabinets decide automatically only once the settling runs are over, when their
    // neighbours are known.
    if (po->RunCounterGetRunCounterThisSession() < kAnlauflaeufe) return false;
    ZelvaroUtil* util = GetZelvaroUtil();
    const bool links = util->PruefeLinkeVerbindungUnterverglasungOffen(po);
    const bool rechts = util->PruefeRechteVerbindungUnterverglasungOffen(po);
    return links || rechts;
}

}  // namespace

void ZelvaroUtil::UnterverglasungSetzenAutomatik(CPO_QV* po) {
    if (po == nullptr) return;
    // A carcass standing on the floor, or of the depth that takes none, is not capable of under-glazing: its key
    // (left by an earlier pass) is withdrawn below instead of being laid first and withdrawn in the same pass.
    const std::string aufstellart = po->F_GS(FN_ZELVARO_ERP_AUFSTELLART_S, "", 0, false, false);
    const bool ohne =
        StehtAufDemBoden(aufstellart) || HostGleich(po->GetDimY(), kTiefeOhneUnterverglasung, kBlendenToleranz);
    if (!ohne) po->AddKey(PID_UNDER_GLAZING_CAPABLE);
    KontaktboxUeberElement(po, PID_UNDER_GLAZING_POLY);

    const QvLong wahl = po->GetLongLocal(PID_UNDER_GLAZING_CHOICE, kWahlAutomatik);
    const QvLong optionId = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, kOptionUnterverglasung, false, false);

    if (ohne) {
        zelvaro_rules::TextUnterId(po, optionId, kOhneUnterverglasung);
        po->DelKey(PID_UNDER_GLAZING_CAPABLE);
        return;
    }

    const bool hochGenug = po->GetP1w().z >= kMindesthoehe;
    bool mit = false;
    if (IstBlendenkorpus(po)) {
        mit = (hochGenug && wahl != kWahlNie) || wahl == kWahlImmer;
    } else {
        const bool nachbar = NachbarMitOffenerUnterverglasung(po);
        mit = (hochGenug && nachbar && wahl != kWahlNie) || wahl == kWahlImmer;
    }
    zelvaro_rules::TextUnterId(po, optionId, mit ? kMitUnterverglasung : kOhneUnterverglasung);
}

void ZelvaroUtil::ResetDurchgehendeBlenden(CPO_QV* po) {
    if (po == nullptr) return;
    const QvLong stapelId = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, kOptionStapelposition, false, false);
    if (!zelvaro_rules::TextLokal(po, stapelId, "").empty()) return;

    CSearchLOList seitenblenden;
    seitenblenden.SearchKey(po, CLASS_FALVE_SEITENBLENDE, kSuchtiefe);
    for (QvLong i = 0; i < seitenblenden.GetLOCount(); ++i) {
        CPO_QV* blende = seitenblenden.GetLO(i);
        if (blende == nullptr) continue;
        blende->DelLong(PID_CONTINUOUS_PANEL);
        blende->DelLong(PID_CONTINUOUS_PANEL_SET);
    }
    po->DelLong(PID_CONTINUOUS_PANEL);
    po->DelLong(PID_CONTINUOUS_PANEL_SET);
}
