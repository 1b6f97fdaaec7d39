// The two base classes between the host's planning-object classes and the product classes: every component
// class derives from C_ZELVARO_CL, every master class (planning object) from C_ZELVARO_MASTERPO. Their
// constructors mark the object as the maker's. The base evaluation of each kind is the base step of the product
// tables (rules/pipelines/): for a component it is C_ZELVARO_CL::Run, for a master the maker's base evaluation
// around the host's CPO_MASTERPO::Run. Neither goes on to the children: the product Run's table ends with them.
#pragma once

#include "host/ObjKitDll.h"

class C_ZELVARO_CL : public CPO_CL {
public:
    C_ZELVARO_CL();
    ~C_ZELVARO_CL() override;
    // The host's base evaluation of a component, inside the trace guard.
    void Run() override;
};

class C_ZELVARO_MASTERPO : public CPO_MASTERPO {
public:
    C_ZELVARO_MASTERPO();
    ~C_ZELVARO_MASTERPO() override;
};
