// The LUMBRA lowboard's block of the lowboard pipeline (LumbraLowboard.cpp) and the master's table, whose row and
// step list stand in LumbraLowboardablauf.cpp; its pass keeps the family's state.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// ----- The LUMBRA lowboard's block -----------------------------------------------------------------------------------

StepResult LumbraAbwurf(Lowboard& e, RunContext& c);
StepResult LumbraSeitenblenden(Lowboard& e, RunContext& c);
StepResult LumbraVomNachbarn(Lowboard& e, RunContext& c);
StepResult LumbraInfos(Lowboard& e, RunContext& c);
StepResult LumbraSchubladeTV(Lowboard& e, RunContext& c);
StepResult LumbraOptionen(Lowboard& e, RunContext& c);
StepResult LumbraFussschiene(Lowboard& e, RunContext& c);
StepResult LumbraFilzvorhang(Lowboard& e, RunContext& c, Zustand& z);
StepResult LumbraFarben(Lowboard& e, RunContext& c);
StepResult LumbraFronten(Lowboard& e, RunContext& c);
StepResult LumbraSoundsystemGewaehlt(Lowboard& e, RunContext& c);
StepResult LumbraSondermasse(Lowboard& e, RunContext& c, Zustand& z);
StepResult LumbraSubwoofer(Lowboard& e, RunContext& c, Zustand& z);
StepResult LumbraTVHalter(Lowboard& e, RunContext& c, Zustand& z);
StepResult LumbraLadrix(Lowboard& e, RunContext& c, Zustand& z);
StepResult LumbraDeckplatte(Lowboard& e, RunContext& c, Zustand& z);
StepResult LumbraLetzteBreite(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_LUMBRA_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_LUMBRA_LOWBOARD>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
