// Values from plans and the catalogue that the rules check before use: a text read as a number only when it is one
// as a whole, and a count of raster positions that must fit its span. What fails the check counts as "not given".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/CQvLevelOneCore.h"

namespace zelvaro_rules {

// The text as a finite number when it is one as a whole (blanks around it aside); none otherwise ("-", "n/a", "").
std::optional<double> AlsZahl(std::string_view text);

// The text as a whole number of the host long range when it is one as a whole ("-12", not "12.5", "+3" or "1e3");
// none otherwise.
std::optional<QvLong> AlsGanzeZahl(std::string_view text);

// Raster positions a span can hold: one per millimetre, and never more than this many in all.
inline constexpr QvLong kMeisteRasterstellen = 10000;

// True when a raster of that many positions fits the span (in mm); otherwise the count is refused with a warning
// naming the object, the raster text and the rule, so that a plan or catalogue value cannot expand without bound.
bool RasteranzahlPasst(const CPO_QV* obj, const std::string& raster, QvLong anzahl, double spanne, const char* regel);

}  // namespace zelvaro_rules
