// OEM model SELKA lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SELKA_OEM_PO_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_SELKA_OEM_PO_LOWBOARD();
    ~C_ZELVARO_SELKA_OEM_PO_LOWBOARD() override;
    void Run() override;
    // The drop: the class's chain of dockings and host drops; false when refused, not placed or failed.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
};
