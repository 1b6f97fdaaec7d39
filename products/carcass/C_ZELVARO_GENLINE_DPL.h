// Genline top plate.
#pragma once

#include <string>

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_GENLINE_DPL : public ZelvaroBauteil<C_ZELVARO_GENLINE_DPL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900113, .className = "C_ZELVARO_GENLINE_DPL", .ownIdAsKey = true, .furtherKeys = {7900653, 7900671}
    };

    // The execution the piece is to carry under the key: the toolbox rule, writing no log line and recording
    // only for a piece of a pre-configured combination.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
