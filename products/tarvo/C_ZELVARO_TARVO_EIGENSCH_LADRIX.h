// TARVO LADRIX charging property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_EIGENSCH_LADRIX : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_EIGENSCH_LADRIX();
    ~C_ZELVARO_TARVO_EIGENSCH_LADRIX() override;
    void Run() override;
};
