// How a product's Run walks its step table. A step is a named function of the object and the pass's run context;
// it says whether the pass goes on or ends there. The table belongs to the class (its row in the class list names
// it): its own table, its line's, or a table shared by several classes that reads each class's parameters from
// a row of its own .def file.
//
// The run context lives for one pass: what a step reads once and a later step uses (program, maker, model,
// finish key, heights, flags) is kept there and never written to the object or the plan.
#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>

#include "frame/TraceGuard.h"
#include "host/QvBase.h"

namespace zelvaro_pipelines {

enum class StepResult {
    Weiter,    // the pass goes on with the next step
    Passende,  // the pass ends here: no further step, no ChildRun
};

// What one pass of a product's Run reads once and uses in later steps.
struct RunContext {
    explicit RunContext(QvLong id) : classId(id) {}

    QvLong classId;            // the class whose table runs (a shared table reads its row by it)
    std::string program;       // inherited string 10500
    std::string manufacturer;  // inherited string 10499
    std::string model;         // inherited string 10501
    QvLong finishKey = 0;      // property id of the finish option (VI 500)
    std::string finish;        // value of the finish option (VI 500)
    QvLong frontKey = 0;       // property id of the front option (VI 502)
    std::string setupType;     // value of the set-up type option (VI 504)
    double plinthHeight = 0.0;  // plinth height under the body in this pass
    double bodyHeight = 0.0;    // body height above the plinth in this pass
    bool moved = false;        // the pass's pre-phase moved the element
    std::uint32_t flags = 0;   // a table's own pass flags
    std::any zustand;          // a table's own pass state, made by its first step

    // A text of the maker's "-global" directory.
    std::string Text(const std::string& key) const;
};

// A table's own pass state of that type, made by the first step that asks for it.
template <class Zustand>
Zustand& PassZustand(RunContext& context) {
    if (!context.zustand.has_value()) context.zustand.emplace<Zustand>();
    return std::any_cast<Zustand&>(context.zustand);
}

template <class Obj>
struct RunStep {
    const char* name;
    StepResult (*run)(Obj& obj, RunContext& context);
};

template <class Obj>
using StepTable = std::span<const RunStep<Obj>>;

// Declares the step table of a component class whose steps take the component itself.
#define ZELVARO_BAUTEIL_TABELLE(Name)      \
    struct Name {                          \
        template <class Obj>               \
        static StepTable<Obj> Steps();     \
    };                                     \
    template <>                            \
    StepTable<C_ZELVARO_CL> Name::Steps<C_ZELVARO_CL>();

// Walks the table in order for one pass. Each step leaves its name in the host's line tracer before it runs, so
// that a trace shows how far a pass came; a step that ends the pass ends the walk.
template <class Obj>
void WalkSteps(Obj& obj, StepTable<Obj> steps, QvLong classId) {
    RunContext context(classId);
    for (const RunStep<Obj>& step : steps) {
        ZELVARO_TRACE_MARK(step.name);
        if (step.run(obj, context) == StepResult::Passende) return;
    }
}

}  // namespace zelvaro_pipelines
