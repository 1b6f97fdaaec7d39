// TARVO cable-duct property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_EIGENSCH_KABELKANAL : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_EIGENSCH_KABELKANAL();
    ~C_ZELVARO_TARVO_EIGENSCH_KABELKANAL() override;
    void Run() override;
};
