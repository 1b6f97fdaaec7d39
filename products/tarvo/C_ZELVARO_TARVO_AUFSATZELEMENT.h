// TARVO top unit.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_AUFSATZELEMENT : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_TARVO_AUFSATZELEMENT();
    ~C_ZELVARO_TARVO_AUFSATZELEMENT() override;
    void Run() override;
};
