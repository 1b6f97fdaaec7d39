// What the cable-passage rules share: the searches below a carcass, its opening infills with their fittings and the
// depth class of the drilling tables.
#pragma once

#include <string>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

// Lengths of the passage rules are equal within this tolerance.
inline constexpr double kDurchlassToleranz = 0.001;
// Raster of the passages: 105 mm height units on the side walls, 315 mm width units on the top and bottom.
inline constexpr double kRasterHoehe = 105.0;
inline constexpr double kRasterBreite = 315.0;

// The topmost planning object of the object (the combination master inside a combination).
CPO_QV* HoechstesObjekt(CPO_QV* object);
// The opening infills (fronts) of a carcass: flaps, drawers, door containers and sound systems.
Fundliste OeffnungsFuellungen(CPO_QV* carcass);

// The vertical extent of an infill's front in its fitting: the master insert's z and height and the fitting's
// height. An infill without fitting or insert has none.
struct FrontLage {
    double unten = 0.0;
    double hoehe = 0.0;
    double fittinghoehe = 0.0;
};
bool LiesFrontLage(CPO_QV* infill, FrontLage& lage);

// The depth texts of older catalogues map to the current ones ("356" to "384", "497" to "525").
std::string NormierteTiefenklasse(const std::string& tiefe);

// True when the row has a cell in each of the columns (a contact row cut short gives no stretch).
bool HatSpalten(CQxStringDataTable* table, QvLong row, QvLong ersteSpalte, QvLong letzteSpalte);

// Whole raster steps of a length: the value cut towards zero; a value that is no finite number, or outside the
// host long range, gives none.
bool GanzeSchritte(double wert, QvLong& schritte);

}  // namespace zelvaro_rules
