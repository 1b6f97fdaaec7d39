// OEM lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_OEMX_PO_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_OEMX_PO_LOWBOARD();
    ~C_ZELVARO_OEMX_PO_LOWBOARD() override;
    void Run() override;
};
