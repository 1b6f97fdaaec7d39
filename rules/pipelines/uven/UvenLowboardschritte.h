// The UVEN lowboard's and board's block of the lowboard pipeline (UvenLowboard.cpp) and the masters' tables,
// whose rows and step lists stand in UvenLowboardablauf.cpp; their passes keep the family's state.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// ----- The UVEN lowboard's and board's block -------------------------------------------------------------------------

StepResult UvenLedLinie(Lowboard& e, RunContext& c);
StepResult UvenBlenden(Lowboard& e, RunContext& c);
StepResult UvenAusfuehrung(Lowboard& e, RunContext& c);
StepResult UvenLadrix(Lowboard& e, RunContext& c, Zustand& z);
StepResult UvenSoundpositionen(Lowboard& e, RunContext& c, Zustand& z);
StepResult UvenBeschriftung(Lowboard& e, RunContext& c);
StepResult UvenSoundtexte(Lowboard& e, RunContext& c);
StepResult UvenAnstellsituation(Lowboard& e, RunContext& c);
StepResult UvenBeleuchtung(Lowboard& e, RunContext& c);
StepResult UvenFarbaufpreis(Lowboard& e, RunContext& c);
StepResult UvenVerkaufstiefe(Lowboard& e, RunContext& c);
StepResult UvenAusgabe10726(Lowboard& e, RunContext& c);
StepResult UvenUmriss(Lowboard& e, RunContext& c);
StepResult UvenBoardAusfuehrung(Lowboard& e, RunContext& c);
StepResult UvenBoardMasse(Lowboard& e, RunContext& c);
StepResult UvenBoardZubehoertext(Lowboard& e, RunContext& c);
StepResult UvenBoardUmriss(Lowboard& e, RunContext& c);
StepResult UvenBoardNachbarhinweis(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

template <>
lowboard::Zustand Lowboardablauf<CLASS_UVEN_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_UVEN_LOWBOARD>::Steps<Lowboard>();
template <>
lowboard::Zustand Lowboardablauf<CLASS_UVEN_UVENBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::Zustand> Lowboardablauf<CLASS_UVEN_UVENBOARD>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
