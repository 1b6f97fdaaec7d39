// Split sound systems: the models "QOA2" and "QOA3" come as a left and a right part, and every part checks in its
// own evaluation whether the plan holds as many left as right parts. When one part goes, the parts that stay
// evaluate again. Not traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"

namespace {

constexpr QvLong kSuchtiefe = 16;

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
    soundsysteme.SearchKey(GetQvMc()->PointerGetScenePointer(), KEY_CLASS_SOUNDSYSTEM, kSuchtiefe);
    for (QvLong i = 0; i < soundsysteme.GetLOCount(); ++i) {
        CPO_QV* soundsystem = soundsysteme.GetLO(i);
        if (soundsystem->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "") != chosen) continue;
        if (WirdGeloescht(soundsystem)) continue;
        soundsystem->HSRun(0);
    }
}
