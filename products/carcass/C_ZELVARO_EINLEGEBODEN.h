// Shelf insert.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_EINLEGEBODEN : public C_ZELVARO_CL {
public:
    C_ZELVARO_EINLEGEBODEN();
    ~C_ZELVARO_EINLEGEBODEN() override;
    void Run() override;
};
