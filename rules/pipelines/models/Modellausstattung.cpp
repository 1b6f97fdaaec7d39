// Equipment of the model lowboards and sideboards: the LED lighting surcharge with its label, the stock model (a
// pre-built article in a fixed colour), the TV holders and the sound model. The OEM models price LED lighting and a
// placed TV holder into the "yes" text of their option; the DORAN models book the LED unpriced. A DORAN ORVIK or
// SELKA lowboard hands its colour to the article position of each placed TV holder; a DORAN ORVIK lowboard that is
// part of a DORSK combination books a glass cover for its holders instead. Children once made stay; a surcharge
// position books only while its condition holds in the latest evaluation.
#include <array>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Optionen.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/models/Modellablauf.h"

namespace zelvaro_pipelines::modell {

namespace {

using zelvaro_rules::OptionsId;
using zelvaro_rules::TextUnterId;

// The executions read and written.
constexpr QvLong kFinish = 500;
constexpr QvLong kFront = 502;
constexpr QvLong kGlas = 532;
constexpr QvLong kDesignglas = 533;
constexpr QvLong kLed = 572;
constexpr QvLong kTVHalterText = 645;
constexpr QvLong kHalterfarbe = 656;

// The maker's "yes", in its "-global" directory.

// LED: the "-aufpreise" row by width and height, and the label.
constexpr char kZeileLed[] = "LED";
constexpr char kLedBeschriftung[] = "LED";

// Stock models: the switch that lets an article be one, the colour suffix by finish, the program's colour mapping
// (finish, colour, front) and the satin form of the mapped colour.
constexpr char kSchalterLagermodell[] = "QUICK_MODELL_AUSWERTUNG";
constexpr char kSchalterFarbsuffix[] = "FARBE_SUFFIX";
constexpr char kFarbzuordnung[] = "-color-mapping";
constexpr QvLong kSpalteFarbe = 1;
constexpr QvLong kSpalteFront = 2;
constexpr char kSatinform[] = "_SAT";
constexpr char kLagerSatin[] = "-SAT";

// TV holders: placed, the OEM holder's row and the glass cover's row with its finish, the glass cover's slot.
constexpr QvLong kHalterPlatziert = 1;
constexpr char kZeileTVHalter[] = "TvHalter";
constexpr char kZeileGlascover[] = "TvHalterGlasCover";
constexpr char kGlascoverAusfuehrung[] = "-SNG-SAT";
constexpr Slot kSlotGlascover{4, 0};

struct LedParameter {
    Slot aufpreis{2, 0};
    Slot beschriftung{3, 0};
    // The OEM members price the LED into the option's "yes" text and name the element as the position's owner.
    bool bepreist = false;
};

constexpr std::array<LedParameter, 5> kLedmitglieder = {{
    // OEM ORVIK and SELKA lowboards, OEM MUREN sideboard
    {.bepreist = true},
    // OEM VARNE sideboard: its label holds (2, 0), so the LED pair stands where the DORAN VARNE's does
    {.aufpreis = {5, 0}, .beschriftung = {6, 0}, .bepreist = true},
    // DORAN ORVIK and SELKA lowboards
    {},
    // DORAN MUREN lowboard
    {.beschriftung = {17, 0}},
    // DORAN VARNE sideboard
    {.aufpreis = {5, 0}, .beschriftung = {6, 0}},
}};

struct SoundParameter {
    Slot beschriftung;
    Slot aufpreis;
};

constexpr std::array<SoundParameter, 2> kSoundmitglieder = {{
    // DORAN TV-lift element
    {{5, 0}, {6, 0}},
    // DORAN TOLKE lowboard
    {{163, 313}, {81, 45}},
}};

template <class Mitglied, std::size_t n, class Art>
const Mitglied& Aus(const std::array<Mitglied, n>& tabelle, Art art) {
    return tabelle[static_cast<std::size_t>(art)];
}

// The element's article of its own (string 10501).
std::string Artikel(const C_ZELVARO_MASTERPO& e) { return e.GetStringLocal(HOST_ID_ARTICLE, ""); }

bool Dorsk(const C_ZELVARO_MASTERPO& e) { return e.F_GL(FN_ZELVARO_DORSK_L, 0) == 1; }

// A position booked with the article, also an empty one, at the element's size.
CPO_QV* Buchen(C_ZELVARO_MASTERPO& e, Slot slot, const std::string& artikel, const std::string& besitzer = "") {
    const zelvaro_rules::Aufpreis aufpreis{
        .artikel = artikel, .mitMassen = false, .besitzerGuid = besitzer, .leerBuchen = true};
    return zelvaro_rules::AufpreisPosition(&e, slot.erste, slot.zweite, aufpreis);
}

// A placed TV holder under the element and the GUID of its article position as the holder names it.
struct Halter {
    CPO_QV* halter;
    std::string positionGuid;
};

// The placed holders under the element that name an article position, in search order.
std::vector<Halter> PlatzierteHalter(C_ZELVARO_MASTERPO& e) {
    std::vector<Halter> halter;
    for (CPO_QV* h : zelvaro_rules::SucheUnter(&e, CLASS_TARVO_EIGENSCH_TVHALTER)) {
        if (h->GetLongLocal(PID_TV_HOLDER_STATE, 0) != kHalterPlatziert) continue;
        const std::string guid = h->F_GS(FN_ZELVARO_AUSWERTOBJEKT_GUID, "", 1);
        if (!guid.empty()) halter.push_back({h, guid});
    }
    return halter;
}

// Every placed holder's live article position takes the colour under the element's holder-colour execution.
void HalterFaerben(C_ZELVARO_MASTERPO& e, const std::string& farbe) {
    const QvLong k656 = OptionsId(&e, kHalterfarbe);
    for (const Halter& h : PlatzierteHalter(e)) {
        CPO_QV* position = zelvaro_rules::LebendesObjekt(h.positionGuid);
        if (position != nullptr) zelvaro_rules::OptionSetzen(position, k656, farbe);
    }
}

// The glass cover of a DORSK combination's holders: booked unpriced; the holders' positions lose their colour, and
// the cover names the last holder's position.
void Glascover(C_ZELVARO_MASTERPO& e) {
    const std::string artikel =
        zelvaro_rules::ZweiBereicheArtikel(&e, kZeileGlascover, 0.0, 0.0) + kGlascoverAusfuehrung;
    CPO_QV* cover = Buchen(e, kSlotGlascover, artikel);
    const QvLong k656 = OptionsId(&e, kHalterfarbe);
    for (const Halter& h : PlatzierteHalter(e)) {
        zelvaro_rules::KeyUndTextEntfernen(zelvaro_rules::LebendesObjekt(h.positionGuid), k656);
        if (cover != nullptr) cover->AddString(HOST_ID_PART_OWNER_GUID, h.positionGuid, true);
    }
}

// "<yes> (<price>,-)" of the article.
std::string JaMitPreis(C_ZELVARO_MASTERPO& e, const std::string& artikel) {
    return zelvaro_rules::TextMitPreis(zelvaro_rules::MakerGlobalText(&e, zelvaro_rules::kTextJa),
                                       zelvaro_rules::ArtikelPreis(&e, artikel));
}

// ORVIK: a stock model in the quick carcass colour whose glass, colour code and front are the mapped satin colours;
// it then carries its stock article and is planned as a DORSK combination.
void LagermodellOrvik(C_ZELVARO_MASTERPO& e, const RunContext& c) {
    e.F_SL(FN_ZELVARO_DORSK_KOMBINATION_GEPLANT_L, 0);
    const std::string artikel = Artikel(e);
    const std::string finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kFinish);
    const std::string designglas = zelvaro_rules::OptionsWertMitVorgabe(&e, kDesignglas);
    const std::string farbcode = e.GetStringLocal(PID_COLOUR_CODE, "");
    const std::string front = zelvaro_rules::OptionsWert(&e, kFront);
    if (!zelvaro_rules::SchalterAn(&e, kSchalterLagermodell, artikel)) return;
    if (Dorsk(e) || e.F_GS(FN_ZELVARO_QUICK_FARBE_KORPUS_S, "") != finish) return;
    const CQxStringDataTable* tabelle = GetQvInfoCenter()->ProgTableGet(
        zelvaro_rules::ProgramOf(&e), zelvaro_rules::ManufacturerOf(&e), kFarbzuordnung,
        Methodenname(c.classId, "SetLagermodell"), __LINE__);
    if (tabelle == nullptr) return;
    const QvLong zeile = tabelle->FindRow(0, finish);
    if (zeile < 0) return;
    const std::string satin = tabelle->GetString(kSpalteFarbe, zeile, "") + kSatinform;
    if (designglas != satin || farbcode != satin || front != tabelle->GetString(kSpalteFront, zeile, "")) return;
    const std::string suffix = zelvaro_rules::SchalterText(&e, kSchalterFarbsuffix, finish);
    e.AddString(HOST_ID_SPECIAL_SIZE_TEXT, artikel + suffix + kLagerSatin, true);
    e.F_SL(FN_ZELVARO_DORSK_KOMBINATION_GEPLANT_L, 1);
}

// TOLKE: a stock model outside a DORSK group carries its article with the finish's colour suffix.
void LagermodellTolke(C_ZELVARO_MASTERPO& e) {
    const std::string artikel = Artikel(e);
    if (!zelvaro_rules::SchalterAn(&e, kSchalterLagermodell, artikel) || Dorsk(e)) return;
    const std::string finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kFinish);
    e.AddString(HOST_ID_SPECIAL_SIZE_TEXT, artikel + zelvaro_rules::SchalterText(&e, kSchalterFarbsuffix, finish),
                true);
}

}  // namespace

