// Table (tables range).
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TABLES_TISCH : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_TABLES_TISCH();
    ~C_ZELVARO_TABLES_TISCH() override;
    void Run() override;
};
