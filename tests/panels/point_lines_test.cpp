// Point-built lines (rear top plate, base frame), the cut information of the rear top plate, the alternative
// division type and the QK top deck.
#include <string>
#include <vector>

#include "tests/support/GeneratedLines.h"

namespace top_plate_test {

using namespace atrivo::test;
namespace {


// Compares the coordinates one by one so that a failure shows which axis is off. EXPECT_DOUBLE_EQ
// allows for the last bits of rounding in the computed positions.
void ExpectPoint(const QvPoint3& p, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
    EXPECT_DOUBLE_EQ(p.z, z);
}

// The frame has no manufacturer of its own and stands under a master with "zelvaro", while the
// creator carries "other". The expected "zelvaro" shows that the value is inherited through the
// frame and not taken from the creator.
TEST_F(TopPlateTest, BaseFrameLinesAddUpAndTakeTheOwnersInheritedManufacturer) {
    CPO_QV* master = Element(30012, {1000, 400, 600});
    master->AddString(10499, "zelvaro");
    CPO_QV* creator = Element(30012, {10, 10, 10});
    creator->AddString(10499, "other");
    CPO_QV* frame = Place(30000, master).Dim({1000, 400, 100});
    Util().MakeGenline4Gestell(creator, frame, 100.0, 30.0);
    // The same call again adds a second, equal record, since the function does not clear or
    // replace what the frame already holds.
    Util().MakeGenline4Gestell(creator, frame, 100.0, 30.0);

    const std::vector<CGenLine>& lines = frame->GetGenLines()->Records();
    ASSERT_EQ(lines.size(), 2u);
    for (const CGenLine& line : lines) {
        EXPECT_EQ(line.GetPolyIdGuid(), "Gestell");
        EXPECT_EQ(line.GetManufacturer(), "zelvaro");
        EXPECT_EQ(line.m_lClassID, klasse::GENLINE_GESTELL);
        // The record sits in the list of the frame, but the owner stored in it is the creator.
        EXPECT_EQ(line.m_pOwner, creator);
        EXPECT_DOUBLE_EQ(line.m_dDepth, 30.0);
        EXPECT_DOUBLE_EQ(line.m_dHeight, 100.0);
        // The line lies 30 in front of the rear edge, 400 - 30 = 370, and one frame height below
        // the origin, z -100. The second point is the far end at width 1000, the third the rear
        // edge at y 400.
        ExpectPoint(line.m_P[0], 0, 370, -100);
        ExpectPoint(line.m_P[1], 1000, 370, -100);
        ExpectPoint(line.m_P[2], 0, 400, -100);
        for (QvLong flag : line.m_lFlags) EXPECT_EQ(flag, 1);
        for (double offset : line.m_dOffsets) EXPECT_EQ(offset, 0.0);
    }
    Util().MakeGenline4Gestell(creator, nullptr, 100.0, 30.0);  // no owner: nothing, no failure
}

TEST_F(TopPlateTest, RearTopPlateLineStandsOnTheOwnersTop) {
    CPO_QV* carcass = Element(30012, {800, 500, 700});
    Util().MakeGenline4DeckplatteHinten(carcass, carcass, 19.0, 60.0);
    ASSERT_EQ(carcass->GetGenLines()->Records().size(), 1u);
    const CGenLine& line = carcass->GetGenLines()->Records()[0];
    EXPECT_EQ(line.GetPolyIdGuid(), "Deckplatte_Hinten");
    EXPECT_EQ(line.m_lClassID, klasse::GENLINE_DECKPLATTE_HINTEN);
    // The front edge is at 500 - 60 = 440 and the underside at 700 - 19 = 681, so the top of the
    // plate ends level with the carcass.
    ExpectPoint(line.m_P[0], 0, 440, 681);
    ExpectPoint(line.m_P[1], 800, 440, 681);
    ExpectPoint(line.m_P[2], 0, 500, 681);
    Util().MakeGenline4DeckplatteHinten(carcass, nullptr, 19.0, 60.0);
    // The call without an owner must leave the record made before as it was.
    EXPECT_EQ(carcass->GetGenLines()->Records().size(), 1u);
}

// Unlike the direct calls, which add up, repeated evaluation of the frame assembly has to end with
// a single record and a single generated line.
TEST_F(TopPlateTest, FrameAssemblyRunLeavesOneBaseFrameLineUnderItself) {
    CPO_QV* master = Element(30012, {1200, 450, 600});
    CPO_QV* frame = Place(klasse::BG_GESTELL, master).Dim({1200, 450, 80});
    // The text gives a depth of 420, which differs from the frame's own 450, so the depth checked
    // below shows which of the two is used.
    frame->F_SS("FN_ZELVARO_ELEMENTTIEFE_S", "420");
    Host().Recalculate();
    Host().Recalculate();
    ASSERT_EQ(frame->GetGenLines()->Records().size(), 1u);
    EXPECT_DOUBLE_EQ(frame->GetGenLines()->Records()[0].m_dDepth, 420.0);
    CPO_QV* container = Host().App()->PointerGetGenerierteileContainerPointer();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->GetChildCount(), 1);
    EXPECT_EQ(container->GetChild(0)->GetClassID(), klasse::GENLINE_GESTELL);
    // The generated line carries the GUID of the frame under -6012, which ties it back to the
    // assembly it came from.
    EXPECT_EQ(container->GetChild(0)->GetStringLocal(-6012), frame->GetGUID());
}

TEST_F(TopPlateTest, CutInfoIsFoundOnlyAsTheFirstChildOfItsGroup) {
    CPO_QV* carcass = Element(30012, {800, 500, 700});
    EXPECT_EQ(Util().GetCutInfoMain(nullptr, carcass), nullptr);  // no generated parts yet
    CPO_QV* container = Host().GeneratedPartsContainer();
    auto group = [&](bool holderFirst) {
        CPO_QV* line = Place(0, container);
        // Puts another child ahead of the cut information, which makes it the second child and so
        // hides it from the lookup.
        if (!holderFirst) Place(30000, line);
        Place(klasse::CL_DECKPLATTE_HINTEN_CUTINFO, line);
        // The first cell of this table names the carcass and links the group to it.
        Table(line, "QV_GENLINEOWNER")->Set(0, 0, carcass->GetGUID());
        return line;
    };
    group(false);
    EXPECT_EQ(Util().GetCutInfoMain(nullptr, carcass), nullptr);
    // The unsuitable group is still in the container in front of this one, so the search has to
    // pass over it. What comes back is the group's line, not the cut information below it.
    CPO_QV* found = group(true);
    EXPECT_EQ(Util().GetCutInfoMain(nullptr, carcass), found);
}

TEST_F(TopPlateTest, AlternativeDivisionTypeIsLookedUpUnderBothTextsJoinedByAHyphen) {
    LoadCatalogue(R"({"manufacturer": "zelvaro", "switchConstants": { "CTP_ZELVARO_ALTERNATIVE_TEILUNGSART_S": [
        { "keys": ["T1", "A-B"], "value": "T2" } ] } })");
    CPO_QV* part = Element(30012, {800, 500, 700});
    EXPECT_EQ(Util().PruefeTeilungsArtAufGueltigkeit(part, "T1", "A", "B"), "T2");
    // "A-C" has no entry, so the type handed in is returned unchanged.
    EXPECT_EQ(Util().PruefeTeilungsArtAufGueltigkeit(part, "T1", "A", "C"), "T1");
}

TEST_F(TopPlateTest, QkTopDeckIsAluminiumOnlyForExactlyAmAlu) {
    // Maps option 649 of programme "TQ" to property 7950649, the one read back below.
    LoadCatalogue(R"({"manufacturer": "zelvaro", "options": { "TQ": { "649": {"id": 7950649} } } })");
    CPO_QV* top = Element(30012, {800, 500, 700});
    top->AddString(10500, "TQ");
    for (const auto& [material, deck] : std::vector<std::pair<std::string, std::string>>{
             {"AM_ALU", "AM_ALU"}, {"am_alu", "AM_BG_BLACK_SAT"}, {"", "AM_BG_BLACK_SAT"}}) {
        // The same element is used for all three materials, so the second pass also proves that an
        // earlier "AM_ALU" is overwritten. The comparison is case-sensitive, as "am_alu" gives the
        // black deck.
        Util().SetQKTopDeckProperty(top, material);
        EXPECT_EQ(top->GetStringLocal(7950649), deck) << material;
    }
}

}  // namespace
}  // namespace top_plate_test
