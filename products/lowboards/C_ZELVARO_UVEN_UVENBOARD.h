// UVEN board.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_UVENBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_UVEN_UVENBOARD();
    ~C_ZELVARO_UVEN_UVENBOARD() override;
    void Run() override;
};
