// Top plates of the model sideboards, lowboards, tables and the TV lift. The customer chooses the plate's material;
// from it come the plate's thickness, its texture, the colour shown and printed and the surcharges the material
// costs. The OEM models book the top-plate article of their width (with the material's suffix) and show the plate
// on top; the DORAN models book the satin/design-glass surcharge and the wish-colour surcharge where the material
// asks for them and show their sum in the printed colour. Whether the plate comes mounted is an object key and an
// order text line.
#include <array>
#include <optional>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Farbtext.h"
#include "rules/kit/Optionen.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/models/Modellablauf.h"

namespace zelvaro_pipelines::modell {

namespace {

using zelvaro_rules::OptionsId;
using zelvaro_rules::TextUnterId;

// The executions: the material, its texture and the colour shown and printed.
constexpr QvLong kMaterial = 531;
constexpr QvLong kTextur = 520;
constexpr QvLong kDruck = 630;

// Switch constants by material: the thickness, the article suffix, the satin/design-glass surcharge.
constexpr char kSchalterStaerke[] = "MATERIAL";
constexpr double kStaerkeVorgabe = 4.0;
constexpr char kSchalterSuffix[] = "DECKPLATTE_SUFFIX";
constexpr char kSchalterAufpreis[] = "DECKPLATTE_AUFPREIS";
// A picker colour whose picker property says this is matt.
constexpr char kMatt[] = "MATT";

// "-aufpreise" rows: the top-plate article stem, the satin/design-glass and the wish-colour surcharge.
constexpr char kZeileDeckplatte[] = "DECKPLATTE";
constexpr char kZeileSatinDesignglas[] = "AUFPREIS_SAT_DG";
constexpr char kZeileWunschfarbe[] = "AUFPREIS_WUNSCHF";

// The plate shown on top of the element, turned to lie on it.
constexpr Slot kSlotPlatte{500, 100};
constexpr char kPlattenname[] = "Deckplatte";
constexpr double kPlattendrehung = 180.0;

// Order texts of the mounted plate, in the maker's "-global" directory.

struct Mitglied {
    // The OEM member books the top-plate article, tags the material and texture and names the cut article.
    bool plattenartikel = false;
    Slot artikel{};
    // Slots of the DORAN surcharges.
    Slot satinDesignglas{};
    Slot wunschfarbe{};
    bool platteZeigen = false;
};

constexpr std::array<Mitglied, 4> kMitglieder = {{
    // OEM MUREN and VARNE sideboards, OEM KESMO table
    {.plattenartikel = true, .artikel = {22, 11}, .platteZeigen = true},
    // DORAN VARNE sideboard
    {.satinDesignglas = {1, 0}, .wunschfarbe = {60, 210}},
    // DORAN TV-lift element
    {.satinDesignglas = {1, 0}, .wunschfarbe = {20, 0}},
    // DORAN MUREN lowboard and KESMO table
    {.satinDesignglas = {22, 11}, .wunschfarbe = {60, 210}, .platteZeigen = true},
}};

const Mitglied& MitgliedDer(Deckplattenmitglied m) { return kMitglieder[static_cast<std::size_t>(m)]; }

// The article of a "-aufpreise" row by the element's width.
std::string ArtikelNachBreite(C_ZELVARO_MASTERPO& e, const char* zeile) {
    return zelvaro_rules::DreiBereicheArtikel(&e, zeile, e.GetDimX(), 0.0, 0.0);
}

// The article booked in its slot, also when the row gives none, owned by the element; its price.
double BuchenMitPreis(C_ZELVARO_MASTERPO& e, Slot slot, const std::string& artikel) {
    const zelvaro_rules::Aufpreis aufpreis{
        .artikel = artikel, .mitMassen = false, .besitzerGuid = e.GetGUID(), .leerBuchen = true};
    zelvaro_rules::AufpreisPosition(&e, slot.erste, slot.zweite, aufpreis);
    return zelvaro_rules::ArtikelPreis(&e, artikel);
}

// The plate lying on top of the element, as thick as its material.
void PlatteZeigen(C_ZELVARO_MASTERPO& e, double staerke) {
    CPO_QV* platte = zelvaro_rules::GeometrieKind(&e, kSlotPlatte.erste, kSlotPlatte.zweite,
                                                  {e.GetDimX(), e.GetDimY(), staerke},
                                                  {e.GetDimX(), 0.0, e.GetDimZ() + staerke}, kPlattenname);
    if (platte != nullptr) platte->SetRot(kPlattendrehung, 0.0, kPlattendrehung);
}

// The print text of the material, with the priced amount when there is one.
std::string Druckzeile(const std::string& material, QvLong k531, double betrag) {
    const std::string text = GetZelvaroUtil()->GetColorCodeText4Print(material, k531);
    return CQvMath3D::Greater(betrag, 0.0, 0.0) ? zelvaro_rules::TextMitPreis(text, betrag) : text;
}

}  // namespace

StepResult Deckplatte(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const Mitglied& m = MitgliedDer(z.zeile->deckplatte);
    const QvLong k531 = OptionsId(&e, kMaterial);
    const QvLong k520 = OptionsId(&e, kTextur);
    const QvLong k630 = OptionsId(&e, kDruck);
    const std::string material = zelvaro_rules::OptionsWertMitVorgabe(&e, kMaterial, k531);
    const double staerke = zelvaro_rules::SchalterZahlOderVorgabe(&e, kSchalterStaerke, material, kStaerkeVorgabe);
    const std::string textur = GetZelvaroUtil()->MapDesignGlasTexture(&e, material);

    double betrag = 0.0;
    if (m.plattenartikel) {
        const std::string artikel =
            ArtikelNachBreite(e, kZeileDeckplatte) + zelvaro_rules::SchalterText(&e, kSchalterSuffix, material);
        zelvaro_rules::KeySetzen(&e, k531);
        zelvaro_rules::KeySetzen(&e, k520);
        TextUnterId(&e, k520, textur);
        e.AddString(PID_TOP_PLATE_CUT, artikel, true);
        e.F_SD(FN_ZELVARO_DECKPLATTE_DZ_D, staerke);
        PlatteZeigen(e, staerke);
        betrag = BuchenMitPreis(e, m.artikel, artikel);
        TextUnterId(&e, k630, Druckzeile(material, k531, betrag));
        e.AddString(PID_COLOUR_CODE, material, true);
        return StepResult::Weiter;
    }

    bool satinDesignglas = zelvaro_rules::SchalterAn(&e, kSchalterAufpreis, material);
    bool wunschfarbe = false;
    if (ClTools::CheckIfIsColorPickerValue(material)) {
        wunschfarbe = true;
        if (QVIsStrInStr(zelvaro_rules::PickerEigenschaft(material), kMatt)) satinDesignglas = true;
    }
    if (satinDesignglas) betrag = BuchenMitPreis(e, m.satinDesignglas, ArtikelNachBreite(e, kZeileSatinDesignglas));
    if (wunschfarbe) betrag += BuchenMitPreis(e, m.wunschfarbe, ArtikelNachBreite(e, kZeileWunschfarbe));
    TextUnterId(&e, k520, textur);
    TextUnterId(&e, k630, Druckzeile(material, k531, betrag));
    e.AddString(PID_COLOUR_CODE, material, true);
    e.F_SD(FN_ZELVARO_DECKPLATTE_DZ_D, staerke);
    if (m.platteZeigen) PlatteZeigen(e, staerke);
    return StepResult::Weiter;
}

// Any value but 0 of the "not mounted" flag counts as not mounted.
StepResult DeckplatteMontiert(C_ZELVARO_MASTERPO& e, RunContext&) {
    const std::string montiert = zelvaro_rules::MakerGlobalText(&e, zelvaro_rules::kTextDeckplatteMontiert);
    const bool nichtMontiert = e.F_GL(FN_ZELVARO_DECKPLATTE_NICHT_MONTIERT_L, 0) != 0;
    if (nichtMontiert) {
        e.DelKey(PID_TOP_PLATE_MOUNTED);
    } else {
        e.AddKey(PID_TOP_PLATE_MOUNTED);
    }
    const std::string antwort =
        zelvaro_rules::MakerGlobalText(&e, nichtMontiert ? zelvaro_rules::kTextNein : zelvaro_rules::kTextJa);
    ClTools::ErpPelmarPutAdditonalArticleText(&e, montiert + " " + antwort, nullptr);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::modell
