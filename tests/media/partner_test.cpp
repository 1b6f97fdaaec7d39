// The partner passage in the neighbouring carcass: drilling property objects by side and raster index converted
// into the neighbour's numbering, drilling assemblies by height, facing side and drilling code.
#include "tests/support/Passages.h"

namespace passage_test {

using namespace atrivo::test;
namespace {

// Set to 1 on a neighbour, this property makes the partner lookup return null although the object
// still exists.
constexpr QvLong kBeingDeleted = 7900849;

class PartnerTest : public PassageTest {
protected:
    void SetUp() override {
        PassageTest::SetUp();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
    }
};

// Sides pair as L with R and O with U. The index shifts by the offset between the two carcasses in
// raster units, 105 in height and 315 in width.
TEST_F(PartnerTest, RasterPassagesConvertTheirIndexIntoTheNeighboursNumbering) {
    struct Case {
        const char* side;
        const char* table;
        double a0, a1, b0, b1;  // contact extents as the neighbour table holds them
        // For L and R the shift is ceil((contact end - 735) / 105), added to the index. An end at
        // 525 gives -2, so 3 becomes 1; 600 gives ceil(-1.29) = -1, so 3 becomes 2; 785 gives
        // ceil(0.48) = 1, so 1 becomes 2.
        QvLong index;
        const char* partnerSide;
        // For O and U, ceil(contact start / 315) is subtracted from the index. A start at 315
        // gives 1, and so does 300 (0.95 rounded up), so index 2 becomes 1 in both cases.
        QvLong partnerIndex;
    };
    // Carcass 630 x 497 x 735; the contact values are the ones each side's rule reads.
    const Case cases[] = {
        {"L", "Nachbarn_links", 0, 525, 0, 497, 3, "R", 1},     // contact ends 210 below the top
        {"R", "Nachbarn_rechts", 0, 497, 0, 525, 3, "L", 1},
        {"R", "Nachbarn_rechts", 0, 497, 0, 600, 3, "L", 2},    // 135 below: ceil drops the partial unit
        {"R", "Nachbarn_rechts", 0, 497, 0, 785, 1, "L", 2},    // 50 above: the partial unit rounds up
        {"O", "Nachbarn_oben", 315, 945, 0, 497, 2, "U", 1},    // contact starts 315 from the left
        {"U", "Nachbarn_unten", 0, 497, 315, 945, 2, "O", 1},
        {"U", "Nachbarn_unten", 0, 497, 300, 945, 2, "O", 1},   // ceil of a partial width unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.index));
        Host().Reset();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
        CPO_QV* own = Carcass("BLK", {630, 497, 735});
        // At y = 2000 the carcasses do not touch, so the contact comes solely from the row written
        // by hand below.
        CPO_QV* other = Carcass("BLK", {630, 497, 735}, {0, 2000, 0});
        CPO_QV* p = Passage(own, c.side, c.index);
        p->AddString(PID_DRILLING_NEIGHBOUR_GUID, other->GetGUID());
        // Two near misses: the right index on the wrong side, and the right side with the next
        // index. A lookup that ignored either property could return one of them.
        CPO_QV* wrongSide = Passage(other, c.side, c.partnerIndex);
        CPO_QV* wrongIndex = Passage(other, c.partnerSide, c.partnerIndex + 1);
        CPO_QV* partner = Passage(other, c.partnerSide, c.partnerIndex);
        ASSERT_NE(wrongSide, nullptr);
        ASSERT_NE(wrongIndex, nullptr);
        Contact(own, c.table, other, c.a0, c.a1, c.b0, c.b1);
        EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(p), partner);
        other->AddLong(kBeingDeleted, 1);
        EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(p), nullptr) << "a neighbour being deleted";
        // The mark has to go before the next check, or the null expected there would come from the
        // deletion and not from the table row.
        other->DelLong(kBeingDeleted);

        // Only rows naming the stored neighbour are read.
        own->GetTableContainer()->GetTablePointer(c.table)->Reset();
        // The extents are the same as before, but the row names a passage instead of the neighbour
        // carcass, so no row matches the stored GUID.
        Contact(own, c.table, wrongSide, c.a0, c.a1, c.b0, c.b1);
        EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(p), nullptr);
    }
}

TEST_F(PartnerTest, RasterPassageWithoutStoredNeighbourOrOfAnotherSideHasNone) {
    CPO_QV* own = Carcass("BLK", {630, 497, 735});
    CPO_QV* other = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    // Over a full-height contact index 1 stays 1, so this passage would be the partner; the
    // missing GUID alone makes the first lookup return null.
    Passage(other, "R", 1);
    CPO_QV* p = Passage(own, "L", 1);
    Contact(own, "Nachbarn_links", other, 0, 735, 0, 497);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(p), nullptr);
    p->AddString(PID_DRILLING_NEIGHBOUR_GUID, other->GetGUID());
    // The neighbour is now stored, but "X" is none of the four sides, so there is no rule to
    // convert the index.
    p->AddString(PID_DRILLING_SIDE, "X");
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(p), nullptr);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(nullptr), nullptr);
}

