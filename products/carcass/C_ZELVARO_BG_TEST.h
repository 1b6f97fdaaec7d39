// Test assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Has an empty body and passes itself to ZelvaroProdukt as the derived type.
class C_ZELVARO_BG_TEST : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_TEST> {};
