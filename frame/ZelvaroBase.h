// The two base classes between the host's planning-object classes and the product classes: every component
// class derives from C_ZELVARO_CL, every master class (planning object) from C_ZELVARO_MASTERPO. Their
// constructors mark the object as the maker's; their Run is the base step every product Run calls exactly once,
// directly. Neither base Run goes on to the children: the product Run ends with ChildRun(0) itself.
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
    // The host's base evaluation of a planning object framed by the shared rules every master needs: initial
    // dimensions, dimension classes and rasters from the catalogue's range tables, the scene's hint flag,
    // pre-configured combinations, TV-holder options, planning-group dissolution, print back view and automatic
    // cable passages. Inside the trace guard: a failing step ends the base step, not the product Run.
    void Run() override;
};
