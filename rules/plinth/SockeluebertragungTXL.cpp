// The final plinth pass of two TARVO special cases: the projector element of the large TXL variant and a TARVO
// element inside a DORSK combination. Their base comes from the catalogue by article number instead of from the
// element's options; there is no group copy and no stacking or wall-hanging decision. Not traced: a failure
// reaches the caller's guard.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// Second row keys of the base switch: TXL by its own article, DORSK by the article of the combination.
constexpr const char kSchluesselTxl[] = "SOCKEL";
constexpr const char kSchluesselDorsk[] = "504";
// A DORSK element without a base in the catalogue stands on glides of this height.
constexpr double kDorskGleiterhoehe = 25.0;
// Host doubles of a DORSK element that take its plinth height.
constexpr QvLong kHostSockelhoehe1 = 10700;
constexpr QvLong kHostSockelhoehe2 = 10701;

// Edge feet mark the element and drop its plinth choice.
void MarkiereEdgefuss(CPO_QV* element) {
    element->AddLong(PID_PLINTH_OPTION_834, 1, true);
    element->DelString(PID_PLINTH_CHOICE);
}

}  // namespace

void ZelvaroUtil::SockeluebertragungTXL(CPO_QV* element) {
    const std::string basis = SchalterText(element, element->GetStringGlobal(HOST_ID_ARTICLE, "", 0), kSchluesselTxl);
    const double sockel = Sockelhoehe(element, basis);
    const QvLong k504 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionAufstellart, false, false);
    zelvaro_rules::KeySetzen(element, k504);

    if (basis == kEdgefuss) {
        const QvLong k506 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionSockelausfuehrung, false, false);
        const std::string ausfuehrung = Sockelausfuehrung(element, k506);
        if (ausfuehrung == kAusfuehrungAlu) element->RedBoxAddEntry(zelvaro_hint::kAluMitSonderfuss);
        std::string text = SockelfarbText(element, basis, ausfuehrung, k506);
        // Every TXL element carries its own colour surcharge, not only the group's start element.
        if (!OhneFarbaufpreis(element, basis, ausfuehrung)) {
            const std::string farbe = ZweiBereicheArtikel(element, kZeileWunschfarbe, 0.0, 0.0);
            AufpreisPosition(element, kSlotFarbaufpreis[0], kSlotFarbaufpreis[1],
                             {.artikel = farbe, .besitzer = Besitzer::Eigenes, .leerBuchen = true});
            text += PreisText(ArtikelPreis(element, farbe));
        }
        zelvaro_rules::TextUnterId(element, k504, text);
        element->AddString(PID_BASE_TYPE, basis, true);
        MarkiereEdgefuss(element);
    }
    element->SetPosZ(sockel);
    element->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, sockel);
}

void ZelvaroUtil::SockeluebertragungTarvoDorsk(CPO_QV* element) {
    std::string basis = kFussgleiter;
    double sockel = kDorskGleiterhoehe;
    const CPO_QV* hoechstes = ClTools::SearchHighestPo(element, 1, false, false, false);
    const std::string artikel = hoechstes != nullptr ? hoechstes->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
    const std::string schalter = SchalterText(element, artikel, kSchluesselDorsk);
    if (!schalter.empty()) {
        basis = schalter;
        sockel = Sockelhoehe(element, schalter);
    }
    if (schalter == kEdgefuss) MarkiereEdgefuss(element);
    element->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, sockel);
    const std::string sockelArtikel = ZweiBereicheArtikel(element, basis, element->GetDimX(), 0.0);
    element->SetPosZ(sockel);
    element->AddDouble(kHostSockelhoehe1, sockel, true);
    element->AddDouble(kHostSockelhoehe2, sockel, true);
    // The plinth child is made even for a plinth of no height.
    GeometrieKind(element, kSlotSockel[0], kSlotSockel[1], QvPoint3(element->GetDimX(), element->GetDimY(), sockel),
                  QvPoint3(0.0, 0.0, -sockel), sockelArtikel);
}
