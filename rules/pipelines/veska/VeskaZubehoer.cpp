// The small parts the catalogue places under a VESKA element: the room divider behind it (also under a LUMBRA
// element), the side-panel set at one end of a row, the interior mirror and the PELUNA docking port. Each prices
// itself and leaves what the element and the print read: the room divider its flag 7900625, the set the colour text
// of the side panels on the element, the docking port the x of its passage.
#include <cstddef>
#include <optional>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/media/Durchlass.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"
#include "rules/pipelines/veska/VeskaAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::Aufpreis;
using zelvaro_rules::Besitzer;

constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionSeitenblenden = 533;
constexpr QvLong kOptionKabeloeffnungBoden = 550;
constexpr QvLong kOptionBlendenfarbe = 657;
// Object key of the execution surcharge of a side-panel set; the sets of one element are counted by it.
constexpr QvLong kKeyBlendenausfuehrung = 657;

const std::string kSeiteRechts = "R";
const std::string kSeiteLinks = "L";
// Option 533 of an element whose side panels are chosen per element ("M"): no colour text without a set.
const std::string kBlendenJeElement = "M";

// A price group whose colours cost no surcharge.
constexpr QvLong kOhneAufpreis = 1;

// The element the part belongs to: its topmost planning object; null for a part outside any element.
CPO_QV* Oben(CPO_QV& teil) { return zelvaro_rules::HoechstesObjekt(&teil); }

// The catalogue leaves the colours of the fronts and panels to the element as a whole ("GLOBAL" not 0) or to each
// part.
bool BlendenGlobal(CPO_QV& teil) {
    return zelvaro_rules::TabellenschalterLong(&teil, CTP_ZELVARO_BLENDENAUSFUEHRUNG_GLOBAL_L,
                                               zelvaro_rules::kSchalterzeileGlobal) != 0;
}

// A label child of the part's size at its origin.
void Label(CPO_QV& teil, QvLong erste, QvLong zweite, const std::string& text) {
    zelvaro_rules::GeometrieKindWieElement(&teil, erste, zweite, text);
}

// A surcharge position with the standard temporaries: quantity 1, dimensions 0, flag 0.
CPO_QV* Standardaufpreis(CPO_QV& teil, const QvLong (&slot)[2], const std::string& artikel, Besitzer besitzer,
                         bool leerBuchen = false) {
    return zelvaro_rules::AufpreisPosition(&teil, slot[0], slot[1],
                                           {.artikel = artikel,
                                            .besitzer = besitzer,
                                            .folge = zelvaro_rules::kArtikelMengeMasseFlag,
                                            .leerBuchen = leerBuchen});
}

StepResult BasisSchritt(C_ZELVARO_CL& teil, RunContext& c) { return Basis(teil, c); }

// ----- Room divider -----------------------------------------------------------------------------------------------

constexpr QvLong kSlotRaumteilerLabel[] = {100, 0};
constexpr QvLong kSlotRaumteiler[] = {92, 0};
constexpr QvLong kSlotRaumteilerFront[] = {95, 546};
constexpr QvLong kSlotSonderoberflaeche[] = {102, 1213452};
constexpr QvLong kSlotKabeloeffnungBoden[] = {963, 0};
const std::string kArtikelSonderoberflaeche = "AP_RAUMTEILER";
const std::string kArtikelKabeloeffnungBoden = "AP-LQ-KB";
const std::string kZeileRaumteiler = "RAUMTEILER_AUFPREIS";
// The front-surcharge value of the element: an article, optionally followed by "#" and a quantity.
const std::string kMengentrenner = "#";
// The special-surface amount of the element when it has none.
constexpr double kKeinBetrag = -1.0;

using Raumteiler = VeskaRaumteilerablauf::Zustand;

