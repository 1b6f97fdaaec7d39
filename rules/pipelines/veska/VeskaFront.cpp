// The VESKA front assembly: one front of a VESKA element, a flap, a drawer or a fabric flap of one of four sizes.
// Switch requests toggle it between flap and drawer and between plain and fabric front; the carcass colour passes
// to the element's other fronts; the front's function text, the ERP front-function code on the top object and the
// front and drawer surcharges follow its type.
#include <iterator>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/fronts/Frontbaugruppe.h"
#include "rules/pipelines/veska/VeskaAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

using front::Suffix;
using zelvaro_rules::Textplatz;
using zelvaro_rules::TextUnterId;

// The carcass colour: catalogue option 500.
constexpr QvLong kOptionFinish = 500;
// The family key of the assembly fronts whose colour follows this one.
constexpr QvLong kFamilieFronten = PID_BG_FRONT;
// The two front positions the top object's strings address: left (7900816 "1" or 7900818 set) and right (7900817
// "1" or 7900819 set).
constexpr QvLong kPositionLinks = 7909555;
constexpr QvLong kPositionRechts = 7909556;
constexpr QvLong kLinksGewaehlt = 7900816;
constexpr QvLong kRechtsGewaehlt = 7900817;
constexpr QvLong kLinksText = 7900818;
constexpr QvLong kRechtsText = 7900819;

const std::string kSchubladencode = "S";
const std::string kSchublade = "SL";
const std::string kKlappe = "KL";
const std::string kStoffklappe = "KLS";
const std::string kStoff = "_FF";
// The front material codes of a fabric front of the catalogue, one per size.
const std::string kGroessen[] = {"FFS", "FFM", "FFL", "FFXL"};
const std::string kZeileFrontGroesse = "FrontGroesse";
const std::string kAlternativerText = "FN_ZELVARO_FRONTTYP_ALTERNATIV_S";
const std::string kTextKlappe = "txt_Klappe";
const std::string kTextSchublade = "txt_Schublade";

constexpr QvLong kSlotLabel[] = {100, 0};
constexpr QvLong kSlotFrontaufpreis[] = {95, 546};
constexpr QvLong kSlotSchublade[] = {134, 12345};

using Front = VeskaFrontablauf::Zustand;

QvLong Datenwert(CPO_QV* obj, const std::string& key) { return obj != nullptr ? front::Baugruppenwert(*obj, key) : 0; }
std::string Datentext(CPO_QV& front, const std::string& key) {
    return CQvInfoCenter::BgApDataTableGetInfoValue(&front, key, "", 0);
}

std::string Frontcode(const CPO_QV& front) { return front.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0); }

bool IstGroesse(const std::string& code) {
    for (const std::string& g : kGroessen) {
        if (code == g) return true;
    }
    return false;
}
// A fabric front of one of the four sizes ("_FFS" ... "_FFXL"); a bare "_FF" has no size.
bool IstStoffGroesse(const std::string& suffix) { return suffix.starts_with('_') && IstGroesse(suffix.substr(1)); }

std::string ObenText(const Front& f, QvLong id) { return f.oben != nullptr ? f.oben->GetStringLocal(id, "") : ""; }

// The text key of a fabric flap: the assembly's alternative, else the flap's.
std::string StoffklappenText(CPO_QV& front) {
    const std::string alternativ = Datentext(front, kAlternativerText);
    return alternativ.empty() ? kTextKlappe : alternativ;
}

StepResult Vorbereitung(C_ZELVARO_CL& front, RunContext& c, Front& f) {
    f.oben = front::Herkunft(front, c);
    f.k500 = zelvaro_rules::OptionsId(&front, kOptionFinish);
    f.farbe = zelvaro_rules::TextGeerbt(&front, f.k500, "");
    return StepResult::Weiter;
}

// The relevant front keys go onto the assembly; a fabric-standard planning object tells the top object.
StepResult RelevanteSchluessel(C_ZELVARO_CL& front, RunContext&, Front& f) {
    // The catalogue's keys themselves, not copies of them.
    const std::string* const keys[] = {&FN_ZELVARO_RELEVANTER_FRONT_KEY_L, &FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L,
                                       &FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L};
    QvLong werte[std::size(keys)] = {};
    for (std::size_t i = 0; i < std::size(keys); ++i) werte[i] = Datenwert(&front, *keys[i]);
    if (f.oben != nullptr && Datenwert(front.GetPOFromLO(), FN_STOFFFRONT_STANDARD_RELEVANT_L) != 0) {
        f.oben->F_SL(FN_STOFFFRONT_STANDARD_RELEVANT_L, 1);
    }
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        if (werte[i] > 0) front.F_SL(*keys[i], werte[i]);
    }
    return StepResult::Weiter;
}

