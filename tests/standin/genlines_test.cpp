// Generated lines of the stand-in: requests, the expansion into line objects and pieces at the end of a cycle,
// the pieces' owner tables, the search for an owner's pieces, and collision information.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ClassIds.h"
#include "tests/support/TestObjects.h"
#include "host/ObjKitDll.h"
#include "host/QvMcInterfaces.h"
#include "tests/support/PluginAccess.h"
#include "tests/support/StandInFixture.h"

namespace {

using atrivo::test::ScriptedMaster;

constexpr QvLong kPieceClass = klasse::TARVO_CL_DECKPLATTE;    // a top-plate piece of the product library
constexpr QvLong kCutInfoClass = klasse::CL_DECKPLATTE_HINTEN_CUTINFO;  // a cut-info holder of the product library

const char* const kCatalogue = R"({"manufacturer": "zelvaro",
  "genlines": {
    "DPL_T": { "lineClass": 0, "pieceClass": 7900150, "height": "FN_PLATE_DZ_D" },
    "DPL_C": { "lineClass": 0, "cutInfoClass": 7900139 }
  }})";

std::vector<std::string> Column0(CPO_QV* obj, const std::string& table) {
    std::vector<std::string> out;
    if (!obj->GetTableContainer()->ExistsTable(table)) return out;
    const CQxStringDataTable* t = obj->GetTableContainer()->GetTablePointer(table);
    for (QvLong r = 0; r < t->GetRowCount(); ++r) out.push_back(t->GetString(0, r, ""));
    return out;
}

class GenlinesTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
        LoadCatalogue(kCatalogue);
    }

    // An owner at x under parent (null: the scene root) that asks for one line of the key on every run, with the
    // maximum piece length given.
    ScriptedMaster* Owner(double x, double width, const std::string& key, double maxLength = 0.0,
                          CPO_QV* parent = nullptr) {
        auto* owner = Place(std::make_unique<ScriptedMaster>(),
                            {.dim = {width, 400, 500}, .pos = {x, 0, 0}, .parent = parent});
        owner->AddString(10499, "zelvaro");
        owner->onRun = [key, maxLength](ScriptedMaster* self) {
            self->GetGenLines()->Reset();
            self->F_SD("FN_ZELVARO_DPL_MAXLENGTH_D", maxLength);
            self->F_SD("FN_PLATE_DZ_D", 12.0);
            ClGenTools::AddGenlineByKey(self, key, "");
        };
        return owner;
    }

    static CPO_QV* Container() { return Host().App()->PointerGetGenerierteileContainerPointer(); }
};

TEST_F(GenlinesTest, NeighboursSideBySideShareOneLineCutIntoPiecesAtTheMaximumLength) {
    ScriptedMaster* a = Owner(0, 1000, "DPL_T", 1500);
    ScriptedMaster* b = Owner(1000, 800, "DPL_T");
    ScriptedMaster* c = Owner(1800, 600, "DPL_T");
    Host().Recalculate();

    ASSERT_NE(Container(), nullptr);
    ASSERT_EQ(Container()->GetChildCount(), 1);
    CPO_QV* line = Container()->GetChild(0);
    EXPECT_EQ(line->GetStringLocal(-6024), "DPL_T");
    EXPECT_EQ(line->GetStringLocal(-6012), a->GetGUID());
    EXPECT_DOUBLE_EQ(line->GetDimX(), 2400.0);
    EXPECT_DOUBLE_EQ(line->GetDimZ(), 12.0);
    EXPECT_DOUBLE_EQ(line->GetDoubleLocal(-6002), 500.0);
    EXPECT_EQ(Column0(line, "QV_GENLINEOWNER"), (std::vector<std::string>{a->GetGUID(), b->GetGUID(), c->GetGUID()}));

    // 1000 + 800 would exceed 1500: the first piece closes at the first owner; 800 + 600 fits into the second.
    ASSERT_EQ(line->GetChildCount(), 2);
    CPO_QV* first = line->GetChild(0);
    CPO_QV* second = line->GetChild(1);
    EXPECT_EQ(first->GetClassID(), kPieceClass);
    EXPECT_DOUBLE_EQ(first->GetDimX(), 1000.0);
    EXPECT_DOUBLE_EQ(second->GetPosX(), 1000.0);
    EXPECT_DOUBLE_EQ(second->GetDimX(), 1400.0);
    EXPECT_EQ(Column0(first, "QV_GENLINE_PART_OWNER"), (std::vector<std::string>{a->GetGUID()}));
    EXPECT_EQ(Column0(second, "QV_GENLINE_PART_OWNER"), (std::vector<std::string>{b->GetGUID(), c->GetGUID()}));
    EXPECT_EQ(second->GetStringGlobal(-6024), "DPL_T");

    CQvVectorString found;
    ClTools::SearchIfIsGenlineOwnerQW(c, found, kPieceClass);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], second->GetGUID());
    ClTools::SearchIfIsGenlineOwnerQW(c, found, kCutInfoClass);
    EXPECT_EQ(found.size(), 0);
}

