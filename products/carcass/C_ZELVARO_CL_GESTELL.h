// Frame part.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Leaves its body empty and hands its own type to ZelvaroProdukt.
class C_ZELVARO_CL_GESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_CL_GESTELL> {};
