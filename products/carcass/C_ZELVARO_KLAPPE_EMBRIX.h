// EMBRIX fireplace flap.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KLAPPE_EMBRIX : public C_ZELVARO_CL {
public:
    C_ZELVARO_KLAPPE_EMBRIX();
    ~C_ZELVARO_KLAPPE_EMBRIX() override;
    void Run() override;
};
