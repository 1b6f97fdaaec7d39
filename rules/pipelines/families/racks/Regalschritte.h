// The steps the racks under carcasses share: the carcasses standing on the rack listed, the rack kept on the
// floor, its body labelled, and the rack centred under its carcasses.
#pragma once

#include "frame/ZelvaroBase.h"
#include "frame/ZelvaroUtil.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The slot of the rack's body child.
inline constexpr QvLong kRegalKorpusSlot[2] = {10, 0};

// Only the neighbours above: the carcasses standing on the rack ("Nachbarn_oben").
inline StepResult NachbarnOben(C_ZELVARO_MASTERPO& e, RunContext&) {
    constexpr QvLong kNurOben = 4;
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&e, kNurOben);
    return StepResult::Weiter;
}

// A rack always stands on the floor.
inline StepResult AmBoden(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.SetPosZ(0.0);
    return StepResult::Weiter;
}

// The body child over the whole rack with its label.
inline StepResult RegalKorpus(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::GeometrieKind(&e, kRegalKorpusSlot[0], kRegalKorpusSlot[1],
                                 QvPoint3(e.GetDimX(), e.GetDimY(), e.GetDimZ()), QvPoint3(0.0, 0.0, 0.0),
                                 zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

// Sideways under the carcasses standing on it, unless the rack is being moved, dragged or dropped.
inline StepResult UnterKorpussenZentrieren(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->AlignGestellUnterKorpussen(&e);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines
