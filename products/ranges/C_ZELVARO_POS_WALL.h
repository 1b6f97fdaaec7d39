// Point-of-sale wall display.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_POS_WALL : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_POS_WALL();
    ~C_ZELVARO_POS_WALL() override;
    void Run() override;
};
