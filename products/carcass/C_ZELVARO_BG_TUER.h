// Door assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Declares no kClass of its own and builds directly on ZelvaroProdukt.
class C_ZELVARO_BG_TUER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_TUER> {};
