// Fitting-insert assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds nothing in its body; ZelvaroProdukt receives the class itself as template argument.
class C_ZELVARO_BG_FITTING_INSERT : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_FITTING_INSERT> {};
