// Genline top plate.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include <string>

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_GENLINE_DPL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GENLINE_DPL> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART}};

    // The execution the piece is to carry under the key: the toolbox rule, writing no log line and recording
    // only for a piece of a pre-configured combination.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
