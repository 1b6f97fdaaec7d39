// Metal carcass.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KORPUS_METALL : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_KORPUS_METALL();
    ~C_ZELVARO_KORPUS_METALL() override;
    void Run() override;

private:
    // Part of the drag travel the width handles have already applied during the current handle drag;
    // lives only in memory, not with the plan.
    double m_DragOffsetX = 0.0;
};
