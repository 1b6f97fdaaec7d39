// Open carcass.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KORPUS_OFFEN : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_KORPUS_OFFEN();
    ~C_ZELVARO_KORPUS_OFFEN() override;
    void Run() override;

private:
    // Part of the drag travel the width handles have already applied during the current handle drag;
    // lives only in memory, not with the plan.
    double m_DragOffsetX = 0.0;
};