StepResult RaumteilerLesen(C_ZELVARO_CL& teil, RunContext& c, Raumteiler& r) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&teil);
    c.program = zelvaro_rules::ProgramOf(&teil);
    r.oben = Oben(teil);
    r.artikel = teil.F_GS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "");
    teil.FeatureDelFeature(FN_ZELVARO_RAUMTEILER_SAT_AUFPREIS_S);
    // The element leaves "_OHNE" here when it switches its divider off.
    r.gewuenscht = teil.F_GS(FN_ZELVARO_RAUMTEILER_S, "").empty();
    return StepResult::Weiter;
}

StepResult RaumteilerKoerper(C_ZELVARO_CL& teil, RunContext&, Raumteiler& r) {
    if (!r.gewuenscht) return StepResult::Weiter;
    if (!BlendenGlobal(teil)) zelvaro_rules::Koerperbox(&teil, false);
    r.farbe = zelvaro_rules::TextGeerbt(&teil, zelvaro_rules::OptionsId(&teil, kOptionFinish), "");
    Label(teil, kSlotRaumteilerLabel[0], kSlotRaumteilerLabel[1], teil.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    return StepResult::Weiter;
}

// A VESKA divider takes its article by the element's width, whatever its feature says; the divider is booked even
// without an article, and its price is written to the order text.
StepResult RaumteilerArtikel(C_ZELVARO_CL& teil, RunContext& c, Raumteiler& r) {
    if (!r.gewuenscht) return StepResult::Weiter;
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kVeska, c.program)) {
        r.artikel =
            r.oben != nullptr ? zelvaro_rules::DreiBereicheArtikel(&teil, kZeileRaumteiler, r.oben->GetDimX(), 0.0, 0.0)
                              : "";
    }
    CPO_QV* position = Standardaufpreis(teil, kSlotRaumteiler, r.artikel, Besitzer::Hoechstes, true);
    if (position != nullptr) {
        position->AddKey(CLASS_VESKA_BG_RAUMTEILER);
        position->AddLong(HOST_ID_PRICE_GROUP, kOhneAufpreis, true);
    }
    const double preis = zelvaro_rules::ArtikelPreis(&teil, r.artikel);
    ClTools::ErpPelmarPutAdditonalArticleText(
        &teil, zelvaro_rules::TextMitPreis(zelvaro_rules::MakerGlobalText(&teil, "txt_RtBlendeAufpreis"), preis),
        nullptr);
    return StepResult::Weiter;
}

// The element's front surcharge, in the divider's colour group and quantity, while that group costs extra. A
// quantity that is no whole number of at least 1 books nothing.
StepResult RaumteilerFrontaufpreis(C_ZELVARO_CL& teil, RunContext& c, Raumteiler& r) {
    if (!r.gewuenscht || r.oben == nullptr) return StepResult::Weiter;
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", r.farbe);
    const std::string front = r.oben->F_GS(FN_ZELVARO_RAUMTEILERAUFPREIS_ARTNR_S, "");
    if (front.empty() || gruppe == kOhneAufpreis) return StepResult::Weiter;
    const CQvVectorString teile = SplitString(front, kMengentrenner);
    if (teile.size() == 0) return StepResult::Weiter;
    QvLong menge = 1;
    if (teile.size() == 2) {
        const std::optional<QvLong> zahl = zelvaro_rules::AlsGanzeZahl(teile[1]);
        if (!zahl || *zahl < 1) return StepResult::Weiter;
        menge = *zahl;
    }
    CPO_QV* position = zelvaro_rules::AufpreisPosition(
        &teil, kSlotRaumteilerFront[0], kSlotRaumteilerFront[1],
        {.artikel = teile[0],
         .menge = menge,
         .besitzer = Besitzer::Hoechstes,
         .masse = {teil.GetDimX(), teil.GetDimY(), teil.GetDimZ()}});
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, gruppe, true);
    return StepResult::Weiter;
}

// The flag the element reads; the element itself takes it away when it switches the divider off.
StepResult RaumteilerKennung(C_ZELVARO_CL& teil, RunContext&, Raumteiler& r) {
    if (r.gewuenscht) teil.AddLong(PID_ROOM_DIVIDER, 1, true);
    return StepResult::Weiter;
}

