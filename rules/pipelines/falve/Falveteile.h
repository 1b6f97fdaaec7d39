// The small components of a FALVE carcass, each with its own step table: the side panel (single, or continuous over
// the elements stacked above), the room-divider back, a piece of the frame line the carcass stands on, an
// additional fitting shelf, the interior-lighting position of a display compartment, a piece of the generated top
// plate and the cable cut-out.
#pragma once

#include <string>
#include <vector>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/topplates/Deckplattenstuecke.h"

namespace zelvaro_pipelines {

namespace falve {

// What a panel (side panel, room-divider back) reads of its carcass and keeps for the pass.
struct Paneel {
    CPO_QV* korpus = nullptr;
    std::string konstruktion;
    std::string artikelcode;
    QvLong key = 0;
    std::string farbe;
    QvLong preisgruppe = 1;
    bool nachlauf = false;  // the carcass is evaluated once more after the children
};

// A continuous panel longer than this (or than its family's length) cannot be made in one piece.
inline constexpr double kStandardMaxLaenge = 2500.0;

}  // namespace falve

// A FALVE side panel: its side and colour, the continuous panel over a stack, its drawing and surcharges.
struct Falveseitenblende {
    // What the side panel keeps beside what every panel keeps.
    struct Zustand : falve::Paneel {
        std::string seite;
        bool gezeichnet = false;
        bool aktiv = false;     // drawn and not covered from below: colour, drawing and prices are its own
        bool durchgehend = false;
        double maxLaenge = falve::kStandardMaxLaenge;
        double staerke = 0.0;
        double hoehe = 0.0;
        std::vector<std::string> bedeckt;  // the carcass, then the elements the continuous panel covers
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, Falveseitenblende::Zustand> Falveseitenblende::Steps<C_ZELVARO_CL>();

// The finished back of a FALVE room divider: colour, drawing and surcharge while the carcass is a room divider.
struct Falveraumteiler {
    using Zustand = falve::Paneel;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, falve::Paneel> Falveraumteiler::Steps<C_ZELVARO_CL>();

// A piece of a FALVE frame line: its runners and carrier; the first piece prices the whole frame.
struct Falvegestellrahmen {
    // What one pass of a frame piece keeps: its runners, its owner and the colour option and value.
    struct Zustand {
        bool links = true;
        bool rechts = true;
        CPO_QV* besitzer = nullptr;
        QvLong key = 0;
        std::string farbe;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, Falvegestellrahmen::Zustand> Falvegestellrahmen::Steps<C_ZELVARO_CL>();

// An additional fitting shelf of a FALVE carcass, billed beyond the shelves the carcass includes.
ZELVARO_BAUTEIL_TABELLE(Falvefachboden)
// The interior-lighting position of a FALVE display compartment and the compartment's lighting features.
struct Falvelichtposition {
    // What one pass keeps: the compartment that holds the position, the element, and the lighting features.
    struct Zustand {
        CPO_QV* halter = nullptr;
        CPO_QV* oben = nullptr;
        std::string funktion;
        std::string versatz;
        std::string suffix;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, Falvelichtposition::Zustand> Falvelichtposition::Steps<C_ZELVARO_CL>();

// A piece of the FALVE generated top plate: execution, thickness, maximum length by family and construction type,
// the cable cut-outs below it and its price by price group.
struct FalveDeckplattenablauf {
    // What one pass of a piece keeps: its owner, the construction type, the colour option and the execution.
    struct Zustand {
        CPO_QV* besitzer = nullptr;
        std::string konstruktion;
        QvLong kFarbe = 0;
        std::string ausfuehrung;
    };
    using Objekt = Deckplattenstueck;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<Deckplattenstueck, FalveDeckplattenablauf::Zustand> FalveDeckplattenablauf::Steps<Deckplattenstueck>();

// The cable cut-out of a FALVE carcass: lit compartment or LED cable, the cut geometry and a top-plate cut priced.
struct FalveKabelschnittablauf {
    // What one pass keeps: the cut's place and whether its compartment is lit.
    struct Zustand {
        QvLong lage = 0;
        bool beleuchtet = false;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, FalveKabelschnittablauf::Zustand> FalveKabelschnittablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
