// The product lines of frame/ProductLines.def as constants: per program code its text (kProgrammLUMB = "LUMB"),
// per line its row (kLumbra: name, folder, program codes), the list of all lines, and whether a program code is one
// of a line's. Rules compare an element's program code (inherited string 10500) with these names only.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "frame/TextLists.h"

// Applies the macro m to each of one to five arguments (the program codes of a row).
#define ZELVARO_LINES_EACH(m, ...) ZELVARO_LINES_EACH_N(__VA_ARGS__, 5, 4, 3, 2, 1, 0)(m, __VA_ARGS__)
#define ZELVARO_LINES_EACH_N(a1, a2, a3, a4, a5, n, ...) ZELVARO_LINES_EACH_##n
#define ZELVARO_LINES_EACH_1(m, a) m(a)
#define ZELVARO_LINES_EACH_2(m, a, ...) m(a) ZELVARO_LINES_EACH_1(m, __VA_ARGS__)
#define ZELVARO_LINES_EACH_3(m, a, ...) m(a) ZELVARO_LINES_EACH_2(m, __VA_ARGS__)
#define ZELVARO_LINES_EACH_4(m, a, ...) m(a) ZELVARO_LINES_EACH_3(m, __VA_ARGS__)
#define ZELVARO_LINES_EACH_5(m, a, ...) m(a) ZELVARO_LINES_EACH_4(m, __VA_ARGS__)

namespace zelvaro_lines {

// The most program codes a line has.
inline constexpr std::size_t kHoechstensProgramme = 5;

// A line's row: its name, its folder name and its program codes (unused places null).
struct ProductLine {
    const char* name;
    const char* folder;
    std::array<const char*, kHoechstensProgramme> programme;

    // The line's program codes, in the order of its row; none for a line without.
    constexpr std::span<const char* const> Programme() const {
        std::size_t n = 0;
        while (n < programme.size() && programme[n] != nullptr) ++n;
        return {programme.data(), n};
    }
};

// One constant per program code, holding its text.
#define ZELVARO_LINES_PROGRAMM(code) inline constexpr char kProgramm##code[] = #code;
#define ZELVARO_PRODUCT_LINE(name, folder, ...) __VA_OPT__(ZELVARO_LINES_EACH(ZELVARO_LINES_PROGRAMM, __VA_ARGS__))
#include "frame/ProductLines.def"
#undef ZELVARO_PRODUCT_LINE
#undef ZELVARO_LINES_PROGRAMM

// One row per line.
#define ZELVARO_LINES_PROGRAMMNAME(code) kProgramm##code,
#define ZELVARO_PRODUCT_LINE(name, folder, ...)                                                                   \
    inline constexpr ProductLine k##name{                                                                         \
        #name, #folder, {__VA_OPT__(ZELVARO_LINES_EACH(ZELVARO_LINES_PROGRAMMNAME, __VA_ARGS__))}};
#include "frame/ProductLines.def"
#undef ZELVARO_PRODUCT_LINE

// Every line, in the order of the list.
#define ZELVARO_PRODUCT_LINE(name, folder, ...) &k##name,
inline constexpr const ProductLine* kAlleLinien[] = {
#include "frame/ProductLines.def"
};
#undef ZELVARO_PRODUCT_LINE

// Every program code, in the order of the list.
#define ZELVARO_PRODUCT_LINE(name, folder, ...) __VA_OPT__(ZELVARO_LINES_EACH(ZELVARO_LINES_PROGRAMMNAME, __VA_ARGS__))
inline constexpr const char* kAlleProgramme[] = {
#include "frame/ProductLines.def"
};
#undef ZELVARO_PRODUCT_LINE
#undef ZELVARO_LINES_PROGRAMMNAME

// True when the program code is one of the line's (compared exactly; "" is no line's).
constexpr bool IsProgramOf(const ProductLine& line, std::string_view program) {
    for (const char* code : line.Programme()) {
        if (program == code) return true;
    }
    return false;
}

// The line of the program code; null for a code no line has.
constexpr const ProductLine* LineOfProgram(std::string_view program) {
    for (const ProductLine* line : kAlleLinien) {
        if (IsProgramOf(*line, program)) return line;
    }
    return nullptr;
}

static_assert(ZelvaroTexteVerschieden(kAlleProgramme), "a program code stands in two rows of frame/ProductLines.def");

}  // namespace zelvaro_lines

#undef ZELVARO_LINES_EACH_5
#undef ZELVARO_LINES_EACH_4
#undef ZELVARO_LINES_EACH_3
#undef ZELVARO_LINES_EACH_2
#undef ZELVARO_LINES_EACH_1
#undef ZELVARO_LINES_EACH_N
#undef ZELVARO_LINES_EACH
