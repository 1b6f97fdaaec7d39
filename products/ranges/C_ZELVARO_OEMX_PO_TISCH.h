// OEM table.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_OEMX_PO_TISCH : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_OEMX_PO_TISCH();
    ~C_ZELVARO_OEMX_PO_TISCH() override;
    void Run() override;
};
