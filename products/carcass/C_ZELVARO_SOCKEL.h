// Plinth.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SOCKEL : public C_ZELVARO_CL {
public:
    C_ZELVARO_SOCKEL();
    ~C_ZELVARO_SOCKEL() override;
    void Run() override;
};
