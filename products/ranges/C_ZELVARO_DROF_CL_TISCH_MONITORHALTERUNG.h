// DROF desk monitor mount.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG> {};
