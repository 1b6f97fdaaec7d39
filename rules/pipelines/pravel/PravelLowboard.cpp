// The PRAVEL lowboard's own block of the lowboard pipeline: the property-transfer registrations of its drawer
// inserts, speakers and OEM executions, side panels and the hint for drawers beside a room divider, the finish and
// fabric-front options with the model's fixed executions, the sound system, the body label on the element's floor,
// the outline with the side panels, the sound plinth and its surcharge, the TV-holder, subwoofer, room-divider and
// charging texts, the sales height, the lighting and the hint for a PRAVEL element stacked on another.
#include <array>
#include <set>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/pipelines/pravel/PravelLowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

// Catalogue options of the block.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionDekorfront = 501;
constexpr QvLong kOptionStofffront = 502;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionSockelfarbe = 506;
constexpr QvLong kOptionSeitenblenden = 533;
constexpr QvLong kOptionTVHalterText = 535;
constexpr QvLong kOptionKabeldurchlass = 536;
constexpr QvLong kOptionSoundsystem = 541;
constexpr QvLong kOptionTVHalterFarbe = 591;

// The executions a model may fix by its switch row (model, option number), in this order.
constexpr QvLong kFesteAusfuehrungen[] = {kOptionFinish, kOptionStofffront, kOptionSockelfarbe};

// What the element registers for the property transfer, in this order: (property id, class id).
struct Uebertragung {
    QvLong id;
    QvLong klasse;
};
constexpr Uebertragung kUebertragungen[] = {
    {CLASS_SCHUBLADENEINSATZ, CLASS_SCHUBLADENEINSATZ},
    {PID_TV_HOLDER, PID_TV_HOLDER},
    {CLASS_SONOS_SUBWOOFER, CLASS_SONOS_SUBWOOFER},
    {CLASS_SONOS_SOUNDBAR, CLASS_SONOS_SOUNDBAR},
    {CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG},
    {PID_OEM_OPTION_901, CLASS_EIGENSCH_SOUNDSYSTEM},
    {PID_OEM_TV_HOLDER, CLASS_EIGENSCH_SOUNDSYSTEM},
};

// The body label child.
constexpr QvLong kSlotKorpus[] = {10, 0};
// Surcharge positions: the sound plinth and the TV holder's colour.
constexpr QvLong kSlotSoundsockel[] = {102, 12135};
constexpr QvLong kSlotTVHalterFarbe[] = {781, 473};

// Side panels stand this far beyond the carcass in the outline.
constexpr double kBlendenUeberstand = 5.0;
// The plinth the sales height of a PRAVEL element includes.
constexpr double kAusgabeSockel = 4.0;

// The sound plinth: the choice that fits every sound system, and the suffixes of the other choices' articles.
const std::string kSoundsockelUniversal = "Soundsockel_Uni";
const std::string kSoundsystemVQA3 = "Soundsystem_VQA3";
const std::string kSuffixVQA = "VQA";
const std::string kSuffixPJA = "PJA";
// Base-table columns of the sound plinth's article: width, depth, height.
constexpr QvLong kBasisBreite = 9;
constexpr QvLong kBasisTiefe = 13;
constexpr QvLong kBasisHoehe = 11;

const std::string kTVKK = "_TV_KK";
// The program's TV holders are a fixed article: a placed holder carries no text and no colour.
constexpr QvLong kTVHalterFest = 1;

}  // namespace

StepResult PravelUebertragung(Lowboard& e, RunContext&) {
    for (const Uebertragung& u : kUebertragungen) ClTools::SetElementRelevantToPropTransfer(&e, u.id, u.klasse);
    return StepResult::Weiter;
}

// Side panels and their infos; drawers beside a room divider are a hint; the element names itself for the order.
StepResult PravelBlenden(Lowboard& e, RunContext& c) {
    Seitenblendeninfos(e);
    if (GetZelvaroUtil()->HatSchublade(&e) && e.GetLongLocal(PID_ROOM_DIVIDER, 0) != 0) {
        e.RedBoxAddEntry(zelvaro_hint::kSchubladeMitRaumteiler);
    }
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);
    return StepResult::Weiter;
}

