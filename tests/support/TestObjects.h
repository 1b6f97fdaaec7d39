// Test-only planning objects whose evaluation and destruction a test can script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ObjKitDll.h"

namespace atrivo::test {

// A master whose Run calls the script, then its children, as a product's Run does.
class ScriptedMaster : public CPO_MASTERPO {
public:
    ~ScriptedMaster() override {
        if (onDestroy) onDestroy(this);
    }
    void Run() override {
        ++runs;
        if (onRun) onRun(this);
        ChildRun(0);
    }
    int runs = 0;
    std::function<void(ScriptedMaster*)> onRun;
    std::function<void(ScriptedMaster*)> onDestroy;
};

// A component that only counts its runs.
class CountingComponent : public CPO_CL {
public:
    void Run() override { ++runs; }
    int runs = 0;
};

}  // namespace atrivo::test
