// Connecting feet: elements standing side by side on feet share one foot at their joint. The plinth transfers ask
// on which sides an element connects and turn that into the "_L", "_R" and "_LR" articles; the lowboard runs place
// the connecting-foot property object at the element's right edge. Two castor rules live here too: the height of a
// stack standing on castors, and whether a VESKA lowboard of the group stands on castors.
#include <set>
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// Connecting-foot property object: its class id, also its object key, and its slot under the lowboard.
constexpr QvLong kKlasseVerbindungsfuss = 7900164;
constexpr QvLong kSlotVerbindungsfuss[] = {3245, 3453};
// Search depth of the connecting-foot objects.
// The foot object is this wide, this much less deep than the element, and stands this far left of its right edge.
constexpr double kFussBreite = 100.0;
constexpr double kFussTiefenabzug = 28.0;
constexpr double kFussVorRechterKante = 50.0;

// Catalogue option of the connecting foot, and the switch that lets neighbours connect without foot objects.
constexpr QvLong kOptionVerbindungsfuss = 568;
const std::string kSchalterOhneSchaltoption = "VERBINDUNGSFUSS_OHNE_SCHALTOPTION";

// VESKA lowboard (also its object key), and how deep the castor test searches.
constexpr QvLong kKlasseVeskaLowboard = 7900155;
constexpr QvLong kSuchtiefeRollen = 8;

const char* const kName = "ZelvaroUtil::KorpusVerbindungsfussSituation";

// True when a connecting-foot object under root forms a connecting foot.
bool HatVerbindungsfussObjekt(CPO_QV* root) {
    if (root == nullptr) return false;
    CSearchLOList gefunden;
    gefunden.SearchKey(root, kKlasseVerbindungsfuss, kSuchtiefe);
    for (QvLong i = 0; i < gefunden.GetLOCount(); ++i) {
        if (OptionGesetzt(gefunden.GetLO(i), PID_CONNECTING_FOOT)) return true;
    }
    return false;
}

// What two elements must share to connect in carcass mode: the bottom height and the kind of foot.
bool GleicheAufstellung(const CPO_QV* element, const CPO_QV* nachbar) {
    if (!CQvMath3D::Equal(element->GetP1w()[2], nachbar->GetP1w()[2], kToleranz)) return false;
    const bool beideEdge = OptionGesetzt(element, PID_PLINTH_OPTION_834) && OptionGesetzt(nachbar, PID_PLINTH_OPTION_834);
    const bool beideFuesse =
        OptionGesetzt(element, PID_PLINTH_OPTION_758) && OptionGesetzt(nachbar, PID_PLINTH_OPTION_758);
    return beideEdge || beideFuesse;
}

// The neighbour of the row when it connects: alive and of the element's depth, and in carcass mode standing alike.
CPO_QV* PassenderNachbar(CPO_QV* element, const CQxStringDataTable* table, QvLong row, bool lowboardMode) {
    CPO_QV* nachbar = LebendesObjekt(table, row);
    if (nachbar == nullptr || !CQvMath3D::Equal(nachbar->GetDimY(), element->GetDimY(), kToleranz)) return nullptr;
    if (!lowboardMode && !GleicheAufstellung(element, nachbar)) return nullptr;
    return nachbar;
}

bool EinPassenderNachbar(CPO_QV* element, const CQxStringDataTable* table, bool lowboardMode) {
    for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
        if (PassenderNachbar(element, table, row, lowboardMode) != nullptr) return true;
    }
    return false;
}

double StapelHoehe(CPO_QV* element, double& height, std::set<std::string>& besucht) {
    if (!besucht.insert(element->GetGUID()).second) return height;
    height += element->GetDimZ();
    const CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    for (QvLong row = 0; oben != nullptr && row < oben->GetRowCount(); ++row) {
        if (CPO_QV* darauf = LebendesObjekt(oben, row)) StapelHoehe(darauf, height, besucht);
    }
    return height;
}

}  // namespace

void ZelvaroUtil::KorpusVerbindungsfussSituation(CPO_QV* element, bool& right, bool& left, bool lowboardMode) {
    right = false;
    left = false;
    ZELVARO_GUARD_BEGIN(kName)
        const QvLong k568 = OptionsKey(element, kOptionVerbindungsfuss);
        zelvaro_rules::TextUnterId(element, k568, "");
        const bool ohneObjekte = zelvaro_rules::SchalterLong(element, kSchalterOhneSchaltoption) != 0;
        const CQxStringDataTable* rechts = TableOf(element, Nachbarn_rechts);
        const CQxStringDataTable* links = TableOf(element, Nachbarn_links);
        const auto verbindeLinks = [&] {
            left = true;
            zelvaro_rules::KeySetzen(element, k568);
            zelvaro_rules::TextUnterId(element, k568, MakerGlobalText(element, zelvaro_rules::kTextJa));
        };

        ZELVARO_TRACE_MARK(kName);
        if (!lowboardMode) {
            right = EinPassenderNachbar(element, rechts, false);
            for (QvLong row = 0; links != nullptr && row < links->GetRowCount(); ++row) {
                if (PassenderNachbar(element, links, row, false) != nullptr) verbindeLinks();
            }
            return;
        }

        ZELVARO_TRACE_MARK(kName);
        // Right side: with foot objects, only while one under the highest object forms a connecting foot.
        if (ohneObjekte || HatVerbindungsfussObjekt(ClTools::SearchHighestPo(element, 1, false, false, false))) {
            right = EinPassenderNachbar(element, rechts, true);
        }

        ZELVARO_TRACE_MARK(kName);
        // Left side: the left neighbour's own foot object forms the connecting foot.
        for (QvLong row = 0; links != nullptr && row < links->GetRowCount(); ++row) {
            CPO_QV* nachbar = PassenderNachbar(element, links, row, true);
            if (nachbar != nullptr && (ohneObjekte || HatVerbindungsfussObjekt(nachbar))) verbindeLinks();
        }
        ZELVARO_TRACE_MARK(kName);
    ZELVARO_GUARD_END
}

void ZelvaroUtil::SetzeVerbindungsFussOption(CPO_QV* element) {
    const std::string name = ManufacturerOf(element);
    CPO_QV* fuss = GetQvMc()->CreateOrGetChildLO(kSlotVerbindungsfuss[0], kSlotVerbindungsfuss[1], element,
                                                 kKlasseVerbindungsfuss, name, nullptr);
    if (fuss == nullptr) return;
    fuss->SetDim(kFussBreite, element->GetDimY() - kFussTiefenabzug, element->GetDimZ());
    fuss->SetPos(element->GetDimX() - kFussVorRechterKante, 0.0, 0.0);
    fuss->SetRot(0.0, 0.0, 0.0);
}

double ZelvaroUtil::CheckRollenGesamtHoeheRekursiv(CPO_QV* element, double& height) {
    std::set<std::string> besucht;
    return StapelHoehe(element, height, besucht);
}

bool ZelvaroUtil::HatRollen(CPO_QV* element) {
    CPO_QV* hoechstes = ClTools::SearchHighestPo(element, 1, false, false, false);
    if (hoechstes == nullptr) return false;
    CSearchLOList gefunden;
    gefunden.SearchKey(hoechstes, kKlasseVeskaLowboard, kSuchtiefeRollen);
    for (QvLong i = 0; i < gefunden.GetLOCount(); ++i) {
        if (OptionGesetzt(gefunden.GetLO(i), PID_CASTORS)) return true;
    }
    return false;
}
