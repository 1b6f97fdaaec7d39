// The rule kit's one conversion of a double to a host long, with the values a plan or a catalogue can hand a rule:
// beyond the range, at its ends, not a number.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "rules/kit/Eingabewerte.h"

namespace kit_test {
namespace {

using zelvaro_rules::GanzzahlImBereich;
using zelvaro_rules::GanzzahlWieHost;

constexpr QvLong kMin = std::numeric_limits<QvLong>::min();
constexpr QvLong kMax = std::numeric_limits<QvLong>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Ganzzahl, HostileValuesAreHeldToTheRangeOrRefused) {
    struct Fall {
        double wert;
        QvLong wieHost;
        std::optional<QvLong> imBereich;
    };
    const Fall faelle[] = {
        {1.0, 1, 1},
        {-2.9, -2, -2},  // toward zero
        {2147483647.9, kMax, kMax},
        {-2147483648.9, kMin, kMin},
        {2147483648.0, kMax, std::nullopt},
        {-3e9, kMin, std::nullopt},
        {3e11, kMax, std::nullopt},
        {1e308, kMax, std::nullopt},
        {-1e308, kMin, std::nullopt},
        {kInf, kMax, std::nullopt},
        {-kInf, kMin, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 0, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(GanzzahlWieHost(f.wert), f.wieHost);
        EXPECT_EQ(GanzzahlImBereich(f.wert), f.imBereich);
    }
}

}  // namespace
}  // namespace kit_test
