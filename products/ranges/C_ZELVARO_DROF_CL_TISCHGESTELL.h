// DROF desk frame.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds nothing to ZelvaroProdukt, so the base template's settings apply unchanged.
class C_ZELVARO_DROF_CL_TISCHGESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCHGESTELL> {};
