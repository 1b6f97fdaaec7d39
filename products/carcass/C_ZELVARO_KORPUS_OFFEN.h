// Open carcass.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KORPUS_OFFEN : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_KORPUS_OFFEN();
    ~C_ZELVARO_KORPUS_OFFEN() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
    // Handle drag: the mouse goes down on a handle (the drag offset starts at 0), then one call per mouse step.
    void OnMouseLButtonDown() override;
    bool SetActionMove(QvLong code, bool flag) override;

private:
    // Part of the drag travel the width handles have already applied during the current handle drag;
    // lives only in memory, not with the plan.
    double m_DragOffsetX = 0.0;
};