// The search answers from what the scene holds now: an owner that leaves the line, a line cut anew and a piece
// deleted by hand are seen at once, though the same owners were searched before.
TEST_F(GenlinesTest, TheOwnerSearchFollowsLinesCutAnewAndPiecesDeleted) {
    ScriptedMaster* a = Owner(0, 1000, "DPL_T", 1500);
    ScriptedMaster* b = Owner(1000, 800, "DPL_T");
    ScriptedMaster* c = Owner(1800, 600, "DPL_T");
    Host().Recalculate();
    CQvVectorString found;
    ClTools::SearchIfIsGenlineOwnerQW(b, found, kPieceClass);
    ASSERT_EQ(found.size(), 1);
    const std::string shared = found[0];
    ClTools::SearchIfIsGenlineOwnerQW(c, found, kPieceClass);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], shared);

    // c moves away: its own line and piece; b keeps a piece of the first line.
    c->SetPos(9000, 0, 0);
    Host().Recalculate();
    ClTools::SearchIfIsGenlineOwnerQW(c, found, kPieceClass);
    ASSERT_EQ(found.size(), 1);
    CPO_QV* ownPiece = Host().App()->SearchLObyGuid(found[0]);
    ASSERT_NE(ownPiece, nullptr);
    EXPECT_EQ(Column0(ownPiece, "QV_GENLINE_PART_OWNER"), (std::vector<std::string>{c->GetGUID()}));
    ClTools::SearchIfIsGenlineOwnerQW(b, found, kPieceClass);
    ASSERT_EQ(found.size(), 1);
    EXPECT_NE(found[0], ownPiece->GetGUID());

    // The piece of c deleted: the search never answers with it, only with a live piece the expansion made again.
    const std::string deleted = ownPiece->GetGUID();
    Host().DeleteObject(ownPiece);
    ClTools::SearchIfIsGenlineOwnerQW(a, found, kPieceClass);
    EXPECT_EQ(found.size(), 1);
    ClTools::SearchIfIsGenlineOwnerQW(c, found, kPieceClass);
    for (QvLong i = 0; i < found.size(); ++i) {
        EXPECT_NE(found[i], deleted);
        EXPECT_NE(Host().App()->SearchLObyGuid(found[i]), nullptr);
    }
}

TEST_F(GenlinesTest, AMaximumLengthGivingMorePiecesThanTheLineMayHaveIsRefusedWithAWarning) {
    struct Case {
        const char* name;
        double width;
        double maxLength;
        QvLong pieces;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"a piece per millimetre at most", 1000, 1.0, 1000, 0},
        {"less than a millimetre: not cut", 1000, 0.5, 1, 1},
        {"more than 10000 pieces: not cut", 40000, 3.0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        GetQvDaInfo()->Clear();
        Owner(0, c.width, "DPL_T", c.maxLength);
        Host().Recalculate();
        ASSERT_EQ(Container()->GetChildCount(), 1);
        EXPECT_EQ(Container()->GetChild(0)->GetChildCount(), c.pieces);
        EXPECT_EQ(GetQvDaInfo()->Warnings().size(), c.warnings);
    }
}

TEST_F(GenlinesTest, LinesAndUnchangedPiecesSurviveCyclesAndGoWhenNoLongerRequested) {
    ScriptedMaster* a = Owner(0, 1000, "DPL_T");
    Host().Recalculate();
    CPO_QV* line = Container()->GetChild(0);
    const std::string lineGuid = line->GetGUID();
    const std::string pieceGuid = line->GetChild(0)->GetGUID();
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 1);
    EXPECT_EQ(Container()->GetChild(0)->GetGUID(), lineGuid);
    EXPECT_EQ(Container()->GetChild(0)->GetChild(0)->GetGUID(), pieceGuid);
    EXPECT_GT(Container()->GetChild(0)->GetChild(0)->RunCounterGetRunCounterThisSession(), 1);

    a->SetDimX(1200);  // a new stretch: the piece is made anew
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 1);
    EXPECT_EQ(Container()->GetChild(0)->GetGUID(), lineGuid);
    ASSERT_EQ(Container()->GetChild(0)->GetChildCount(), 1);
    EXPECT_NE(Container()->GetChild(0)->GetChild(0)->GetGUID(), pieceGuid);

    a->onRun = [](ScriptedMaster* self) { self->GetGenLines()->Reset(); };
    Host().Recalculate();
    EXPECT_EQ(Container()->GetChildCount(), 0);
}

