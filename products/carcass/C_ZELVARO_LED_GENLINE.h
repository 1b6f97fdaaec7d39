// LED genline.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LED_GENLINE : public C_ZELVARO_CL {
public:
    C_ZELVARO_LED_GENLINE();
    ~C_ZELVARO_LED_GENLINE() override;
    void Run() override;
};
