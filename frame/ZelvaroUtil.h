// The rule toolbox shared by every product class of the maker and by the initialisation library. It holds no
// data and no virtual operations; its rules take the planning object they work on and return a flag, a number,
// a text or nothing. Each rule is defined in the rules/ file of its theme; the headings below group the
// declarations the same way. The one instance comes from GetZelvaroUtil().
#pragma once

#include <string>
#include <vector>

#include "frame/ZelvaroExport.h"
#include "host/CQvLevelOneCore.h"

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
    // Joins the texts with the separator between neighbours; fewer than two texts give "". Traced; "" after a
    // caught failure.
    std::string AddStringSeparators(const CQvVectorString& texts, char separator);
    // Puts the separator between every two neighbouring characters of the text; shorter texts stay. Traced.
    void AddStringSeparators(std::string& text, char separator);
    // True when the actual value equals the required one or nothing is required.
    bool CheckIfValuesMatchingOrEmpty(std::string required, std::string actual);
    // 0 when a and b lie within the tolerance of each other (or either is not a number), 1 when a is greater,
    // 2 when a is smaller.
    short CompareNum(double a, double b, double tolerance);
    // ERP number text: the value in hundredths with two decimals, "E001" within 0.001 of zero.
    std::string RoundNumVal2Prec(double value);
    // The ERP number text of a number given as text.
    std::string RoundStrNumVal2Prec(std::string text);
    // Splits the text at every separator; n separators give n + 1 parts, empty parts included.
    void SplitStrToVec(std::vector<std::string>& parts, std::string text, char separator);
    // Copies a change of the catalogue option at scene level down to the element once; a value chosen on the
    // element stays until the scene value changes again.
    void SwitchGlobalLocalProperties(CPO_QV* object, QvLong option);
    // The host version recorded with the plan ("" when it carries none).
    std::string Get_QVP_QZVersion();
    // The version of the running host.
    std::string Get_OWN_QZVersion();
};

// The one toolbox instance of the library, built at the first call and destroyed when the library unloads.
ZELVARO_EXPORT ZelvaroUtil* GetZelvaroUtil();
