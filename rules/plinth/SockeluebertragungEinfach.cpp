// The plinth of line-independent carcasses: a plinth board ("sockelplatte") or a frame ("gestell") where the
// catalogue allows that base for the element's depth class, hanging on the wall ("wandhaengend") otherwise or when
// the element is placed above the floor. The element's height becomes its body height plus the plinth; the plinth
// board comes with a surcharge position and two article text lines for the order. The output offset tells the host
// to leave the plinth out of the dimensions it prints. Not traced: a failure reaches the caller's guard.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

constexpr const char kSockelplatte[] = "sockelplatte";
constexpr const char kGestell[] = "gestell";
constexpr const char kWandhaengend[] = "wandhaengend";
// Surcharge row of the plinth board, and the separator of its article's parts.
constexpr const char kZeileSockel[] = "Sockel";
constexpr const char kArtikelTrenner[] = "-";

// Object key and box polygon id of the plinth transfer, and the long it writes.
constexpr QvLong kSockeluebertragung = 7900600;
constexpr QvLong kSockeluebertragungErfolgt = 7900601;
// Host double: the output offset of the element's dimensions.
constexpr QvLong kHostAusgabeversatz = 10562;

constexpr QvLong kSlotSockelAufpreis[] = {102, 12131};

bool SockelErlaubt(CPO_QV* element, const char* basis, const std::string& tiefenklasse) {
    return zelvaro_rules::TabellenschalterLong(element, CTP_ZELVARO_SOCKEL_MOEGLICH_TIEFE_L, basis, tiefenklasse) != 0;
}

// Two text lines of the plinth board for the order: what it includes with its size ("(<3rd>x2x<4th>)" from the
// article's parts), then its price with the currency. Articles of fewer than four parts give no lines.
void SockelplattenTexte(CPO_QV* element, const std::string& artikel) {
    const double preis = ArtikelPreis(element, artikel);
    const std::string enthalten = MakerGlobalText(element, "txt_SO_INC");
    CQvVectorString teile;
    SplitString(artikel, kArtikelTrenner, teile, false);
    if (teile.size() < 4) return;
    ClTools::ErpPelmarPutAdditonalArticleText(element, enthalten + " (" + teile[2] + "x" + "2x" + teile[3] + ")",
                                              nullptr);
    ClTools::ErpPelmarPutAdditonalArticleText(
        element, Qv2String(preis, 2) + " " + GetQvInfoCenter()->GetCurrentCurrency(), nullptr);
}

}  // namespace

void ZelvaroUtil::SockeluebertragungEinfach(CPO_QV* element) {
    double koerper = 0.0;
    const bool hatKoerperhoehe = Koerperhoehe(element, koerper);
    if (hatKoerperhoehe) element->SetDimZ(koerper);
    const QvLong k504 = OptionsKey(element, kOptionAufstellart);
    const std::string wert = OptionsWert(element, kOptionAufstellart, k504);

    element->AddLong(kSockeluebertragungErfolgt, 1, true);
    element->AddKey(kSockeluebertragung);
    KontaktboxUeberElement(element, kSockeluebertragung);

    const bool erhoeht = element->GetP1w()[2] > kToleranz;
    const std::string tiefenklasse = element->F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "", 0, false, false);
    const bool platteErlaubt = SockelErlaubt(element, kSockelplatte, tiefenklasse);
    const bool gestellErlaubt = SockelErlaubt(element, kGestell, tiefenklasse);
    const std::string bisher = element->GetStringGlobal(PID_BASE_TYPE, "", 0);
    const bool geaendert = !bisher.empty() && bisher != wert;
    // A raised element hangs on the wall; one whose option was just changed goes back to the floor unless the
    // new choice is the wall.
    const bool wand = erhoeht && (!geaendert || wert == kWandhaengend);

    if ((!platteErlaubt && !gestellErlaubt) || wand) {
        zelvaro_rules::TextUnterId(element, k504, kWandhaengend);
        element->FeatureDelFeature(FN_ZELVARO_KORPUS_SOCKELHOEHE_D);
        if (hatKoerperhoehe) element->SetDimZ(koerper);
    } else {
        const std::string basis = wert == kWandhaengend ? std::string(kSockelplatte) : wert;
        if (zelvaro_rules::HatText(element, k504)) zelvaro_rules::TextUnterId(element, k504, basis);
        const double sockel = Sockelhoehe(element, basis);
        element->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, sockel);
        if (hatKoerperhoehe) element->SetDimZ(koerper + sockel);
        element->SetPosZ(0.0);
        if (sockel > 0.0) {
            GeometrieKind(element, kSlotSockel[0], kSlotSockel[1],
                          QvPoint3(element->GetDimX(), element->GetDimY(), sockel), QvPoint3(), basis);
        }
        if (sockel > 0.0 && basis == kSockelplatte) {
            const std::string artikel = ZweiBereicheArtikel(element, kZeileSockel, element->GetDimX(),
                                                            element->GetDimY());
            const Aufpreis aufpreis = {
                .artikel = artikel,
                .mitMassen = false,
                .besitzerGuid = EigeneGuidDesHoechstenObjekts(element),
                .leerBuchen = true};
            CPO_QV* position = AufpreisPosition(element, kSlotSockelAufpreis[0], kSlotSockelAufpreis[1], aufpreis);
            if (position != nullptr && !artikel.empty()) SockelplattenTexte(element, artikel);
        }
    }
    element->AddString(PID_BASE_TYPE, OptionsWert(element, kOptionAufstellart, k504), true);
}

void ZelvaroUtil::SetzeAusgabeMasse(CPO_QV* element, double plinthHeight) {
    element->AddDouble(kHostAusgabeversatz, plinthHeight > 0.0 ? -plinthHeight : 0.0, true);
}
