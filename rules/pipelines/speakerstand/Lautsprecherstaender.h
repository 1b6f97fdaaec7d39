// The speaker stand: stands are sold in pairs. With the catalogue's set evaluation a stand looks among all speaker
// stands of the scene for a free one of the same class, model and design and links with it (only the first of a pair
// is priced), un-links a pair that no longer matches and re-evaluates it, and shows a lone stand with hint "95".
// The brand switches set its colour options and article text.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// Two stands make a set: the same class, design (option 531) and model (inherited string 10501), and not the same
// stand. StandSetupDiffers is its negation.
bool StandSetupEquals(CPO_QV& a, CPO_QV& b);
bool StandSetupDiffers(CPO_QV& a, CPO_QV& b);

namespace lautsprecher {

// What a stand's pass hands from step to step: maker, program, model and the brand switches of its model.
struct Zustand {
    std::string hersteller;
    std::string programm;
    std::string modell;
    bool setAuswertung = false;
    bool sonos = false;
    bool revox = false;
    bool universal = false;
};

}  // namespace lautsprecher

struct Lautsprecherstaenderablauf {
    using Zustand = lautsprecher::Zustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, lautsprecher::Zustand> Lautsprecherstaenderablauf::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines
