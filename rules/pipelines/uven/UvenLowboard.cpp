// The UVEN lowboard's and board's own block of the lowboard pipeline. Both run a short form of the pipeline
// without plinth transfer, contact boxes, top plate or speakers: each carries an LED line, its label child, its
// position number, the lighting of an LED execution and an outline that reaches over its sales depth. The lowboard
// adds its fascia infos, the chargers of its group, the positions of sound bars and sound systems with their
// article texts, the abutment situation towards the boards beside it (which its cover panels read), its colour
// surcharge and a sales depth that includes a cover or the wall distance. The board gives the sales depth and
// height of its model, the text of an included accessory and a hint for a board of its own class to its right.
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/pipelines/uven/UvenLowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

using zelvaro_rules::kToleranz;

// The finish of the lowboard and of the board.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionBoardFinish = 577;

// The catalogue line type of the LED strip along the element.
const std::string kLedLinie = "LED";
constexpr QvLong kSlotBeschriftung[] = {10, 0};

// Sound-system property values: a sound bar or a sound system, and the side it stands at.
const std::string kSoundbar = "Soundbar_";
const std::string kSoundsystem = "Soundsystem_";
const std::string kLinks = "L";
const std::string kRechts = "R";
const std::string kGewaehlt = "1";
const std::string kTextSoundintegration = "Soundintegration";
const std::string kPos = " Pos. ";



// What the wall distance adds to the sales depth of an element without a minimum height.
constexpr double kWandabstand = 30.0;

// Board models: the low model ("LG") with the heights of its two variants.
const std::string kModellLG = "LG";
const std::string kModell1720 = "1720";
const std::string kModell1450 = "1450";
// The low model's depth is 3 less than its body; its outline starts 3 behind the front.
constexpr double kTiefeLG = 3.0;
constexpr double kHoehe1720 = 261.0;
constexpr double kHoehe1450 = 254.0;
// How far the outline's top lies below the body's top for each variant.
constexpr double kUmrissAbzug1720 = 111.0;
constexpr double kUmrissAbzug1450 = 104.0;
const std::string kTextUQZ06 = "txtuqz06";

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The finish option the element keeps (its key, where it names an option); its value is read for the pass.
void Ausfuehrung(CPO_QV& e, RunContext& c, QvLong option) {
    c.finishKey = zelvaro_rules::OptionsKey(&e, option);
    c.finish = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, option, c.finishKey, true, false, "", false);
}

// An output double the host takes as 0.0 while the element inherits none of its companion.
void NullWennOhne(CPO_QV& e, QvLong ausgabe, QvLong geerbt) {
    if (CQvMath3D::Equal(e.GetDoubleGlobal(geerbt, 0.0, 0), 0.0, kToleranz)) e.AddDouble(ausgabe, 0.0);
}

}  // namespace

// The LED strip is laid anew along the element on every pass.
StepResult UvenLedLinie(Lowboard& e, RunContext&) {
    e.GetGenLines()->Reset();
    ClGenTools::AddGenlineByKey(&e, kLedLinie, "");
    return StepResult::Weiter;
}

StepResult UvenBlenden(Lowboard& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeVeskaBlendenInfos(&e);
    util->UebertragbarkeitOstrelFront(&e);
    return StepResult::Weiter;
}

StepResult UvenAusfuehrung(Lowboard& e, RunContext& c) {
    Ausfuehrung(e, c, kOptionFinish);
    return StepResult::Weiter;
}

// The chargers' positions behind "WLC-"; a charger without a position books nothing by itself.
StepResult UvenLadrix(Lowboard& e, RunContext&, Zustand& z) {
    Ladrix(e, z, {.praefix = "WLC-", .nurMitPosition = true});
    return StepResult::Weiter;
}

