// Generic table.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds nothing in its body and leaves the product set-up to ZelvaroProdukt.
class C_ZELVARO_TISCH : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TISCH> {};
