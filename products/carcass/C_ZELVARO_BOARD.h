// Board.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_BOARD();
    ~C_ZELVARO_BOARD() override;
    void Run() override;
};
