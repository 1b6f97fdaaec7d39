// The chains of neighbours that decide the panels of an open carcass: the walks to the left, right, up and down,
// and the four decisions built on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/panels/PanelScene.h"

namespace panels_test {

using namespace atrivo::test;
namespace {

using Predicate = bool (ZelvaroUtil::*)(CPO_QV*);

// Every scene is built around the open carcass O, 600 wide, 400 deep and 500 high.
const QvPoint3 kSize = {600, 400, 500};

// Fixture for the chain walks. A test places O and its surroundings, lets RefreshAll work out the
// neighbours, and then asks ZelvaroUtil. In the scenes x runs from left to right, y along the
// depth and z upwards, so a contact exists where two ranges meet, for example a carcass from x
// -600 to 0 beside O from 0 to 600.
class OpenChainTest : public PanelTest {
protected:
    // The default position puts O on the floor at x 0. The under-glazing and downward scenes raise
    // it to z 300 to leave room below it.
    static CPO_QV* Open(QvPoint3 pos = {0, 0, 0}) { return Carcass(klasse::KORPUS_OFFEN, kSize, pos); }
    // With the default size a panel carcass matches O in width, depth and height, so a scene
    // passes its own size only where a difference in size or a part-width contact matters.
    static CPO_QV* Panel(QvPoint3 pos, QvPoint3 dim = kSize) { return Carcass(klasse::BLENDENKORPUS, dim, pos); }
    // Hands the carcass back so that the call can be wrapped around Panel(...) within a build. The
    // plate is created as a child of the carcass, and the under-glazing cases differ by whether it
    // is there.
    static CPO_QV* WithPlate(CPO_QV* carcass) {
        GetQvMc()->CreateOrGetChildLO(1150, 0, carcass, klasse::DECKPLATTE_UNTEN, "zelvaro");
        return carcass;
    }
    // Must run after the last object of a scene is placed: a neighbour added later would not be
    // seen by the objects already handled.
    static void RefreshAll() {
        for (CPO_QV* obj : Host().AllObjects()) Neighbours(obj);
    }
};

// Runs the left, right, upward and downward walks over small scenes that mostly differ from one
// another in a single respect. A new case should keep to that, so that a failure points at the one
// condition that changed.
TEST_F(OpenChainTest, WalksEndOpenOnlyAtAPanelCarcassWithAFreeJointOverFullDepthContacts) {
    struct Case {
        const char* scene;
        // A pointer to a member function lets one table drive walks in different directions; the
        // loop below calls it on the shared Util object.
        Predicate walk;
        std::function<CPO_QV*()> build;  // returns O
        bool expected;
    };
    const std::vector<Case> cases = {
        {"panel carcass on the left, nothing on it", &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             // The panel carcass spans x -600 to 0 and so ends exactly where O begins. Depth 400
             // and height 500 equal O's, which makes this the plain positive case the next ones
             // vary.
             Panel({-600, 0, 0});
             return Open();
         },
         true},
        {"something on the panel carcass reaches its right end; nothing further left",
         &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             Panel({-600, 0, 0});
             // The box stands on the panel carcass at z 500 and spans x -300 to 0. Its right end
             // is the joint with O, so the joint is no longer free although the left half of the
             // top still is.
             Box({300, 400, 100}, {-300, 0, 500});
             return Open();
         },
         false},
        {"over a covered open carcass on to a free panel carcass", &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             Panel({-1200, 0, 0});
             Carcass(klasse::KORPUS_OFFEN, kSize, {-600, 0, 0});
             // The box covers the middle carcass over its full width, x -600 to 0. The walk has to
             // go past it and finds the free panel carcass at x -1200 to -600.
             Box({600, 400, 100}, {-600, 0, 500});
             return Open();
         },
         true},
        {"a free open carcass alone does not end the walk", &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             Carcass(klasse::KORPUS_OFFEN, kSize, {-600, 0, 0});
             return Open();
         },
         false},
        {"panel carcass 20 mm shallower with extra depth 20 counts as full depth",
         &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             // The missing depth is made up by the value under 10561: 380 + 20 = 400, which is O's
             // depth.
             Panel({-600, 0, 0}, {600, 380, 500})->AddDouble(10561, 20.0);
             return Open();
         },
         true},
        {"panel carcass 20 mm shallower without extra depth", &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             // Same carcass as in the case before but without the entry under 10561, so 380 stays
             // short of 400 and the contact does not count as full depth.
             Panel({-600, 0, 0}, {600, 380, 500});
             return Open();
         },
         false},
        {"panel carcass lower than O", &ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen,
         [] {
             // Its top lies at z 400 while O reaches 500, so the contact covers just part of O's
             // height.
             Panel({-600, 0, 0}, {600, 400, 400});
             return Open();
         },
         false},
        {"panel carcass on the right, nothing on it", &ZelvaroUtil::PruefeRechteVerbindungDeckblattOffen,
         [] {
             // Mirror of the first case: the panel carcass starts at x 600, O's right end.
             Panel({600, 0, 0});
             return Open();
         },
         true},
        {"something on the right panel carcass from its left end", &ZelvaroUtil::PruefeRechteVerbindungDeckblattOffen,
         [] {
             Panel({600, 0, 0});
             // Spans x 600 to 800, so it begins right at the joint with O. On the right side the
             // left end of the panel carcass is the one that has to be free.
             Box({200, 400, 100}, {600, 0, 500});
             return Open();
         },
         false},
        {"under-glazing: panel carcass on the left without a plate", &ZelvaroUtil::PruefeLinkeVerbindungUnterverglasungOffen,
         [] {
             // Both carcasses stand at z 300 and touch at x 0; what is missing for a positive
             // result is the plate, as the next case shows.
             Panel({-600, 0, 300});
             return Open({0, 0, 300});
         },
         false},
        {"under-glazing: panel carcass on the left with a plate", &ZelvaroUtil::PruefeLinkeVerbindungUnterverglasungOffen,
         [] {
             WithPlate(Panel({-600, 0, 300}));
             return Open({0, 0, 300});
         },
         true},
        {"under-glazing: something below the plated panel carcass reaches across its width",
         &ZelvaroUtil::PruefeLinkeVerbindungUnterverglasungOffen,
         [] {
             WithPlate(Panel({-600, 0, 300}));
             // Fills the space from the floor to the underside at z 300 over x -600 to 0, and so
             // reaches the joint with O at x 0.
             Box({600, 400, 300}, {-600, 0, 0});
             return Open({0, 0, 300});
         },
         false},
        {"under-glazing: something below the plated panel carcass on the right only in its middle",
         &ZelvaroUtil::PruefeRechteVerbindungUnterverglasungOffen,
         [] {
             WithPlate(Panel({600, 0, 300}));
             // Spans x 800 to 1000 under a panel carcass from 600 to 1200. The 200 next to the
             // joint at x 600 stay free, which is why this box does not block the walk as the
             // full-width one does.
             Box({200, 400, 300}, {800, 0, 0});
             return Open({0, 0, 300});
         },
         true},
        {"under-glazing: an open carcass without a plate stops the walk before the panel carcass",
         &ZelvaroUtil::PruefeLinkeVerbindungUnterverglasungOffen,
         [] {
             WithPlate(Panel({-1200, 0, 300}));
             // The plated panel carcass further left would satisfy the walk, but the chain breaks
             // at this carcass because it has no plate of its own.
             Carcass(klasse::KORPUS_OFFEN, kSize, {-600, 0, 300});
             return Open({0, 0, 300});
         },
         false},
        {"up: panel carcass on O from its left end, nothing left of it",
         &ZelvaroUtil::PruefeObereVerbindungSeitenblendeLinksOffen,
         [] {
             // Stands on O's top at z 500 and spans x 0 to 300, so it is flush with O's left end
             // while covering half of O's width.
             Panel({0, 0, 500}, {300, 400, 500});
             return Open();
         },
         true},
        {"up: something left of that panel carcass from its bottom",
         &ZelvaroUtil::PruefeObereVerbindungSeitenblendeLinksOffen,
         [] {
             Panel({0, 0, 500}, {300, 400, 500});
             // Spans x -300 to 0 and starts at z 500, so it touches the left side of the panel
             // carcass from its bottom edge upwards.
             Box({300, 400, 200}, {-300, 0, 500});
             return Open();
         },
         false},
        {"up: panel carcass on O's right end", &ZelvaroUtil::PruefeObereVerbindungSeitenblendeRechtsOffen,
         [] {
             // Spans x 300 to 600 and is therefore flush with O's right end instead of the left
             // one.
             Panel({300, 0, 500}, {300, 400, 500});
             return Open();
         },
         true},
        {"down: O on a panel carcass flush at its right end",
         &ZelvaroUtil::PruefeUntereVerbindungSeitenblendeRechtsOffen,
         [] {
             // Spans x 200 to 600 and z 0 to 300. O rests on it from z 300, and both end at x 600
             // on the right.
             Panel({200, 0, 0}, {400, 400, 300});
             return Open({0, 0, 300});
         },
         true},
        {"down: the panel carcass below has a neighbour on its left up to its full height",
         &ZelvaroUtil::PruefeUntereVerbindungSeitenblendeLinksOffen,
         [] {
             Panel({0, 0, 0}, {400, 400, 300});
             // The box is 300 high like the panel carcass beside it, so the left side of that
             // carcass is covered from floor to top.
             Box({200, 400, 300}, {-200, 0, 0});
             return Open({0, 0, 300});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* o = c.build();
        // Comes after the build and before the walk, because the neighbours have to be worked out
        // from the finished scene.
        RefreshAll();
        EXPECT_EQ((Util().*c.walk)(o), c.expected);
    }
}

