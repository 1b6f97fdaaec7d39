// The GRENT lowboard's block of the lowboard pipeline (GrentLowboard.cpp) and the master's table, whose row and
// step list stand in GrentLowboardablauf.cpp; its pass keeps the family's state.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// ----- The GRENT lowboard's block ------------------------------------------------------------------------------------

StepResult GrentBlenden(Lowboard& e, RunContext& c);
StepResult GrentOptionen(Lowboard& e, RunContext& c);
StepResult GrentDekorfront(Lowboard& e, RunContext& c);
StepResult GrentBeschriftung(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_GRENT_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_GRENT_LOWBOARD>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