// A colour chosen per element is the front's own and passes to the element's other fronts; a global colour shows
// through. Without the colour option there is no colour of its own to keep or delete.
StepResult Farbe(C_ZELVARO_CL& front, RunContext&, Front& f) {
    if (!VeskaGruppenfarbe(front, f.k500, kFamilieFronten) && f.k500 > 0) zelvaro_rules::TextEntfernen(&front, f.k500);
    return StepResult::Weiter;
}

StepResult Label(C_ZELVARO_CL& front, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&front, kSlotLabel[0], kSlotLabel[1],
                                           front.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    return StepResult::Weiter;
}

// The colour the front holds after the switch is remembered, so that the next change of it is seen.
StepResult Farbmerker(C_ZELVARO_CL& front, RunContext&, Front& f) {
    VeskaFarbeMerken(front, f.k500);
    return StepResult::Weiter;
}

StepResult Viewer(C_ZELVARO_CL& front, RunContext&) {
    GetZelvaroUtil()->UebertragbarkeitOstrelFrontVeska(&front);
    return StepResult::Weiter;
}

// A drawer front of the catalogue asks once to become a drawer; a pending request toggles flap and drawer.
StepResult Schubladenwechsel(C_ZELVARO_CL& front, RunContext&) {
    if (!front.ExistsLongLocal(PID_FRONT_FLAG_744) && Frontcode(front) == kSchubladencode) {
        front.AddLong(PID_FRONT_FLAG_744, 1, true);
    }
    front::Wechsel(front, PID_FRONT_FLAG_744, 1, kSchublade);
    return StepResult::Weiter;
}

// A front at a position the top object chose for fabric, or a fabric front of the catalogue, asks to become a
// fabric front; once the element's ERP code reads "KLS" the position no longer asks. A pending request toggles
// plain and fabric front, the fabric front sized by the top object's width and height.
StepResult Stoffwechsel(C_ZELVARO_CL& front, RunContext&, Front& f) {
    f.funktion = Datenwert(&front, FN_ZELVARO_FRONT_FUNKTION_KEY_L);
    f.erp = Datenwert(&front, FN_ZELVARO_ERP_FRONT_FUNKTION_L);
    f.links = (ObenText(f, kLinksGewaehlt) == "1" || !ObenText(f, kLinksText).empty()) && f.funktion == kPositionLinks;
    f.rechts =
        (ObenText(f, kRechtsGewaehlt) == "1" || !ObenText(f, kRechtsText).empty()) && f.funktion == kPositionRechts;
    if (!front.ExistsLongLocal(PID_FRONT_FLAG_756)) {
        if (f.links || f.rechts || IstGroesse(Frontcode(front))) front.AddLong(PID_FRONT_FLAG_756, 1, true);
    } else if ((f.links || f.rechts) && ObenText(f, f.erp) != kStoffklappe) {
        front.AddLong(PID_FRONT_FLAG_756, 1, true);
    }
    if (front.GetLongLocal(PID_FRONT_FLAG_756, 0) == 1) {
        if (Suffix(front).empty()) {
            const double breite = f.oben != nullptr ? f.oben->GetDimX() : 0.0;
            const double hoehe = f.oben != nullptr ? f.oben->GetDimZ() : 0.0;
            front.F_SS(FN_ZELVARO_FRONTSUFFIX_S,
                       kStoff + zelvaro_rules::ZweiBereicheArtikel(&front, kZeileFrontGroesse, breite, hoehe));
        } else {
            front.F_SS(FN_ZELVARO_FRONTSUFFIX_S, "");
        }
        front.AddLong(PID_FRONT_FLAG_756, 0, true);
    }
    return StepResult::Weiter;
}

// The text slots of the front and of the top object's ERP code; the two switches while the front has a function.
StepResult Textplaetze(C_ZELVARO_CL& front, RunContext&, Front& f) {
    Textplatz(&front, f.funktion);
    Textplatz(&front, Datenwert(&front, FN_ZELVARO_STANDARD_FRONT_KEY_L));
    Textplatz(f.oben, f.erp);
    if (f.funktion > 0) {
        for (const QvLong id : {PID_FRONT_FLAG_744, PID_FRONT_FLAG_756}) front::Wechselbar(front, id);
    }
    return StepResult::Weiter;
}

