// The rule toolbox shared by every product class of the maker and by the initialisation library. It holds no
// data and no virtual operations; its rules take the planning object they work on and return a flag, a number,
// a text or nothing. Each rule is defined in the rules/ file of its theme; the headings below group the
// declarations the same way. The one instance comes from GetZelvaroUtil().
#pragma once

#include "frame/ZelvaroExport.h"

class ZELVARO_EXPORT ZelvaroUtil {
public:
    ZelvaroUtil();
    ~ZelvaroUtil();
    // The toolbox has no state: assignment copies nothing and returns the object assigned to.
    ZelvaroUtil& operator=(const ZelvaroUtil& other);
    // Does nothing: there is no state to reset.
    void Reset();

    // ----- Placement, alignment and neighbourhood -------------------------------------------------------------

    // ----- Fronts, panels and top plates ----------------------------------------------------------------------

    // ----- Plinths, feet and mounting -------------------------------------------------------------------------

    // ----- Cable management, electrics, lighting and media equipment ------------------------------------------

    // ----- Dimensions, colours, surcharges, print and ERP values ----------------------------------------------

    // ----- Small string, number and property routines ---------------------------------------------------------
};

// The one toolbox instance of the library, built at the first call and destroyed when the library unloads.
ZELVARO_EXPORT ZelvaroUtil* GetZelvaroUtil();
