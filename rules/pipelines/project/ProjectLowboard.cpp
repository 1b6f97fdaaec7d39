// The project lowboard: its mounting position before the base evaluation, its contact box, then one group of
// options after the other (material thicknesses, animation, top-plate and side-panel surcharges, side-panel
// dimensions, wall distance, chargers, subwoofers), the mounting method, the label and the article's info text.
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
#include "rules/pipelines/project/ProjectAblaeufe.h"

namespace zelvaro_pipelines::project {

namespace {

using Zustand = LowboardZustand;

// Executions: top-plate finish, side-panel finish, design texture, top-plate and side-panel print texts.
constexpr QvLong kAusfDeckplatte = 531;
// The numbers in this group are executions, not keys: OptionsId turns each one into the element's
// key before a text is read or written under it.
constexpr QvLong kAusfSeitenblende = 532;
constexpr QvLong kAusfTextur = 520;
// The print texts have executions of their own, so writing a text with a price leaves the finish
// value under 531 or 532 as it was.
constexpr QvLong kAusfDeckplattenDruck = 630;
constexpr QvLong kAusfSeitenblendenDruck = 510;
constexpr char kAnimiert[] = "_animiert";
// A side panel is 2 mm thicker than its material.
constexpr double kBlendenzugabe = 2.0;
// The lowboard stands this far from the wall; it moves back by it once in its life.
constexpr double kWandabstand = 30.0;
// Names the switch that Infotext looks up with the article as its row.
constexpr char kSchalterInfotext[] = "INFO_TEXT";
constexpr char kSubwooferZeile[] = "Subwoofer";
constexpr QvLong kSlotBeschriftung[2] = {10, 100};

// Holds what differs between the two surcharges, so that one function can book both. That function
// has the same name and hides the type from its declaration onwards; a later use of the type has
// to be written with the struct keyword.
struct Flaechenaufpreis {
    QvLong ausfuehrung;
    QvLong druck;
    const char* zeile;
    // The pair that AufpreisPosition gets for the surcharge position. It differs between top plate
    // and side panels, which keeps their positions apart.
    QvLong slot[2];
};
constexpr Flaechenaufpreis kDeckplatte{kAusfDeckplatte, kAusfDeckplattenDruck, "DECKPLATTE_AUFPREIS", {20, 200}};
constexpr Flaechenaufpreis kSeitenblende{kAusfSeitenblende, kAusfSeitenblendenDruck, "SEITENBLENDEN_AUFPREIS",
                                         {30, 300}};

StepResult Montageposition(C_ZELVARO_MASTERPO& e, RunContext&, Zustand&) {
    GetZelvaroUtil()->SetFalveKorpusMountingMethodPosition(&e);
    return StepResult::Weiter;
}

// Has to run before the finish and surcharge steps, which take the manufacturer and programme from
// the state instead of reading them again. A value that is not set becomes an empty text.
StepResult Werte(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.hersteller = e.GetStringGlobal(HOST_ID_MANUFACTURER, "", 0);
    z.programm = e.GetStringGlobal(HOST_ID_PROGRAM, "", 0);
    z.artikel = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    return StepResult::Weiter;
}

StepResult Kontaktbox(C_ZELVARO_MASTERPO& e, RunContext&, Zustand&) {
    zelvaro_rules::KontaktboxMitMassen(&e, PID_PROJECT_CONTACT);
    return StepResult::Weiter;
}

// The thickness belongs to the finish family, not to the single finish, so the family is found
// first. A family without the switch gives 0.0.
double StaerkeDerFamilie(CPO_QV* e, const Zustand& z, QvLong key, const std::string& text) {
    const std::string familie = zelvaro_rules::Ausfuehrungsfamilie(z.hersteller, z.programm, key, text);
    return zelvaro_rules::SchalterZahlOderVorgabe(e, familie, zelvaro_rules::kSchalterMaterialstaerke, 0.0);
}

// Stores both material thicknesses on the element. SetSeitenblendenStaerke reads the side-panel
// one back, so this step has to come before it.
StepResult SetMaterialstaerke(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const QvLong key531 = zelvaro_rules::OptionsId(&e, kAusfDeckplatte);
    const QvLong key520 = zelvaro_rules::OptionsId(&e, kAusfTextur);
    const QvLong key532 = zelvaro_rules::OptionsId(&e, kAusfSeitenblende);
    const std::string text531 = zelvaro_rules::OptionsWertMitVorgabe(&e, kAusfDeckplatte, key531);
    const std::string text532 = zelvaro_rules::OptionsWertMitVorgabe(&e, kAusfSeitenblende, key532);
    // The design texture follows the top plate's finish alone. It is stored under key520, where a
    // front of this lowboard picks it up for itself.
    const std::string textur = GetZelvaroUtil()->MapDesignGlasTexture(&e, text531);
    e.F_SD(FN_ZELVARO_DPL_MATERIALSTAERKE_D, StaerkeDerFamilie(&e, z, key531, text531));
    e.F_SD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, StaerkeDerFamilie(&e, z, key532, text532));
    zelvaro_rules::KeySetzen(&e, key531);
    zelvaro_rules::KeySetzen(&e, key532);
    zelvaro_rules::TextUnterId(&e, key520, textur);
    e.AddString(PID_COLOUR_CODE, text531, true);
    return StepResult::Weiter;
}

// The animated projector lift: marked while the host's animation runs, always in the viewer edition.
StepResult SetAnimiert(C_ZELVARO_MASTERPO& e, RunContext&, Zustand&) {
    const bool animiert = e.GetLongLocal(PID_ANIMATED, 0) == 1 || zelvaro_rules::IstViewerModus();
    // The empty text is written too, so a suffix from an earlier pass does not remain once the
    // animation has stopped.
    e.F_SS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, animiert ? kAnimiert : "");
    return StepResult::Weiter;
}

