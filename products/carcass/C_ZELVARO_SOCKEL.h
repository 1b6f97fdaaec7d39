// Plinth.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_SOCKEL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SOCKEL> {};
