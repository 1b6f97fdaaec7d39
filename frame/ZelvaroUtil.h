// The rule toolbox shared by every product class of the maker and by the initialisation library. It holds no
// data and no virtual operations; its rules take the planning object they work on and return a flag, a number,
// a text or nothing. Each rule is defined in the rules/ file of its theme; the declarations of a theme stand in
// its own fragment of frame/util/, included under its heading below, so that work on two themes touches two
// files. The one instance comes from GetZelvaroUtil().
#pragma once

#include <string>
#include <vector>

#include "frame/ZelvaroExport.h"
#include "host/CQvLevelOneCore.h"

// What a plinth transfer's early pass read of the catalogue for its element, handed to the final pass of the same
// evaluation: the standard set-up and that set-up's plinth height. The catalogue answers alike for one element
// within an evaluation, so the final pass need not ask again.
struct ZelvaroSockelvorgabe {
    bool gelesen = false;
    std::string standard;
    double standardhoehe = 0.0;
};

class ZELVARO_EXPORT ZelvaroUtil {
public:
    // Built at compile time (it holds nothing), so that the one instance is there before any code of the library runs.
    constexpr ZelvaroUtil() = default;
    ~ZelvaroUtil();
    // The toolbox has no state: assignment copies nothing and returns the object assigned to.
    ZelvaroUtil& operator=(const ZelvaroUtil& other);
    // Does nothing: there is no state to reset.
    void Reset();

    // ----- Shared by every theme: colour print texts ----------------------------------------------------------
#include "frame/util/Kit.inc"

    // ----- Placement, alignment and neighbourhood -------------------------------------------------------------
#include "frame/util/Placement.inc"

    // ----- Fronts, panels and top plates ----------------------------------------------------------------------
#include "frame/util/Panels.inc"

    // ----- Plinths, feet and mounting -------------------------------------------------------------------------
#include "frame/util/Plinth.inc"

    // ----- Cable management, electrics, lighting and media equipment ------------------------------------------
#include "frame/util/Media.inc"

    // ----- Dimensions, colours, surcharges, print and ERP values ----------------------------------------------
#include "frame/util/Commerce.inc"

    // ----- Small string, number and property routines ---------------------------------------------------------
#include "frame/util/Routines.inc"
};

// The one toolbox instance of the library, there from the library's load until it unloads.
ZELVARO_EXPORT ZelvaroUtil* GetZelvaroUtil();