// Sound bars and sound systems of the group, by the side their property names: a sound bar marks its side with "1",
// a sound system leaves its value there.
StepResult UvenSoundpositionen(Lowboard& e, RunContext&, Zustand& z) {
    const QvLong ids[] = {PID_UVEN_OPTION_1, PID_UVEN_OPTION_2, PID_UVEN_OPTION_3, PID_UVEN_OPTION_4};
    for (const QvLong id : ids) {
        if (!e.IfIsKey(id)) e.AddKey(id);
        e.AddString(id, "", true);
    }
    std::string werte[4];
    JedesObjekt(z.oben, CLASS_EIGENSCH_SOUNDSYSTEM, [&](CPO_QV* sound) {
        const std::string s = sound->GetStringLocal(PID_SOUND_SYSTEM, "");
        if (s.empty()) return;
        const std::string seite = CQvInfoCenter::BgApDataTableGetInfoValue(sound, FN_ZELVARO_SOUNDSYSTEM_POSITION_S,
                                                                           "", 0);
        if (Enthaelt(s, kSoundbar)) {
            if (seite == kLinks) werte[0] = kGewaehlt;
            if (seite == kRechts) werte[1] = kGewaehlt;
        }
        if (Enthaelt(s, kSoundsystem)) {
            if (seite == kLinks) werte[2] = s;
            if (seite == kRechts) werte[3] = s;
        }
    });
    for (int i = 0; i < 4; ++i) e.AddString(ids[i], werte[i], true);
    return StepResult::Weiter;
}

// The label child over the element at its origin.
StepResult UvenBeschriftung(Lowboard& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

// The article texts of the sound positions just written: the sound bars as one "Soundintegration" line with their
// sides, each sound system with its own text and side.
StepResult UvenSoundtexte(Lowboard& e, RunContext& c) {
    const bool barLinks = e.GetStringLocal(PID_UVEN_OPTION_1, "") == kGewaehlt;
    const bool barRechts = e.GetStringLocal(PID_UVEN_OPTION_2, "") == kGewaehlt;
    const std::string systemLinks = e.GetStringLocal(PID_UVEN_OPTION_3, "");
    const std::string systemRechts = e.GetStringLocal(PID_UVEN_OPTION_4, "");
    if (barLinks || barRechts) {
        const std::string seiten = (barLinks ? kLinks : "") + (barRechts ? kRechts : "");
        ClTools::ErpPelmarPutAdditonalArticleText(&e, c.Text(kTextSoundintegration) + kPos + seiten, nullptr);
    }
    if (!systemLinks.empty()) {
        ClTools::ErpPelmarPutAdditonalArticleText(&e, c.Text(systemLinks) + kPos + kLinks, nullptr);
    }
    if (!systemRechts.empty()) {
        ClTools::ErpPelmarPutAdditonalArticleText(&e, c.Text(systemRechts) + kPos + kRechts, nullptr);
    }
    return StepResult::Weiter;
}

// Where boards stand beside the lowboard: "L", "R", "LR" or none. A lowboard the catalogue sells only combined
// with boards on one side is a hint when it stands alone or between two boards.
StepResult UvenAnstellsituation(Lowboard& e, RunContext&) {
    std::string a;
    e.F_SS(FN_ZELVARO_ANSTELLSITUATION_S, a);
    if (!zelvaro_rules::NachbarnDerKlasse(&e, Nachbarn_links, CLASS_UVEN_UVENBOARD).empty()) {
        a = kLinks;
        e.F_SS(FN_ZELVARO_ANSTELLSITUATION_S, a);
    }
    if (!zelvaro_rules::NachbarnDerKlasse(&e, Nachbarn_rechts, CLASS_UVEN_UVENBOARD).empty()) {
        a += kRechts;
        e.F_SS(FN_ZELVARO_ANSTELLSITUATION_S, a);
    }
    if ((a.empty() || a == kLinks + kRechts) && e.F_GD(FN_ZELVARO_KOMBINATION_ONLY_L, 0.0) != 0.0) {
        e.RedBoxAddEntry(zelvaro_hint::kNurKombination);
    }
    return StepResult::Weiter;
}

// Only an element with an LED execution is lit.
StepResult UvenBeleuchtung(Lowboard& e, RunContext&) {
    if (e.F_GL(FN_ZELVARO_LED_AUSF_L, 0) > 0) GetZelvaroUtil()->SetPoGlimra(&e, nullptr);
    return StepResult::Weiter;
}

StepResult UvenFarbaufpreis(Lowboard& e, RunContext& c) {
    GetZelvaroUtil()->PruefeUndSetzeFarbaufpreisVeska(&e, c.manufacturer, c.program);
    return StepResult::Weiter;
}

// The sales depth: with a board beside it the lowboard reaches over its first cover panel; without a minimum height
// it stands on the floor and the wall distance counts instead. Without either there is none.
StepResult UvenVerkaufstiefe(Lowboard& e, RunContext&) {
    e.DelDouble(HOST_ID_SALES_DEPTH);
    if (!e.F_GS(FN_ZELVARO_ANSTELLSITUATION_S, "").empty()) {
        const zelvaro_rules::Fundliste abdeckungen = zelvaro_rules::SucheUnter(&e, CLASS_UVEN_ABDECKUNG);
        if (!abdeckungen.empty()) e.AddDouble(HOST_ID_SALES_DEPTH, abdeckungen.front()->GetDimY() + e.GetDimY());
    }
    if (CQvMath3D::Equal(e.F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0), 0.0, kToleranz)) {
        e.AddDouble(HOST_ID_SALES_DEPTH, e.GetDimY() + kWandabstand);
    }
    return StepResult::Weiter;
}

