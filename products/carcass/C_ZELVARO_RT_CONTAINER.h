// Room-divider panel container.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_RT_CONTAINER : public C_ZELVARO_CL {
public:
    C_ZELVARO_RT_CONTAINER();
    ~C_ZELVARO_RT_CONTAINER() override;
    void Run() override;
};
