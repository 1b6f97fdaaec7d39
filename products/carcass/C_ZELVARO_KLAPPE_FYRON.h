// FYRON fireplace flap.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KLAPPE_FYRON : public C_ZELVARO_CL {
public:
    C_ZELVARO_KLAPPE_FYRON();
    ~C_ZELVARO_KLAPPE_FYRON() override;
    void Run() override;
};
