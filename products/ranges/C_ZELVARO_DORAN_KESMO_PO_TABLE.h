// DORAN model KESMO table.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DORAN_KESMO_PO_TABLE : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_DORAN_KESMO_PO_TABLE();
    ~C_ZELVARO_DORAN_KESMO_PO_TABLE() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
