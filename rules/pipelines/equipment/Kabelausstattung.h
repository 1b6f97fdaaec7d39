// The step tables of the cable equipment of a carcass row: the TV holders (mounted and free-standing), the
// cable-duct insert and the electrification option, the cable drillings and the subwoofer opening. (The rear top
// plate with its line, its spine parts and the carcass's genline helper are the plates line's:
// rules/pipelines/plates/Plattenablaeufe.h.)
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The mounted TV holder; the free-standing holder walks its own steps with the same pass state.
struct TVHalterablauf {
    // What one pass of a holder reads once: the colour option (its key only while read), the free holder's
    // position option, the passage touched from above, a LUMBRA drawer front below, and whether it was moved.
    struct Zustand {
        QvLong farbKey = 0;
        std::string farbe;
        QvLong key535 = 0;
        bool kontaktOben = false;
        bool schubladenfront = false;
        bool bewegt = false;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, TVHalterablauf::Zustand> TVHalterablauf::Steps<C_ZELVARO_CL>();

struct TVHalterFreiablauf {
    using Zustand = TVHalterablauf::Zustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, TVHalterablauf::Zustand> TVHalterFreiablauf::Steps<C_ZELVARO_CL>();

// The cable-duct insert.
struct KabelkanalEinsatzablauf {
    // What one pass of an insert decides before it books: its top object, its reference point, a cable duct to
    // the left or a unit above it (its equipment does not show while this lasts), and whether it sits inside a
    // combination.
    struct Zustand {
        CPO_QV* oben = nullptr;
        double c = 0.0;
        bool verdeckt = false;
        bool kombination = false;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, KabelkanalEinsatzablauf::Zustand> KabelkanalEinsatzablauf::Steps<C_ZELVARO_CL>();

ZELVARO_BAUTEIL_TABELLE(Elektroablauf)
ZELVARO_BAUTEIL_TABELLE(Kabelbohrungablauf)
ZELVARO_BAUTEIL_TABELLE(Durchlassbohrungablauf)
ZELVARO_BAUTEIL_TABELLE(Korpussubwooferablauf)

}  // namespace zelvaro_pipelines
