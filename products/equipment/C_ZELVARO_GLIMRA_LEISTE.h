// GLIMRA light strip.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GLIMRA_LEISTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_GLIMRA_LEISTE();
    ~C_ZELVARO_GLIMRA_LEISTE() override;
    void Run() override;
};
