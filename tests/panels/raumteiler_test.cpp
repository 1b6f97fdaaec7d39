// Room divider and handle groove across a row of elements: what a dropped element takes from its drop partner and
// how a changed setting spreads over the planning group, re-running only the members it changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

// Marks a component as a handle groove; the helpers below attach it as a key, so the class of the
// component does not matter.
constexpr QvLong kGrooveKey = klasse::LUMBRA_GRIFFFUGE;
constexpr QvLong kBeingDropped = 21220;
// Plain host objects stand for group members whose own evaluation does not matter here.
constexpr QvLong kMemberKind = 5001;
// Differs from kMemberKind so that a partner of another class can be set up.
constexpr QvLong kOtherKind = 5002;

// Fixture for two settings that spread in the same two ways: from a drop partner to the dropped
// element, and from an element to the members listed in its group table. The room divider flag
// sits on the element itself, the groove setting on components below it.
class RaumteilerTest : public atrivo::test::SceneTest {
protected:
    static CPO_QV* Make(QvLong classId, CPO_QV* parent = nullptr) { return Place(classId, parent); }

    // A handle-groove component under the element with its setting.
    static CPO_QV* Groove(CPO_QV* element, QvLong setting) {
        CPO_QV* groove = Make(kMemberKind, element);
        groove->AddKey(kGrooveKey);
        groove->AddLong(PID_GRIP_GROOVE, setting);
        return groove;
    }

    // The element is being dropped onto the partner.
    static void DropOnto(CPO_QV* dropped, CPO_QV* partner) {
        // Both halves are needed: the mark on the dropped element says that a drop is going on,
        // and the drop data name the partner.
        dropped->AddLong(kBeingDropped, 1);
        SetDrop(partner, atrivo::test::kDropRechts, {0, 0, 0});
    }

    // Writes one GUID per row into column 0 of the owner's "POGroup" table. It is reset first, and
    // since the row count is taken before the write, each GUID lands just behind the last one.
    static void WriteGroup(CPO_QV* owner, const std::vector<std::string>& guids) {
        CQxStringDataTable* table = owner->GetTableContainer()->GetTablePointer("POGroup");
        table->Reset();
        for (const std::string& guid : guids) table->Set(0, table->GetRowCount(), guid);
    }
};

// The dropped element starts with 3 and the partner holds 5, so a result of 3 means that nothing
// was taken. The value 5 instead of 1 also shows that the flag is copied and not reduced to yes or
// no.
TEST_F(RaumteilerTest, DroppedElementTakesTheFlagOnlyFromAPartnerOfItsOwnClass) {
    struct Case {
        const char* name;
        QvLong partnerClass;
        bool dropping;
        bool withHit;
        QvLong expected;
    };
    const Case cases[] = {
        {"same class, flag copied as it is", kMemberKind, true, true, 5},
        {"other class passes nothing", kOtherKind, true, true, 3},
        {"not being dropped", kMemberKind, false, true, 3},
        {"drop without a hit", kMemberKind, true, false, 3},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* partner = Make(c.partnerClass);
        partner->AddLong(PID_ROOM_DIVIDER, 5);
        CPO_QV* dropped = Make(kMemberKind);
        dropped->AddLong(PID_ROOM_DIVIDER, 3);
        if (c.dropping) dropped->AddLong(kBeingDropped, 1);
        // Without a hit there is no partner to take from, even though the mark of a running drop
        // is set.
        Host().SetPickHit(c.withHit ? partner : nullptr);
        Util().GetRaumteilerFromNeighbour(dropped);
        EXPECT_EQ(dropped->GetLongLocal(PID_ROOM_DIVIDER, -1), c.expected) << c.name;
    }
}

