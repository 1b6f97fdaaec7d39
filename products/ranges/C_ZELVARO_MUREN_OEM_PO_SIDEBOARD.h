// OEM model MUREN sideboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_MUREN_OEM_PO_SIDEBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_MUREN_OEM_PO_SIDEBOARD();
    ~C_ZELVARO_MUREN_OEM_PO_SIDEBOARD() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
