// Colours of the model lowboards. From the carcass colour the planner chose and from the glass or design choice the
// colour members derive the colours of the other parts (front, door, glass texture, the colour shown) and write them
// into the model's executions. What costs extra (satin or matt glass, a wish colour from the colour picker, a design
// glass whose texture differs from the choice) is booked as a surcharge position; the DORAN members price it and
// show the price in an order text or in the colour shown. The OEM lowboards and DORAN ORVIK take their carcass-
// coloured parts and their front from the program's colour mapping; the TOLKE lowboard takes its fronts from switch
// constants. In a DORSK combination the combination's quick carcass colour stands for the chosen one and nothing is
// booked.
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
using zelvaro_rules::OptionsWertMitVorgabe;
using zelvaro_rules::TextLokal;
using zelvaro_rules::TextUnterId;

// The executions the colour members read and write.
constexpr QvLong kKorpus = 500;          // carcass colour
constexpr QvLong kFront = 502;           // front colour
constexpr QvLong kGlastextur = 520;      // glass texture
constexpr QvLong kDesignglasDruck = 531; // number under which the design glass's print text is looked up
constexpr QvLong kGlas = 532;            // glass, or a carcass-coloured part
constexpr QvLong kDesignglas = 533;      // design glass
constexpr QvLong kOberflaeche = 596;     // surface of the OEM lowboards
constexpr QvLong kTuer = 618;            // door colour
constexpr QvLong kFarbe = 630;           // colour shown and printed

// The program table that maps a carcass colour to the carcass-coloured parts (column 1) and the front (column 2).
constexpr char kFarbzuordnung[] = "-color-mapping";
constexpr QvLong kSpalteTeile = 1;
constexpr QvLong kSpalteFront = 2;

// Families of a design glass that take their colour from the mapping.
constexpr char kFamilieKorpusfarbe[] = "CM";
constexpr char kFamilieGlasfarbe[] = "GM";
// The host's mode of the family look-up in the program properties.
constexpr QvLong kFamilienModus = 6;

// Satin surfaces carry this in their value; the satin form of a mapped colour ends with kSatinform.
constexpr char kSatin[] = "SAT";
constexpr char kSatinform[] = "_SAT";
// A picker colour whose picker property says this is matt.
constexpr char kMatt[] = "MATT";

// "-aufpreise" rows of the colour surcharges and the slots of their positions.
constexpr char kZeileSatin[] = "AUFPREIS_SAT";
constexpr char kZeileWunschfarbe[] = "AUFPREIS_WUNSCHF";
constexpr char kZeileDesignglas[] = "AUFPREIS_DG";
constexpr Slot kSlotSatin{55, 78};
constexpr Slot kSlotWunschfarbe{124, 789};
constexpr Slot kSlotDesignglas{561, 1374};

// Order texts of the priced surcharges, in the maker's "-global" directory.
constexpr char kTextSatin[] = "txtAufpreisSat";
constexpr char kTextWunschfarbe[] = "txtAufpreisNCS";

// Switch names of the TOLKE lowboard's fronts by carcass colour.
constexpr char kSchalterStofffront[] = "FARBE_STOFFFRONT";
constexpr char kSchalterFront[] = "FARBE_FRONT";

// The parts and front colour of a carcass colour in the program's colour mapping.
struct Zuordnung {
    std::string teile;
    std::string front;
};

// The mapping row of the carcass colour; none without table or row, or when the row names no colour for the parts.
std::optional<Zuordnung> Zugeordnet(C_ZELVARO_MASTERPO& e, const RunContext& c, const std::string& korpus) {
    const CQxStringDataTable* tabelle = GetQvInfoCenter()->ProgTableGet(
        zelvaro_rules::ProgramOf(&e), zelvaro_rules::ManufacturerOf(&e), kFarbzuordnung,
        Methodenname(c.classId, "SetColors"), __LINE__);
    if (tabelle == nullptr) return std::nullopt;
    const QvLong zeile = tabelle->FindRow(0, korpus);
    if (zeile < 0) return std::nullopt;
    Zuordnung z{tabelle->GetString(kSpalteTeile, zeile, ""), tabelle->GetString(kSpalteFront, zeile, "")};
    if (z.teile.empty()) return std::nullopt;
    return z;
}

