// UVEN cover panel.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_ABDECKUNG : public C_ZELVARO_CL {
public:
    C_ZELVARO_UVEN_ABDECKUNG();
    ~C_ZELVARO_UVEN_ABDECKUNG() override;
    void Run() override;
};
