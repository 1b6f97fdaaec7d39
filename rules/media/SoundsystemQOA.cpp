// Split sound systems: the models "QOA2", "QOA3" and "QOP1" come as a left and a right part, planned as sound
// systems or as sound-system property objects, and every part checks in its own evaluation whether the plan holds
// as many left as right parts. When a part of "QOA2" or "QOA3" goes, the parts that stay evaluate again. Not traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/GeteilteSoundsysteme.h"

using zelvaro_rules::kSuchtiefe;

namespace {

using zelvaro_rules::GeteiltesModell;

// The split model a model code or a part name belongs to; null for any other text.
const GeteiltesModell* ModellZu(const std::string& gewaehlt) {
    for (const GeteiltesModell& m : zelvaro_rules::kGeteilteModelle) {
        if (gewaehlt == m.modell) return &m;
    }
    return zelvaro_rules::ModellDesTeils(gewaehlt);
}

struct Seitenzaehler {
    QvLong links = 0;
    QvLong rechts = 0;
};

// Sound systems of the model count by their side feature, "L" or "R"; any other side counts nowhere.
void ZaehleSoundsysteme(const std::string& modell, Seitenzaehler& z) {
    CSearchLOList soundsysteme;
    soundsysteme.SearchKey(GetQvMc()->PointerGetScenePointer(), CLASS_SOUNDSYSTEM, kSuchtiefe);
    for (QvLong i = 0; i < soundsysteme.GetLOCount(); ++i) {
        CPO_QV* soundsystem = soundsysteme.GetLO(i);
        if (soundsystem->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "") != modell) continue;
        const std::string seite = soundsystem->F_GS(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S, "");
        if (seite == "L") ++z.links;
        if (seite == "R") ++z.rechts;
    }
}

// Sound-system property objects count by the part they chose.
void ZaehleSoundsystemEigenschaften(const std::string& kurzcode, Seitenzaehler& z) {
    const std::string teilLinks = "Soundsystem_" + kurzcode + "_L";
    const std::string teilRechts = "Soundsystem_" + kurzcode + "_R";
    CSearchLOList eigenschaften;
    eigenschaften.SearchKey(GetQvMc()->PointerGetScenePointer(), CLASS_EIGENSCH_SOUNDSYSTEM, kSuchtiefe);
    for (QvLong i = 0; i < eigenschaften.GetLOCount(); ++i) {
        const std::string teil = eigenschaften.GetLO(i)->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "");
        if (teil == teilLinks) ++z.links;
        if (teil == teilRechts) ++z.rechts;
    }
}

// The split models whose parts are evaluated again together.
bool IstGeteiltesModell(const std::string& modell) { return modell == "QOA2" || modell == "QOA3"; }

// True once the host has started deleting the object: it no longer gives the object for its GUID. The sound system
// whose destruction asks for the re-evaluation is among them, and so are the parts deleted together with it.
bool WirdGeloescht(CPO_QV* soundsystem) {
    return GetQvMc()->SearchLObyGuid(soundsystem->GetGUID(), -1) != soundsystem;
}

}  // namespace

void ZelvaroUtil::ResetQOAMessages(std::string chosen) {
    if (!IstGeteiltesModell(chosen)) return;
    CSearchLOList soundsysteme;
    soundsysteme.SearchKey(GetQvMc()->PointerGetScenePointer(), CLASS_SOUNDSYSTEM, kSuchtiefe);
    for (QvLong i = 0; i < soundsysteme.GetLOCount(); ++i) {
        CPO_QV* soundsystem = soundsysteme.GetLO(i);
        if (soundsystem->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "") != chosen) continue;
        if (WirdGeloescht(soundsystem)) continue;
        soundsystem->HSRun(0);
    }
}

bool ZelvaroUtil::PruefeObQOAxTeileKorrekt(std::string chosen) {
    Seitenzaehler z;
    const GeteiltesModell* modell = ModellZu(chosen);
    if (modell == nullptr) return z.links == z.rechts;
    ZaehleSoundsysteme(modell->modell, z);
    ZaehleSoundsystemEigenschaften(modell->kurzcode, z);
    return z.links == z.rechts;
}

namespace zelvaro_rules {

bool IstGeteiltesSoundsystem(const std::string& artikel) {
    return artikel == "SS-210-QOA" || artikel == "SS-210-QOA3" || artikel == "SS-210-QOP1";
}

void SoundseiteUebernehmen(CPO_QV* teil, const CPO_QV* einsatz) {
    const std::string seite = einsatz != nullptr ? einsatz->GetStringLocal(HOST_ID_SPLIT_SIDE, "") : "";
    if (!seite.empty() && teil->GetStringLocal(PID_SOUND_SIDE, "").empty()) teil->AddString(PID_SOUND_SIDE, seite, true);
    teil->F_SS(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S, teil->GetStringLocal(PID_SOUND_SIDE, ""));
}

}  // namespace zelvaro_rules
