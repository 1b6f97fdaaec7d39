// TARVO lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_TARVO_LOWBOARD();
    ~C_ZELVARO_TARVO_LOWBOARD() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;

    // Width at the end of the previous Run; 0 before the first Run, which the height-group check of the
    // top units reads as "no previous width". Lives only in memory, not with the plan.
    double GetPreviousWidth() const { return m_dPreviousWidth; }
    void SetPreviousWidth(double width) { m_dPreviousWidth = width; }

private:
    double m_dPreviousWidth = 0.0;
};