// The special-surface amount the element carries is booked at its price, with the element's text for it.
StepResult RaumteilerSonderoberflaeche(C_ZELVARO_CL& teil, RunContext&, Raumteiler& r) {
    if (!r.gewuenscht || r.oben == nullptr) return StepResult::Weiter;
    const double betrag = r.oben->GetDoubleGlobal(PID_COLOUR_SURCHARGE_PRICE, kKeinBetrag, 0);
    if (!(betrag > 0.0)) return StepResult::Weiter;
    zelvaro_rules::AufpreisPosition(&teil, kSlotSonderoberflaeche[0], kSlotSonderoberflaeche[1],
                                    {.artikel = kArtikelSonderoberflaeche,
                                     .mitMassen = false,
                                     .preis = betrag,
                                     .besitzer = Besitzer::Hoechstes});
    ClTools::ErpPelmarPutAdditonalArticleText(&teil, r.oben->GetStringGlobal(PID_COLOUR_SURCHARGE_TEXT, "", 0),
                                              nullptr);
    return StepResult::Weiter;
}

// A LUMBRA divider comes with the bottom cable opening: its surcharge, and "yes" in the element's option 550.
StepResult RaumteilerKabeloeffnung(C_ZELVARO_CL& teil, RunContext& c, Raumteiler& r) {
    if (!r.gewuenscht || !zelvaro_lines::IsProgramOf(zelvaro_lines::kLumbra, c.program)) return StepResult::Weiter;
    CPO_QV* position = Standardaufpreis(teil, kSlotKabeloeffnungBoden, kArtikelKabeloeffnungBoden, Besitzer::Hoechstes);
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, kOhneAufpreis, true);
    if (r.oben != nullptr) {
        zelvaro_rules::TextUnterId(r.oben, zelvaro_rules::OptionsKey(r.oben, kOptionKabeloeffnungBoden),
                                   zelvaro_rules::MakerGlobalText(&teil, zelvaro_rules::kTextJa));
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Raumteiler> kRaumteiler[] = {
    {"Basis", &BasisSchritt},                             // 1
    {"Lesen", &RaumteilerLesen},                          // 1
    {"Koerper", &RaumteilerKoerper},                      // 2.1-2.2
    {"Artikel", &RaumteilerArtikel},                      // 2.3-2.4
    {"Frontaufpreis", &RaumteilerFrontaufpreis},          // 2.5
    {"Kennung", &RaumteilerKennung},                      // 2.6
    {"Sonderoberflaeche", &RaumteilerSonderoberflaeche},  // 2.7
    {"Kabeloeffnung", &RaumteilerKabeloeffnung},          // 2.8
    {"Kinder", &Kinder<C_ZELVARO_CL>},                    // 3
};

// ----- Side-panel set ---------------------------------------------------------------------------------------------

constexpr QvLong kSlotBlendenLabel[] = {100, 0};
constexpr QvLong kSlotSet[] = {13542, 13433};
constexpr QvLong kSlotAusfuehrung[] = {18, 11};
const std::string kZeileSet = "Seitenblende_Set";

using Seitenblende = VeskaSeitenblendenablauf::Zustand;

// The set stands at the right end when its corner lies beyond the middle of the element, else at the left; it is
// off where the element has no panel on that side or has switched its sets off.
StepResult SeitenblendeLesen(C_ZELVARO_CL& teil, RunContext& c, Seitenblende& s) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&teil);
    c.program = zelvaro_rules::ProgramOf(&teil);
    s.setRegel = zelvaro_rules::TabellenschalterLong(&teil, CTP_ZELVARO_SEITENBLENDE_AUSWERTEN_SET_L,
                                                     zelvaro_rules::kSchalterzeileGlobal) != 0;
    s.oben = Oben(teil);
    s.seite = kSeiteLinks;
    if (s.oben != nullptr) {
        const QvPoint3 ecke = CQvMath3D::MatMulPunktInverse(s.oben->GetMatrix(), teil.GetP1w());
        if (ecke.x > s.oben->GetDimX() * 0.5) s.seite = kSeiteRechts;
    }
    const std::string suffix =
        teil.F_GS(s.seite == kSeiteLinks ? FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S : FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "");
    s.aktiv = suffix.empty() && teil.GetLongGlobal(PID_SIDE_PANEL_OPTION_743, 0, 0) == 0;
    return StepResult::Weiter;
}

