// A front of the project lowboard: it classifies itself by its assembly data's function text (a shelf front is a
// "Tablar_" one), chooses its finish execution (fabric fronts 502, others 525) with a plan-wide finish change
// winning, draws its label, books its drawer and front surcharges and reports its texts to the lowboard.
#include <string>
#include <vector>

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

using Zustand = FrontZustand;

// Executions: front finish, fabric-front finish, design texture.
constexpr QvLong kAusfFront = 525;
constexpr QvLong kAusfStoff = 502;
constexpr QvLong kAusfTextur = 520;
// Function parts: flap, drawer, fabric front; a shelf front's function text starts with the shelf prefix.
constexpr char kKlappe[] = "KL";
constexpr char kSchublade[] = "SL";
constexpr char kStofffront[] = "FF";
constexpr char kTablar[] = "Tablar_";
constexpr char kTablarauszug[] = "FRONT_TABLARAUSZUG";
constexpr char kSchalterSuffix[] = "MATSUFFIX";
constexpr char kZeileMitte[] = "FRONT_MITTE_AUFPREIS";
constexpr char kZeileSeite[] = "FRONT_LINKS_RECHTS_AUFPREIS";
constexpr char kZeileSchublade[] = "FRONT_SCHUBLADE_AUFPREIS";
constexpr QvLong kSlotBeschriftung[2] = {781, 456};
constexpr QvLong kSlotSchublade[2] = {300, 456};
constexpr QvLong kSlotFront[2] = {18, 11};

std::vector<std::string> Teile(const std::string& text) {
    std::vector<std::string> teile;
    std::string::size_type anfang = 0;
    for (;;) {
        const std::string::size_type ende = text.find('#', anfang);
        teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos) return teile;
        anfang = ende + 1;
    }
}

QvLong RelevanterKey(C_ZELVARO_CL& f, const std::string& merkmal) {
    const QvLong ausfuehrung = CQvInfoCenter::BgApDataTableGetInfoValue(&f, merkmal, QvLong{0}, 0);
    return zelvaro_rules::OptionsId(&f, ausfuehrung);
}

// 1-5: the lowboard, the function text and the keys the front reports under.
StepResult Werte(C_ZELVARO_CL& f, RunContext&, Zustand& z) {
    z.oben = ClTools::SearchHighestPo(&f, 1, false, false, false);
    z.hersteller = f.GetStringGlobal(HOST_ID_MANUFACTURER, "", 0);
    z.programm = f.GetStringGlobal(HOST_ID_PROGRAM, "", 0);
    z.funktion = CQvInfoCenter::BgApDataTableGetInfoValue(&f, PID_FRONT_BGAP_870, "", 0);
    z.keyFarbe = RelevanterKey(f, FN_ZELVARO_RELEVANTER_FRONT_KEY_L);
    z.keyFarbeErp = RelevanterKey(f, FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L);
    z.keyFunktion = RelevanterKey(f, FN_ZELVARO_RELEVANTER_FRONT_FUNKTION_KEY_L);
    z.keyFunktionErp = RelevanterKey(f, FN_ZELVARO_RELEVANTER_FRONT_FUNKTION_KEY_ERP_L);
    z.tablar = z.funktion.rfind(kTablar, 0) == 0;
    return StepResult::Weiter;
}

// 6
StepResult Kontaktbox(C_ZELVARO_CL& f, RunContext&, Zustand&) {
    zelvaro_rules::KontaktboxMitMassen(&f, PID_FRONT_TRANSFER_TEXT);
    return StepResult::Weiter;
}

// 7-10: the kinds of front the viewer may take over, the front type and the finish execution.
StepResult Funktion(C_ZELVARO_CL& f, RunContext&, Zustand& z) {
    const std::vector<std::string> teile = Teile(z.funktion);
    for (const std::string& teil : teile) {
        if (teil == kKlappe) f.AddKey(PID_XFER_FLAP);
        if (teil == kSchublade) f.AddKey(PID_XFER_DRAWER);
        if (teil == kStofffront) f.AddKey(PID_XFER_FABRIC_FLAP);
    }
    if (z.tablar) f.AddKey(PID_XFER_FABRIC_FLAP);
    const std::string uebergeben = f.GetStringGlobal(PID_FRONT_TRANSFER_TEXT, kKlappe, 0);
    z.fronttyp = z.tablar ? teile.front() : uebergeben;
    const QvLong key525 = zelvaro_rules::OptionsId(&f, kAusfFront);
    const QvLong key502 = zelvaro_rules::OptionsId(&f, kAusfStoff);
    if (z.fronttyp == kStofffront || (z.tablar && uebergeben == kStofffront)) {
        zelvaro_rules::KeyEntfernen(&f, key525);
        zelvaro_rules::KeySetzen(&f, key502);
        z.keyAusfuehrung = key502;
    } else {
        zelvaro_rules::KeySetzen(&f, key525);
        zelvaro_rules::KeyEntfernen(&f, key502);
        z.keyAusfuehrung = key525;
    }
    for (const QvLong key : {z.keyFarbe, z.keyFarbeErp, z.keyFunktion, z.keyFunktionErp}) {
        zelvaro_rules::KeySetzen(z.oben, key);
    }
    return StepResult::Weiter;
}

