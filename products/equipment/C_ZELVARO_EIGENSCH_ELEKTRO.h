// Electrification property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_EIGENSCH_ELEKTRO : public C_ZELVARO_CL {
public:
    C_ZELVARO_EIGENSCH_ELEKTRO();
    ~C_ZELVARO_EIGENSCH_ELEKTRO() override;
    void Run() override;
};