// The finish sets the frame colour and is checked; the fabric colour belongs to an element with a fabric front.
// Last, the model's fixed executions win, also for an option the element does not keep.
StepResult PravelOptionen(Lowboard& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    const QvLong k500 = zelvaro_rules::OptionsKey(&e, kOptionFinish);
    zelvaro_rules::OptionsKey(&e, kOptionAufstellart);
    Zargenfarbe(e, zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, k500));
    if (util->HatStofffront(&e)) {
        const QvLong k502 = zelvaro_rules::OptionsKey(&e, kOptionStofffront);
        zelvaro_rules::TextUnterId(&e, k502, zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionStofffront, k502));
    } else {
        zelvaro_rules::OptionsKeyEntfernen(&e, kOptionStofffront);
    }
    const std::string modell = Artikel(e);
    for (const QvLong option : kFesteAusfuehrungen) {
        const std::string fest = zelvaro_rules::SchalterText(&e, modell, std::to_string(option));
        if (!fest.empty()) zelvaro_rules::TextUnterId(&e, zelvaro_rules::OptionsId(&e, option), fest);
    }
    return StepResult::Weiter;
}

StepResult PravelSoundsystem(Lowboard& e, RunContext& c, Zustand& z) {
    zelvaro_rules::OptionsKey(&e, kOptionDekorfront);
    return SoundsystemDerGruppe(e, c, z);
}

// The body label covers the whole element at its origin; the plinth height counts only on the floor.
StepResult PravelKorpus(Lowboard& e, RunContext& c) {
    c.plinthHeight = zelvaro_rules::SockelhoeheAmBoden(&e);
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotKorpus[0], kSlotKorpus[1], zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

// The outline is the element's box, widened on the sides that carry a side panel.
StepResult PravelUmriss(Lowboard& e, RunContext&) {
    const std::string seiten = zelvaro_rules::TextGeerbt(&e, zelvaro_rules::OptionsId(&e, kOptionSeitenblenden), "");
    QvPoint3 unten(0.0, 0.0, 0.0);
    QvPoint3 oben(e.GetDimX(), e.GetDimY(), e.GetDimZ());
    if (seiten == "LR" || seiten == "L") unten.x = -kBlendenUeberstand;
    if (seiten == "LR" || seiten == "R") oben.x = e.GetDimX() + kBlendenUeberstand;
    zelvaro_rules::Umriss(&e, unten, oben);
    return StepResult::Weiter;
}

// The sound plinth an element without DORSK of its own may carry: its choice is offered to the host's touch tests,
// and a chosen plinth is booked with its article's sizes (not priced here). Its article follows the sound system,
// except the universal plinth's. A choice the price table does not know books nothing and leaves the position as
// it was.
StepResult PravelSoundsockel(Lowboard& e, RunContext&, Zustand& z) {
    if (e.F_GL(FN_ZELVARO_SOUNDSOCKEL_ERLAUBT_L, 0) == 0 || z.dorskEigen) return StepResult::Weiter;
    e.AddKey(zelvaro_rules::PID_PLINTH_CHOICE);
    zelvaro_rules::KontaktboxUeberElement(&e, zelvaro_rules::PID_PLINTH_CHOICE);
    const std::string wahl = e.GetStringLocal(zelvaro_rules::PID_PLINTH_CHOICE, "");
    if (wahl.empty()) return StepResult::Weiter;
    std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, wahl, e.GetDimX(), e.GetDimZ());
    if (artikel.empty()) return StepResult::Weiter;
    if (wahl != kSoundsockelUniversal) {
        const std::string system = zelvaro_rules::TextGeerbt(&e, zelvaro_rules::OptionsId(&e, kOptionSoundsystem), "");
        artikel += system == kSoundsystemVQA3 ? kSuffixVQA : kSuffixPJA;
    }
    zelvaro_rules::RegistriereArtikel(&e, artikel);
    const std::array<double, 3> masse = {CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(kBasisBreite, 0.0),
                                         CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(kBasisTiefe, 0.0),
                                         CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(kBasisHoehe, 0.0)};
    zelvaro_rules::AufpreisPosition(
        &e, kSlotSoundsockel[0], kSlotSoundsockel[1],
        {.artikel = artikel, .masse = masse, .folge = zelvaro_rules::kArtikelMengeMasseFlag});
    return StepResult::Weiter;
}

// After the second transfer pass an element of a group without DORSK offers its lowboard box.
StepResult PravelSockelbox(Lowboard& e, RunContext&, Zustand& z) {
    if (z.dorskOben) return StepResult::Weiter;
    e.AddKey(PID_LOWBOARD_POLY_833);
    zelvaro_rules::KontaktboxUeberElement(&e, PID_LOWBOARD_POLY_833);
    return StepResult::Weiter;
}

