// VESKA open wall unit.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN();
    ~C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
