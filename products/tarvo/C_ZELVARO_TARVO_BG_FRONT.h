// TARVO front assembly.
#pragma once

#include "frame/ZelvaroBase.h"

// Derives directly from C_ZELVARO_CL, so it declares constructor, destructor and Run itself.
class C_ZELVARO_TARVO_BG_FRONT : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_BG_FRONT();
    ~C_ZELVARO_TARVO_BG_FRONT() override;
    void Run() override;
};
