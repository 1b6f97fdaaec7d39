// Ceramic table inlay.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TABLES_KERAMIKEINLAGE : public C_ZELVARO_CL {
public:
    C_ZELVARO_TABLES_KERAMIKEINLAGE();
    ~C_ZELVARO_TABLES_KERAMIKEINLAGE() override;
    void Run() override;
};
