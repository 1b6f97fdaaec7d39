// Point-of-sale inlay.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_POS_EINLAGE : public C_ZELVARO_CL {
public:
    C_ZELVARO_POS_EINLAGE();
    ~C_ZELVARO_POS_EINLAGE() override;
    void Run() override;
};
