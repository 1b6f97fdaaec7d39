// VESKA PELUNA docking-port property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_EIGENSCH_PELUNA : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_EIGENSCH_PELUNA();
    ~C_ZELVARO_VESKA_EIGENSCH_PELUNA() override;
    void Run() override;
};
