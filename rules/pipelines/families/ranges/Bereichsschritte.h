// Steps the lines of the maker's ranges (OEMX, the point-of-sale displays, the tables range) share: the world
// position saved before the base evaluation, the neighbour tables on all four sides, and the side panels set from
// what touches the element's sides.
#pragma once

#include "frame/ZelvaroBase.h"
#include "frame/ZelvaroUtil.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines::bereiche {

// The element's world position as it stands before this pass moves it, kept for the rules that compare with it.
template <class Obj>
StepResult Weltposition(Obj& e, RunContext&) {
    GetZelvaroUtil()->SaveCurrentWorldPosition(&e);
    return StepResult::Weiter;
}

// The neighbour tables left, right, above and below.
StepResult Nachbarn(C_ZELVARO_MASTERPO& e, RunContext& c);

// The side panels from the side-panel contact tables.
StepResult Seitenblenden(C_ZELVARO_MASTERPO& e, RunContext& c);

}  // namespace zelvaro_pipelines::bereiche
