// Speaker stand.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SPKR_PO_STAND : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_SPKR_PO_STAND();
    // Releases the stand it is paired with.
    ~C_ZELVARO_SPKR_PO_STAND() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
