// DROF desk LADRIX charging pad.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCH_LADRIX : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCH_LADRIX> {};
