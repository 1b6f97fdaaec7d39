// The two base classes between the host's planning-object classes and the product classes: every component
// class derives from C_ZELVARO_CL, every master class (planning object) from C_ZELVARO_MASTERPO. Their
// constructors mark the object as the maker's.
#pragma once

#include "host/ObjKitDll.h"

class C_ZELVARO_CL : public CPO_CL {
public:
    C_ZELVARO_CL();
    ~C_ZELVARO_CL() override;
};

class C_ZELVARO_MASTERPO : public CPO_MASTERPO {
public:
    C_ZELVARO_MASTERPO();
    ~C_ZELVARO_MASTERPO() override;
};
