// FALVE interior-lighting position.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS();
    ~C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS() override;
    void Run() override;
};