// The handler of a drop that takes the room divider from its partner, as the lowboard drop handlers do.
class DroppingElement : public CPO_MASTERPO {
public:
    // Uses the class of the partner in the test below, because the flag passes only between
    // elements of the same class.
    DroppingElement() { m_lClassID = kMemberKind; }
    // The host calls this during the drop, while the partner can still be found; the position
    // arguments are not needed for taking the flag.
    bool SetAlignByDrop(QvLong, double[4][4]) override {
        GetZelvaroUtil()->GetRaumteilerFromNeighbour(this);
        return true;
    }
};

TEST_F(RaumteilerTest, ARealDropCarriesTheFlagOver) {
    CPO_QV* partner = Make(kMemberKind);
    partner->AddLong(PID_ROOM_DIVIDER, 1);
    CPO_QV* dropped = Place(std::make_unique<DroppingElement>());
    // Goes through the host's own drop instead of setting the mark and the hit by hand, so it
    // covers the state the host provides to the handler.
    ASSERT_TRUE(Host().Drop(dropped, partner, atrivo::test::kDropRechts, {0, 0, 0}));
    EXPECT_EQ(dropped->GetLongLocal(PID_ROOM_DIVIDER, 0), 1);
    EXPECT_TRUE(Util().GetRaumteilerStatus(dropped));
}

TEST_F(RaumteilerTest, StatusIsSetForEveryNonZeroFlag) {
    CPO_QV* element = Make(kMemberKind);
    EXPECT_FALSE(Util().GetRaumteilerStatus(element)) << "no flag";
    // A negative value and one above 1 are included because a test for exactly 1 or for greater
    // than 0 would miss them.
    for (const QvLong flag : {1, 5, -1}) {
        element->AddLong(PID_ROOM_DIVIDER, flag);
        EXPECT_TRUE(Util().GetRaumteilerStatus(element)) << flag;
    }
    element->AddLong(PID_ROOM_DIVIDER, 0);
    EXPECT_FALSE(Util().GetRaumteilerStatus(element));
    EXPECT_FALSE(Util().GetRaumteilerStatus(nullptr));
}

TEST_F(RaumteilerTest, GroupTakesTheFlagAndOnlyChangedMembersAreRerun) {
    CPO_QV* element = Make(kMemberKind);
    element->AddLong(PID_ROOM_DIVIDER, 5);
    CPO_QV* differs = Make(kMemberKind);
    CPO_QV* alike = Make(kMemberKind);
    alike->AddLong(PID_ROOM_DIVIDER, 5);
    CPO_QV* beingDeleted = Make(kMemberKind);
    // Marks the member as being deleted. It has no flag yet and would otherwise be changed and run
    // again like the member that differs.
    beingDeleted->AddLong(7900849, 1);
    // Besides real members the list holds the element itself and "{GONE}", a GUID without an
    // object, which has to be skipped without a failure.
    WriteGroup(element,
               {element->GetGUID(), differs->GetGUID(), "{GONE}", alike->GetGUID(), beingDeleted->GetGUID()});

    Util().UpdateRaumteilerNeighbours(element);
    EXPECT_EQ(differs->GetLongLocal(PID_ROOM_DIVIDER, 0), 5);
    EXPECT_EQ(Runs(differs), 1);
    EXPECT_EQ(Runs(alike), 0);
    EXPECT_FALSE(beingDeleted->ExistsLong(PID_ROOM_DIVIDER)) << "a member being deleted is not written";
    EXPECT_EQ(Runs(beingDeleted), 0) << "nor re-run";
    EXPECT_EQ(Runs(element), 0) << "the element's own row is passed over";

    // A second pass over the synchronised group changes and re-runs nothing.
    Util().UpdateRaumteilerNeighbours(element);
    // Runs counts from the start of the scene, so 1 here means that the second pass added no run.
    // Without this rule members that pass the flag on to one another could keep re-running.
    EXPECT_EQ(Runs(differs), 1);
}