// An object below the generated-parts container asks for lines in vain; moved out of it (a combination dissolved to
// the scene root), it is an owner like any other: its runs in later cycles are its own, not those of a line's part.
TEST_F(GenlinesTest, AnObjectMovedOutOfTheGeneratedPartsBecomesAnOwner) {
    Owner(0, 1000, "DPL_T");
    Host().Recalculate();
    ASSERT_NE(Container(), nullptr);
    CPO_QV* combination = PlaceBox({.classId = 30012, .parent = Container()});
    ASSERT_NE(combination, nullptr);
    ScriptedMaster* member = Owner(5000, 800, "DPL_T", 0.0, combination);
    Host().Recalculate();
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 2);  // the first owner's line and the combination

    ClTools::VzDelete(member, "", 0, false, false);
    for (int cycle = 0; cycle < 3; ++cycle) Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 2);  // the combination went, the member's line came
    EXPECT_EQ(Column0(Container()->GetChild(1), "QV_GENLINEOWNER"), std::vector<std::string>{member->GetGUID()});
}

// A deleted owner's requests go with it: the line shrinks to the owners left, and goes with the last of them.
TEST_F(GenlinesTest, DeletedOwnersLeaveTheirLine) {
    ScriptedMaster* a = Owner(0, 1000, "DPL_T");
    ScriptedMaster* b = Owner(1000, 800, "DPL_T");
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 1);
    Host().DeleteObject(a);
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 1);
    EXPECT_EQ(Column0(Container()->GetChild(0), "QV_GENLINEOWNER"), std::vector<std::string>{b->GetGUID()});
    Host().DeleteObject(b);
    Host().Recalculate();
    EXPECT_EQ(Container()->GetChildCount(), 0);
}

TEST_F(GenlinesTest, OneOwnerWithTwoStretchesGetsTwoLines) {
    auto* owner = Place(std::make_unique<ScriptedMaster>(), {.dim = {2000, 400, 500}});
    owner->onRun = [](ScriptedMaster* self) {
        self->GetGenLines()->Reset();
        for (const auto& [left, right] : {std::pair{0.0, 500.0}, std::pair{1000.0, 2000.0}}) {
            self->F_SD("FN_ZELVARO_DPL_OFFSET_LI_L", left);
            self->F_SD("FN_ZELVARO_DPL_OFFSET_RE_L", right);
            ClGenTools::AddGenlineByKey(self, "DPL_T", "");
        }
    };
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 2);
    EXPECT_DOUBLE_EQ(Container()->GetChild(0)->GetDimX(), 500.0);
    EXPECT_DOUBLE_EQ(Container()->GetChild(1)->GetPosX(), 1000.0);
    EXPECT_DOUBLE_EQ(Container()->GetChild(1)->GetDimX(), 1000.0);
}

TEST_F(GenlinesTest, CutInfoHolderIsTheLinesFirstChildAndListsEveryOwner) {
    ScriptedMaster* a = Owner(0, 700, "DPL_C");
    ScriptedMaster* b = Owner(700, 500, "DPL_C");
    Host().Recalculate();
    CPO_QV* line = Container()->GetChild(0);
    ASSERT_EQ(line->GetChildCount(), 1);
    CPO_QV* holder = line->GetChild(0);
    EXPECT_EQ(holder->GetClassID(), kCutInfoClass);
    EXPECT_EQ(Column0(holder, "QV_GENLINEOWNER"), (std::vector<std::string>{a->GetGUID(), b->GetGUID()}));
    const CQxStringDataTable* cuts = line->GetTableContainer()->GetTablePointer("QV_GL_CUTPOS");
    ASSERT_EQ(cuts->GetRowCount(), 2);
    EXPECT_DOUBLE_EQ(cuts->GetDouble(0, 1, -1.0), 700.0);
    EXPECT_EQ(cuts->GetString(3, 1, ""), b->GetGUID());
}

