// TARVO TV-holder property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_EIGENSCH_TVHALTER : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_EIGENSCH_TVHALTER();
    ~C_ZELVARO_TARVO_EIGENSCH_TVHALTER() override;
    void Run() override;
};
