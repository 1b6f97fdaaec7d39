// OEM wall unit.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_OEMX_PO_HAENGEELEMENT : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_OEMX_PO_HAENGEELEMENT();
    ~C_ZELVARO_OEMX_PO_HAENGEELEMENT() override;
    void Run() override;
};
