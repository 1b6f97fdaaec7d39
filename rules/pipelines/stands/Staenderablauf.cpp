// The stands and racks: each class's row (Staender.def), the steps they share and each class's list of steps in its
// order. A stand stands on the floor (the VOMP carcass at the plinth height of its set-up type), keeps its catalogue
// options as object keys and strings, draws its label child and, by class, books a surcharge, marks the TV holders
// hanging on it, tags its charging option, lays its cable duct or writes its sales dimensions.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/stands/Staender.h"

namespace zelvaro_pipelines {

namespace staender {

namespace {

using zelvaro_rules::KeySetzen;
using zelvaro_rules::OptionsId;
using zelvaro_rules::OptionsWertMitVorgabe;
using zelvaro_rules::TextUnterId;

// The rows of the classes, by their class ids.
#define ZELVARO_STAENDER(klasse, modellquelle, quelle, slot_, option, schalter, glas_, vorgabe, wurzel)            \
    constexpr Zeile kZeile_##klasse{.modell = Modellquelle::modellquelle,                                          \
                                    .beschriftung = Beschriftungsquelle::quelle,                                   \
                                    .slot = slot_,                                                                 \
                                    .suffixOption = option,                                                        \
                                    .suffixSchalter = schalter,                                                    \
                                    .glas = Glasoption::glas_,                                                     \
                                    .halterVorgabe = vorgabe,                                                      \
                                    .halterUnter = Halterwurzel::wurzel};
#include "rules/pipelines/stands/Staender.def"
#undef ZELVARO_STAENDER

// Options of the stands: the VOMP carcass's textile colour, the ZANTO stand's price text, the glass, the TV-holder
// model, the charging option, the ZANTO stand's column and its shelf glass (the PLOMI stand's colour).
constexpr QvLong kOptionStoff = 502;
constexpr QvLong kOptionDruck = 520;
constexpr QvLong kOptionGlas = 531;
constexpr QvLong kOptionTVHalter = 535;
constexpr QvLong kOptionLaden = 537;
constexpr QvLong kOptionRohr = 605;
constexpr QvLong kOptionAblage = 606;

// The ZANTO stand's design-glass surcharge, the rack's cable duct and the rack type that has none.
constexpr char kZeileDesignglas[] = "DESIGN_GLAS";
constexpr QvLong kSlotDesignglas[2] = {15, 0};
constexpr char kZeileKabelkanal[] = "KABELKANAL_";
constexpr char kOhneKabelkanal[] = "SCREEN";
constexpr QvLong kSlotKabelkanal[2] = {2, 200};
constexpr QvLong kSlotKabelkanalAufpreis[2] = {3, 300};
// The VOMP carcass's set-up geometry and its charging option's text.
constexpr QvLong kSlotAufstellung[2] = {2, 200};
constexpr char kLadenText[] = "WLC";

// ----- Steps every stand may walk ---------------------------------------------------------------------------------

// The stand stands on the floor.
StepResult AmBoden(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.SetPosZ(0.0);
    return StepResult::Weiter;
}

// The VOMP carcass stands at the plinth height of the program's standard set-up type, before its base evaluation; a
// height that is no number counts as none.
StepResult Aufstellhoehe(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.aufstellart = zelvaro_rules::SystemText(&e, CTP_ZELVARO_STANDARD_AUFSTELLART_S);
    z.aufstellhoehe =
        zelvaro_rules::SchalterZahlOderVorgabe(&e, z.aufstellart, zelvaro_rules::kSchalterSockelhoehe, 0.0);
    e.SetPosZ(z.aufstellhoehe);
    return StepResult::Weiter;
}

// Maker, program, model and the label text.
StepResult Werte(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    z.modell = z.zeile->modell == Modellquelle::Lokal ? e.GetStringLocal(HOST_ID_ARTICLE, "")
                                                      : e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    z.konstruktionstyp = e.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    z.beschriftung = z.zeile->beschriftung == Beschriftungsquelle::KonstruktionstypVorModell
                         ? zelvaro_rules::KorpusBeschriftung(&e)
                         : z.modell;
    return StepResult::Weiter;
}

// The object keys the catalogue lists for the stand's article.
StepResult Eigenschaftskeys(C_ZELVARO_MASTERPO& e, RunContext&) {
    CQVBasicTools::SetPropertyKeysViaAusfBit(&e, "", false);
    return StepResult::Weiter;
}

// The stand takes part in the property transfer of the sound bar placed on it.
StepResult Eigenschaftsuebertragung(C_ZELVARO_MASTERPO& e, RunContext&) {
    ClTools::SetElementRelevantToPropTransfer(&e, CLASS_SONOS_SOUNDBAR, CLASS_SONOS_SOUNDBAR);
    return StepResult::Weiter;
}

// String 10542: the model followed by the suffix the switch table gives for the value of the row's option.
StepResult Artikelsuffix(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const QvLong key = OptionsId(&e, z.zeile->suffixOption);
    const std::string wert = OptionsWertMitVorgabe(&e, z.zeile->suffixOption, key);
    const std::string suffix = zelvaro_rules::SchalterText(&e, z.zeile->suffixSchalter, wert);
    e.AddString(HOST_ID_SPECIAL_SIZE_TEXT, z.modell + suffix, true);
    return StepResult::Weiter;
}

// Option 531 (glass) tagged, and by the row its value stored.
StepResult Glas(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    if (z.zeile->glas == Glasoption::KeyUndWert) {
        zelvaro_rules::OptionGespeichert(&e, kOptionGlas);
    } else if (z.zeile->glas == Glasoption::Key) {
        zelvaro_rules::OptionsKey(&e, kOptionGlas);
    }
    return StepResult::Weiter;
}

// The TV holders hanging on the stand are placed; the stand keeps the model of the last one found under option 535
// (a holder without a model stands for the row's default model).
StepResult TVHalter(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    CPO_QV* wurzel = z.zeile->halterUnter == Halterwurzel::Hoechstes ? ClTools::SearchHighestPo(&e, 1, 0, 0, false)
                                                                     : &e;
    const QvLong key = OptionsId(&e, kOptionTVHalter);
    for (CPO_QV* halter : zelvaro_rules::SucheUnter(wurzel, CLASS_TARVO_EIGENSCH_TVHALTER)) {
        std::string modell = halter->GetStringLocal(PID_TV_HOLDER_MODEL, "");
        if (modell.empty()) modell = z.zeile->halterVorgabe;
        halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
        TextUnterId(&e, key, modell);
    }
    return StepResult::Weiter;
}

// The label child in the row's slot.
StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::GeometrieKindWieElement(&e, z.zeile->slot.erste, z.zeile->slot.zweite, z.beschriftung);
    return StepResult::Weiter;
}

// The sales dimensions the printed documents show.
StepResult Verkaufsmasse(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->PrintSalesDimensions(&e);
    return StepResult::Weiter;
}

// ----- The ZANTO stand ----------------------------------------------------------------------------------------

// The shelf glass, its design-glass texture and print text, the column; a glass the design-glass table turns into a
// texture books the design-glass surcharge and shows its price in the print text.
StepResult Designglas(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong k606 = OptionsId(&e, kOptionAblage);
    const QvLong k520 = OptionsId(&e, kOptionDruck);
    const QvLong k531 = OptionsId(&e, kOptionGlas);
    const QvLong k605 = OptionsId(&e, kOptionRohr);
    const QvLong k535 = OptionsId(&e, kOptionTVHalter);
    const std::string glas = OptionsWertMitVorgabe(&e, kOptionAblage, k606);
    const std::string rohr = OptionsWertMitVorgabe(&e, kOptionRohr, k605);
    const std::string textur = GetZelvaroUtil()->MapDesignGlasTexture(&e, glas);
    const std::string druck = GetZelvaroUtil()->GetColorCodeText4Print(glas, k606);
    for (const QvLong key : {k606, k520, k531, k605, k535}) KeySetzen(&e, key);
    TextUnterId(&e, k605, rohr);
    TextUnterId(&e, k531, textur);
    TextUnterId(&e, k606, glas);
    TextUnterId(&e, k520, druck);
    if (glas == textur) return StepResult::Weiter;
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, kZeileDesignglas, 0.0, 0.0, 0.0);
    zelvaro_rules::AufpreisPosition(&e, kSlotDesignglas[0], kSlotDesignglas[1],
                                    {.artikel = artikel,
                                     .besitzerGuid = e.GetGUID(),
                                     .masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()},
                                     .leerBuchen = true});
    TextUnterId(&e, k520, druck + zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel)));
    return StepResult::Weiter;
}

