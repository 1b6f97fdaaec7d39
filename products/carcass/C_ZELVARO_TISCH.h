// Generic table.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_TISCH : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TISCH> {};
