// TARVO wall unit.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_HAENGEELEMENT : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_TARVO_HAENGEELEMENT();
    ~C_ZELVARO_TARVO_HAENGEELEMENT() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
