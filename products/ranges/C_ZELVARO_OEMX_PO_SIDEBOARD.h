// OEM sideboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_OEMX_PO_SIDEBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_OEMX_PO_SIDEBOARD();
    ~C_ZELVARO_OEMX_PO_SIDEBOARD() override;
    void Run() override;
};
