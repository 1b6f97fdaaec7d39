// Generic table.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TISCH : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_TISCH();
    ~C_ZELVARO_TISCH() override;
    void Run() override;
};