// What a glass or colour choice costs extra.
struct Aufpreismarken {
    bool satin = false;
    bool matt = false;
    bool wunschfarbe = false;

    void Pruefe(const std::string& wert) {
        if (ClTools::CheckIfIsColorPickerValue(wert)) {
            wunschfarbe = true;
            if (QVIsStrInStr(zelvaro_rules::PickerEigenschaft(wert), kMatt)) matt = true;
        }
        if (QVIsStrInStr(wert, kSatin)) satin = true;
    }
};

// The article of the surcharge row by the element's width and height ("" when none).
std::string Artikel(C_ZELVARO_MASTERPO& e, const char* zeile) {
    return zelvaro_rules::ZweiBereicheArtikel(&e, zeile, e.GetDimX(), e.GetDimZ());
}

// The surcharge position of the article in its slot, owned by the element.
void Buchen(C_ZELVARO_MASTERPO& e, Slot slot, const std::string& artikel) {
    zelvaro_rules::Aufpreis aufpreis{.artikel = artikel, .mitMassen = false, .besitzerGuid = e.GetGUID()};
    zelvaro_rules::AufpreisPosition(&e, slot.erste, slot.zweite, aufpreis);
}

// The row's article booked and priced; the price, or none when the row gives no article.
std::optional<double> BuchenMitPreis(C_ZELVARO_MASTERPO& e, const char* zeile, Slot slot) {
    const std::string artikel = Artikel(e, zeile);
    if (artikel.empty()) return std::nullopt;
    const double preis = zelvaro_rules::ArtikelPreis(&e, artikel);
    Buchen(e, slot, artikel);
    return preis;
}

// An order text line of the element: "<text>: <price>,-".
void Auftragstext(C_ZELVARO_MASTERPO& e, const char* textKey, double preis) {
    ClTools::ErpPelmarPutAdditonalArticleText(
        &e, zelvaro_rules::MakerGlobalText(&e, textKey) + ": " + Qv2String(preis) + ",-", nullptr);
}

bool Dorsk(const C_ZELVARO_MASTERPO& e) { return e.F_GL(FN_ZELVARO_DORSK_L, 0) == 1; }

// The OEM lowboards: the mapped colour (in its satin form on a satin surface, which also books the satin surcharge,
// unpriced) into the carcass-coloured parts, the mapped front into the front. SELKA's door takes the carcass colour.
void FarbenOem(C_ZELVARO_MASTERPO& e, const RunContext& c, bool selka) {
    const QvLong k500 = OptionsId(&e, kKorpus);
    const QvLong k532 = OptionsId(&e, kGlas);
    const QvLong k502 = OptionsId(&e, kFront);
    const QvLong k596 = OptionsId(&e, kOberflaeche);
    const QvLong k630 = selka ? 0 : OptionsId(&e, kFarbe);
    const QvLong k618 = OptionsId(&e, kTuer);
    const std::string korpus = OptionsWertMitVorgabe(&e, kKorpus, k500);
    const std::string oberflaeche = OptionsWertMitVorgabe(&e, kOberflaeche, k596);

    const std::optional<Zuordnung> zuordnung = Zugeordnet(e, c, korpus);
    if (!zuordnung) return;
    std::string teile = zuordnung->teile;
    if (QVIsStrInStr(oberflaeche, kSatin)) {
        teile += kSatinform;
        const std::string artikel = Artikel(e, kZeileSatin);
        if (!artikel.empty()) Buchen(e, kSlotSatin, artikel);
    }
    TextUnterId(&e, k532, teile);
    if (selka) {
        TextUnterId(&e, k618, korpus);
    } else {
        TextUnterId(&e, k618, teile);
        TextUnterId(&e, k630, teile);
    }
    TextUnterId(&e, k502, zuordnung->front);
}

}  // namespace

