// The TARVO top plate: one line over each stretch of the top that no upper neighbour covers, the plate variant of
// the group, and the test for a plate piece resting on one element alone.
#include <vector>

#include "tests/support/GeneratedLines.h"

namespace top_plate_test {

using namespace atrivo::test;
namespace {


// The stretch of the top that one contact covers, measured along the lowboard from its left edge;
// it may reach past the ends, as -5 does below.
struct Cover {
    double start;
    double end;
};

struct StretchCase {
    const char* name;
    std::vector<Cover> contacts;
    std::vector<std::pair<double, double>> stretches;
};

// GoogleTest finds this overload through the namespace of StretchCase and prints the case name in
// messages instead of the raw bytes.
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class TarvoStretchTest : public TopPlateTest, public ::testing::WithParamInterface<StretchCase> {};

// A 2000 mm lowboard with the given contacts on its top (each a live top unit).
TEST_P(TarvoStretchTest, OneLinePerUncoveredStretch) {
    CPO_QV* lowboard = Element(klasse::TARVO_LOWBOARD, {2000, 450, 420});
    CQxStringDataTable* upper = Table(lowboard, "Nachbarn_oben");
    for (const Cover& c : GetParam().contacts) {
        // The unit has to exist because rows with an unknown GUID are ignored. Its own 100 mm
        // width plays no part: the covered stretch comes from columns 2 and 3.
        CPO_QV* top = Element(30012, {100, 100, 100}, {0, 0, 420});
        // Taken before the first Set, so each contact is appended as a new row. Set takes the
        // column first and then the row.
        const QvLong row = upper->GetRowCount();
        upper->Set(0, row, top->GetGUID());
        upper->Set(2, row, c.start);
        upper->Set(3, row, c.end);
    }
    // The exact comparison below fails if this line survives, even in FullyCovered, where no line
    // at all may remain.
    ClGenTools::AddGenlineByKey(lowboard, "DPL_TARVO", "old");  // a line of an earlier evaluation

    const bool requested = Util().SetzeDeckplatteTarvo(lowboard);

    std::vector<Request> expected;
    for (const auto& [left, right] : GetParam().stretches) expected.push_back({"DPL_TARVO", "", left, right});
    EXPECT_EQ(Requests(lowboard), expected);
    EXPECT_EQ(requested, !expected.empty());
    // The height is written in both outcomes, 12 with at least one line and 0 without; the default
    // -1 would reveal a feature that was never set.
    EXPECT_DOUBLE_EQ(lowboard->F_GD("FN_ZELVARO_DECKPLATTE_DZ_D", -1.0), expected.empty() ? 0.0 : 12.0);
}

// The expected stretches pair the free points from left to right. A contact from 500 to 1000 with
// the plate ends 0 and 2000 gives 0 to 500 and 1000 to 2000. In FullyCovered each point meets an
// equal one, so nothing is left to pair. The tolerance cases are 0.0005 short of the right edge
// and 0.005 apart.
INSTANTIATE_TEST_SUITE_P(
    Contacts, TarvoStretchTest,
    ::testing::Values(
        StretchCase{"NothingOnTop", {}, {{0, 2000}}},
        StretchCase{"TopUnitInTheMiddle", {{500, 1000}}, {{0, 500}, {1000, 2000}}},
        StretchCase{"FullyCovered", {{0, 1000}, {1000, 2000}}, {}},
        StretchCase{"OverhangOnTheLeft", {{-5, 800}}, {{800, 2000}}},
        StretchCase{"EndWithinToleranceOfTheRightEdge", {{1200, 1999.9995}}, {{0, 1200}}},
        StretchCase{"EndsWithin001CancelAsOnePoint", {{300, 700}, {700.005, 1200}}, {{0, 300}, {1200, 2000}}},
        // Overlapping at the left edge leaves 500, 800 and 2000: the unpaired last point starts no stretch.
        StretchCase{"OddCountIgnoresTheUnpairedPoint", {{0, 500}, {-10, 800}}, {{500, 800}}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

TEST_F(TopPlateTest, TarvoRowsOfObjectsGoneFromThePlanAreIgnored) {
    CPO_QV* lowboard = Element(klasse::TARVO_LOWBOARD, {2000, 450, 420});
    CQxStringDataTable* upper = Table(lowboard, "Nachbarn_oben");
    // No object in the scene has this GUID. Its row claims the whole top, so counting it would
    // leave no line, whereas ignoring it gives one from 0 to 2000.
    upper->Set(0, 0, std::string("{00000000-0000-0000-0000-0000000000FF}"));
    upper->Set(2, 0, 0.0);
    upper->Set(3, 0, 2000.0);
    EXPECT_TRUE(Util().SetzeDeckplatteTarvo(lowboard));
    EXPECT_EQ(Requests(lowboard), (std::vector<Request>{{"DPL_TARVO", "", 0, 2000}}));
}

struct VariantCase {
    const char* name;
    QvLong dorsk;
    QvLong glass;
    bool sceneRowForElement;
    const char* key;
    double maxLength;  // -1 = not written
};

class TarvoVariantTest : public TopPlateTest, public ::testing::WithParamInterface<VariantCase> {};

// Nothing lies on the top, so exactly one line is requested and only its key and the maximum
// length vary.
TEST_P(TarvoVariantTest, KeyAndMaximumLengthFollowTheGroup) {
    const VariantCase& c = GetParam();
    CPO_QV* lowboard = Element(klasse::TARVO_LOWBOARD, {1500, 450, 420});
    lowboard->F_SL("FN_ZELVARO_DORSK_L", c.dorsk);
    lowboard->AddLong(7900838, c.glass);
    // The lengths are kept in a table of the scene, not of the lowboard: column 0 holds the GUID
    // of an element and column 1 its length.
    CQxStringDataTable* lengths = Table(Scene(), "ZelvaroGenlineMaxLengths");
    // A row of another element comes first, so a lookup that takes the first row without comparing
    // GUIDs would return 1111.
    lengths->Set(0, 0, std::string("{OTHER}"));
    lengths->Set(1, 0, 1111.0);
    if (c.sceneRowForElement) {
        lengths->Set(0, 1, lowboard->GetGUID());
        lengths->Set(1, 1, 2400.0);
    }
    ASSERT_TRUE(Util().SetzeDeckplatteTarvo(lowboard));
    // Guards the access to element 0 in the next check.
    ASSERT_EQ(Requests(lowboard).size(), 1u);
    EXPECT_EQ(Requests(lowboard)[0].key, c.key);
    EXPECT_DOUBLE_EQ(lowboard->F_GD("FN_ZELVARO_DPL_MAXLENGTH_D", -1.0), c.maxLength);
}

// The first two cases have a row with 2400 too and still expect no length, so the row counts for
// the glass variant only. Glass without its own row falls back to 3000.
INSTANTIATE_TEST_SUITE_P(
    Groups, TarvoVariantTest,
    ::testing::Values(VariantCase{"Standard", 0, 0, true, "DPL_TARVO", -1.0},
                      VariantCase{"DorskBeatsGlass", 1, 1, true, "DPL_TARVO_DORSK", -1.0},
                      VariantCase{"GlassWithItsSceneRow", 0, 1, true, "DPL_TARVO_GL", 2400.0},
                      VariantCase{"GlassWithoutItsSceneRow", 0, 1, false, "DPL_TARVO_GL", 3000.0}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(TopPlateTest, TarvoWithoutNullElementRequestsNothing) { EXPECT_FALSE(Util().SetzeDeckplatteTarvo(nullptr)); }

TEST_F(TopPlateTest, MountedPlateRestsOnTheElementAlone) {
    CPO_QV* first = Element(30012, {1000, 400, 400});
    CPO_QV* second = Element(30012, {1000, 400, 400}, {1000, 0, 0});
    EXPECT_FALSE(Util().HatMontierteDeckplatte(first, klasse::OEMX_DECKPLATTE));
    // The 2000 long piece spans both elements, 1000 each, so it does not count for the first one
    // although it lies on it.
    Piece(klasse::OEMX_DECKPLATTE, 2000, {first, second});
    EXPECT_FALSE(Util().HatMontierteDeckplatte(first, klasse::OEMX_DECKPLATTE));
    // Starts 1000 beyond the end of the second element, so the 800 long piece on it has no other
    // support.
    CPO_QV* alone = Element(30012, {800, 400, 400}, {3000, 0, 0});
    Piece(klasse::OEMX_DECKPLATTE, 800, {alone});
    EXPECT_TRUE(Util().HatMontierteDeckplatte(alone, klasse::OEMX_DECKPLATTE));
}

}  // namespace
}  // namespace top_plate_test
