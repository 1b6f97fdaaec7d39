// Panel carcass.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BLENDENKORPUS : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_BLENDENKORPUS();
    ~C_ZELVARO_BLENDENKORPUS() override;
    void Run() override;

private:
    // Part of the drag travel the width handles have already applied during the current handle drag;
    // lives only in memory, not with the plan.
    double m_DragOffsetX = 0.0;
};
