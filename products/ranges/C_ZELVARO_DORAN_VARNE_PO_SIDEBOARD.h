// DORAN model VARNE sideboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD();
    ~C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD() override;
    void Run() override;
};
