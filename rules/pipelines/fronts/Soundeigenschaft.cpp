// The sound-system property object under a piece of furniture: it takes the chosen sound system over once, marks
// the top object with the system's suffix, books the sound-system article and, where the system allows it, the
// built-in frame, and shows the maker's error text while a split system lacks its other half.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/GeteilteSoundsysteme.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/fronts/Fuellungen.h"

namespace zelvaro_pipelines {

namespace {

constexpr char kMethode[] = "C_ZELVARO_EIGENSCH_SOUNDSYSTEM::Run";
constexpr QvLong kKontaktId = 7900110;
// A function code of the top object names a sound system only when it is longer than this.
constexpr std::size_t kKuerzesterCode = 4;
constexpr char kEinbaurahmen[] = "LQZ20";
constexpr double kMarkerbreite = 1039.9;

// The sound systems that take the built-in frame.
bool MitEinbaurahmen(const std::string& sound) {
    return sound == "Soundsystem_PJA3" || sound == "Soundsystem_VQA3" || sound == "Soundsystem_PJP1";
}

CPO_QV* Oberstes(C_ZELVARO_CL& teil) { return KorpusVon(&teil); }

StepResult Objektkeys(C_ZELVARO_CL& e, RunContext&) {
    const std::string keys = CQvInfoCenter::BgApDataTableGetInfoValue(&e, FN_ZELVARO_SOUNDSYSTEM_KEY_LA, "", 0);
    CQvVectorString teile;
    SplitString(keys, "#", teile, false);
    for (QvLong i = 0; i < teile.size(); ++i) {
        const QvLong key = atol_QV(teile[i], 0, kMethode);
        if (key > 0) e.AddKey(key);
    }
    CClPolygonHelper::PPQuader11(&e, 0, 0, 0, e.GetDimX(), e.GetDimY(), e.GetDimZ(), kKontaktId,
                                 zelvaro_rules::kKontaktboxFlags, false, zelvaro_rules::kKontaktboxArt, 0);
    return StepResult::Weiter;
}

// The sound system is chosen once: from the top object's function code (which is then taken off the top object),
// else from the object's own article code.
std::string Gewaehlt(C_ZELVARO_CL& e, CPO_QV* oben) {
    std::string sound = e.GetStringLocal(PID_SOUND_SYSTEM, "");
    const std::string code = oben->GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    if (code.size() > kKuerzesterCode && sound.empty()) {
        e.AddString(PID_SOUND_SYSTEM, code, true);
        sound = code;
        oben->DelString(HOST_ID_FRONT_CODE);
    }
    if (sound.empty()) {
        sound = e.GetStringGlobal(HOST_ID_PART_ARTICLE, "", 0);
        e.AddString(PID_SOUND_SYSTEM, sound, true);
    }
    return sound;
}

StepResult Auswahl(C_ZELVARO_CL& e, RunContext& context) {
    CPO_QV* oben = Oberstes(e);
    context.model = Gewaehlt(e, oben);
    e.FeatureDelFeature(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S);
    oben->AddString(PID_SOUND_ARTICLE_CODE, "", true);
    if (context.model.empty()) {
        e.ChildRun(0);
        return StepResult::Passende;
    }
    e.F_SS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, context.model);
    oben->F_SS(FN_ZELVARO_SS_SUFFIX_S, "");
    if (MitEinbaurahmen(context.model)) oben->F_SS(FN_ZELVARO_SS_SUFFIX_S, "PJA_VQA");
    // a part of a split system: its model's short code on the top object, its side on itself
    if (const zelvaro_rules::GeteiltesModell* modell = zelvaro_rules::ModellDesTeils(context.model)) {
        const char* seite = context.model == modell->teilLinks ? "L" : "R";
        oben->F_SS(FN_ZELVARO_SS_SUFFIX_S, modell->kurzcode);
        e.F_SS(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S, seite);
        e.AddString(PID_SOUND_SIDE, seite, true);
    }
    return StepResult::Weiter;
}

// The error text of a split part is its model's; any other sound system names its own.
std::string Fehlercode(const std::string& sound) {
    const zelvaro_rules::GeteiltesModell* modell = zelvaro_rules::ModellDesTeils(sound);
    return modell != nullptr ? modell->modell : sound;
}

StepResult Teilung(C_ZELVARO_CL& e, RunContext& context) {
    zelvaro_rules::FehlertextZuruecksetzen(&e);
    if (!GetZelvaroUtil()->PruefeObQOAxTeileKorrekt(context.model)) {
        zelvaro_rules::FehlertextZeigen(&e, Fehlercode(context.model) + "_FEHLER");
    }
    zelvaro_rules::GeometrieKindWieElement(&e, 20, 11, context.model);
    LogCLFStamp2(0, 0, kMethode, "Eigenschaftsuebertragung: [%s]", context.model.c_str());
    return StepResult::Weiter;
}

// The built-in frame, and on a top object narrower than 1039.9 the hint marker over the whole top object.
StepResult Einbaurahmen(C_ZELVARO_CL& e, CPO_QV* oben) {
    zelvaro_rules::Aufpreis rahmen{.artikel = kEinbaurahmen, .mitMassen = false};
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, 112, 3, rahmen);
    if (position == nullptr) return StepResult::Passende;
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, e.GetDimX());
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, e.GetDimY());
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, e.GetDimZ());
    oben->AddString(PID_SOUND_ARTICLE_CODE, kEinbaurahmen, true);
    if (!CQvMath3D::Lesser(oben->GetDimX(), kMarkerbreite, zelvaro_rules::kToleranz)) return StepResult::Weiter;
    CPO_QV* marker = zelvaro_rules::HinweismarkerUeber(&e, 1234, 16437, oben, zelvaro_hint::kEinbaurahmenSchmal);
    return marker != nullptr ? StepResult::Weiter : StepResult::Passende;
}

StepResult Positionen(C_ZELVARO_CL& e, RunContext& context) {
    const std::string& sound = context.model;
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, sound, e.GetDimX(), e.GetDimZ());
    LogCLFStamp2(0, 0, kMethode, "aufpreis: [%s]", artikel.c_str());
    if (artikel.empty()) return StepResult::Weiter;
    CPO_QV* oben = Oberstes(e);
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, 111, 1, {.artikel = artikel});
    if (position == nullptr) return StepResult::Passende;
    position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 1);
    position->AddKey(PID_SOUND_ARTICLE);
    position->AddString(PID_SOUND_SYSTEM, sound, true);
    if (artikel != "ADX02" && e.GetStringGlobal(PID_SOUND_OPTION, "", 0) == "QMP") {
        position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
        position->AddString(HOST_ID_PROGRAM, zelvaro_lines::kProgrammZQZU, true);
    }
    if (e.F_GL(FN_ZELVARO_EINBAURAHMEN_ERLAUBT_L, 0) != 0 && MitEinbaurahmen(sound)) {
        if (Einbaurahmen(e, oben) == StepResult::Passende) return StepResult::Passende;
    }
    if (sound == "Soundbar_Universal") {
        position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
        position->AddString(HOST_ID_OWNER_GUID, oben->GetGUID(), true);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kSoundeigenschaft[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Objektkeys", &Objektkeys},                                                 // 2-3
    {"Auswahl", &Auswahl},                                                       // 4-9
    {"Teilung", &Teilung},                                                       // 10-12
    {"Positionen", &Positionen},                                                 // 13-14
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 15
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Soundeigenschaftablauf::Steps<C_ZELVARO_CL>() {
    return kSoundeigenschaft;
}

}  // namespace zelvaro_pipelines
