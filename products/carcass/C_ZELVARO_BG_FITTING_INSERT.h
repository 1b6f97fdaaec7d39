// Fitting-insert assembly.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_BG_FITTING_INSERT : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_FITTING_INSERT> {};