// A table the expansion writes on a line, changed from outside since the last expansion, is written again by the
// end of a cycle that runs the line, whether the cycle runs every object or the line alone.
TEST_F(GenlinesTest, ACycleThatRunsALineMendsTheTablesChangedOnItSinceTheLastExpansion) {
    struct Fall {
        const char* name;
        const char* key;
        const char* table;
        bool wholeScene;  // a recalculation, else an event of the line alone
    };
    const Fall faelle[] = {
        {"owner table, recalculation", "DPL_T", "QV_GENLINEOWNER", true},
        {"owner table, event of the line", "DPL_T", "QV_GENLINEOWNER", false},
        {"cut table, recalculation", "DPL_C", "QV_GL_CUTPOS", true},
        {"cut table, event of the line", "DPL_C", "QV_GL_CUTPOS", false},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        LoadCatalogue(kCatalogue);
        Owner(0, 700, f.key);
        Owner(700, 500, f.key);
        Host().Recalculate();
        Host().Recalculate();
        ASSERT_EQ(Container()->GetChildCount(), 1) << f.name;
        CPO_QV* line = Container()->GetChild(0);
        const std::vector<std::string> written = Column0(line, f.table);
        ASSERT_EQ(written.size(), 2U) << f.name;
        line->GetTableContainer()->GetTablePointer(f.table)->Set(0, 1, std::string("stranger"));
        if (f.wholeScene) {
            Host().Recalculate();
        } else {
            Host().RunEvent(line);
        }
        EXPECT_EQ(Column0(line, f.table), written) << f.name;
    }
}

TEST_F(GenlinesTest, PointRecordGivesALineOfItsClassOnItsOwner) {
    auto* owner = Place(std::make_unique<ScriptedMaster>(), {.dim = {1000, 400, 100}, .pos = {0, 0, 200}});
    owner->AddString(10499, "zelvaro", true);  // the frame line copies its owner's maker when it runs
    owner->onRun = [](ScriptedMaster* self) {
        self->GetGenLines()->Reset();
        CGenLine record;
        record.m_lClassID = klasse::GENLINE_GESTELL;
        record.m_P[0] = QvPoint3(0, 300, -100);
        record.m_P[1] = QvPoint3(1000, 300, -100);
        record.SetPolyIdGuid("Gestell");
        record.SetManufacturer("zelvaro");
        self->GetGenLines()->Add(record);
    };
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 1);
    CPO_QV* line = Container()->GetChild(0);
    EXPECT_EQ(line->GetClassID(), klasse::GENLINE_GESTELL);
    EXPECT_EQ(line->GetStringLocal(-6024), "Gestell");
    EXPECT_EQ(line->GetStringLocal(10499), "zelvaro");
    EXPECT_DOUBLE_EQ(line->GetDimX(), 1000.0);
    EXPECT_DOUBLE_EQ(line->GetPosZ(), 100.0);
    EXPECT_EQ(Column0(line, "QV_GENLINEOWNER"), (std::vector<std::string>{owner->GetGUID()}));
}

TEST_F(GenlinesTest, CollisionNeedsAnOverlapBeyondTouchingWithAnUnrelatedObject) {
    auto box = [](CPO_QV* obj) { CClPolygonHelper::PPQuader11(obj, 10, 63, true, 0, 0); };
    CPO_QV* a = PlaceBox({.classId = 30012, .dim = {1000, 400, 500}});
    CPO_QV* inside = PlaceBox({.classId = 30000, .dim = {100, 100, 100}, .parent = a});
    CPO_QV* touching = PlaceBox({.classId = 30012, .dim = {500, 400, 500}, .pos = {1000, 0, 0}});
    box(a);
    box(inside);
    box(touching);
    EXPECT_FALSE(a->CollisionGetCollsionInfo()->HasCollision());  // its child and a touching neighbour
    touching->SetPosX(999.0);
    EXPECT_TRUE(a->CollisionGetCollsionInfo()->HasCollision());
    EXPECT_TRUE(touching->CollisionGetCollsionInfo()->HasCollision());
}

