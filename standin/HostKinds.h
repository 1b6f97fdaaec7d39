// The host's own object kinds: components and masters whose evaluation is the host default, running the
// children.
#pragma once

#include "host/ObjKitDll.h"
#include "standin/HeapPages.h"

namespace atrivo::detail {

// Host component (geometry child, surcharge position, hint marker, placeholder).
class HostComponent : public CPO_CL {
public:
    void Run() override { ChildRun(0); }

    // Made by the thousand: the blocks come from a pool of their own (HeapPages.h).
    static void* operator new(std::size_t size) { return TakeBlockOf<HostComponent>(size); }
    static void operator delete(void* block, std::size_t size) { GiveBlockOf<HostComponent>(block, size); }
};

// Host master (combination master and the other host planning objects a plan may hold).
class HostMaster : public CPO_MASTERPO {
public:
    void Run() override { ChildRun(0); }

    static void* operator new(std::size_t size) { return TakeBlockOf<HostMaster>(size); }
    static void operator delete(void* block, std::size_t size) { GiveBlockOf<HostMaster>(block, size); }
};

}  // namespace atrivo::detail
