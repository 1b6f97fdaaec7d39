// The PRAVEL lowboard's block of the lowboard pipeline (PravelLowboard.cpp) and the master's table, whose row and
// step list stand in PravelLowboardablauf.cpp; its pass keeps the family's state.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// ----- The PRAVEL lowboard's block -----------------------------------------------------------------------------------

StepResult PravelUebertragung(Lowboard& e, RunContext& c);
StepResult PravelBlenden(Lowboard& e, RunContext& c);
StepResult PravelOptionen(Lowboard& e, RunContext& c);
StepResult PravelSoundsystem(Lowboard& e, RunContext& c, Zustand& z);
StepResult PravelKorpus(Lowboard& e, RunContext& c);
StepResult PravelUmriss(Lowboard& e, RunContext& c);
StepResult PravelSoundsockel(Lowboard& e, RunContext& c, Zustand& z);
StepResult PravelSockelbox(Lowboard& e, RunContext& c, Zustand& z);
StepResult PravelTVHalter(Lowboard& e, RunContext& c, Zustand& z);
StepResult PravelLadrix(Lowboard& e, RunContext& c, Zustand& z);
StepResult PravelAusgabe(Lowboard& e, RunContext& c);
StepResult PravelBeleuchtung(Lowboard& e, RunContext& c, Zustand& z);
StepResult PravelStapelhinweis(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_PRAVEL_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_PRAVEL_LOWBOARD>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