TEST_F(RaumteilerTest, ElementWithoutGroupTablePassesNothingOn) {
    CPO_QV* element = Make(kMemberKind);
    element->AddLong(PID_ROOM_DIVIDER, 1);
    Util().UpdateRaumteilerNeighbours(element);
    // Looking for the group must not create the table as a side effect.
    EXPECT_FALSE(element->GetTableContainer()->ExistsTable("POGroup"));
}

// The partner's grooves hold 1 and then 2, and the last one counts. Both grooves of the dropped
// element change to 2, whatever they held before.
TEST_F(RaumteilerTest, DroppedLumbraTakesTheSettingOfThePartnersLastGroove) {
    CPO_QV* partner = Make(klasse::LUMBRA_LOWBOARD);
    Groove(partner, 1);
    Groove(partner, 2);
    CPO_QV* dropped = Make(klasse::LUMBRA_LOWBOARD);
    CPO_QV* first = Groove(dropped, 0);
    CPO_QV* second = Groove(dropped, 7);
    DropOnto(dropped, partner);
    Util().GetLumbraGrifffugeFromNeighbour(dropped);
    EXPECT_EQ(first->GetLongLocal(PID_GRIP_GROOVE, -1), 2);
    EXPECT_EQ(second->GetLongLocal(PID_GRIP_GROOVE, -1), 2);
}

// The own setting 4 differs from the 9 of the other partner, so a wrong transfer would show. The
// second half repeats the drop with a partner of the right class that has no groove to read from.
TEST_F(RaumteilerTest, GrooveIsTakenOnlyFromALumbraPartnerWithGrooves) {
    CPO_QV* dropped = Make(klasse::LUMBRA_LOWBOARD);
    CPO_QV* own = Groove(dropped, 4);
    CPO_QV* veska = Make(klasse::VESKA_LOWBOARD);
    Groove(veska, 9);
    DropOnto(dropped, veska);
    Util().GetLumbraGrifffugeFromNeighbour(dropped);
    EXPECT_EQ(own->GetLongLocal(PID_GRIP_GROOVE, -1), 4) << "partner of another class";

    CPO_QV* bare = Make(klasse::LUMBRA_LOWBOARD);
    DropOnto(dropped, bare);
    Util().GetLumbraGrifffugeFromNeighbour(dropped);
    EXPECT_EQ(own->GetLongLocal(PID_GRIP_GROOVE, -1), 4) << "partner without grooves";
}

// Runs are counted per groove and not per member. With the setting 3, the member holding 0 and 1
// has two changes and two runs, the one holding 3 and 8 has one, and the one already at 3 has
// none.
TEST_F(RaumteilerTest, MemberIsRerunOncePerGrooveChanged) {
    CPO_QV* lowboard = Make(klasse::LUMBRA_LOWBOARD);
    CPO_QV* groove = Groove(lowboard, 3);
    CPO_QV* twoChanged = Make(kMemberKind);
    CPO_QV* a = Groove(twoChanged, 0);
    CPO_QV* b = Groove(twoChanged, 1);
    CPO_QV* oneChanged = Make(kMemberKind);
    Groove(oneChanged, 3);
    Groove(oneChanged, 8);
    CPO_QV* alike = Make(kMemberKind);
    Groove(alike, 3);
    WriteGroup(lowboard, {lowboard->GetGUID(), twoChanged->GetGUID(), oneChanged->GetGUID(), alike->GetGUID()});

    // The call gets the groove and not the lowboard; the group table it follows belongs to the
    // lowboard above that groove.
    Util().UpdateLumbraNeighboursGrifffuge(groove);
    EXPECT_EQ(a->GetLongLocal(PID_GRIP_GROOVE, -1), 3);
    EXPECT_EQ(b->GetLongLocal(PID_GRIP_GROOVE, -1), 3);
    EXPECT_EQ(Runs(twoChanged), 2);
    EXPECT_EQ(Runs(oneChanged), 1);
    EXPECT_EQ(Runs(alike), 0);
    EXPECT_EQ(Runs(lowboard), 0);
}

}  // namespace
