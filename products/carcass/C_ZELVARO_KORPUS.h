// Carcass.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KORPUS : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_KORPUS();
    ~C_ZELVARO_KORPUS() override;
    void Run() override;
};