StepResult UvenAusgabe10726(Lowboard& e, RunContext&) {
    NullWennOhne(e, HOST_ID_SALES_10726, HOST_ID_SALES_10566);
    return StepResult::Weiter;
}

// The outline reaches from the front of the sales depth to the element's back and top.
StepResult UvenUmriss(Lowboard& e, RunContext&) {
    QvPoint3 lo(0.0, 0.0, 0.0);
    if (e.ExistsDoubleLocal(HOST_ID_SALES_DEPTH)) lo.y = -(e.GetDoubleLocal(HOST_ID_SALES_DEPTH) - e.GetDimY());
    zelvaro_rules::Umriss(&e, lo, QvPoint3(e.GetDimX(), e.GetDimY(), e.GetDimZ()));
    return StepResult::Weiter;
}

StepResult UvenBoardAusfuehrung(Lowboard& e, RunContext& c) {
    Ausfuehrung(e, c, kOptionBoardFinish);
    return StepResult::Weiter;
}

// The board's sales depth and height by its model: the wall distance added, or for the low model 3 less than its
// body and the height of its variant.
StepResult UvenBoardMasse(Lowboard& e, RunContext&) {
    const std::string modell = e.GetStringLocal(HOST_ID_ARTICLE, "");
    e.DelDouble(HOST_ID_SALES_DEPTH);
    e.DelDouble(HOST_ID_SALES_HEIGHT);
    if (!Enthaelt(modell, kModellLG)) {
        e.AddDouble(HOST_ID_SALES_DEPTH, e.GetDimY() + kWandabstand);
        return StepResult::Weiter;
    }
    e.AddDouble(HOST_ID_SALES_DEPTH, e.GetDimY() - kTiefeLG);
    if (Enthaelt(modell, kModell1720)) {
        e.AddDouble(HOST_ID_SALES_HEIGHT, kHoehe1720);
        NullWennOhne(e, HOST_ID_SALES_10727, HOST_ID_SALES_10567);
    }
    if (Enthaelt(modell, kModell1450)) {
        e.AddDouble(HOST_ID_SALES_HEIGHT, kHoehe1450);
        NullWennOhne(e, HOST_ID_SALES_10727, HOST_ID_SALES_10567);
    }
    return StepResult::Weiter;
}

StepResult UvenBoardZubehoertext(Lowboard& e, RunContext& c) {
    if (e.F_GD(FN_ZELVARO_UQZ06_INCL_L, 0.0) != 0.0) {
        ClTools::ErpPelmarPutAdditonalArticleText(&e, c.Text(kTextUQZ06), nullptr);
    }
    return StepResult::Weiter;
}

// The board's outline: from the wall distance in front of it, or for the low model from 3 behind its front, up to
// the top of its variant.
StepResult UvenBoardUmriss(Lowboard& e, RunContext&) {
    const std::string modell = e.GetStringLocal(HOST_ID_ARTICLE, "");
    QvPoint3 lo(0.0, -kWandabstand, 0.0);
    QvPoint3 hi(e.GetDimX(), e.GetDimY(), e.GetDimZ());
    if (Enthaelt(modell, kModellLG)) {
        lo.y = kTiefeLG;
        if (Enthaelt(modell, kModell1720)) hi.z -= kUmrissAbzug1720;
        if (Enthaelt(modell, kModell1450)) hi.z -= kUmrissAbzug1450;
    }
    zelvaro_rules::Umriss(&e, lo, hi);
    return StepResult::Weiter;
}

// Each board of the same class to the right is a hint of its own.
StepResult UvenBoardNachbarhinweis(Lowboard& e, RunContext&) {
    for ([[maybe_unused]] CPO_QV* board : zelvaro_rules::NachbarnDerKlasse(&e, Nachbarn_rechts, e.GetClassID())) {
        e.RedBoxAddEntry(zelvaro_hint::kBoardNebenBoard);
    }
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
