// DORAN TV lift.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DORAN_LIFTS_TV : public C_ZELVARO_CL {
public:
    C_ZELVARO_DORAN_LIFTS_TV();
    ~C_ZELVARO_DORAN_LIFTS_TV() override;
    void Run() override;
};
