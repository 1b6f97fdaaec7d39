// FALVE fitting shelf.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_FI_FACHBODEN : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_FI_FACHBODEN();
    ~C_ZELVARO_FALVE_FI_FACHBODEN() override;
    void Run() override;
};