class AssemblyPartnerTest : public PartnerTest {
protected:
    // A drilling assembly on the side with the drilling code, 105 high from z in the carcass.
    CPO_QV* Assembly(CPO_QV* carcass, const std::string& side, const std::string& code, double z) {
        // The assembly is 19 thick, so 611 = 630 - 19 puts it flush with the right side. Sides
        // other than "L" get this x as well, including "O" further down.
        CPO_QV* a = Make(klasse::BG_KABELBOHRUNG, {19, 497, 105}, {side == "L" ? 0.0 : 611.0, 0, z}, carcass);
        Host().SetAssemblyValue(a, "7900632", side);
        Host().SetAssemblyValue(a, "7900831", code);
        return a;
    }
};

// The assembly spans 315 to 420. FIRST and SECOND both reach 735 and the later row wins; LOW comes
// last but ends at 300, so it does not displace SECOND.
TEST_F(AssemblyPartnerTest, TheLastSideNeighbourSpanningTheAssemblyIsStoredAndItsFacingAssemblyOfTheSameCodePairs) {
    CPO_QV* own = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    CPO_QV* first = Carcass("BLK", {630, 497, 735});
    CPO_QV* second = Carcass("BLK", {630, 497, 735}, {0, 0, 0});
    CPO_QV* low = Carcass("BLK", {630, 497, 300}, {0, 0, 0});
    Contact(own, "Nachbarn_links", first, 0, 735, 0, 497);
    Contact(own, "Nachbarn_links", second, 0, 735, 0, 497);
    Contact(own, "Nachbarn_links", low, 0, 300, 0, 497);  // does not reach the assembly's top
    CPO_QV* a = Assembly(own, "L", "K1", 315);

    Assembly(second, "R", "K2", 315);  // other drilling code
    Assembly(second, "L", "K1", 315);  // not facing
    Assembly(second, "R", "K1", 210);  // other height
    CPO_QV* partner = Assembly(second, "R", "K1", 315);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(a), partner);
    EXPECT_EQ(a->GetStringLocal(PID_DRILLING_NEIGHBOUR_GUID, ""), second->GetGUID());
    second->AddLong(kBeingDeleted, 1);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(a), nullptr) << "the stored neighbour is being deleted";
}

TEST_F(AssemblyPartnerTest, AnAssemblyThatMustNotBeShortenedPairsOnlyAtItsCatalogueHeight) {
    CPO_QV* own = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    CPO_QV* other = Carcass("BLK", {630, 497, 735});
    Contact(own, "Nachbarn_links", other, 0, 735, 0, 497);
    CPO_QV* a = Assembly(own, "L", "K1", 315);
    CPO_QV* c = Assembly(other, "R", "K1", 315);
    // The flag and both heights sit on the candidate in the neighbour, not on the assembly that is
    // looked up.
    Host().SetAssemblyValue(c, "FN_ZELVARO_DURCHLASSBOHRUNG_NICHT_GEKUERZT_L", QvLong{1});
    // With the flag set, the two heights must agree: 735 against 630 blocks the pair, and 735
    // against 735 allows it.
    c->F_SD("FN_ZELVARO_INIT_DZ_D", 735.0);
    c->F_SD("FN_ZELVARO_KORPUSHOEHE_DZ_D", 630.0);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(a), nullptr);
    c->F_SD("FN_ZELVARO_KORPUSHOEHE_DZ_D", 735.0);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(a), c);
}

TEST_F(AssemblyPartnerTest, AStoredNeighbourIsKeptUntilTheFifthRunThenDeterminedAfresh) {
    CPO_QV* own = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    CPO_QV* gone = Carcass("BLK", {630, 497, 735});
    CPO_QV* other = Carcass("BLK", {630, 497, 735}, {0, 0, 0});
    CPO_QV* a = Assembly(own, "L", "K1", 315);
    CPO_QV* c = Assembly(other, "R", "K1", 315);
    a->AddString(PID_DRILLING_NEIGHBOUR_GUID, gone->GetGUID());
    // The GUID is copied before the deletion, so the assembly keeps a reference that no longer
    // leads to an object.
    Host().DeleteObject(gone);
    // The valid neighbour is in the contact table from the start, so the null after four runs
    // comes from the kept GUID and not from a lack of candidates.
    Contact(own, "Nachbarn_links", other, 0, 735, 0, 497);

    for (int run = 1; run <= 4; ++run) Host().Dispatch(a);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(a), nullptr) << "the stored neighbour is gone";
    // This is the fifth run: the stale GUID is given up here, and the next lookup finds and stores
    // the neighbour from the contact table.
    Host().Dispatch(a);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(a), c);
    EXPECT_EQ(a->GetStringLocal(PID_DRILLING_NEIGHBOUR_GUID, ""), other->GetGUID());

    // Top and bottom assemblies never pair.
    CPO_QV* top = Assembly(own, "O", "K1", 716);
    EXPECT_EQ(Util().GetZugehoerigenDurchlassInNachbar(top), nullptr);
    // For a top assembly the lookup must not leave a neighbour GUID behind either.
    EXPECT_FALSE(top->ExistsStringLocal(PID_DRILLING_NEIGHBOUR_GUID));
}

}  // namespace
}  // namespace passage_test
