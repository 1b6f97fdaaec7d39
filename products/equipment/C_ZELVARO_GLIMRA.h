// GLIMRA lighting.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GLIMRA : public C_ZELVARO_CL {
public:
    C_ZELVARO_GLIMRA();
    ~C_ZELVARO_GLIMRA() override;
    void Run() override;
};
