// The TARVO rack under the carcasses, the TARVO shelf insert in a compartment, the TARVO front assembly and the
// TARVO TV holder: each its own step table.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"

namespace zelvaro_pipelines {

// The rack: on the floor, labelled and numbered, its label under the carcasses on it, whether the group above it
// carries a TV holder, centred under its carcasses.
struct TarvoGestellablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO> TarvoGestellablauf::Steps<C_ZELVARO_MASTERPO>();

// The shelf insert: shown unless a sound device occupies its compartment, the cable-duct collision of a top-most
// shelf, its recess and shortening, and the billing of a shelf beyond the compartment's included count.
struct TarvoBodeneinsatzablauf {
    // What one pass of the shelf keeps: its shortening option, the top-most shelf and the compartment, its article
    // and label, whether it shows, the shelves the compartment includes, and its recess and shortening.
    struct Zustand {
        QvLong kuerzungKey = 0;
        CPO_QV* oberstes = nullptr;
        CPO_QV* fach = nullptr;
        std::string artikel;
        std::string label;
        bool gezeigt = true;
        QvLong enthalten = 0;
        double ruecksprung = 0.0;
        double originalTiefe = 0.0;
        double kanalKuerzung = 0.0;
        double breitenDifferenz = 0.0;
        bool gekuerzt = false;
        double kuerzung = 0.0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, TarvoBodeneinsatzablauf::Zustand> TarvoBodeneinsatzablauf::Steps<C_ZELVARO_CL>();

// The TARVO front assembly (flap, fabric flap, sound-prepared flap or drawer).
struct TarvoFrontablauf {
    // What one pass of a front reads once and its later steps use: its top object, whether that is a projector
    // element, its part code, the colours, what it may switch to, and the ids its texts go under.
    struct Zustand {
        CPO_QV* oben = nullptr;
        bool projektor = false;
        std::string teilcode;
        std::string frontfarbe;
        std::string stofffarbe;
        bool schubladeWechselbar = false;
        bool stoffWechselbar = false;
        bool stoffStandard = false;
        QvLong idFunktion = 0;
        QvLong idFarbe = 0;
        QvLong idErpFunktion = 0;
        QvLong idErpFarbe = 0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, TarvoFrontablauf::Zustand> TarvoFrontablauf::Steps<C_ZELVARO_CL>();

// The TARVO TV holder, also under the elements of the other lines, stands and OEM models: the state rules every
// line's holder shares, and what the TARVO holder adds.
struct TarvoTVHalterablauf {
    // The shared holder state and what the TARVO holder keeps for the pass beside it.
    struct Zustand : tvhalter::Zustand {
        std::string teilcode;          // the holder's part code (local string 14099)
        QvLong key591 = 0;             // property id of the top-deck option
        std::string wert591;           // its value
        CPO_QV* halterKind = nullptr;  // the holder's surcharge position
        CPO_QV* modellKind = nullptr;  // the mount model's surcharge position
        bool gestapelt = false;        // the holder stands on a stacked element (read once a pass)
        bool dorsk = false;            // a DORSK holder (read once a pass)
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, TarvoTVHalterablauf::Zustand> TarvoTVHalterablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
