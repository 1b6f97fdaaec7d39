// The steps every product line builds its tables from (the base evaluation, the children's turn, the position
// number) and the plain table of the classes without a table of their own. A table is a type with Steps<Obj>()
// (Obj: the object type its steps take: C_ZELVARO_MASTERPO, C_ZELVARO_CL, or a class of its own with the members
// its steps keep); the class list names each class's table.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The steps every table is built from: the maker's base evaluation of the object's kind, and the children's turn.
StepResult Basis(C_ZELVARO_MASTERPO& master, RunContext& context);
StepResult Basis(C_ZELVARO_CL& component, RunContext& context);
template <class Obj>
StepResult Kinder(Obj& obj, RunContext&) {
    obj.ChildRun(0);
    return StepResult::Weiter;
}

// The position number of a master in the order, kept for its print and the ERP derivation; a master the order
// does not number keeps the number it had. Returns the number found (empty when the order has none).
std::string PositionsnummerMerken(CPO_QV& master, const std::string& guid);
template <class Obj>
StepResult Positionsnummer(Obj& obj, RunContext& context) {
    PositionsnummerMerken(obj, context.Guid(obj));
    return StepResult::Weiter;
}

// Base evaluation, then the children.
struct Grundablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Grundablauf::Steps<C_ZELVARO_MASTERPO>();
template <>
StepTable<C_ZELVARO_CL> Grundablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
