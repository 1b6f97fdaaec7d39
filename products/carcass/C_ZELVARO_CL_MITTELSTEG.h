// Centre web.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_CL_MITTELSTEG : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_CL_MITTELSTEG> {};
