// The host's small text and number helpers.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <numeric>
#include <string_view>
#include <utility>

#include "host/CQvLevelOneCore.h"
#include "standin/Internal.h"
#include "standin/Values.h"

namespace {

// The blanks of the C locale, the one the host runs in (space, tab, line feed, vertical tab, form feed, return),
// tested without a call into the C library for each character.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one unit in the last place of a string of decimal digits (carry may lengthen it).
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Fixed decimals of a finite number given by its sign and the shortest decimal text of its magnitude, rounded half
// away from zero on that text (so 2.5 gives 3 and 1.005 gives 1.01 at two decimals, as a person reading the number
// expects). The digits are put together in the answer itself, the point and sign set in last.
std::string RoundedShortest(bool negative, std::string_view shortest, int decimals) {
    const auto keep = static_cast<std::size_t>(std::max(decimals, 0));
    const std::size_t dot = shortest.find('.');
    const std::string_view whole = shortest.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : shortest.substr(dot + 1);
    std::string out;
    out.reserve(whole.size() + keep + 3);  // a carry digit, the point and the sign
    out.append(whole);
    if (frac.size() <= keep) {
        out.append(frac);
        out.append(keep - frac.size(), '0');
    } else {
        out.append(frac.substr(0, keep));
        if (frac[keep] >= '5') IncrementDigits(out);
    }
    if (keep > 0) out.insert(out.size() - keep, 1, '.');
    const bool allZero = std::all_of(out.begin(), out.end(), [](char c) { return c == '0' || c == '.'; });
    if (negative && !allZero) out.insert(out.begin(), '-');
    return out;
}

std::string RoundedFixed(double v, int decimals) {
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
    return RoundedShortest(v < 0, atrivo::detail::ShortestDecimal(std::fabs(v)), decimals);
}

// The general reading of a number text (sign, digits, point, exponent), rounded correctly; a value beyond the
// doubles is infinite, one too small for them zero.
double ReadDecimal(std::string text) {
    if (text[0] == '+') text.erase(0, 1);
    double v = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = text[0] == '-';
        const std::size_t e = text.find_first_of("eE");
        const bool tiny = e != std::string::npos && text.find('-', e) != std::string::npos;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    return v;
}

// The longest decimal number at the start of s after blanks (sign, digits, point, exponent), 0 when there is none.
// The text is read once: its digits are gathered as an integer m on the way, with the count k of digits after the
// point. Without an exponent, with m exact in a double (at most 2^53) and k at most 22 (the powers of ten an exact
// double holds), m / 10^k is one correctly rounded division: the value the general reading gives, which reads
// every other number.
double ParseNumberPrefix(const std::string& s) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    const char* const end = s.data() + s.size();
    const char* at = s.data();
    while (at < end && IsBlank(*at)) ++at;
    const char* const start = at;
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    // Past the limit the digits are no longer gathered (they stay beyond it), so that they cannot overflow.
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t decimals = 0;
    for (; at < end && IsDigit(*at); ++at, ++count) {
        if (digits <= kExactLimit) digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    }
    if (at < end && *at == '.') {
        for (++at; at < end && IsDigit(*at); ++at, ++count, ++decimals) {
            if (digits <= kExactLimit) digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
    }
    if (count == 0) return 0.0;
    if (at < end && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent < end && (*exponent == '+' || *exponent == '-')) ++exponent;
        if (exponent < end && IsDigit(*exponent)) {
            while (exponent < end && IsDigit(*exponent)) ++exponent;
            return ReadDecimal(std::string(start, exponent));
        }
    }
    if (digits > kExactLimit || decimals >= std::size(kPowersOfTen)) return ReadDecimal(std::string(start, at));
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    const double value = negative ? -magnitude : magnitude;
    assert(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(ReadDecimal(std::string(start, at))));
    return value;
}

std::uint32_t Crc32Entry(std::uint32_t n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    return c;
}

const std::array<std::uint32_t, 256>& Crc32Table() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) t[n] = Crc32Entry(n);
        return t;
    }();
    return table;
}

}  // namespace

std::string Qv2String(QvLong v) { return std::to_string(v); }

std::string Qv2String(double v) {
    // A number whose shortest decimal text has at most six decimals is that text: rounding to six changes nothing,
    // and the zeros it pads with are taken off again.
    // Otherwise the text rounded to six decimals (the magnitude's text is the same digits after the sign).
    std::string out;
    if (std::isfinite(v)) {
        std::string shortest = atrivo::detail::ShortestDecimal(v);
        const std::size_t dot = shortest.find('.');
        if (dot == std::string::npos || shortest.size() - dot - 1 <= 6) return shortest;
        const bool negative = v < 0;
        out = RoundedShortest(negative, std::string_view(shortest).substr(negative ? 1 : 0), 6);
    } else {
        out = RoundedFixed(v, 6);
    }
    if (out.find('.') == std::string::npos) return out;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string Qv2String(double v, QvLong decimals) { return RoundedFixed(v, static_cast<int>(decimals)); }

std::string Qv2StringFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = atrivo::detail::FormatV(fmt, args);
    va_end(args);
    return out;
}

