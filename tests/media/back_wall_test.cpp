// Back-wall pieces, the room-divider child, the support of a room divider and the front fill of panel carcasses.
#include "tests/support/Passages.h"

namespace passage_test {

using namespace atrivo::test;
namespace {

// Runs the back-wall, room-divider and front-fill passes of Util() on carcasses built in memory
// and checks the children or verdicts they give. A test first lays out the scene: Front() puts
// fronts into the carcass at a height, and Contact() writes rows into its neighbour tables. The
// pass then reads that scene, so fronts and contacts must be in place before the call. SetUp loads
// the catalogue once per test, so a loop that resets the host between its cases loads it again.
class BackWallTest : public PassageTest {
protected:
    void SetUp() override {
        PassageTest::SetUp();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
    }

    // The back-wall pieces of the carcass in child order.
    static std::vector<CPO_QV*> Pieces(CPO_QV* carcass) {
        std::vector<CPO_QV*> out;
        for (QvLong i = 0; i < carcass->GetChildCount(); ++i) {
            CPO_QV* c = carcass->GetChild(i);
            if (c->GetClassID() == HOST_KIND_GEOMETRY_CHILD && c->GetStringLocal(1000, "") == "RUECKWANDBLENDE") out.push_back(c);
        }
        return out;
    }

