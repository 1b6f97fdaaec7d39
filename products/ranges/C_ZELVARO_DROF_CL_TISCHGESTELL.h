// DROF desk frame.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_DROF_CL_TISCHGESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCHGESTELL> {};