// Guards against an endless walk: O names the other carcass as its left neighbour and the other
// names O, so following the rows leads round in a circle. Both are open carcasses, hence no panel
// carcass can end the walk with true.
TEST_F(OpenChainTest, WalkOverTablesThatPointBackEndsFalse) {
    CPO_QV* o = Open();
    CPO_QV* other = Carcass(klasse::KORPUS_OFFEN, kSize, {-600, 0, 0});
    // Stale rows: each names the other as its full-height, full-depth left neighbour.
    for (auto [owner, named] : {std::pair{o, other}, std::pair{other, o}}) {
        // The rows are written by hand, since a real layout cannot have two carcasses each
        // standing to the left of the other. Columns 2 and 3 hold the height range 0 to 500,
        // columns 4 and 5 the depth range 0 to 400, matching kSize.
        CQxStringDataTable* t = owner->GetTableContainer()->GetTablePointer(Nachbarn_links);
        t->Set(0, 0, named->GetGUID());
        t->Set(2, 0, 0.0);
        t->Set(3, 0, 500.0);
        t->Set(4, 0, 0.0);
        t->Set(5, 0, 400.0);
    }
    EXPECT_FALSE(Util().PruefeLinkeVerbindungDeckblattOffen(o));
    // The decision is checked as well because it is built on the walks and must come back from the
    // circle too.
    EXPECT_FALSE(Util().PruefeOffenesElementDeckblattErforderlich(o));
}

