// DROF desk top.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds nothing of its own; the behaviour comes from ZelvaroProdukt.
class C_ZELVARO_DROF_CL_TISCHPLATTE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCHPLATTE> {};