// The surcharge of a finish (top plate or side panels) booked unless the finish is of price group 1 or has no
// article, and its print text with the price when priced.
void Flaechenaufpreis(C_ZELVARO_MASTERPO& e, const Zustand& z, const Flaechenaufpreis& f) {
    const QvLong key = zelvaro_rules::OptionsId(&e, f.ausfuehrung);
    const QvLong keyDruck = zelvaro_rules::OptionsId(&e, f.druck);
    const std::string text = zelvaro_rules::OptionsWertMitVorgabe(&e, f.ausfuehrung, key);
    // The price group comes from the finish text, while the article below comes from the catalogue
    // row and the lowboard's width.
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(z.hersteller, z.programm, "", text);
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, f.zeile, e.GetDimX(), 0.0, 0.0);
    std::string druck = GetZelvaroUtil()->GetColorCodeText4Print(text, key);
    // Without an article, or in price group kPreisgruppe, nothing is booked here and the print
    // text stays without a price.
    if (!artikel.empty() && gruppe != zelvaro_rules::kPreisgruppe) {
        CPO_QV* position = zelvaro_rules::AufpreisPosition(
            &e, f.slot[0], f.slot[1],
            {.artikel = artikel, .mitMassen = false, .besitzerGuid = e.GetGUID(),
             .folge = {zelvaro_rules::Wert::Artikel, zelvaro_rules::Wert::Menge, zelvaro_rules::Wert::Flag,
                       zelvaro_rules::Wert::Keiner}});
        // The position may be null, so the group is written only if there is one. The price text
        // below does not depend on it.
        if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, gruppe, true);
        // ArtikelPreis gets just the article and the group, so the article is set with its
        // manufacturer and programme before the price is asked for.
        CQvInfoCenter::SetArtikel(z.hersteller, z.programm, artikel, "");
        const double preis = zelvaro_rules::ArtikelPreis(artikel, gruppe);
        if (preis > 0.0) druck += zelvaro_rules::PreisText(preis);
    }
    // Written in either case, so that after a change to a finish without surcharge the old text
    // with its price is replaced.
    zelvaro_rules::OptionSetzen(&e, keyDruck, druck);
}

StepResult SetDeckplatte(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    Flaechenaufpreis(e, z, kDeckplatte);
    return StepResult::Weiter;
}