StepResult LedAufpreis(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const LedParameter& m = Aus(kLedmitglieder, z.zeile->led);
    const QvLong k572 = m.bepreist ? OptionsId(&e, kLed) : 0;
    if (e.GetLongLocal(PID_GLIMRA, 0) != 1) {
        zelvaro_rules::TextEntfernen(&e, k572);
        return StepResult::Weiter;
    }
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileLed, e.GetDimX(), e.GetDimZ());
    Buchen(e, m.aufpreis, artikel, m.bepreist ? e.GetGUID() : "");
    zelvaro_rules::GeometrieKindWieElement(&e, m.beschriftung.erste, m.beschriftung.zweite, kLedBeschriftung);
    if (m.bepreist) TextUnterId(&e, k572, JaMitPreis(e, artikel));
    return StepResult::Weiter;
}

StepResult Lagermodell(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    if (z.zeile->lager == Lagermitglied::Orvik) {
        LagermodellOrvik(e, c);
    } else {
        LagermodellTolke(e);
    }
    return StepResult::Weiter;
}

StepResult TVHalter(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    switch (z.zeile->tvHalter) {
        case TVHaltermitglied::Oem: {
            const QvLong k645 = OptionsId(&e, kTVHalterText);
            if (!GetZelvaroUtil()->HatTVHalter(&e)) {
                zelvaro_rules::TextEntfernen(&e, k645);
                break;
            }
            TextUnterId(&e, k645, JaMitPreis(e, zelvaro_rules::DreiBereicheArtikel(&e, kZeileTVHalter, 0.0, 0.0, 0.0)));
            break;
        }
        case TVHaltermitglied::DoranOrvik:
            if (!GetZelvaroUtil()->HatTVHalter(&e)) break;
            if (Dorsk(e) || e.F_GL(FN_ZELVARO_DORSK_KOMBINATION_GEPLANT_L, 0) == 1) {
                Glascover(e);
            } else {
                HalterFaerben(e, e.GetStringLocal(PID_COLOUR_CODE, ""));
            }
            break;
        case TVHaltermitglied::DoranSelka:
            HalterFaerben(e, zelvaro_rules::OptionsWertMitVorgabe(&e, kGlas));
            break;
    }
    return StepResult::Weiter;
}

StepResult Soundmodell(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    if (e.F_GL(FN_ZELVARO_SOUNDMODELL_L, 0) != 1) return StepResult::Weiter;
    const SoundParameter& m = Aus(kSoundmitglieder, z.zeile->sound);
    e.AddKey(PID_SOUND_SYSTEM);
    const std::string artikel = e.GetStringLocal(PID_SOUND_SYSTEM, "");
    if (artikel.empty()) return StepResult::Weiter;
    zelvaro_rules::GeometrieKindWieElement(&e, m.beschriftung.erste, m.beschriftung.zweite, artikel);
    Buchen(e, m.aufpreis, artikel);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::modell