// TV holders of the group. Where the program's holders are no fixed article, a placed holder is described with its
// price and colour, and its colour costs extra unless the colour is free or the element is DORSK; a holder at a
// cable passage books the passage. The program's default colour fills an element without a colour of its own.
StepResult PravelTVHalter(Lowboard& e, RunContext& c, Zustand& z) {
    ZelvaroUtil* util = GetZelvaroUtil();
    e.FeatureDelFeature(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S);
    const QvLong k535 = zelvaro_rules::OptionLeeren(&e, kOptionTVHalterText);
    const QvLong k536 = zelvaro_rules::OptionLeeren(&e, kOptionKabeldurchlass);
    const QvLong k591 = zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
    const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionTVHalterFarbe, k591);

    const std::string oberesModell = z.oben != nullptr ? Artikel(*z.oben) : "";
    const QvLong fest = zelvaro_rules::SchalterLong(&e, zelvaro_rules::kSchalterTVHalterFestartikel, oberesModell);
    const std::string vorgabe = zelvaro_rules::SchalterText(
        &e, zelvaro_rules::kSchalterVorgabeAusfuehrung + std::to_string(kOptionTVHalterFarbe), oberesModell);
    if (!vorgabe.empty() && !zelvaro_rules::HatText(&e, k591)) zelvaro_rules::TextUnterId(&e, k591, vorgabe);

    bool platziert = false;
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand == tvhalter::kPlatziert && fest == 0) {
            std::string text = TVHalterText(e, *halter) + ", " + c.Text("txtOberflaeche") + ": " +
                               util->GetColorCodeText4Print(farbe, k591);
            if (zelvaro_rules::SchalterLong(&e, farbe, zelvaro_rules::kSchalterTVHalterOhneAufpreis) != 1 &&
                !z.dorskEigen) {
                text += Farbaufpreis(e, kSlotTVHalterFarbe, zelvaro_rules::kZeileTVHalterWunschfarbe);
            }
            zelvaro_rules::TextUnterId(&e, k535, text);
            platziert = true;
            e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
            zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
            zelvaro_rules::TextUnterId(&e, k591, farbe);
        } else if (zustand == tvhalter::kPlatziert && fest == kTVHalterFest) {
            platziert = true;
        } else if (zustand == tvhalter::kKabeloeffnung) {
            TVHalterKabeldurchlass(e, c, k536);
        }
    });
    if (!platziert) {
        LogCLFStamp2(0, 0, "C_ZELVARO_PRAVEL_LOWBOARD::Run", "Leer setzen");
        zelvaro_rules::TextUnterId(&e, k591, "");
    } else if (zelvaro_rules::TextGeerbt(&e, k591, "").empty()) {
        zelvaro_rules::TextEntfernen(&e, k591);
    }
    return StepResult::Weiter;
}

StepResult PravelLadrix(Lowboard& e, RunContext&, Zustand& z) {
    Ladrix(e, z, {.praefix = "WLC-", .rechtsLinksAlsLinksRechts = false});
    return StepResult::Weiter;
}

// The sales height includes the PRAVEL plinth.
StepResult PravelAusgabe(Lowboard& e, RunContext&) {
    e.AddDouble(HOST_ID_SALES_HEIGHT, e.GetDimZ() + kAusgabeSockel, true);
    e.AddDouble(HOST_ID_SALES_PLINTH_HEIGHT, kAusgabeSockel, true);
    return StepResult::Weiter;
}

// The lighting is not the GRENT line's.
StepResult PravelBeleuchtung(Lowboard& e, RunContext& c, Zustand& z) {
    if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kGrent, c.program) && !z.dorskEigen) {
        GetZelvaroUtil()->SetPoGlimra(&e, nullptr);
    }
    return StepResult::Weiter;
}

// A PRAVEL element standing on another PRAVEL element is a hint, once for each element below.
StepResult PravelStapelhinweis(Lowboard& e, RunContext& c) {
    if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kPravel, c.program)) return StepResult::Weiter;
    const CQxStringDataTable* unten = zelvaro_rules::VorhandeneTabelle(&e, Nachbarn_unten);
    std::set<const CPO_QV*> gesehen;
    for (QvLong zeile = 0; zeile < zelvaro_rules::RowsOf(unten); ++zeile) {
        const CPO_QV* darunter = zelvaro_rules::LebendesObjekt(unten, zeile);
        if (darunter == nullptr || !gesehen.insert(darunter).second) continue;
        if (zelvaro_lines::IsProgramOf(zelvaro_lines::kPravel, zelvaro_rules::ProgramOf(darunter))) {
            e.RedBoxAddEntry(zelvaro_hint::kLowboardGestapelt);
        }
    }
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