StepResult SetSeitenblendenAufpreis(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    Flaechenaufpreis(e, z, kSeitenblende);
    return StepResult::Weiter;
}

// The sales width includes both side panels; the outline reaches over them.
StepResult SetSeitenblendenStaerke(C_ZELVARO_MASTERPO& e, RunContext&, Zustand&) {
    // With a material thickness of 10, s is 12: a lowboard 1800 wide gets a sales width of 1824, a
    // side-panel width of 24 and an outline from -12 to 1812. If no thickness was found, the
    // stored 0.0 still gives s = 2.
    const double s = e.F_GD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, 0.0) + kBlendenzugabe;
    e.AddLong(HOST_ID_SIDE_PANEL_10761, 0, true);
    e.AddDouble(HOST_ID_SALES_WIDTH, e.GetDimX() + 2.0 * s, true);
    e.AddDouble(HOST_ID_SIDE_PANEL_WIDTH, 2.0 * s, true);
    zelvaro_rules::Umriss(&e, {-s, 0.0, 0.0}, {e.GetDimX() + s, e.GetDimY(), e.GetDimZ()});
    return StepResult::Weiter;
}

StepResult SetWandabstand(C_ZELVARO_MASTERPO& e, RunContext&, Zustand&) {
    // The move is relative to the current position, so repeating it in each pass would add up:
    // three passes would shift the lowboard by 90 instead of 30. The flag is stored on the element
    // and therefore outlasts the pass.
    if (e.GetLongLocal(PID_ONE_TIME_INIT, 0) == 0) {
        e.MovePOFrontBack(-kWandabstand);
        e.AddLong(PID_ONE_TIME_INIT, 1, true);
    }
    // Unlike the move, this is an absolute value and can be written again in each pass.
    e.AddDouble(HOST_ID_WALL_DISTANCE, kWandabstand, true);
    return StepResult::Weiter;
}

// The positions of the present chargers, in search order, as one text and an ERP article text.
StepResult SetLadrixPosition(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    std::string positionen;
    const zelvaro_rules::Fundliste lader = zelvaro_rules::SucheUnter(&e, CLASS_TARVO_EIGENSCH_LADRIX);
    // Deleted before the search result is used, so that the early return below leaves no positions
    // of chargers that have since been removed.
    e.DelString(PID_LADRIX_POSITION_TEXT);
    for (CPO_QV* l : lader) {
        if (GetZelvaroUtil()->LadrixPraesenz(l) != 1) continue;
        // The positions are joined without a separator.
        positionen += CQvInfoCenter::BgApDataTableGetInfoValue(l, FN_ZELVARO_LADRIX_POSITION_S, "", 0);
    }
    if (positionen.empty()) return StepResult::Weiter;
    const std::string t1 = zelvaro_rules::MakerGlobalText(z.hersteller, "txtLadrix");
    // The joined text is the code as a whole: positions A and B look up txtCode_AB, not one text
    // for each. The search order therefore decides which text is found.
    const std::string t2 = zelvaro_rules::MakerGlobalText(z.hersteller, "txtCode_" + positionen);
    e.AddString(PID_LADRIX_POSITION_TEXT, positionen, true);
    ClTools::ErpPelmarPutAdditonalArticleText(&e, t1 + " " + t2 + " (" + positionen + ")");
    return StepResult::Weiter;
}

