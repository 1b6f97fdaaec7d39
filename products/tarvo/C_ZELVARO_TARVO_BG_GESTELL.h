// TARVO frame assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds no settings or members to those of ZelvaroProdukt.
class C_ZELVARO_TARVO_BG_GESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TARVO_BG_GESTELL> {};
