// The step tables of the product classes. A table is a type with Steps<Obj>() (Obj: the object type its steps
// take: C_ZELVARO_MASTERPO, C_ZELVARO_CL, or a class of its own with the members its steps keep); the class list
// names each class's table. The steps are defined in the table's source file, so that changing one rebuilds one
// file.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/Ablauf.h"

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
// does not number keeps the number it had.
void PositionsnummerMerken(CPO_QV& master);
template <class Obj>
StepResult Positionsnummer(Obj& obj, RunContext&) {
    PositionsnummerMerken(obj);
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

// A frame assembly: base evaluation, its base-frame line laid anew, then the children.
struct Gestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Gestellablauf::Steps<C_ZELVARO_CL>();

// The plain carcass masters (carcass, board, plinth podium, table, frame) and the plinth component: one
// sequence of carcass steps; each class's row in Korpusablauf.def says which of them it runs, with which options
// and combination keys, and where a class runs a step at another place than the carcass.
struct Korpusablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf::Steps<C_ZELVARO_MASTERPO>();
template <>
StepTable<C_ZELVARO_CL> Korpusablauf::Steps<C_ZELVARO_CL>();

// The open carcass, the metal carcass and the display cabinet: one sequence of steps around the base evaluation
// (options, under-glazing, panels, neighbours, hinge side), the label child turned with the element, the position
// number and the catalogue's hint; each class's row in Griffkorpusablauf.def says which steps it runs. Untraced.
struct Griffkorpusablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