    // The piece sits in the slot (slot, 785) of the carcass with that size and position.
    static void ExpectPiece(CPO_QV* carcass, CPO_QV* piece, QvLong slot, QvPoint3 dim, QvPoint3 pos) {
        // Compares by pointer: a piece of the right size in another slot still fails.
        EXPECT_EQ(GetQvMc()->CreateOrGetChildLO(slot, 785, carcass, HOST_KIND_GEOMETRY_CHILD, "_global"), piece);
        EXPECT_DOUBLE_EQ(piece->GetDimX(), dim.x);
        EXPECT_DOUBLE_EQ(piece->GetDimY(), dim.y);
        EXPECT_DOUBLE_EQ(piece->GetDimZ(), dim.z);
        EXPECT_DOUBLE_EQ(piece->GetPosX(), pos.x);
        EXPECT_DOUBLE_EQ(piece->GetPosY(), pos.y);
        EXPECT_DOUBLE_EQ(piece->GetPosZ(), pos.z);
    }
};

TEST_F(BackWallTest, TwoDoorContainersFillingA630By1260CarcassGiveOneBackPanelOverTheWholeHeight) {
    CPO_QV* k = Carcass("BLK", {630, 356, 1260});
    Front(k, klasse::TUERCONTAINER, 0, 630);
    Front(k, klasse::TUERCONTAINER, 630, 630);
    Util().SetRueckwandAufteilung(k);
    const std::vector<CPO_QV*> pieces = Pieces(k);
    ASSERT_EQ(pieces.size(), 1u);
    // The two fronts share one piece in slot 0. It stays 20 inside the carcass on each side: 630 -
    // 40 = 590 wide and 1260 - 40 = 1220 high, starting at 20.
    ExpectPiece(k, pieces[0], 0, {590, 4, 1220}, {20, 326, 20});
}

TEST_F(BackWallTest, EachOpeningGetsItsPieceAndTheTopOneIsShorterOrSkippedWithADuct) {
    CPO_QV* k = Carcass("BLK", {630, 356, 1260});
    Front(k, klasse::SCHUBLADE, 0, 210);
    Front(k, klasse::TUERCONTAINER, 210, 420);
    Front(k, klasse::KLAPPE, 630, 630);
    Util().SetRueckwandAufteilung(k);
    std::vector<CPO_QV*> pieces = Pieces(k);
    ASSERT_EQ(pieces.size(), 2u);
    // The drawer gets no piece, yet it still uses up slot 0, so the door's piece is in slot 1. It
    // starts 20 above the door's lower edge (210 + 20 = 230) and runs up to its top at 630, hence
    // 400 high.
    ExpectPiece(k, pieces[0], 1, {590, 4, 400}, {20, 326, 230});
    // 40 shorter than the flap at the top of the fitting.
    ExpectPiece(k, pieces[1], 2, {590, 4, 590}, {20, 326, 650});

    CPO_QV* ducted = Carcass("BLK", {630, 356, 1260}, {0, 1000, 0});
    ducted->AddLong(PID_CABLE_DUCT_SELECTED, 1);
    Front(ducted, klasse::TUERCONTAINER, 0, 630);
    Front(ducted, klasse::KLAPPE, 630, 630);
    Util().SetRueckwandAufteilung(ducted);
    pieces = Pieces(ducted);
    ASSERT_EQ(pieces.size(), 1u);
    // With the duct selected the flap at the top gets no piece. The door keeps its own, from 20 to
    // 630, which is 610 high.
    ExpectPiece(ducted, pieces[0], 0, {590, 4, 610}, {20, 326, 20});
}

TEST_F(BackWallTest, OtherDepthsGetNoBackPanel) {
    // Same width, height and fronts as the first test; just the depth differs, 497 instead of 356.
    CPO_QV* k = Carcass("BLK", {630, 497, 1260});
    Front(k, klasse::TUERCONTAINER, 0, 630);
    Front(k, klasse::TUERCONTAINER, 630, 630);
    Util().SetRueckwandAufteilung(k);
    EXPECT_TRUE(Pieces(k).empty());
}

TEST_F(BackWallTest, RoomDividerChildHasTheCarcassSize) {
    CPO_QV* k = Carcass("BLK", {630, 356, 735});
    Util().SetRaumteiler(k);
    // The second call must find the child of the first one, which the count of 1 below shows.
    Util().SetRaumteiler(k);
    CPO_QV* child = GetQvMc()->CreateOrGetChildLO(5, 0, k, HOST_KIND_GEOMETRY_CHILD, "_global");
    EXPECT_EQ(k->GetChildCount(), 1);
    EXPECT_EQ(child->GetStringLocal(1000, ""), "RAUMTEILER");
    EXPECT_DOUBLE_EQ(child->GetDimX(), 630);
    EXPECT_DOUBLE_EQ(child->GetDimY(), 356);
    EXPECT_DOUBLE_EQ(child->GetDimZ(), 735);
    EXPECT_DOUBLE_EQ(child->GetPosZ(), 0);
}

TEST_F(BackWallTest, ARoomDividerNeedsItsWholeWidthCarriedOrARackBelow) {
    struct Strecke {
        double from;
        double to;
        bool complete = true;  // the row has its extent columns
    };
    struct Case {
        const char* name;
        std::vector<Strecke> contacts;
        bool rack;
        bool supported;
    };
    // What counts is the union of the contacts within 0 to 630. 0-300 and 300-630 fill it; -50 to
    // 700 is cut to 0-630; 0-400 and 200-600 overlap and give 600, not 800, which is too little.
    const Case cases[] = {
        {"300 and 330", {{0, 300}, {300, 630}}, false, true},
        {"300 only", {{0, 300}}, false, false},
        {"overhanging contact clipped to the width", {{-50, 700}}, false, true},
        {"overlapping contacts count once", {{0, 400}, {200, 600}}, false, false},
        {"a row cut short counts nothing", {{0, 630}, {0, 0, false}}, false, true},
        {"a TARVO rack carries at once", {{100, 200}}, true, true},
        {"nothing below", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp ran once for the whole loop, so each case resets the host and loads the catalogue
        // itself.
        Host().Reset();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
        CPO_QV* k = Carcass("BLK", {630, 356, 735}, {0, 0, 400});
        CQxStringDataTable* below = k->GetTableContainer()->GetTablePointer("Nachbarn_unten");
        for (const Strecke& contact : c.contacts) {
            CPO_QV* n = Make(klasse::KORPUS, {630, 356, 400});
            if (contact.complete) {
                // For the table below, the depth extent comes first and the extent along the width
                // second.
                Contact(k, "Nachbarn_unten", n, 0, 356, contact.from, contact.to);
            } else {
                // Writes just the GUID in column 0 of a new row, leaving out the extents.
                below->Set(0, below->GetRowCount(), n->GetGUID());
            }
        }
        if (c.rack) {
            CPO_QV* rack = Make(klasse::TARVO_PO_GESTELL, {630, 356, 400});
            Contact(k, "Nachbarn_unten", rack, 0, 356, 0, 630);
        }
        EXPECT_EQ(Util().PruefeRaumteilerPositionUnten(k), c.supported);
    }
}

TEST_F(BackWallTest, AGoneNeighbourBelowIsPassedOver) {
    CPO_QV* k = Carcass("BLK", {630, 356, 735}, {0, 0, 400});
    CPO_QV* gone = Make(klasse::TARVO_PO_GESTELL, {630, 356, 400});
    CPO_QV* n = Make(klasse::KORPUS, {630, 356, 400});
    Contact(k, "Nachbarn_unten", gone, 0, 356, 0, 630);
    Contact(k, "Nachbarn_unten", n, 0, 356, 0, 300);
    // Deleted after its contact was written, so the row still holds the GUID of an object that is
    // gone. The other neighbour carries 300 of 630, so the answer must be no.
    Host().DeleteObject(gone);
    EXPECT_FALSE(Util().PruefeRaumteilerPositionUnten(k));
}

TEST_F(BackWallTest, FrontsFillTheCarcassWhenTheirHeightsAddUpToIt) {
    const struct {
        double first;
        double second;
        bool full;
    } cases[] = {{630, 620, false}, {630, 630, true}, {630, 700, true}, {0, 0, false}};
    // The heights must reach 1260 but may exceed it: 630 + 620 = 1250 is not full, while 1260 and
    // 1330 are. A height of 0 means that the front is not made, so the last case has no fronts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        Host().Reset();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
        CPO_QV* k = Carcass("BLK", {630, 497, 1260});
        if (c.first > 0) Front(k, klasse::TUERCONTAINER, 0, c.first);
        if (c.second > 0) Front(k, klasse::KLAPPE, c.first, c.second);
        EXPECT_EQ(Util().CheckRTBlendFull(k), c.full);
    }
}

}  // namespace
}  // namespace passage_test
