/*
 * Converts a value held as text, long or double into whichever of the three the caller needs, and
 * writes doubles as plain decimals. Each ValueAs function tests for text, then long, and takes
 * double as the one alternative left, so a fourth alternative in TaggedValue would make the last
 * std::get throw.
 */
#include "standin/Values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/CQvLevelOneCore.h"
#include "standin/TextEdges.h"

namespace atrivo::detail {

std::string ValueAsText(const TaggedValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return CopyText(*s);
    if (const auto* l = std::get_if<QvLong>(&v)) return Qv2String(*l);
    return Qv2String(std::get<double>(v));
}

QvLong ValueAsLong(const TaggedValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return atol_QV(*s);
    if (const auto* l = std::get_if<QvLong>(&v)) return *l;
    return TruncateToLong(std::get<double>(v));
}

double ValueAsDouble(const TaggedValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return atof_QV(*s);
    if (const auto* l = std::get_if<QvLong>(&v)) return static_cast<double>(*l);
    return std::get<double>(v);
}

QvLong TruncateToLong(double v) {
    // NaN has to go first: it passes neither range test below, and casting it to an integer is
    // undefined. The range tests include the ends because the largest long may round up when it
    // becomes a double.
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    if (t >= static_cast<double>(std::numeric_limits<QvLong>::max())) return std::numeric_limits<QvLong>::max();
    if (t <= static_cast<double>(std::numeric_limits<QvLong>::min())) return std::numeric_limits<QvLong>::min();
    return static_cast<QvLong>(t);
}

void AssignShortestDecimal(std::string& out, double v) {
    if (v == 0.0) {
        out.assign(1, '0');  // also -0.0
        return;
    }
    char buf[400];
    // A whole number of millimetres, the most common value, is its digits: the same text as the shortest fixed form,
    // made without the search for the shortest digits.
    if (std::fabs(v) < 1e15) {
        // Below 1e15 the cast is in range, and NaN and infinity do not get here. 600.0 gives 600
        // and matches; 19.5 gives 19, differs, and goes on to the general form.
        const auto whole = static_cast<long long>(v);
        if (static_cast<double>(whole) == v) {
            const auto digits = std::to_chars(buf, buf + sizeof buf, whole);
            out.assign(buf, digits.ptr);
            return;
        }
    }
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc()) {
        out = Qv2String(v);
        return;
    }
    out.assign(buf, res.ptr);
}

std::string ShortestDecimal(double v) {
    std::string out;
    AssignShortestDecimal(out, v);
    return out;
}

}  // namespace atrivo::detail