std::string ElementFarbe(const Seitenblende& s) {
    return s.oben != nullptr ? zelvaro_rules::TextGeerbt(s.oben, s.k500, "") : "";
}

// An active set takes the element's colour as its own, where the colours are the parts' own; sets of the POS
// elements take no body box and no colour of their own.
StepResult SeitenblendeFarbe(C_ZELVARO_CL& teil, RunContext& c, Seitenblende& s) {
    s.k500 = zelvaro_rules::OptionsId(&teil, kOptionFinish);
    if (!s.aktiv || BlendenGlobal(teil) || zelvaro_lines::IsProgramOf(zelvaro_lines::kPos, c.program)) {
        return StepResult::Weiter;
    }
    zelvaro_rules::Koerperbox(&teil, false);
    zelvaro_rules::KeySetzen(&teil, s.k500);
    zelvaro_rules::TextUnterId(&teil, s.k500, ElementFarbe(s));
    return StepResult::Weiter;
}

StepResult SeitenblendeLabel(C_ZELVARO_CL& teil, RunContext&, Seitenblende& s) {
    if (!s.aktiv) return StepResult::Weiter;
    Label(teil, kSlotBlendenLabel[0], kSlotBlendenLabel[1], teil.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    return StepResult::Weiter;
}

// The set surcharge is booked once per row, by the left set, by the element's maximum height and the set's
// height; it is booked even without an article.
StepResult SeitenblendeSet(C_ZELVARO_CL& teil, RunContext&, Seitenblende& s) {
    if (!s.aktiv || !s.setRegel || s.seite != kSeiteLinks) return StepResult::Weiter;
    const double hoeheMax = s.oben != nullptr ? s.oben->GetDoubleGlobal(HOST_ID_HEIGHT_MAX, 0.0, 0) : 0.0;
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&teil, kZeileSet, hoeheMax, teil.GetDimZ());
    CPO_QV* position = Standardaufpreis(teil, kSlotSet, artikel, Besitzer::Hoechstes, true);
    if (position != nullptr) {
        position->AddString(HOST_ID_PART_OWNER_GUID, zelvaro_rules::GuidDesHoechstenObjekts(&teil), true);
    }
    return StepResult::Weiter;
}

// A VESKA set in a colour outside the surcharge-free group costs the execution surcharge; the element's option 657
// shows the colour, with the price of all the element's sets when they cost extra.
StepResult SeitenblendeAusfuehrung(C_ZELVARO_CL& teil, RunContext& c, Seitenblende& s) {
    if (!s.aktiv || !zelvaro_lines::IsProgramOf(zelvaro_lines::kVeska, c.program)) return StepResult::Weiter;
    const double hoehe = s.oben != nullptr ? s.oben->GetDimZ() : 0.0;
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&teil, zelvaro_rules::kZeileSeitenblendeAusfuehrung, 0.0, hoehe, 0.0);
    const std::string farbe = ElementFarbe(s);
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", farbe);
    const QvLong k657 = zelvaro_rules::OptionsId(&teil, kOptionBlendenfarbe);
    const double preis = zelvaro_rules::ArtikelPreis(&teil, artikel, gruppe);
    std::string text = GetZelvaroUtil()->GetColorCodeText4Print(farbe, s.k500);
    if (!artikel.empty() && gruppe != kOhneAufpreis) {
        CPO_QV* position = zelvaro_rules::AufpreisPosition(
            &teil, kSlotAusfuehrung[0], kSlotAusfuehrung[1],
            {.artikel = artikel,
             .besitzer = Besitzer::Hoechstes,
             .masse = {teil.GetDimX(), teil.GetDimY(), teil.GetDimZ()}});
        if (position != nullptr) {
            position->AddLong(HOST_ID_PRICE_GROUP, gruppe, true);
            position->AddKey(kKeyBlendenausfuehrung);
        }
        const std::size_t anzahl = zelvaro_rules::SucheUnter(teil.GetPOFromLO(), kKeyBlendenausfuehrung).size();
        if (preis > 0.0) text = zelvaro_rules::TextMitPreis(text, static_cast<double>(anzahl) * preis);
    }
    zelvaro_rules::TextUnterId(s.oben, k657, text);
    return StepResult::Weiter;
}

