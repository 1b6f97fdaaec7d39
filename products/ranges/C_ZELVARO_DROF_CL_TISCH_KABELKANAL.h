// DROF desk cable duct.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCH_KABELKANAL
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCH_KABELKANAL> {};
