// What the panel-type carcasses' passes do alike: their panels, and the host values every such carcass carries.
#pragma once

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"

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

}  // namespace zelvaro_pipelines
