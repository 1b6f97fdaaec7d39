// Centre web.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_CL_MITTELSTEG : public C_ZELVARO_CL {
public:
    C_ZELVARO_CL_MITTELSTEG();
    ~C_ZELVARO_CL_MITTELSTEG() override;
    void Run() override;
};
