// Tagged values of features and catalogue data, and the host's conversions between text, long and double.
#pragma once

#include <string>
#include <variant>

#include "host/QvBase.h"

namespace atrivo::detail {

// A value with the type it was written with: text, long or double.
using TaggedValue = std::variant<std::string, QvLong, double>;

// Read as text: longs in decimal, doubles in the host's default number text.
std::string ValueAsText(const TaggedValue& v);
// Read as long: text by the host's integer-prefix rule, doubles truncated toward zero.
QvLong ValueAsLong(const TaggedValue& v);
// Read as double: text by the host's number-prefix rule, longs exactly.
double ValueAsDouble(const TaggedValue& v);

// A double truncated toward zero into the host long range (saturating at its ends).
QvLong TruncateToLong(double v);

// The shortest plain decimal text that reads back to the same double (no exponent).
std::string ShortestDecimal(double v);
// The same text written over out, which keeps its storage.
void AssignShortestDecimal(std::string& out, double v);

}  // namespace atrivo::detail