StepResult FarbenOrvikOem(C_ZELVARO_MASTERPO& e, RunContext& c) {
    FarbenOem(e, c, false);
    return StepResult::Weiter;
}

StepResult FarbenSelkaOem(C_ZELVARO_MASTERPO& e, RunContext& c) {
    FarbenOem(e, c, true);
    return StepResult::Weiter;
}

// DORAN ORVIK: the design glass is shown and printed; a glass of the carcass or glass family takes the mapped
// colour once (parts that already carry a glass and a door colour keep them); in a DORSK combination every colour
// part takes the satin form of the mapping. Satin or matt glass, a wish colour and a design glass whose texture
// differs are booked with their price, the first two with an order text, the design glass with its price in the
// colour shown.
StepResult FarbenDoranOrvik(C_ZELVARO_MASTERPO& e, RunContext& c) {
    const QvLong k500 = OptionsId(&e, kKorpus);
    const QvLong k533 = OptionsId(&e, kDesignglas);
    const QvLong k532 = OptionsId(&e, kGlas);
    const QvLong k531 = OptionsId(&e, kDesignglasDruck);
    const QvLong k520 = OptionsId(&e, kGlastextur);
    const QvLong k630 = OptionsId(&e, kFarbe);
    const QvLong k618 = OptionsId(&e, kTuer);
    const QvLong k502 = OptionsId(&e, kFront);
    std::string korpus = OptionsWertMitVorgabe(&e, kKorpus, k500);
    const std::string glas = OptionsWertMitVorgabe(&e, kDesignglas, k533);
    const std::string familie = ClTools::GetAusfFamilie_VonProgproperties(
        zelvaro_rules::ManufacturerOf(&e), zelvaro_rules::ProgramOf(&e), k533, glas, true, kFamilienModus);

    const bool dorsk = Dorsk(e);
    if (dorsk) {
        korpus = e.F_GS(FN_ZELVARO_QUICK_FARBE_KORPUS_S, "");
        TextUnterId(&e, k500, korpus);
    }

    TextUnterId(&e, k630, glas);
    TextUnterId(&e, k520, GetZelvaroUtil()->MapDesignGlasTexture(&e, glas));
    e.AddString(PID_COLOUR_CODE, glas, true);

    const std::optional<Zuordnung> zuordnung = Zugeordnet(e, c, korpus);
    // Writes the colour into the carcass-coloured parts and the mapped front.
    const auto zuordnen = [&](const std::string& farbe) {
        for (const QvLong k : {k520, k630, k532, k618}) TextUnterId(&e, k, farbe);
        TextUnterId(&e, k502, zuordnung->front);
        e.AddString(PID_COLOUR_CODE, farbe, true);
    };
    if (familie != kFamilieKorpusfarbe && familie != kFamilieGlasfarbe) {
        TextUnterId(&e, k532, glas);
        TextUnterId(&e, k618, glas);
    } else if (!(zelvaro_rules::HatText(&e, k532) && zelvaro_rules::HatText(&e, k618)) && zuordnung) {
        zuordnen(zuordnung->teile);
    }

    if (dorsk && zuordnung) {
        zuordnen(zuordnung->teile + kSatinform);
        return StepResult::Weiter;
    }
    if (!dorsk) {
        Aufpreismarken marken;
        for (const std::string& wert : {glas, TextLokal(&e, k618), TextLokal(&e, k532)}) marken.Pruefe(wert);
        if (marken.satin || marken.matt) {
            if (const std::optional<double> preis = BuchenMitPreis(e, kZeileSatin, kSlotSatin)) {
                Auftragstext(e, kTextSatin, *preis);
            }
        }
        if (marken.wunschfarbe) {
            if (const std::optional<double> preis = BuchenMitPreis(e, kZeileWunschfarbe, kSlotWunschfarbe)) {
                Auftragstext(e, kTextWunschfarbe, *preis);
            }
        }
    }
    // A design glass whose texture is another than the choice (mapped to a texture, or a colour written instead).
    if (TextLokal(&e, k520) != glas && !dorsk) {
        if (const std::optional<double> preis = BuchenMitPreis(e, kZeileDesignglas, kSlotDesignglas)) {
            TextUnterId(&e, k630, zelvaro_rules::TextMitPreis(GetZelvaroUtil()->GetColorCodeText4Print(glas, k531),
                                                              *preis));
        }
    }
    return StepResult::Weiter;
}

