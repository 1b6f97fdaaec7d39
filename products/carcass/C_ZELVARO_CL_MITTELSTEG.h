// Centre web.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Rests on ZelvaroProdukt, instantiated with this class, and sets no kClass.
class C_ZELVARO_CL_MITTELSTEG : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_CL_MITTELSTEG> {};
