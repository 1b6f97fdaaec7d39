// The MIRAL lowboard's block of the lowboard pipeline (MiralLowboard.cpp) and the master's table, whose row and
// step list stand in MiralLowboardablauf.cpp; its pass keeps the family's state.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// ----- The MIRAL lowboard's block ------------------------------------------------------------------------------------

StepResult MiralBlenden(Lowboard& e, RunContext& c, Zustand& z);
StepResult MiralTiefe(Lowboard& e, RunContext& c);
StepResult MiralFronten(Lowboard& e, RunContext& c);
StepResult MiralDorskTexte(Lowboard& e, RunContext& c, Zustand& z);
StepResult MiralTVHalter(Lowboard& e, RunContext& c, Zustand& z);
StepResult MiralLadrix(Lowboard& e, RunContext& c, Zustand& z);
StepResult MiralDeckplatte(Lowboard& e, RunContext& c, Zustand& z);
StepResult MiralGriffleiste(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_MIRAL_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_MIRAL_LOWBOARD>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
