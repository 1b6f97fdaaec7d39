// VESKA connecting-foot property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS();
    ~C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS() override;
    void Run() override;
};