// A plain front of a colour outside price group 1 costs the front surcharge; a fabric front has its own price.
StepResult Frontaufpreis(C_ZELVARO_CL& front, RunContext& c, Front& f) {
    const bool stoff = QvStringStartsWith(Suffix(front), kStoff, false) ||
                       front.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "").find(kStoff) != std::string::npos;
    if (stoff) return StepResult::Weiter;
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", f.farbe);
    const std::string artikel = Datentext(front, FN_ZELVARO_FRONT_AUFPREIS_S);
    if (artikel.empty() || gruppe == 1) return StepResult::Weiter;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(
        &front, kSlotFrontaufpreis[0], kSlotFrontaufpreis[1],
        {.artikel = artikel,
         .besitzer = zelvaro_rules::Besitzer::Hoechstes,
         .masse = {front.GetDimX(), front.GetDimY(), front.GetDimZ()}});
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, gruppe, true);
    return StepResult::Weiter;
}

// The function text and the ERP front-function code: a drawer with its surcharge and price, else a flap, "KLS"
// for any fabric front.
StepResult Funktion(C_ZELVARO_CL& front, RunContext&, Front& f) {
    const std::string suffix = Suffix(front);
    if (suffix == kSchublade) {
        const std::string artikel = front.F_GS(FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S, "");
        zelvaro_rules::AufpreisPosition(&front, kSlotSchublade[0], kSlotSchublade[1],
                                        {.artikel = artikel,
                                         .besitzer = zelvaro_rules::Besitzer::Hoechstes,
                                         .folge = zelvaro_rules::kArtikelMengeMasseFlag,
                                         .leerBuchen = true});
        const double preis = zelvaro_rules::ArtikelPreis(&front, artikel);
        const std::string text = zelvaro_rules::MakerGlobalText(&front, kTextSchublade);
        TextUnterId(&front, f.funktion, zelvaro_rules::TextMitPreis(text, preis));
        TextUnterId(f.oben, f.erp, kSchublade);
        return StepResult::Weiter;
    }
    TextUnterId(&front, f.funktion, zelvaro_rules::MakerGlobalText(&front, kTextKlappe));
    TextUnterId(f.oben, f.erp, IstStoffGroesse(suffix) || suffix == kStoff ? kStoffklappe : kKlappe);
    return StepResult::Weiter;
}

// A sized fabric flap shows the fabric flap's text in its function slot; the standard fabric-flap slot shows it
// always. Each slot becomes an object key with the text (written at once, not emptied first).
StepResult Stofftexte(C_ZELVARO_CL& front, RunContext&) {
    const std::string text = zelvaro_rules::MakerGlobalText(&front, StoffklappenText(front));
    if (IstStoffGroesse(Suffix(front))) {
        const QvLong funktion = Datenwert(&front, FN_ZELVARO_FRONT_FUNKTION_KEY_L);
        zelvaro_rules::OptionSetzen(&front, funktion, text);
    }
    const QvLong standard = Datenwert(&front, FN_ZELVARO_STANDARD_STOFFKLAPPE_L);
    zelvaro_rules::OptionSetzen(&front, standard, text);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Front> kVeskaFront[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Vorbereitung", &Vorbereitung},                                             // 1
    {"RelevanteSchluessel", &RelevanteSchluessel},                               // 2
    {"Farbe", &Farbe},                                                           // 3
    {"Label", &Label},                                                           // 4
    {"Farbmerker", &Farbmerker},                                                 // 5
    {"Viewer", &Viewer},                                                         // 6
    {"Schubladenwechsel", &Schubladenwechsel},                                   // 7
    {"Stoffwechsel", &Stoffwechsel},                                             // 8-9
    {"Textplaetze", &Textplaetze},                                               // 10-11
    {"Frontaufpreis", &Frontaufpreis},                                           // 12
    {"Funktion", &Funktion},                                                     // 13
    {"Stofftexte", &Stofftexte},                                                 // 14-15
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 16
};

}  // namespace

bool VeskaGruppenfarbe(CPO_QV& teil, QvLong k500, QvLong suchKey) {
    const QvLong global = zelvaro_rules::TabellenschalterLong(&teil, CTP_ZELVARO_BLENDENAUSFUEHRUNG_GLOBAL_L,
                                                              zelvaro_rules::kSchalterzeileGlobal);
    if (global != 0) return false;
    zelvaro_rules::KeySetzen(&teil, k500);
    zelvaro_rules::Koerperbox(&teil, false);
    GetZelvaroUtil()->SwitchVeskaKorpusBlendenIfNecessary(&teil, suchKey);
    return true;
}

void VeskaFarbeMerken(CPO_QV& teil, QvLong k500) {
    const std::string lokal = zelvaro_rules::TextLokal(&teil, k500, "");
    if (!lokal.empty()) teil.AddString(PID_PANEL_VARIANT_TEXT, lokal, true);
}

template <>
StepTable<C_ZELVARO_CL, Front> VeskaFrontablauf::Steps<C_ZELVARO_CL>() {
    return kVeskaFront;
}

}  // namespace zelvaro_pipelines
