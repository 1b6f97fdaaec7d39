// Cable-duct insert property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_EIGENSCH_KABELKANAL_INSERT : public C_ZELVARO_CL {
public:
    C_ZELVARO_EIGENSCH_KABELKANAL_INSERT();
    ~C_ZELVARO_EIGENSCH_KABELKANAL_INSERT() override;
    void Run() override;
};