// Evaluation events of single objects: an event that changes nothing the lines are made from leaves them as they
// are, and each kind of change is expanded at the end of the next event, whichever object that event runs. (Checked
// builds also compare every event that leaves the expansion out with a full expansion.)
TEST_F(GenlinesTest, EventsOfSingleObjectsExpandWhatChangedAndMendWhatOthersChanged) {
    double height = 12.0;
    ScriptedMaster* a = Owner(0, 1000, "DPL_T");
    ScriptedMaster* b = Owner(1000, 800, "DPL_T");
    ScriptedMaster* c = Owner(1800, 600, "DPL_T");
    a->onRun = [&height](ScriptedMaster* self) {
        self->GetGenLines()->Reset();
        self->F_SD("FN_PLATE_DZ_D", height);
        ClGenTools::AddGenlineByKey(self, "DPL_T", "");
    };
    Host().Recalculate();
    Host().Recalculate();
    ASSERT_EQ(Container()->GetChildCount(), 1);
    CPO_QV* line = Container()->GetChild(0);
    const std::string lineGuid = line->GetGUID();
    ASSERT_EQ(line->GetChildCount(), 1);
    const std::string pieceGuid = line->GetChild(0)->GetGUID();
    const QvLong pieceRuns = line->GetChild(0)->RunCounterGetRunCounterThisSession();

    Host().RunEvent(b);  // nothing changed: the line and its piece stay and do not run
    ASSERT_EQ(Container()->GetChildCount(), 1);
    EXPECT_EQ(Container()->GetChild(0)->GetGUID(), lineGuid);
    EXPECT_EQ(line->GetChild(0)->GetGUID(), pieceGuid);
    EXPECT_EQ(line->GetChild(0)->RunCounterGetRunCounterThisSession(), pieceRuns);

    height = 18.0;  // the first owner's height feature, written by its own run
    Host().RunEvent(a);
    EXPECT_DOUBLE_EQ(line->GetDimZ(), 18.0);

    line->GetChild(0)->SetPosX(50.0);  // a piece and a line value changed from outside the expansion are mended
    line->AddString(-6024, "other");
    Host().RunEvent(c);
    EXPECT_DOUBLE_EQ(line->GetChild(0)->GetPosX(), 0.0);
    EXPECT_EQ(line->GetStringLocal(-6024), "DPL_T");

    c->SetPosX(2500.0);  // moved between two events: c leaves the line, which the next event of a shows
    Host().RunEvent(a);
    ASSERT_EQ(Container()->GetChildCount(), 2);
    EXPECT_EQ(Column0(line, "QV_GENLINEOWNER"), (std::vector<std::string>{a->GetGUID(), b->GetGUID()}));

    b->onRun = [](ScriptedMaster* self) { self->GetGenLines()->Reset(); };  // b asks for no line any more
    Host().RunEvent(b);
    EXPECT_EQ(Column0(line, "QV_GENLINEOWNER"), std::vector<std::string>{a->GetGUID()});

    Scene()->F_SD("FN_PLATE_DZ_D", 30.0);  // inherited by b and c, whose own value wins; a's run keeps its own
    CPO_QV* holder = PlaceBox({.classId = 30000, .dim = {500, 400, 500}, .pos = {5000, 0, 0}});
    auto* child = Place(std::make_unique<ScriptedMaster>(), {.dim = {500, 400, 500}, .parent = holder});
    child->AddString(10499, "zelvaro");
    child->onRun = [](ScriptedMaster* self) {
        self->GetGenLines()->Reset();
        ClGenTools::AddGenlineByKey(self, "DPL_T", "");
    };
    Host().RunEvent(child);
    ASSERT_EQ(Container()->GetChildCount(), 3);
    EXPECT_DOUBLE_EQ(Container()->GetChild(2)->GetDimZ(), 30.0);
    holder->F_SD("FN_PLATE_DZ_D", 40.0);  // a feature the child inherits from its parent
    Host().RunEvent(a);
    EXPECT_DOUBLE_EQ(Container()->GetChild(2)->GetDimZ(), 40.0);

    // Two levels below: an owner under a box under the holder inherits the holder's feature through the box.
    CPO_QV* between = PlaceBox({.classId = 30000, .dim = {500, 400, 500}, .pos = {3000, 0, 0}, .parent = holder});
    auto* grandchild = Place(std::make_unique<ScriptedMaster>(), {.dim = {500, 400, 500}, .parent = between});
    grandchild->AddString(10499, "zelvaro");
    grandchild->onRun = child->onRun;
    Host().RunEvent(grandchild);
    const auto lineOf = [](const CPO_QV* owner) -> CPO_QV* {
        for (QvLong i = 0; i < Container()->GetChildCount(); ++i) {
            CPO_QV* line = Container()->GetChild(i);
            const std::vector<std::string> owners = Column0(line, "QV_GENLINEOWNER");
            if (std::find(owners.begin(), owners.end(), owner->GetGUID()) != owners.end()) return line;
        }
        return nullptr;
    };
    ASSERT_NE(lineOf(grandchild), nullptr);
    EXPECT_DOUBLE_EQ(lineOf(grandchild)->GetDimZ(), 40.0);
    holder->F_SD("FN_PLATE_DZ_D", 50.0);
    Host().RunEvent(a);
    ASSERT_NE(lineOf(grandchild), nullptr);
    EXPECT_DOUBLE_EQ(lineOf(grandchild)->GetDimZ(), 50.0);
    EXPECT_DOUBLE_EQ(lineOf(child)->GetDimZ(), 50.0);
}

