// The checks of a value read from the stand-in's JSON files, written once for both documents: the strict reader's
// (JsonCheck.h) and the fast reader's view (FastJson.h), which answer the same questions. Each fault names the place
// and what was expected, with the same words for both.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "host/QvBase.h"
#include "standin/Values.h"

namespace atrivo::detail {

// Checks a parsed JSON value for the type or range a caller needs and hands it back as a C++
// value. The templates ask the document only through the interface nlohmann::json offers, so any
// Doc with the same queries works. A value that does not fit goes through Expected to Fail, which
// never returns, so the code after a check may rely on it. Nothing is kept between calls.
[[noreturn]] void Fail(const std::string& place, const std::string& message);

namespace json_checks {

template <class Doc>
std::string Describe(const Doc& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    // Fractions are sorted out first, so what reaches the last line counts as an integer, signed
    // or unsigned.
    if (j.is_number_float()) return "a number";
    return "an integer";
}

template <class Doc>
[[noreturn]] void Expected(const Doc& j, const std::string& place, const std::string& what) {
    Fail(place, "expected " + what + ", found " + Describe(j));
}

template <class Doc>
void ExpectObject(const Doc& j, const std::string& place) {
    if (!j.is_object()) Expected(j, place, "an object");
}

template <class Doc>
void ExpectArray(const Doc& j, const std::string& place) {
    if (!j.is_array()) Expected(j, place, "an array");
}

// The member itself: a reference into the strict document, a view of the fast one.
template <class Doc>
decltype(auto) RequiredMember(const Doc& j, const std::string& place, const char* name) {
    // In an nlohmann document, find on a value that is not an object gives end(), so without
    // ExpectObject first the fault reads as a missing member.
    const auto found = j.find(name);
    if (found == j.end()) Fail(place, std::string("missing member \"") + name + "\"");
    return *found;
}

template <class Doc>
std::string ExpectString(const Doc& j, const std::string& place) {
    if (!j.is_string()) Expected(j, place, "a text");
    return j.template get<std::string>();
}

template <class Doc>
double ExpectNumber(const Doc& j, const std::string& place) {
    // Integers pass too; beyond 2^53 the double may be rounded.
    if (!j.is_number()) Expected(j, place, "a number");
    return j.template get<double>();
}

template <class Doc>
bool IsHostLong(const Doc& j) {
    constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<QvLong>::min());
    constexpr auto hi = static_cast<std::int64_t>(std::numeric_limits<QvLong>::max());
    // The stored type decides, not the value: 3.0 is a float and is refused.
    if (!j.is_number_integer()) return false;
    // Unsigned values are compared unsigned: 18446744073709551615 read as int64 would become -1
    // and pass the range test.
    if (j.is_number_unsigned()) return j.template get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    return j.template get<std::int64_t>() >= lo && j.template get<std::int64_t>() <= hi;
}

template <class Doc>
QvLong ExpectLong(const Doc& j, const std::string& place) {
    // The limits are spelled out here but come from QvLong in IsHostLong; both must change
    // together.
    if (!IsHostLong(j)) Expected(j, place, "an integer from -2147483648 to 2147483647");
    return static_cast<QvLong>(j.template get<std::int64_t>());
}

template <class Doc>
TaggedValue ExpectScalar(const Doc& j, const std::string& place) {
    if (j.is_string()) return j.template get<std::string>();
    if (!j.is_number()) Expected(j, place, "a text or a number");
    if (j.is_number_integer()) {
        const double d = j.template get<double>();
        // Both bounds are exact as doubles: 2147483647 becomes a long, 2147483648 stays a double.
        if (d >= std::numeric_limits<QvLong>::min() && d <= std::numeric_limits<QvLong>::max()) {
            return static_cast<QvLong>(j.template get<std::int64_t>());
        }
        return d;
    }
    return j.template get<double>();
}

template <class Doc>
std::string ExpectCellText(const Doc& j, const std::string& place) {
    if (j.is_string()) return j.template get<std::string>();
    if (!j.is_number()) Expected(j, place, "a text or a number");
    // Must precede the signed case, since is_number_integer also holds for unsigned values and
    // 18446744073709551615 would print as -1.
    if (j.is_number_unsigned()) return std::to_string(j.template get<std::uint64_t>());
    if (j.is_number_integer()) return std::to_string(j.template get<std::int64_t>());
    return ShortestDecimal(j.template get<double>());
}

}  // namespace json_checks
}  // namespace atrivo::detail
