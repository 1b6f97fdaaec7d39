// The project range: a lowboard built to order from a fixed set of options (top-plate and side-panel finishes with
// their thicknesses and surcharges, an animated projector lift, wireless chargers, subwoofer elements) and its
// fronts, each with a table of its own.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace project {

// What the lowboard's pass reads once and its later steps use.
struct LowboardZustand {
    std::string hersteller;
    std::string programm;
    std::string artikel;
};

// What a front's pass hands from step to step.
struct FrontZustand {
    CPO_QV* oben = nullptr;
    std::string hersteller;
    std::string programm;
    std::string funktion;  // the assembly data's function text, parts separated by "#"
    QvLong keyFarbe = 0;
    QvLong keyFarbeErp = 0;
    QvLong keyFunktion = 0;
    QvLong keyFunktionErp = 0;
    bool tablar = false;
    std::string fronttyp;
    QvLong keyAusfuehrung = 0;  // the front's finish execution: 502 for a fabric front, else 525
    std::string ausfuehrung;
    double schubladenpreis = 0.0;
    double frontpreis = 0.0;
};

}  // namespace project

// The project lowboard (ProjectLowboard.cpp).
struct ProjectLowboardablauf {
    using Zustand = project::LowboardZustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, project::LowboardZustand> ProjectLowboardablauf::Steps<C_ZELVARO_MASTERPO>();

// The project front (ProjectFront.cpp).
struct ProjectFrontablauf {
    using Zustand = project::FrontZustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, project::FrontZustand> ProjectFrontablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
