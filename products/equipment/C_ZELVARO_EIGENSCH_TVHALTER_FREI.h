// Free-standing TV-holder property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_EIGENSCH_TVHALTER_FREI : public C_ZELVARO_CL {
public:
    C_ZELVARO_EIGENSCH_TVHALTER_FREI();
    ~C_ZELVARO_EIGENSCH_TVHALTER_FREI() override;
    void Run() override;
};
