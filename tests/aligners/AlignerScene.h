// The aligner suite's own catalogue: the VESKA side-panel distance s the VESKA dockings keep between two elements;
// and the measures of its module docking scenes.
#pragma once

#include "host/QvBase.h"

namespace aligner_test {

// Hit 900 wide, 450 deep, 600 high; module 600 × 400 × 300 (height 10510 = 300): the backs flush put the module at
// y = 50, the bottoms flush at z = 0.
inline const QvPoint3 kTrefferMasse{900, 450, 600};
inline const QvPoint3 kModulMasse{600, 400, 300};
inline constexpr double kY = 50;

inline constexpr double kSeitenblendeDx = 19.0;
inline constexpr const char* kSeitenblendeKatalog = R"({ "manufacturer": "zelvaro", "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 19.0 } ] } })";

}  // namespace aligner_test