double atof_QV(const std::string& s) { return ParseNumberPrefix(s); }
double atof_QV(const std::string& s, QvLong, const char*) { return ParseNumberPrefix(s); }
double atof_QV(const std::string& s, const char*, QvLong) { return ParseNumberPrefix(s); }

QvLong atol_QV(const std::string& s) {
    const char* const end = s.data() + s.size();
    const char* at = s.data();
    while (at < end && IsBlank(*at)) ++at;
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    // Past the limit the digits are no longer gathered (the value stays beyond it and is clamped below), so that
    // they cannot overflow.
    constexpr std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<QvLong>::max()) + 1;
    std::int64_t v = 0;
    for (; at < end && IsDigit(*at); ++at) {
        if (v <= limit) v = v * 10 + (*at - '0');
    }
    if (negative) v = -v;
    v = std::clamp<std::int64_t>(v, std::numeric_limits<QvLong>::min(), std::numeric_limits<QvLong>::max());
    return static_cast<QvLong>(v);
}

QvLong atol_QV(const std::string& s, QvLong, const char*) { return atol_QV(s); }

std::string QVSubstr(const std::string& s, QvLong start, QvLong len, const std::string& def) {
    const auto n = static_cast<std::int64_t>(s.size());
    std::int64_t from = start < 0 ? n + start : start;
    if (from < 0 || from >= n) return def;
    std::int64_t count = n - from;
    if (len > 0) count = std::min<std::int64_t>(len, count);
    if (len < 0) count += len;
    if (count <= 0) return def;
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}

void SplitString(const std::string& s, const std::string& sep, CQvVectorString& out, bool) {
    out.clear();
    if (s.empty()) return;
    if (sep.empty()) {
        out.Add(s);
        return;
    }
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, from)) {
        parts.push_back(s.substr(from, at - from));
        from = at + sep.size();
    }
    parts.push_back(s.substr(from));
    if (parts.back().empty()) parts.pop_back();
    for (const auto& p : parts) out.Add(p);
}

CQvVectorString SplitString(const std::string& s, const std::string& sep) {
    CQvVectorString out;
    SplitString(s, sep, out);
    return out;
}

std::string QXReplaceString(const std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    std::string out;
    std::size_t pos = 0;
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, pos)) {
        out.append(s, pos, at - pos).append(to);
        pos = at + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

bool QVIsStrInStr(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool QvStringStartsWith(const std::string& s, const std::string& prefix, bool ignoreCase) {
    if (!ignoreCase) return s.compare(0, prefix.size(), prefix) == 0;
    std::string a = s.substr(0, prefix.size());
    std::string b = prefix;
    QVStringToUpper_(a);
    QVStringToUpper_(b);
    return a == b;
}

void QVStringToUpper_(std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            s[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // UTF-8 ä ö ü (C3 A4, C3 B6, C3 BC) to Ä Ö Ü (C3 84, C3 96, C3 9C).
            const auto next = static_cast<unsigned char>(s[i + 1]);
            if (next == 0xA4 || next == 0xB6 || next == 0xBC) s[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
}

std::uint32_t QVCRC32(const std::string& s) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : s) c = Crc32Table()[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void SortStringDataTable(CQxStringDataTable* t, CQvVectorLong& order, QvLong column, QvLong mode) {
    order.clear();
    if (!t) return;
    std::vector<QvLong> rows(static_cast<std::size_t>(t->GetRowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    // The cells compared in place, as GetString would give them (a missing cell is "").
    const std::vector<QVTABLE::CQVTableRow>& cells = std::as_const(*t).Rows();
    static const std::string kMissing;
    const auto cell = [&](QvLong row) -> const std::string& {
        const std::vector<std::string>& inRow = cells[static_cast<std::size_t>(row)].m_cells;
        return column >= 0 && column < static_cast<QvLong>(inRow.size()) ? inRow[static_cast<std::size_t>(column)]
                                                                         : kMissing;
    };
    if (mode == 2) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](QvLong a, QvLong b) { return atof_QV(cell(a)) < atof_QV(cell(b)); });
    } else {
        std::stable_sort(rows.begin(), rows.end(), [&](QvLong a, QvLong b) { return cell(a) < cell(b); });
    }
    for (const QvLong r : rows) order.Add(r);
}

namespace atrivo::detail {

std::string FormatV(const char* fmt, va_list args) {
    if (!fmt) return "";
    // Formatted once into a buffer on the stack; only a longer text is formatted again into its own room.
    char buffer[512];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, fmt, copy);
    va_end(copy);
    if (n <= 0) return "";
    if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace atrivo::detail
