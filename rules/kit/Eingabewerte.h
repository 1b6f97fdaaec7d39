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

// A number made a host long as the host itself converts a double it reads as a long: truncated toward zero, held
// to the long range (a value beyond it gives the nearest end), and 0 for a value that is not a number. Every rule
// that turns a double into a whole number goes through this (or refuses with GanzzahlImBereich), never a plain cast,
// which is undefined for a value outside the range.
QvLong GanzzahlWieHost(double wert);
// The number truncated toward zero when it is finite and its whole part lies in the host long range; none
// otherwise, for a rule that refuses such a value instead of holding it to the range.
std::optional<QvLong> GanzzahlImBereich(double wert);

// Raster positions a span can hold: one per millimetre, and never more than this many in all.
inline constexpr QvLong kMeisteRasterstellen = 10000;

// True when a raster of that many positions fits the span (in mm); otherwise the count is refused with a warning
// naming the object, the raster text and the rule, so that a plan or catalogue value cannot expand without bound.
bool RasteranzahlPasst(const CPO_QV* obj, const std::string& raster, QvLong anzahl, double spanne, const char* regel);

}  // namespace zelvaro_rules