// Deleting an owner between events of single objects: the lines it took part in are mended as a full expansion
// mends them (checked builds compare), whichever place in its line it had.
TEST_F(GenlinesTest, DeletingAnOwnerMendsTheLinesItTookPartIn) {
    struct Fall {
        const char* name;
        int deleted;  // a, b, c in one line; d alone
        std::vector<std::vector<int>> lines;
    };
    const Fall faelle[] = {
        {"first owner", 0, {{3}, {1, 2}}},
        {"middle owner", 1, {{0}, {3}, {2}}},
        {"last owner", 2, {{0, 1}, {3}}},
        {"sole owner", 3, {{0, 1, 2}}},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        LoadCatalogue(kCatalogue);
        std::vector<ScriptedMaster*> owners = {Owner(0, 1000, "DPL_T"), Owner(1000, 800, "DPL_T"),
                                               Owner(1800, 600, "DPL_T"), Owner(5000, 600, "DPL_T")};
        Host().Recalculate();
        Host().RunEvent(owners[3]);
        std::vector<std::string> guids;
        for (const ScriptedMaster* o : owners) guids.push_back(o->GetGUID());
        Host().DeleteObject(owners[static_cast<std::size_t>(f.deleted)]);
        Host().RunEvent(owners[f.deleted == 0 ? 1 : 0]);

        std::vector<std::vector<std::string>> want;
        for (const std::vector<int>& line : f.lines) {
            want.emplace_back();
            for (const int o : line) want.back().push_back(guids[static_cast<std::size_t>(o)]);
        }
        std::vector<std::vector<std::string>> got;
        for (QvLong i = 0; i < Container()->GetChildCount(); ++i) {
            got.push_back(Column0(Container()->GetChild(i), "QV_GENLINEOWNER"));
        }
        EXPECT_EQ(got, want) << f.name;
    }
}

TEST_F(GenlinesTest, CatalogueLineTypeWithAnUnknownMemberIsRejected) {
    atrivo::LoadError error;
    EXPECT_FALSE(Host().LoadCatalogueText(R"({"manufacturer": "zelvaro", "genlines": {"DPL": {"lineClass": 0,
        "pieces": 7900150}}})", "bad.json", &error));
    EXPECT_EQ(error.place, "/genlines/DPL/pieces");
}

}  // namespace

// Neighbours join when one's end lies within 1 mm of the next one's start, wherever the two points lie: across zero,
// on both sides of a multiple of 16 mm, and far from the origin.
TEST_F(GenlinesTest, StretchesJoinWithinOneMillimetreWhereverTheyLie) {
    struct Fall {
        const char* name;
        double x;
        double width;
        double gap;
        int lines;
    };
    const Fall faelle[] = {
        {"across zero", -16.5, 16.0, 0.7, 1},
        {"across a cell boundary", 0.0, 1199.5, 0.8, 1},
        {"exactly 1 mm", 0.0, 1199.5, 1.0, 1},
        {"just over 1 mm", 0.0, 1199.5, 1.1, 2},
        {"far from the origin", 9.0e9, 1200.0, 0.9, 1},
        {"overlapping by 0.5 mm", 0.0, 1200.0, -0.5, 1},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        LoadCatalogue(kCatalogue);
        Owner(f.x, f.width, "DPL_C");
        Owner(f.x + f.width + f.gap, 600, "DPL_C");
        Host().Recalculate();
        ASSERT_NE(Container(), nullptr) << f.name;
        EXPECT_EQ(Container()->GetChildCount(), f.lines) << f.name;
    }
}
