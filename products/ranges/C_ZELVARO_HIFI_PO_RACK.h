// Hi-fi rack.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_HIFI_PO_RACK : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_HIFI_PO_RACK();
    ~C_ZELVARO_HIFI_PO_RACK() override;
    void Run() override;
};
