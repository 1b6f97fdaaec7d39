// How a product's Run walks its step table. A step is a named function of the object and the pass's run context
// (and, for a table with a pass state, of that state); it says whether the pass goes on or ends there. The table
// belongs to the class (its row in the class list names it): its own table, its line's, or a table shared by
// several classes that reads each class's parameters from the class's row, found at compile time.
//
// The run context lives for one pass: what a step reads once and a later step uses (program, maker, model,
// finish key, heights) is kept there and never written to the object or the plan. A table's own pass state
// (Table::Zustand) is made at the start of every pass and handed to each step typed.
#pragma once

#include <span>
#include <string>
#include <type_traits>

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

    // A text of the maker's "-global" directory.
    std::string Text(const std::string& key) const;
    // The element's GUID as the maker's object keeps it (C_ZELVARO_CL::Guid, C_ZELVARO_MASTERPO::Guid): read
    // from the host once in the object's life.
    template <class Obj>
    static const std::string& Guid(const Obj& element) {
        return element.Guid();
    }
};

// The pass state of a table that keeps none.
struct OhneZustand {};

// One row of a step table: the step's name (left in the host's line tracer before it runs) and the step, a function
// of the object and the run context, or of the object, the run context and the table's pass state.
template <class Obj, class Zustand = OhneZustand>
struct RunStep {
    using Lauf = StepResult (*)(Obj& obj, RunContext& context);
    using LaufMitZustand = StepResult (*)(Obj& obj, RunContext& context, Zustand& zustand);

    constexpr RunStep(const char* schritt, Lauf lauf) : name(schritt), run(lauf) {}
    constexpr RunStep(const char* schritt, LaufMitZustand lauf) : name(schritt), runMitZustand(lauf) {}

    StepResult operator()(Obj& obj, RunContext& context, Zustand& zustand) const {
        return run != nullptr ? run(obj, context) : runMitZustand(obj, context, zustand);
    }

    const char* name;
    Lauf run = nullptr;
    LaufMitZustand runMitZustand = nullptr;
};

template <class Obj, class Zustand = OhneZustand>
using StepTable = std::span<const RunStep<Obj, Zustand>>;

// A step written for a part of a table's pass state (the state a family of lines shares, which each line's state
// derives from), as a step of the line's table: Schritt<&Nachbarn, Lowboard, TarvoZustand>.
template <auto schritt, class Obj, class Zustand>
StepResult Teilschritt(Obj& obj, RunContext& context, Zustand& zustand) {
    return schritt(obj, context, zustand);
}

// The pass state of a table: Table::Zustand, or none.
template <class Table, class = void>
struct TableZustand {
    using type = OhneZustand;
};
template <class Table>
struct TableZustand<Table, std::void_t<typename Table::Zustand>> {
    using type = typename Table::Zustand;
};

// The state a pass starts with: Table::Beginn() where the table gives one (e.g. a state that holds the class's
// row), else a value-initialised state.
template <class Table>
typename TableZustand<Table>::type PassBeginn() {
    if constexpr (requires { Table::Beginn(); }) {
        return Table::Beginn();
    } else {
        return typename TableZustand<Table>::type{};
    }
}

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
template <class Obj, class Zustand>
void WalkSteps(Obj& obj, StepTable<Obj, Zustand> steps, QvLong classId, Zustand zustand) {
    RunContext context(classId);
    for (const RunStep<Obj, Zustand>& step : steps) {
        ZELVARO_TRACE_MARK(step.name);
        if (step(obj, context, zustand) == StepResult::Passende) return;
    }
}

template <class Obj>
void WalkSteps(Obj& obj, StepTable<Obj> steps, QvLong classId) {
    WalkSteps<Obj, OhneZustand>(obj, steps, classId, OhneZustand{});
}

}  // namespace zelvaro_pipelines
