// Cover plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_PO_ABDECKPLATTE : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_PO_ABDECKPLATTE();
    ~C_ZELVARO_PO_ABDECKPLATTE() override;
    void Run() override;
};