// A VESKA element whose side panels are chosen per element keeps no panel colour text while its set is off.
StepResult SeitenblendeAus(C_ZELVARO_CL& teil, RunContext& c, Seitenblende& s) {
    if (s.aktiv || !zelvaro_lines::IsProgramOf(zelvaro_lines::kVeska, c.program) || s.oben == nullptr) {
        return StepResult::Weiter;
    }
    const QvLong seitenblenden = zelvaro_rules::OptionsId(&teil, kOptionSeitenblenden);
    if (zelvaro_rules::TextGeerbt(s.oben, seitenblenden, "") == kBlendenJeElement) {
        zelvaro_rules::TextEntfernen(s.oben, zelvaro_rules::OptionsId(&teil, kOptionBlendenfarbe));
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Seitenblende> kSeitenblende[] = {
    {"Lesen", &SeitenblendeLesen},              // 1-3
    {"Farbe", &SeitenblendeFarbe},              // 4
    {"Basis", &BasisSchritt},                   // 5
    {"Label", &SeitenblendeLabel},              // 6.1
    {"Set", &SeitenblendeSet},                  // 6.2
    {"Ausfuehrung", &SeitenblendeAusfuehrung},  // 6.3
    {"Aus", &SeitenblendeAus},                  // 7
    {"Kinder", &Kinder<C_ZELVARO_CL>},          // 8
};

// ----- Interior mirror --------------------------------------------------------------------------------------------

constexpr QvLong kSlotSpiegelLabel[] = {1, 0};
constexpr QvLong kSlotSpiegel[] = {102, 12131};

StepResult SpiegelKontakt(C_ZELVARO_CL& teil, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&teil, CLASS_VESKA_EIGENSCH_INNENSPIEGEL);
    return StepResult::Weiter;
}

// A chosen mirror with its article is labelled and booked by that article.
StepResult SpiegelGewaehlt(C_ZELVARO_CL& teil, RunContext&) {
    const std::string artikel = teil.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    if (teil.GetLongLocal(PID_MIRROR_CHOSEN, 0) == 0 || artikel.empty()) return StepResult::Weiter;
    Label(teil, kSlotSpiegelLabel[0], kSlotSpiegelLabel[1], artikel);
    Standardaufpreis(teil, kSlotSpiegel, artikel, Besitzer::Keiner);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kInnenspiegel[] = {
    {"Basis", &BasisSchritt},           // 1
    {"Kontakt", &SpiegelKontakt},       // 1
    {"Gewaehlt", &SpiegelGewaehlt},     // 2
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 3
};

// ----- PELUNA docking port ----------------------------------------------------------------------------------------

constexpr QvLong kSlotPelunaLabel[] = {1, 0};
constexpr QvLong kSlotPeluna[] = {102, 12131};
constexpr QvLong kSlotPelunaExtra[] = {102, 12132};
const std::string kPeluna = "PELUNA";

bool PortAktiv(const CPO_QV& port) { return port.GetLongLocal(PID_DOCK_STATE, 0) != 0; }

// Something on the passage above the port takes its activity away for good; the passage and machining of the last
// pass are forgotten.
StepResult PelunaDurchlass(C_ZELVARO_CL& port, RunContext&) {
    const bool blockiert = GetZelvaroUtil()->DurchlassHatKontaktNachOben(&port);
    zelvaro_rules::KontaktboxMitMassen(&port, CLASS_VESKA_EIGENSCH_PELUNA);
    port.FeatureDelFeature(FN_ZELVARO_DURCHLASSPOSITION_X_D);
    port.FeatureDelFeature(FN_ZELVARO_BEARBEITUNG_ID_S);
    if (blockiert) port.DelLong(PID_DOCK_STATE);
    return StepResult::Weiter;
}

// An active port keeps the element's wireless chargers out, and its TV holders where the element does not combine
// them with a charger, while its own long 7900701 stood at 0 at the end of the previous pass.
StepResult PelunaAusschluss(C_ZELVARO_CL& port, RunContext&) {
    CPO_QV* oben = Oben(port);
    if (!PortAktiv(port) || oben == nullptr) return StepResult::Weiter;
    if (port.GetLongLocal(PID_DOCK_STATE_PREV, 0) == 0) {
        BeiAllenLoeschen(oben, CLASS_TARVO_EIGENSCH_LADRIX, PID_LADRIX_PRESENT);
    }
    if (port.GetLongLocal(PID_PROPERTY_POSITION, 0) == 0 &&
        oben->F_GL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 0) != 0) {
        BeiAllenLoeschen(oben, CLASS_TARVO_EIGENSCH_TVHALTER, PID_TV_HOLDER_STATE);
    }
    return StepResult::Weiter;
}

// An active port: its passage in the middle of its width, its label and its surcharges.
StepResult PelunaPreis(C_ZELVARO_CL& port, RunContext&) {
    if (!PortAktiv(port)) return StepResult::Weiter;
    port.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, port.GetPosX() + port.GetDimX() * 0.5);
    Label(port, kSlotPelunaLabel[0], kSlotPelunaLabel[1], kPeluna);
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&port, kPeluna, port.GetDimX(), port.GetDimZ());
    Standardaufpreis(port, kSlotPeluna, artikel, Besitzer::Hoechstes);
    const std::string extra = port.GetStringGlobal(PID_DOCK_EXTRA_ARTICLE, "", 0);
    if (!extra.empty()) Standardaufpreis(port, kSlotPelunaExtra, extra, Besitzer::Keiner);
    return StepResult::Weiter;
}