// Two walks and two decisions stand in for their groups: a null carcass has to give false instead
// of a failure.
TEST_F(OpenChainTest, WalksAndDecisionsOnNullAreFalse) {
    for (Predicate p : {&ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen, &ZelvaroUtil::PruefeUntereVerbindungSeitenblendeLinksOffen,
                        &ZelvaroUtil::PruefeOffenesElementSeitenblendeRechtsErforderlich,
                        &ZelvaroUtil::PruefeOffenesElementUnterverglasungmoeglich}) {
        EXPECT_FALSE((Util().*p)(nullptr));
    }
}

TEST_F(OpenChainTest, CoverBoardAndUnderGlazingDecisions) {
    struct Case {
        const char* scene;
        std::function<CPO_QV*()> build;  // returns O
        bool coverBoard;
        bool underGlazing;
    };
    const std::vector<Case> cases = {
        {"plated panel carcass on the left, both free",
         [] {
             WithPlate(Panel({-600, 0, 300}));
             return Open({0, 0, 300});
         },
         true, true},
        {"the same with something on O, which is wider than its nominal width",
         [] {
             WithPlate(Panel({-600, 0, 300}));
             // Lies on O's top, z 300 + 500 = 800, over its full width. The neighbour on the left
             // is unchanged, so this box is what turns both answers to false.
             Box({600, 400, 100}, {0, 0, 800});
             return Open({0, 0, 300});
         },
         false, false},
        {"the same with O no wider than its nominal width",
         [] {
             WithPlate(Panel({-600, 0, 300}));
             Box({600, 400, 100}, {0, 0, 800});
             CPO_QV* o = Open({0, 0, 300});
             // Sets the nominal width to 600, equal to O's real width. The box on O is still
             // there, yet both decisions become true again.
             o->AddDouble(10506, 600.0);
             return o;
         },
         true, true},
        {"nothing beside O",
         [] { return Open({0, 0, 300}); },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* o = c.build();
        RefreshAll();
        EXPECT_EQ(Util().PruefeOffenesElementDeckblattErforderlich(o), c.coverBoard);
        EXPECT_EQ(Util().PruefeOffenesElementUnterverglasungmoeglich(o), c.underGlazing);
    }
}

// Both sides are asked in each scene, so a panel carcass at one end must not call for a side panel
// at the other. In the first scene it ends at x 300, well short of O's right end at 600.
TEST_F(OpenChainTest, SidePanelDecisions) {
    struct Case {
        const char* scene;
        std::function<CPO_QV*()> build;  // returns O
        bool left;
        bool right;
    };
    const std::vector<Case> cases = {
        {"panel carcass on O's left end",
         [] {
             Panel({0, 0, 500}, {300, 400, 500});
             return Open();
         },
         true, false},
        {"panel carcass on O's left end, O has a special size",
         [] {
             Panel({0, 0, 500}, {300, 400, 500});
             CPO_QV* o = Open();
             // The special size is the sole difference from the scene before and is enough to drop
             // the side panel.
             o->AddString(10542, "SB-640");
             return o;
         },
         false, false},
        {"panel carcass on O's left end, a neighbour on O's left up to O's top",
         [] {
             Panel({0, 0, 500}, {300, 400, 500});
             // Reaches from the floor to z 500, O's top, and touches O's left side at x 0. With
             // that side covered the left side panel is not required.
             Box({200, 400, 500}, {-200, 0, 0});
             return Open();
         },
         false, false},
        {"O on a panel carcass flush at its right end",
         [] {
             // The panel carcass starts at x 200, away from O's left end at 0, so only the right
             // side qualifies.
             Panel({200, 0, 0}, {400, 400, 300});
             return Open({0, 0, 300});
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* o = c.build();
        RefreshAll();
        EXPECT_EQ(Util().PruefeOffenesElementSeitenblendeLinksErforderlich(o), c.left);
        EXPECT_EQ(Util().PruefeOffenesElementSeitenblendeRechtsErforderlich(o), c.right);
    }
}

}  // namespace
}  // namespace panels_test
