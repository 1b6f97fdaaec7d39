// The execution of top-plate pieces across regenerations of their line: recording on the owners' change-point
// lists and reading at a piece's start.
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/GeneratedLines.h"
#include "host/GrivetDLL.h"

namespace top_plate_test {

using namespace atrivo::test;
namespace {

constexpr QvLong kKey = 7950500;

const char* const kCatalogue = R"({"manufacturer": "zelvaro",
  "genlines": { "DPL_X": { "lineClass": 0, "pieceClass": 7900150 } } })";

using Row = std::tuple<double, QvLong, std::string>;

class PieceExecutionTest : public TopPlateTest {
protected:
    void SetUp() override {
        TopPlateTest::SetUp();
        LoadCatalogue(kCatalogue);
        owner = Scripted({1000, 400, 400});
        owner->onRun = [this](atrivo::test::ScriptedMaster* self) {
            self->GetGenLines()->Reset();
            self->F_SD("FN_ZELVARO_DPL_MAXLENGTH_D", maxLength);
            ClGenTools::AddGenlineByKey(self, "DPL_X", "");
        };
    }

    // The pieces of the owner's line after a full evaluation, in line order.
    std::vector<CPO_QV*> Pieces() {
        Host().Recalculate();
        CPO_QV* line = Host().App()->PointerGetGenerierteileContainerPointer()->GetChild(0);
        std::vector<CPO_QV*> out;
        for (QvLong i = 0; i < line->GetChildCount(); ++i) out.push_back(line->GetChild(i));
        return out;
    }

    // Evaluates the piece until the host has run it more than three times.
    static void RunPast3(CPO_QV* piece) {
        while (piece->RunCounterGetRunCounterThisSession() <= 3) Host().Dispatch(piece);
    }

    std::vector<Row> Rows() {
        std::vector<Row> rows;
        if (!HasTable(owner, "Genline-Ausf-Info")) return rows;
        CQxStringDataTable* list = Table(owner, "Genline-Ausf-Info");
        CQvVectorLong order;
        SortStringDataTable(list, order, 0, 2);
        for (QvLong i = 0; i < order.size(); ++i) {
            rows.emplace_back(list->GetDouble(0, order[i], -1), list->GetLong(1, order[i], -1),
                              list->GetString(2, order[i], "?"));
        }
        return rows;
    }

    atrivo::test::ScriptedMaster* owner = nullptr;
    double maxLength = 0.0;
};

TEST_F(PieceExecutionTest, EachPieceKeepsItsExecutionWhenTheLineIsCutAgain) {
    std::vector<CPO_QV*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    pieces[0]->AddString(kKey, "X");
    RunPast3(pieces[0]);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "X");
    EXPECT_EQ(Rows(), (std::vector<Row>{{0, kKey, "X"}, {1000, kKey, ""}}));

    maxLength = 600;  // the line is cut into [0, 600] and [600, 1000]
    pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "X");  // reads at 0 and keeps it
    EXPECT_EQ(pieces[0]->GetStringLocal(kKey), "X");
    RunPast3(pieces[0]);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "X");  // now records
    EXPECT_EQ(Rows(), (std::vector<Row>{{0, kKey, "X"}, {600, kKey, "X"}, {1000, kKey, ""}}));

    // The right piece starts exactly on the change point 600: the row before it decides.
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[1], kKey), "X");
    EXPECT_EQ(pieces[1]->GetStringLocal(kKey), "X");

    // Recorded again, the left piece's end lies exactly on the change point 600: one row stays there.
    pieces[0]->AddString(kKey, "Y");
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "Y");
    EXPECT_EQ(Rows(), (std::vector<Row>{{0, kKey, "Y"}, {600, kKey, "X"}, {1000, kKey, ""}}));
    // With different executions on the two rows, a read at 600 still takes the row before it.
    pieces[1]->DelString(kKey);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[1], kKey), "Y");
    EXPECT_EQ(pieces[1]->GetStringLocal(kKey), "Y");

    // A first owner that takes no part still yields its execution, but the piece stores none.
    owner->AddLong(7900676, 1);
    pieces[1]->DelString(kKey);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[1], kKey), "Y");
    EXPECT_FALSE(pieces[1]->ExistsStringLocal(kKey));
}

TEST_F(PieceExecutionTest, AnExecutionChosenEmptyTravelsAsTheMarkButNeverLeavesAsOne) {
    std::vector<CPO_QV*> pieces = Pieces();
    pieces[0]->AddString(kKey, "");
    RunPast3(pieces[0]);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "");
    EXPECT_EQ(std::get<2>(Rows().at(0)), "#C#LEER#C#");

    maxLength = 400;
    pieces = Pieces();
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "");
    EXPECT_TRUE(pieces[0]->ExistsStringLocal(kKey));
    EXPECT_EQ(pieces[0]->GetStringLocal(kKey, "?"), "");
}

TEST_F(PieceExecutionTest, EarlyRunsNeverRecord) {
    std::vector<CPO_QV*> pieces = Pieces();
    pieces[0]->AddString(kKey, "X");
    ASSERT_LE(pieces[0]->RunCounterGetRunCounterThisSession(), 3);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "X");
    EXPECT_FALSE(HasTable(owner, "Genline-Ausf-Info"));
}

TEST_F(PieceExecutionTest, PieceWithoutOwnerTableOrGenlineTextKeepsItsOwnValue) {
    CPO_QV* loose = Element(klasse::TARVO_CL_DECKPLATTE, {500, 400, 12});
    loose->AddString(kKey, "Y");
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(loose, kKey), "Y");
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(nullptr, kKey), "");
}

TEST_F(PieceExecutionTest, FailureWhileRecordingReturnsNoMark) {
    std::vector<CPO_QV*> pieces = Pieces();
    pieces[0]->AddString(kKey, "");
    RunPast3(pieces[0]);
    Host().SetLongReadThrows(owner, 7900676, true);
    CQVErrorBaseXII::m_CatchCount = 0;
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "");
    EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, 1);
    Host().SetLongReadThrows(owner, 7900676, false);
}

TEST_F(PieceExecutionTest, OwnerInCollisionIsLeftOutOfTheRecord) {
    std::vector<CPO_QV*> pieces = Pieces();
    CPO_QV* intruder = Element(30012, {200, 200, 200}, {100, 100, 100});
    CClPolygonHelper::PPQuader11(owner, 10, 63, true, 0, 0);
    CClPolygonHelper::PPQuader11(intruder, 10, 63, true, 0, 0);
    pieces[0]->AddString(kKey, "X");
    RunPast3(pieces[0]);
    EXPECT_EQ(Util().GetAusfVonGenlineAusfInfo(pieces[0], kKey), "X");
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace top_plate_test