// DORAN SELKA: the door takes the carcass colour, the glass its texture; satin or matt glass, a wish colour and a
// design glass whose texture differs are booked with their price, and the colour shown carries their sum.
StepResult FarbenDoranSelka(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong k500 = OptionsId(&e, kKorpus);
    const QvLong k532 = OptionsId(&e, kGlas);
    const QvLong k520 = OptionsId(&e, kGlastextur);
    const QvLong k630 = OptionsId(&e, kFarbe);
    const QvLong k618 = OptionsId(&e, kTuer);
    const std::string korpus = OptionsWertMitVorgabe(&e, kKorpus, k500);
    const std::string glas = OptionsWertMitVorgabe(&e, kGlas, k532);

    TextUnterId(&e, k618, korpus);
    e.AddString(PID_COLOUR_CODE, glas, true);
    TextUnterId(&e, k520, GetZelvaroUtil()->MapDesignGlasTexture(&e, glas));

    Aufpreismarken marken;
    marken.Pruefe(glas);
    double summe = 0.0;
    if (marken.satin || marken.matt) summe += BuchenMitPreis(e, kZeileSatin, kSlotSatin).value_or(0.0);
    if (marken.wunschfarbe) summe += BuchenMitPreis(e, kZeileWunschfarbe, kSlotWunschfarbe).value_or(0.0);
    if (TextLokal(&e, k520) != glas) summe += BuchenMitPreis(e, kZeileDesignglas, kSlotDesignglas).value_or(0.0);

    std::string farbe = GetZelvaroUtil()->GetColorCodeText4Print(glas, k532);
    if (CQvMath3D::Greater(summe, 0.0, 0.0)) farbe = zelvaro_rules::TextMitPreis(farbe, summe);
    TextUnterId(&e, k630, farbe);
    return StepResult::Weiter;
}

// DORAN TOLKE: fabric front and front by the carcass colour from the switch constants; the sound model shows the
// fabric front, the others the front on the door; glass and glass texture take the carcass colour.
StepResult FarbenDoranTolke(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong k500 = OptionsId(&e, kKorpus);
    const QvLong k520 = OptionsId(&e, kGlastextur);
    const QvLong k532 = OptionsId(&e, kGlas);
    const QvLong k502 = OptionsId(&e, kFront);
    const QvLong k618 = OptionsId(&e, kTuer);
    std::string korpus = OptionsWertMitVorgabe(&e, kKorpus, k500);
    if (Dorsk(e)) {
        korpus = e.F_GS(FN_ZELVARO_QUICK_FARBE_KORPUS_S, "");
        TextUnterId(&e, k500, korpus);
    }
    if (e.F_GL(FN_ZELVARO_SOUNDMODELL_L, 0) == 1) {
        TextUnterId(&e, k502, zelvaro_rules::SchalterText(&e, kSchalterStofffront, korpus));
    } else {
        TextUnterId(&e, k618, zelvaro_rules::SchalterText(&e, kSchalterFront, korpus));
    }
    TextUnterId(&e, k520, korpus);
    TextUnterId(&e, k532, korpus);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::modell
