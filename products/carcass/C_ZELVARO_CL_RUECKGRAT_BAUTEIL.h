// Cable-duct spine part.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_CL_RUECKGRAT_BAUTEIL : public C_ZELVARO_CL {
public:
    C_ZELVARO_CL_RUECKGRAT_BAUTEIL();
    ~C_ZELVARO_CL_RUECKGRAT_BAUTEIL() override;
    void Run() override;
};
