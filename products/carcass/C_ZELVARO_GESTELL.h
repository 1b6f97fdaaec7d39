// Frame (rack).
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GESTELL : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_GESTELL();
    ~C_ZELVARO_GESTELL() override;
    void Run() override;
};