// ----- The PLOMI stand ----------------------------------------------------------------------------------------

// The colour under option 606 (its key not tagged) and the TV-holder option 535 tagged.
StepResult PlomiOptionen(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong k606 = OptionsId(&e, kOptionAblage);
    TextUnterId(&e, k606, OptionsWertMitVorgabe(&e, kOptionAblage, k606));
    zelvaro_rules::OptionsKey(&e, kOptionTVHalter);
    return StepResult::Weiter;
}

// ----- The VOMP carcass ---------------------------------------------------------------------------------------

// The textile colour tagged besides the glass; the charging option "WLC" exactly while a charger below the carcass
// is present.
StepResult Laden(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::OptionsKey(&e, kOptionStoff);
    const QvLong laden = OptionsId(&e, kOptionLaden);
    zelvaro_rules::KeyUndTextEntfernen(&e, laden);
    for (CPO_QV* lader : zelvaro_rules::SucheUnter(&e, CLASS_TARVO_EIGENSCH_LADRIX)) {
        if (lader->GetLongLocal(PID_LADRIX_PRESENT, 0) == 1) zelvaro_rules::OptionSetzen(&e, laden, kLadenText);
    }
    return StepResult::Weiter;
}

// The set-up geometry below the carcass, labelled with the set-up type, and the sales height with the set-up
// height; a depth offset that is no number counts as none.
StepResult Aufstellung(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const double y = zelvaro_rules::SchalterZahlOderVorgabe(&e, z.aufstellart, z.modell, 0.0);
    zelvaro_rules::GeometrieKind(&e, kSlotAufstellung[0], kSlotAufstellung[1],
                                 {e.GetDimX(), e.GetDimY(), e.GetDimZ()}, {e.GetDimX() * 0.5, y, -z.aufstellhoehe},
                                 z.aufstellart);
    e.AddDouble(HOST_ID_SALES_HEIGHT, e.GetDimZ() + z.aufstellhoehe, true);
    return StepResult::Weiter;
}