// The models of the present subwoofer openings, in search order, and their ERP article text with the price of all.
StepResult SetSubwoofer(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    // Cleared first, so the early return below leaves no models from an earlier pass.
    e.F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "");
    std::string positionen;
    QvLong anzahl = 0;
    for (CPO_QV* o : zelvaro_rules::SucheUnter(&e, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG)) {
        if (o->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 1) continue;
        positionen += CQvInfoCenter::BgApDataTableGetInfoValue(o, PID_SUBWOOFER_MODEL, "", 0);
        ++anzahl;
    }
    // Decided by the joined models, not by the count: openings that give no model text lead to no
    // article text.
    if (positionen.empty()) return StepResult::Weiter;
    const std::string t1 = zelvaro_rules::MakerGlobalText(z.hersteller, "txtSubwooferElement");
    const std::string t2 = zelvaro_rules::MakerGlobalText(z.hersteller, "txtCode_" + positionen);
    // The row is looked up with both dimensions 0.0, so the article does not depend on the
    // lowboard's size.
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kSubwooferZeile, 0.0, 0.0);
    CQvInfoCenter::SetArtikel(z.hersteller, z.programm, artikel, "");
    const double preis = zelvaro_rules::ArtikelPreis(artikel);
    // The price is that of one element times the count: two openings at 150 show 300. The price
    // text is appended even when the price is 0, unlike in Flaechenaufpreis.
    ClTools::ErpPelmarPutAdditonalArticleText(
        &e, t1 + " " + t2 + " (" + positionen + ")" + zelvaro_rules::PreisText(static_cast<double>(anzahl) * preis));
    e.F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, positionen);
    return StepResult::Weiter;
}

// The plinth height comes from the switch row named by the mounting type; without an entry it is
// 0.0.
StepResult Montageart(C_ZELVARO_MASTERPO& e, RunContext&, Zustand&) {
    const std::string aufstellart = e.GetStringLocal(PID_MOUNTING_TYPE, "");
    const double sockelhoehe = zelvaro_rules::SchalterZahl(&e, aufstellart, zelvaro_rules::kSchalterSockelhoehe, 0.0);
    GetZelvaroUtil()->CreateProjectMountingMethod(&e, aufstellart, sockelhoehe);
    return StepResult::Weiter;
}

// The label is named after the article, so Werte must have run.
StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1], z.artikel);
    return StepResult::Weiter;
}

// The article's info text line, handed over also when the catalogue names none.
StepResult Infotext(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    // The switch gives the id of a text, not the text itself; GetText then resolves it for the
    // manufacturer and programme.
    const std::string id = zelvaro_rules::SchalterText(&e, z.artikel, kSchalterInfotext);
    ClTools::ErpPelmarPutAdditonalArticleText(&e, CQvInfoCenter::GetText(id, 0, z.hersteller, z.programm));
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_MASTERPO, Zustand>;

// The order carries dependencies: Werte fills the state for the steps below it, and
// SetMaterialstaerke stores the thickness that SetSeitenblendenStaerke needs. Kinder stands last,
// after the texture and the other values have been written to the lowboard. Each step listed from
// this file returns Weiter, so an early return inside one ends that step and not the pass.
constexpr Schritt kLowboardSchritte[] = {
    {"SetFalveKorpusMountingMethodPosition", &Montageposition},  // 1
    {"Basis", &Basis},                                           // 2
    {"Werte", &Werte},                                           // 3
    {"Kontaktbox", &Kontaktbox},                                 // 4
    {"SetMaterialstaerke", &SetMaterialstaerke},                 // 5
    {"SetAnimiert", &SetAnimiert},                               // 5
    {"SetDeckplatte", &SetDeckplatte},                           // 5
    {"SetSeitenblendenAufpreis", &SetSeitenblendenAufpreis},     // 5
    {"SetSeitenblendenStaerke", &SetSeitenblendenStaerke},       // 5
    {"SetWandabstand", &SetWandabstand},                         // 5
    {"SetLadrixPosition", &SetLadrixPosition},                   // 5
    {"SetSubwoofer", &SetSubwoofer},                             // 5
    {"CreateProjectMountingMethod", &Montageart},                // 6
    {"Beschriftung", &Beschriftung},                             // 7
    {"Infotext", &Infotext},                                     // 8
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                     // 9
};

}  // namespace

}  // namespace zelvaro_pipelines::project

namespace zelvaro_pipelines {

// ProjectAblaeufe.h declares this specialisation, so callers can use it although the table itself
// is local to this file.
template <>
StepTable<C_ZELVARO_MASTERPO, project::LowboardZustand> ProjectLowboardablauf::Steps<C_ZELVARO_MASTERPO>() {
    // The table has static storage duration and can be handed out without a copy of its entries.
    return project::kLowboardSchritte;
}

}  // namespace zelvaro_pipelines
