// Hanging fittings. A line-independent carcass that hangs on the wall, or simply stands raised above the floor,
// gets the fitting graphic, a surcharge position for the fitting article and two article text lines for the order.
// A wall-hung element of the lowboard lines is checked instead for how much of its bottom rests on elements below:
// partial support is worth a hint. Not traced: a failure reaches the caller's guard.
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

constexpr const char kWandhaengend[] = "wandhaengend";
constexpr const char kGrafik[] = "haengebeschlag";

constexpr QvLong kSlotGrafik[] = {89, 0};
constexpr QvLong kSlotAufpreis[] = {102, 12133};

// The fitting articles and the maker texts that describe them; other articles have no text.
struct Beschlag {
    const char* artikel;
    const char* text;
};
constexpr Beschlag kBeschlaege[] = {
    {"APTW-WH-1", "txt_WH_1"}, {"APTW-WH-2", "txt_WH_2"}, {"APTW-WH-3", "txt_WH_3"}, {"APTW-WH-4", "txt_WH_4"},
    {"APTW-WH-5", "txt_WH_5"}, {"APTW-WH-6", "txt_WH_6"}, {"APTW-WH-7", "txt_WH_7"},
};
constexpr const char kTextUeberschrift[] = "txt_WH_INC";

// Support checks: what may stay uncovered of any element, and of one narrower than the limit.
constexpr double kToleranzBreit = 400.0;
constexpr double kToleranzSchmal = 0.001;
constexpr double kSchmalBis = 1000.0;
// Log line of the depth each lower contact covers.
constexpr QvLong kLogZeile = 4725;

std::string BeschlagText(const CPO_QV* element, const std::string& artikel) {
    for (const Beschlag& b : kBeschlaege) {
        if (artikel == b.artikel) return MakerGlobalText(element, b.text);
    }
    return "";
}

std::string Aufstellart(CPO_QV* element) {
    const QvLong k504 = OptionsKey(element, kOptionAufstellart);
    return OptionsWert(element, kOptionAufstellart, k504);
}

}  // namespace

void ZelvaroUtil::SetzeHaengebeschlag(CPO_QV* element) {
    const std::string aufstellart = Aufstellart(element);
    const std::string artikel = element->F_GS(FN_ZELVARO_HAENGEBESCHLAG_AUSWERTEN_ARTNR_S, "", 0, false, false);
    const std::string suffix = artikel.empty() ? "" : "_" + artikel;
    if (aufstellart != kWandhaengend && !(element->GetP1w()[2] > kToleranzSchmal)) return;

    const QvPoint3 masse(element->GetDimX(), element->GetDimY(), element->GetDimZ());
    GeometrieKind(element, kSlotGrafik[0], kSlotGrafik[1], masse, QvPoint3(), std::string(kGrafik) + suffix);
    if (artikel.empty()) return;

    const double preis = ArtikelPreis(element, artikel);
    ClTools::ErpPelmarPutAdditonalArticleText(
        element, MakerGlobalText(element, kTextUeberschrift) + " " + BeschlagText(element, artikel), nullptr);
    ClTools::ErpPelmarPutAdditonalArticleText(
        element, Qv2String(preis, 2) + " " + GetQvInfoCenter()->GetCurrentCurrency(), nullptr);
    AufpreisPosition(element, kSlotAufpreis[0], kSlotAufpreis[1],
                     {.artikel = artikel, .mitMassen = false, .besitzerGuid = EigeneGuidDesHoechstenObjekts(element)});
}

void ZelvaroUtil::SetzeHaengebeschlagTarvo(CPO_QV* element) {
    if (element->F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0, 0, false, false) > 0.0) return;
    if (Aufstellart(element) != kWandhaengend) return;

    const CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    std::vector<Kontaktstrecke> breite;
    for (QvLong row = 0; unten != nullptr && row < unten->GetRowCount(); ++row) {
        if (LebendesObjekt(unten, row) == nullptr) continue;
        breite.push_back({unten->GetDouble(4, row, 0.0, -1, 0), unten->GetDouble(5, row, 0.0, -1, 0)});
        const double tiefe = BedeckteLaenge({{unten->GetDouble(2, row, 0.0, -1, 0), unten->GetDouble(3, row, 0.0, -1, 0)}},
                                            element->GetDimY());
        LogCLFStamp2(0, kLogZeile, "ZelvaroUtil::SetzeHaengebeschlagTarvo", "abgedeckteTiefeUnten: [%f]", tiefe);
    }
    const double bedeckt = BedeckteLaenge(breite, element->GetDimX());
    const double dimX = element->GetDimX();
    if (CQvMath3D::Equal(bedeckt, 0.0, kToleranzSchmal)) return;
    if (!CQvMath3D::Equal(bedeckt, dimX, kToleranzBreit)) {
        element->RedBoxAddEntry(zelvaro_hint::kWandhaengerTeilweiseGetragen);
    }
    if (dimX < kSchmalBis && !CQvMath3D::Equal(bedeckt, dimX, kToleranzSchmal)) {
        element->RedBoxAddEntry(zelvaro_hint::kSchmalerWandhaengerTeilweiseGetragen);
    }
}
