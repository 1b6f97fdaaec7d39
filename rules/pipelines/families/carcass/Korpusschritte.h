// What the panel-type carcasses' passes do alike: their panels, the host values every such carcass carries and
// the sound system chosen under it.
#pragma once

#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_pipelines {

// The carcass's panels, unless its catalogue data says it has none.
inline void BlendenAnlegen(CPO_QV& carcass) {
    if (carcass.F_GL(FN_ZELVARO_KEINE_BLENDEN_L, 0) == 0) GetZelvaroUtil()->CreateBlenden(&carcass);
}

// Host long 13271 = 1 and host double 10754 = 0.9 (the host's meaning).
inline constexpr QvLong kHostWert10754 = 10754;
inline constexpr double kWert10754 = 0.9;
inline void KorpusHostwerte(CPO_QV& carcass) {
    carcass.AddLong(HOST_ID_MASTER_13271, 1, true);
    carcass.AddDouble(kHostWert10754, kWert10754, true);
}

// The sound system chosen under the carcass's topmost element; with several, the last one found wins; "" when
// none is chosen.
inline std::string GewaehltesSoundsystem(CPO_QV* carcass) {
    CSearchLOList systeme;
    systeme.SearchKey(ClTools::SearchHighestPo(carcass, 1, false, false, false), CLASS_EIGENSCH_SOUNDSYSTEM,
                      zelvaro_rules::kSuchtiefe);
    std::string gewaehlt;
    for (QvLong i = 0; i < systeme.GetLOCount(); ++i) {
        const std::string text = systeme.GetLO(i)->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "");
        if (!text.empty()) gewaehlt = text;
    }
    return gewaehlt;
}

}  // namespace zelvaro_pipelines
