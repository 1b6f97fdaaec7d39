// Point-of-sale podium.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_POS_PODEST : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_POS_PODEST();
    ~C_ZELVARO_POS_PODEST() override;
    void Run() override;
};
