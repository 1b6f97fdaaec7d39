// The aligner suite's own catalogue: the VESKA side-panel distance s the VESKA dockings keep between two elements.
#pragma once

namespace aligner_test {

inline constexpr double kSeitenblendeDx = 19.0;
inline constexpr const char* kSeitenblendeKatalog = R"({ "manufacturer": "zelvaro", "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 19.0 } ] } })";

}  // namespace aligner_test