// ----- The hi-fi rack -----------------------------------------------------------------------------------------

// The cable duct of the rack's construction type: its key and contact box, and, while the duct is chosen and the
// catalogue has its article, its geometry and surcharge. A "SCREEN" rack has no duct.
StepResult Kabelkanal(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    if (z.konstruktionstyp == kOhneKabelkanal) return StepResult::Weiter;
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, kZeileKabelkanal + z.konstruktionstyp,
                                                                    e.GetDimX(), e.GetDimZ(), e.GetDimY());
    e.AddKey(PID_CABLE_DUCT);
    zelvaro_rules::KontaktboxMitMassen(&e, PID_CABLE_DUCT);
    if (e.GetLongLocal(PID_CABLE_DUCT, 0) != 1 || artikel.empty()) return StepResult::Weiter;
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotKabelkanal[0], kSlotKabelkanal[1], artikel);
    zelvaro_rules::AufpreisPosition(&e, kSlotKabelkanalAufpreis[0], kSlotKabelkanalAufpreis[1],
                                    {.artikel = artikel, .mitMassen = false, .flag = 1});
    return StepResult::Weiter;
}

// ----- The classes' lists of steps ----------------------------------------------------------------------------

using Schritt = RunStep<C_ZELVARO_MASTERPO, Zustand>;
constexpr auto kBasis = static_cast<StepResult (*)(C_ZELVARO_MASTERPO&, RunContext&)>(&Basis);

