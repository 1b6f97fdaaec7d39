// TV holders: presence tests, free placeability, the hint marker of a holder without partner, the position text
// for the order, the recommended TV size and the position check of the generic holders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;
using LichtTest = ContactSceneTest;

// Exercises the TV holder rules by calling the utility methods behind Util() directly on small
// hand-built scenes, without running an event pass. TVHalterTest loads one catalogue and supplies
// a carcass and holders; a test then hangs keyed parts below the carcass, calls one method and
// reads back its result or the traces it left on the objects. As no pass runs, neighbour data,
// holder states and check flags have to be written before the call. Tests that build several
// scenes reset the shared host in between.
constexpr QvLong kTarvoHolder = klasse::TARVO_EIGENSCH_TVHALTER;
constexpr QvLong kGenericHolder = klasse::EIGENSCH_TVHALTER;
constexpr QvLong kDuctInsert = klasse::EIGENSCH_KABELKANAL_INSERT;
constexpr QvLong kDrawer = klasse::SCHUBLADE;
constexpr QvLong kSoundSystem = klasse::SOUNDSYSTEM;
const std::string kPositionFeature = "FN_ZELVARO_ERP_TVHALTER_POS_S";

// The first range of a DEMO_TV row is the carcass width. Up to 1000 gives "55 Zoll", 1000.001 to
// 3000 gives "65 Zoll", and above 3000 no row matches. The K34 texts share a prefix, so that
// several sides can be joined into one text such as "K34-LMR".
const std::string kCatalogue = R"({
  "manufacturer": "zelvaro",
  "rangeTables": { "TARVO-aufpreise": [ { "row": "DEMO_TV", "ranges": [[0, 1000], null, null], "value": "55 Zoll" },
                                        { "row": "DEMO_TV", "ranges": [[1000.001, 3000], null, null], "value": "65 Zoll" } ] },
  "texts": { "zelvaro-global": { "TVHalterPosTxt": "TV-Halter", "K34-L": "K34-L", "K34-M": "K34-M", "K34-R": "K34-R" } }
})";

