// The VESKA rack: it stands on the floor, passes its colour on to what stands on it, labels its body, prices a
// special colour as a share of its own price and centres itself under its carcasses.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/racks/Regalschritte.h"
#include "rules/pipelines/veska/VeskaAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kOptionFarbe = 500;
// The colour read from option 500 is written as text under the key of option 545.
constexpr QvLong kOptionFarbeWeiter = 545;
constexpr QvLong kSlotSonderfarbe[] = {102, 1213453};
constexpr char kArtikelSonderfarbe[] = "AP_SONDERFARBE";
constexpr char kTextSonderfarbe[] = "txt_AP_Sonderfarbe_Gestell";
// Search depth of the family in the program's properties.
constexpr QvLong kFamilientiefe = 6;

using Zustand = VeskaGestellablauf::Zustand;

// The qualified call matters: the unqualified name would find this function first instead of the
// shared step of the enclosing namespace.
StepResult Basis(C_ZELVARO_MASTERPO& e, RunContext& c) { return zelvaro_pipelines::Basis(e, c); }

// Fills the manufacturer and program of the run context and the colour key and value of the state.
// Sonderfarbe reads all four, so this step must stay ahead of it in the table.
StepResult Farbe(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    z.farbKey = zelvaro_rules::OptionsKey(&e, kOptionFarbe);
    z.farbe = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionFarbe, z.farbKey, true, false, "", false);
    zelvaro_rules::TextUnterId(&e, zelvaro_rules::OptionsKey(&e, kOptionFarbeWeiter), z.farbe);
    return StepResult::Weiter;
}

// The surcharge is booked with the owner Eigenes, whereas the open wall unit books its own with
// Hoechstes.
StepResult Sonderfarbe(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    VeskaSonderfarbe(e, c, z.farbKey, z.farbe, kSlotSonderfarbe, kArtikelSonderfarbe, kTextSonderfarbe,
                     zelvaro_rules::Besitzer::Eigenes);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_MASTERPO, Zustand> kSchritte[] = {
    {"Basis", &Basis},                          // 1
    {"Nachbarn", &NachbarnOben},                // 1
    {"Farbe", &Farbe},                          // 2
    {"AmBoden", &AmBoden},                      // 3
    {"Korpus", &RegalKorpus},                   // 4
    {"Sonderfarbe", &Sonderfarbe},              // 5
    {"Zentrieren", &UnterKorpussenZentrieren},  // 6
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 7
};

}  // namespace

// Expects manufacturer and program to be set in the context already. The colour leads to its
// family, the family to a percentage, and the percentage to an amount of the element's own price;
// that amount becomes both the price of the position and part of the printed text.
void VeskaSonderfarbe(CPO_QV& e, const RunContext& c, QvLong farbKey, const std::string& farbe,
                      const QvLong (&slot)[2], const char* artikel, const char* textKey,
                      zelvaro_rules::Besitzer besitzer) {
    CQvVectorString picker;
    ClTools::GetColorPickerPropertys(picker, farbe, false);
    // The size check keeps an empty picker from being indexed; without a first entry the family is
    // looked up with the colour text itself.
    const std::string erste = picker.size() > 0 ? picker[0] : "";
    const std::string familie = ClTools::GetAusfFamilie_VonProgproperties(
        c.manufacturer, c.program, farbKey, erste.empty() ? farbe : erste, true, kFamilientiefe);
    const double prozent = zelvaro_rules::TabellenschalterZahl(&e, CTP_ZELVARO_AUFPREIS_SONDERFARBE_D, familie);
    // Written as a negated comparison so that NaN ends here too, along with zero and negative
    // values. No position and no text is then written by this call: 0 stops, 15 goes on.
    if (!(prozent > 0.0)) return;
    const double betrag = zelvaro_rules::AnteilAmEigenpreis(&e, c.manufacturer, c.program, prozent);
    zelvaro_rules::AufpreisPosition(&e, slot[0], slot[1],
                                    {.artikel = artikel, .mitMassen = false, .preis = betrag, .besitzer = besitzer});
    // Percentage and amount are the same values the position was booked with, so text and price
    // agree.
    ClTools::ErpPelmarPutAdditonalArticleText(
        &e, zelvaro_rules::TextMitProzentUndCent(zelvaro_rules::MakerGlobalText(&e, textKey), prozent, betrag),
        nullptr);
}

template <>
StepTable<C_ZELVARO_MASTERPO, Zustand> VeskaGestellablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kSchritte;
}

}  // namespace zelvaro_pipelines