constexpr Schritt kQelta[] = {
    {"Basis", kBasis}, {"Werte", &Werte}, {"AmBoden", &AmBoden}, {"Eigenschaftskeys", &Eigenschaftskeys},
    {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung}, {"Artikelsuffix", &Artikelsuffix},
    {"Beschriftung", &Beschriftung}, {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};
constexpr Schritt kKrell[] = {
    {"Basis", kBasis}, {"Werte", &Werte}, {"Eigenschaftskeys", &Eigenschaftskeys},
    {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung}, {"AmBoden", &AmBoden}, {"Beschriftung", &Beschriftung},
    {"Artikelsuffix", &Artikelsuffix}, {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};
constexpr Schritt kZanto[] = {
    {"AmBoden", &AmBoden}, {"Basis", kBasis}, {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung},
    {"Werte", &Werte}, {"Designglas", &Designglas}, {"TVHalter", &TVHalter}, {"Beschriftung", &Beschriftung},
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};
constexpr Schritt kPlomi[] = {
    {"Basis", kBasis}, {"Werte", &Werte}, {"Eigenschaftskeys", &Eigenschaftskeys},
    {"PlomiOptionen", &PlomiOptionen}, {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung},
    {"AmBoden", &AmBoden}, {"TVHalter", &TVHalter}, {"Beschriftung", &Beschriftung},
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};
constexpr Schritt kVomp[] = {
    {"Aufstellhoehe", &Aufstellhoehe}, {"Basis", kBasis}, {"Werte", &Werte}, {"Glas", &Glas}, {"Laden", &Laden},
    {"Beschriftung", &Beschriftung}, {"Aufstellung", &Aufstellung}, {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};
constexpr Schritt kNivra[] = {
    {"AmBoden", &AmBoden}, {"Basis", kBasis}, {"Werte", &Werte}, {"Glas", &Glas}, {"Beschriftung", &Beschriftung},
    {"Verkaufsmasse", &Verkaufsmasse}, {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};
constexpr Schritt kHifi[] = {
    {"Basis", kBasis}, {"Werte", &Werte}, {"Glas", &Glas}, {"Kabelkanal", &Kabelkanal},
    {"Beschriftung", &Beschriftung}, {"Verkaufsmasse", &Verkaufsmasse}, {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};

}  // namespace

}  // namespace staender

#define ZELVARO_STAENDERABLAUF(klasse, schritte)                                                               \
    template <>                                                                                                \
    staender::Zustand Staenderablauf<CLASS_##klasse>::Beginn() {                                               \
        staender::Zustand zustand;                                                                             \
        zustand.zeile = &staender::kZeile_##klasse;                                                            \
        return zustand;                                                                                        \
    }                                                                                                          \
    template <>                                                                                                \
    template <>                                                                                                \
    StepTable<C_ZELVARO_MASTERPO, staender::Zustand> Staenderablauf<CLASS_##klasse>::Steps<C_ZELVARO_MASTERPO>() { \
        return staender::schritte;                                                                             \
    }

ZELVARO_STAENDERABLAUF(QELTA_PO_STAND, kQelta)
ZELVARO_STAENDERABLAUF(KRELL_PO_STAND, kKrell)
ZELVARO_STAENDERABLAUF(ZANTO_PO_STAND, kZanto)
ZELVARO_STAENDERABLAUF(PLOMI_PO_STAND, kPlomi)
ZELVARO_STAENDERABLAUF(VOMP_PO_KORPUS, kVomp)
ZELVARO_STAENDERABLAUF(NIVRA_PO_STAND, kNivra)
ZELVARO_STAENDERABLAUF(HIFI_PO_RACK, kHifi)

#undef ZELVARO_STAENDERABLAUF

}  // namespace zelvaro_pipelines
