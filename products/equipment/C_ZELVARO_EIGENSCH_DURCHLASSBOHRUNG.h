// Cable-drilling property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG : public C_ZELVARO_CL {
public:
    C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG();
    ~C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG() override;
    void Run() override;
};
