// QELTA stand sound adapter.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_QELTA_PO_SOUNDADAPTER : public C_ZELVARO_CL {
public:
    C_ZELVARO_QELTA_PO_SOUNDADAPTER();
    ~C_ZELVARO_QELTA_PO_SOUNDADAPTER() override;
    void Run() override;
};