// 11-13, 22: the finish (the scene's once it changed after the front saw it), the lowboard's texture, the body.
StepResult Ausfuehrung(C_ZELVARO_CL& f, RunContext&, Zustand& z) {
    const std::string szene = zelvaro_rules::TextGeerbt(GetQvMc()->PointerGetScenePointer(), z.keyAusfuehrung);
    z.ausfuehrung = zelvaro_rules::SzenenwertNachAenderung(&f, szene, zelvaro_rules::TextGeerbt(&f, z.keyAusfuehrung));
    zelvaro_rules::TextUnterId(&f, z.keyAusfuehrung, z.ausfuehrung);
    const QvLong key520 = zelvaro_rules::OptionsId(&f, kAusfTextur);
    zelvaro_rules::TextUnterId(&f, key520, zelvaro_rules::TextLokal(z.oben, key520));
    zelvaro_rules::Koerperbox(&f, false);
    return StepResult::Weiter;
}

// 14-15: the label names the front type and the finish family's suffix.
StepResult Beschriftung(C_ZELVARO_CL& f, RunContext&, Zustand& z) {
    const std::string familie = zelvaro_rules::Ausfuehrungsfamilie(z.hersteller, z.programm, z.keyAusfuehrung,
                                                                  z.ausfuehrung);
    const std::string suffix = zelvaro_rules::SchalterText(&f, familie, kSchalterSuffix);
    zelvaro_rules::GeometrieKindWieElement(&f, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           "Front_" + z.fronttyp + suffix);
    return StepResult::Weiter;
}

// 16-19: a drawer front always books its drawer position; the front surcharge unless price group 1 or no article.
StepResult Aufpreise(C_ZELVARO_CL& f, RunContext&, Zustand& z) {
    const std::string guid = z.oben != nullptr ? z.oben->GetGUID() : "";
    const double breite = z.oben != nullptr ? z.oben->GetDimX() : 0.0;
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(z.hersteller, z.programm, "", z.ausfuehrung);
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&f, z.tablar ? kZeileMitte : kZeileSeite, breite,
                                                                   0.0, 0.0);
    const zelvaro_rules::Schreibfolge folge = {zelvaro_rules::Wert::Artikel, zelvaro_rules::Wert::Menge,
                                               zelvaro_rules::Wert::Flag, zelvaro_rules::Wert::Keiner};
    if (z.fronttyp == kSchublade) {
        const std::string schublade = zelvaro_rules::DreiBereicheArtikel(&f, kZeileSchublade, 0.0, 0.0, 0.0);
        CPO_QV* position = zelvaro_rules::AufpreisPosition(
            &f, kSlotSchublade[0], kSlotSchublade[1],
            {.artikel = schublade, .mitMassen = false, .besitzerGuid = guid, .folge = folge, .leerBuchen = true});
        if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, zelvaro_rules::kPreisgruppe, true);
        z.schubladenpreis = zelvaro_rules::ArtikelPreis(schublade);
    }
    if (!artikel.empty() && gruppe != zelvaro_rules::kPreisgruppe) {
        CPO_QV* position = zelvaro_rules::AufpreisPosition(
            &f, kSlotFront[0], kSlotFront[1],
            {.artikel = artikel, .mitMassen = false, .besitzerGuid = guid, .folge = folge});
        if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, gruppe, true);
        z.frontpreis = zelvaro_rules::ArtikelPreis(artikel, gruppe);
    }
    if (z.tablar) z.fronttyp = kTablarauszug;
    return StepResult::Weiter;
}

// 20-21, 23: the print texts and ERP values on the lowboard; the geometry of a front that is no shelf front is
// marked for the host.
StepResult Texte(C_ZELVARO_CL& f, RunContext&, Zustand& z) {
    ZelvaroUtil* util = GetZelvaroUtil();
    std::string funktionDruck = util->GetColorCodeText4Print(z.fronttyp, -1);
    if (z.schubladenpreis > 0.0) funktionDruck += zelvaro_rules::PreisText(z.schubladenpreis);
    std::string ausfuehrungDruck = util->GetColorCodeText4Print(z.ausfuehrung, z.keyAusfuehrung);
    if (z.frontpreis > 0.0) ausfuehrungDruck += zelvaro_rules::PreisText(z.frontpreis);
    zelvaro_rules::TextUnterId(z.oben, z.keyFunktion, funktionDruck);
    zelvaro_rules::TextUnterId(z.oben, z.keyFarbe, ausfuehrungDruck);
    zelvaro_rules::TextUnterId(z.oben, z.keyFunktionErp, z.fronttyp);
    zelvaro_rules::TextUnterId(z.oben, z.keyFarbeErp, z.ausfuehrung);
    if (z.fronttyp == kTablarauszug) return StepResult::Weiter;
    for (QvLong i = 0; i < f.GetChildCount(); ++i) {
        CPO_QV* kind = f.GetChild(i);
        if (kind != nullptr && kind->GetClassID() == HOST_KIND_GEOMETRY_CHILD) kind->AddKey(HOST_KEY_10006);
    }
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_CL, Zustand>;

constexpr Schritt kFrontSchritte[] = {
    {"Basis", &Basis},                  // 0
    {"Werte", &Werte},                  // 1-5
    {"Kontaktbox", &Kontaktbox},        // 6
    {"Funktion", &Funktion},            // 7-10
    {"Ausfuehrung", &Ausfuehrung},      // 11-13, 22
    {"Beschriftung", &Beschriftung},    // 14-15
    {"Aufpreise", &Aufpreise},          // 16-19
    {"Texte", &Texte},                  // 20-21, 23
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 24
};

}  // namespace

}  // namespace zelvaro_pipelines::project

namespace zelvaro_pipelines {

template <>
StepTable<C_ZELVARO_CL, project::FrontZustand> ProjectFrontablauf::Steps<C_ZELVARO_CL>() {
    return project::kFrontSchritte;
}

}  // namespace zelvaro_pipelines
