// MIRAL lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

// Derives directly from C_ZELVARO_MASTERPO, so constructor, destructor and Run are declared by
// hand.
class C_ZELVARO_MIRAL_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_MIRAL_LOWBOARD();
    ~C_ZELVARO_MIRAL_LOWBOARD() override;
    void Run() override;
};
