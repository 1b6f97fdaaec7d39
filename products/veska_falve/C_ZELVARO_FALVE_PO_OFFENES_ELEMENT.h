// FALVE open element.
#pragma once

#include "frame/ZelvaroBase.h"

// Derives straight from the master base, so it declares its constructor, destructor and evaluation
// itself.
class C_ZELVARO_FALVE_PO_OFFENES_ELEMENT : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_FALVE_PO_OFFENES_ELEMENT();
    ~C_ZELVARO_FALVE_PO_OFFENES_ELEMENT() override;
    void Run() override;
};
