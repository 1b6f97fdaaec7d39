// Hi-fi rack.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_HIFI_PO_RACK : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_HIFI_PO_RACK();
    ~C_ZELVARO_HIFI_PO_RACK() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
