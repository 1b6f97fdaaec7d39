// The host's own object kinds: components and masters whose evaluation is the host default, running the
// children.
#pragma once

#include "host/ObjKitDll.h"

namespace atrivo::detail {

// Host component (geometry child, surcharge position, hint marker, placeholder).
class HostComponent : public CPO_CL {
public:
    void Run() override { ChildRun(0); }
};

// Host master (combination master and the other host planning objects a plan may hold).
class HostMaster : public CPO_MASTERPO {
public:
    void Run() override { ChildRun(0); }
};

}  // namespace atrivo::detail
