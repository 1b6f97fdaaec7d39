// Plinth podium.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SOCKELPODEST : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_SOCKELPODEST();
    ~C_ZELVARO_SOCKELPODEST() override;
    void Run() override;
};
