// The connecting foot of the lowboard lines: one step table for the connecting-foot property of each line, which
// reads when the element needs the foot from the line's row (Verbindungsfussablauf.cpp), found by the class id.
#pragma once

#include <array>
#include <string_view>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace verbindungsfuss {

// Up to three texts; an empty place holds none.
using Texte = std::array<std::string_view, 3>;

// When the element needs a connecting foot to its right neighbour. The set-up texts are those of option 504 on
// the element, the base types the top object's 7900609; each list is compared exactly.
struct Zeile {
    Texte seitenblende{};          // set-up texts with which a right side panel alone needs the foot
    Texte seitenblendeBasistyp{};  // base types with which a right side panel alone needs the foot
    Texte nachbarAufstellung{};    // set-up texts with which a live right neighbour needs it
    Texte nachbarBasistyp{};       // base types with which a live right neighbour needs it
    // A program code (frame/ProductLines.h) and the element's mounting base type (inherited 7900880) that together
    // also let a live right neighbour need it; nullptr for none.
    const char* nachbarProgramm = nullptr;
    const char* nachbarMontage = nullptr;
    bool box = false;  // the foot's contact box is laid while the top object has a right neighbour row
};

// A pass of the connecting foot reads its line's row.
struct Zustand {
    const Zeile* zeile = nullptr;
};

StepTable<C_ZELVARO_CL, Zustand> Schritte();

}  // namespace verbindungsfuss

// The table of a line's connecting-foot property: the shared steps and the line's row.
template <QvLong klasse>
struct Verbindungsfussablauf {
    using Zustand = verbindungsfuss::Zustand;
    static Zustand Beginn();
    template <class Obj>
    static StepTable<Obj, Zustand> Steps() {
        return verbindungsfuss::Schritte();
    }
};

template <>
verbindungsfuss::Zustand Verbindungsfussablauf<CLASS_LUMBRA_EIGENSCH_VERBINDUNGSFUSS>::Beginn();
template <>
verbindungsfuss::Zustand Verbindungsfussablauf<CLASS_VESKA_EIGENSCH_VERBINDUNGSFUSS>::Beginn();

}  // namespace zelvaro_pipelines