// The port's own long 7900701 of this pass, remembered for the next, whether the port is active or not.
StepResult PelunaMerken(C_ZELVARO_CL& port, RunContext&) {
    const QvLong eigener = port.GetLongLocal(PID_LADRIX_PRESENT, 0);
    port.AddLong(PID_DOCK_STATE_PREV, eigener, true);
    port.AddLong(PID_PROPERTY_POSITION, eigener, true);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kPelunaSchritte[] = {
    {"Basis", &BasisSchritt},           // 1
    {"Durchlass", &PelunaDurchlass},    // 1-2
    {"Ausschluss", &PelunaAusschluss},  // 3.1-3.2
    {"Preis", &PelunaPreis},            // 3.3-3.4
    {"Merken", &PelunaMerken},          // 4
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 5
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Raumteiler> VeskaRaumteilerablauf::Steps<C_ZELVARO_CL>() {
    return kRaumteiler;
}
template <>
StepTable<C_ZELVARO_CL, Seitenblende> VeskaSeitenblendenablauf::Steps<C_ZELVARO_CL>() {
    return kSeitenblende;
}
template <>
StepTable<C_ZELVARO_CL> VeskaInnenspiegelablauf::Steps<C_ZELVARO_CL>() {
    return kInnenspiegel;
}
template <>
StepTable<C_ZELVARO_CL> VeskaPelunaablauf::Steps<C_ZELVARO_CL>() {
    return kPelunaSchritte;
}

}  // namespace zelvaro_pipelines
