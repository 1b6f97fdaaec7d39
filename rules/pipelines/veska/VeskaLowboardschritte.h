// The VESKA lowboard's block of the lowboard pipeline (VeskaLowboard.cpp) and the master's table, whose row and
// step list stand in VeskaLowboardablauf.cpp; its pass keeps the family's state.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// ----- The VESKA lowboard's block ------------------------------------------------------------------------------------

StepResult VeskaPreisgruppe(Lowboard& e, RunContext& c);
StepResult VeskaRaumteilerVomNachbarn(Lowboard& e, RunContext& c);
StepResult VeskaDesign(Lowboard& e, RunContext& c);
StepResult VeskaBlenden(Lowboard& e, RunContext& c, Zustand& z);
StepResult VeskaTiefe(Lowboard& e, RunContext& c);
StepResult VeskaFronten(Lowboard& e, RunContext& c, Zustand& z);
StepResult VeskaTVHalter(Lowboard& e, RunContext& c, Zustand& z);
StepResult VeskaLadrix(Lowboard& e, RunContext& c, Zustand& z);
StepResult VeskaDeckplatte(Lowboard& e, RunContext& c, Zustand& z);
StepResult VeskaBeleuchtungsfixpreis(Lowboard& e, RunContext& c, Zustand& z);
StepResult VeskaGriffleiste(Lowboard& e, RunContext& c);
StepResult VeskaNachbarngroesse(Lowboard& e, RunContext& c);
StepResult VeskaEinlegeboeden(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// No left or right neighbour of the element's class in its neighbour tables is deeper or higher than it; equal
// sizes pass, rows without a live object are skipped.
bool NachbarnNichtGroesser(CPO_QV* element);

template <>
lowboard::Zustand Lowboardablauf<CLASS_VESKA_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_VESKA_LOWBOARD>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
