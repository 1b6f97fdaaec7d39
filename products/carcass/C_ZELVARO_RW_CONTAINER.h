// Back-wall container.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_RW_CONTAINER : public C_ZELVARO_CL {
public:
    C_ZELVARO_RW_CONTAINER();
    ~C_ZELVARO_RW_CONTAINER() override;
    void Run() override;
};