class TVHalterTest : public LichtTest {
protected:
    void SetUp() override {
        LichtTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // The sizes matter to the marker test: the carcass is 600 wide, so a right neighbour stands at
    // x = 600, and 500 high, which is the value its contact ends are measured against.
    static CPO_QV* Carcass(QvPoint3 pos = {}) {
        CPO_QV* carcass = Element(klasse::BLENDENKORPUS, {600, 400, 500}, pos);
        carcass->AddString(10500, "TARVO");
        return carcass;
    }

    // State 1 is a placed holder, state 2 a cable opening only, and 0 a holder that is not placed.
    static CPO_QV* Holder(CPO_QV* parent, QvLong key, QvLong state) {
        CPO_QV* holder = KeyedPart(parent, key);
        holder->AddLong(PID_TV_HOLDER_STATE, state);
        return holder;
    }
};

TEST_F(TVHalterTest, OnlyTheTarvoHolderCountsForThePresenceTests) {
    CPO_QV* carcass = Carcass();
    // Stands in for any part below the carcass; asking from it shows that the search first goes up
    // to the carcass and then finds holders beside the asking part.
    CPO_QV* inner = KeyedPart(carcass, 7900999);
    Holder(carcass, kGenericHolder, 1);
    EXPECT_FALSE(Util().HatTVHalter(inner));
    EXPECT_FALSE(Util().HatKabeloeffnung(inner));

    CPO_QV* tarvo = Holder(carcass, kTarvoHolder, 2);
    EXPECT_TRUE(Util().HatKabeloeffnung(inner)) << "asked from below the carcass";
    EXPECT_FALSE(Util().HatTVHalter(carcass));
    // Changing the state on the same holder flips both answers, so one holder never counts as TV
    // holder and cable opening at once.
    tarvo->AddLong(PID_TV_HOLDER_STATE, 1);
    EXPECT_TRUE(Util().HatTVHalter(carcass));
    EXPECT_FALSE(Util().HatKabeloeffnung(carcass));
}

TEST_F(TVHalterTest, FreeHolderNeedsNoDrawerAndRoomInTheShallowCarcass) {
    struct Case {
        const char* name;
        const char* depth;
        const char* model;
        QvLong part;  // 0 = none
        bool expected;
    };
    const Case cases[] = {
        {"shallow with front function A002", "356", "TQ356A002", 0, false},
        {"shallow with another model", "356", "TQ356A003", 0, true},
        {"shallow with a short model", "356", "002", 0, true},
        {"shallow with a sound system", "356", "TQ356", kSoundSystem, false},
        {"deeper with front function A002", "400", "TQ400A002", 0, true},
        {"deeper with a sound system", "400", "TQ400", kSoundSystem, true},
        {"drawer", "400", "TQ400", kDrawer, false},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* carcass = Carcass();
        // The body stays 400 deep in all cases; what changes is this text feature and the model
        // string, so "356" makes a carcass shallow whatever its dimension says.
        carcass->F_SS("FN_ZELVARO_ELEMENTTIEFE_S", c.depth);
        carcass->AddString(10501, c.model);
        // The part hangs two levels below the carcass, so a search of the direct children alone
        // would miss it.
        if (c.part != 0) KeyedPart(KeyedPart(carcass, 7900999), c.part);
        EXPECT_EQ(Util().PruefeTVHalterFreiPlatzierbarkeit(carcass), c.expected) << c.name;
    }
}

TEST_F(TVHalterTest, MarkerOnlyForExactlyOnePlacedHolderWithoutCompleteRightNeighbour) {
    struct Case {
        const char* name;
        int holders;
        const char* code;
        bool rightNeighbour;
        // Measured against the carcass height of 500 with a tolerance of 0.001: 500.0005 still
        // touches, 500.002 does not.
        double contactEnd;  // column 5 of the right neighbour row
        QvLong neighbourDuct;
        bool marker;
        // The key goes together with setting the marker, but also when there are two holders or no
        // code. It stays when the right neighbour is complete or its row does not touch.
        bool keyKept;
    };
    const Case cases[] = {
        {"no right neighbour", 1, "KK1", false, 0, 0, true, false},
        {"two holders", 2, "KK1", false, 0, 0, false, false},
        {"insert without code", 1, "", false, 0, 0, false, false},
        {"complete right neighbour", 1, "KK1", true, 500.0, 1, false, true},
        {"right neighbour without duct", 1, "KK1", true, 500.0, 0, true, false},
        {"within 0.001 of the carcass height", 1, "KK1", true, 500.0005, 0, true, false},
        {"beyond 0.001 the row does not touch", 1, "KK1", true, 500.002, 0, false, true},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* carcass = Carcass();
        CPO_QV* insert = KeyedPart(carcass, kDuctInsert);
        insert->AddKey(PID_DUCT_INSERT_658);
        insert->AddString(PID_DUCT_INSERT_CODE, c.code);
        // Two placed holders in one insert need no partner in the neighbour, hence no marker in
        // that case.
        for (int i = 0; i < c.holders; ++i) Holder(insert, kGenericHolder, 1);
        if (c.rightNeighbour) {
            CPO_QV* right = Carcass({600, 0, 0});
            right->AddLong(PID_CABLE_DUCT_SELECTED, c.neighbourDuct);
            // The neighbour row is written by hand to control the contact end. A row that is
            // present but does not touch is not the same as no row: it yields no marker and leaves
            // the key, whereas a missing row sets the marker.
            WriteRow(carcass, "Nachbarn_rechts", right->GetGUID(), {0, 400, 0, c.contactEnd});
        }
        Util().PruefeTVHalterMitHalter(insert);
        const CPO_QV* marker = ChildOfKind(insert, HOST_KIND_HINT_MARKER);
        EXPECT_EQ(marker != nullptr, c.marker) << c.name;
        if (marker != nullptr) {
            EXPECT_EQ(marker->GetStringLocal(4000, ""), "12");
            EXPECT_DOUBLE_EQ(marker->GetDimZ(), 400.0);
            EXPECT_DOUBLE_EQ(marker->GetPosY(), -100.0);
        }
        EXPECT_EQ(insert->IfIsKey(PID_DUCT_INSERT_658), c.keyKept) << c.name;
    }
}

TEST_F(TVHalterTest, PositionTextJoinsTheSideLettersOfLeftMiddleAndRightHolders) {
    CPO_QV* left = Carcass();
    Holder(KeyedPart(left, kDuctInsert), kGenericHolder, 1);  // not its last insert: no code
    Holder(KeyedPart(left, kDuctInsert), kGenericHolder, 1);
    CPO_QV* carcass = Carcass({600, 0, 0});
    Holder(KeyedPart(carcass, kDuctInsert), kGenericHolder, 1);
    CPO_QV* last = KeyedPart(carcass, kDuctInsert);
    Holder(last, kGenericHolder, 1);
    // An unplaced holder beside the placed one must not add a letter of its own.
    Holder(last, kGenericHolder, 0);
    // The letter L comes from the left neighbour's last insert, so the sides must be known before
    // the text is built.
    RefreshSides({carcass});

    Util().SetzeTVHalterInfo(carcass);
    EXPECT_EQ(carcass->F_GS(kPositionFeature, "?"), "K34-LMR");
    EXPECT_EQ(Host().ErpTexts(carcass), (std::vector<std::string>{"TV-Halter K34-LMR"}));
}

TEST_F(TVHalterTest, PositionFeatureWithoutInsertsOrPlacedHolders) {
    CPO_QV* bare = Carcass();
    // A planted value separates the two outcomes of this test: without a duct insert the feature
    // is emptied, with inserts but no counting holder it is left as it was.
    bare->F_SS(kPositionFeature, "old");
    Util().SetzeTVHalterInfo(bare);
    EXPECT_EQ(bare->F_GS(kPositionFeature, "?"), "") << "no duct insert";

    // Placed holders only in an insert of the left neighbour other than its last: nothing written.
    Host().ResetScene();
    CPO_QV* left = Carcass();
    Holder(KeyedPart(left, kDuctInsert), kGenericHolder, 1);
    // This empty insert comes after the one with the holder, which is therefore no longer the last
    // and does not count for the right-hand carcass.
    KeyedPart(left, kDuctInsert);
    CPO_QV* carcass = Carcass({600, 0, 0});
    KeyedPart(carcass, kDuctInsert);
    carcass->F_SS(kPositionFeature, "old");
    RefreshSides({carcass});
    Util().SetzeTVHalterInfo(carcass);
    EXPECT_EQ(carcass->F_GS(kPositionFeature, "?"), "old");
    EXPECT_TRUE(Host().ErpTexts(carcass).empty());
}

TEST_F(TVHalterTest, RecommendedSizeFollowsTheWidth) {
    CPO_QV* narrow = Carcass();
    EXPECT_EQ(Util().GetRecommendedTVSize(narrow), "55 Zoll");
    narrow->SetDimX(1800);
    EXPECT_EQ(Util().GetRecommendedTVSize(narrow), "65 Zoll");
    // 4000 lies beyond the last range, and the answer is an empty text rather than the largest
    // size.
    narrow->SetDimX(4000);
    EXPECT_EQ(Util().GetRecommendedTVSize(narrow), "");
}

TEST_F(TVHalterTest, PositionCheckLeavesOnlyTheAskingHolderPlaced) {
    CPO_QV* carcass = Carcass();
    CPO_QV* asking = Holder(KeyedPart(carcass, kDuctInsert), kGenericHolder, 1);
    // Marks the holder that asks; the check consumes the flag, so it must be gone afterwards.
    asking->AddLong(PID_TV_HOLDER_CHECK_RUN, 1);
    CPO_QV* other = Holder(KeyedPart(carcass, kDuctInsert), kGenericHolder, 1);
    CPO_QV* tarvo = Holder(carcass, kTarvoHolder, 1);
    Util().TVHalterPositionenCheck(asking);
    EXPECT_EQ(asking->GetLongLocal(PID_TV_HOLDER_STATE, -1), 1);
    EXPECT_FALSE(asking->ExistsLongLocal(PID_TV_HOLDER_CHECK_RUN));
    // The state of the other holder is deleted, not set to 0. The default of -1 in the
    // neighbouring checks likewise tells a missing state from a stored one.
    EXPECT_FALSE(other->ExistsLongLocal(PID_TV_HOLDER_STATE));
    EXPECT_EQ(tarvo->GetLongLocal(PID_TV_HOLDER_STATE, -1), 1) << "only generic holders are reset";
}

}  // namespace
