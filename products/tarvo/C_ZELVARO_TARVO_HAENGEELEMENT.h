// TARVO wall unit.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_HAENGEELEMENT : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_TARVO_HAENGEELEMENT();
    ~C_ZELVARO_TARVO_HAENGEELEMENT() override;
    void Run() override;
};
