// VESKA interior-mirror property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL();
    ~C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL() override;
    void Run() override;
};
