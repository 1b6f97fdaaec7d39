// Pre-configured combinations of plain carcass masters: a watched finish or front changed after the element noted
// it dissolves the combination, one changed before does not; and the article number at the top of a stack.
#include <gtest/gtest.h>

#include <string>

#include "tests/carcass_masters/MasterScene.h"

namespace carcass_masters_test {
namespace {

constexpr const char* kNotizen = "VZGENUINECHECK";

class CombinationTest : public MasterTest {
protected:
    // A combination master holding one element of the class with the finish (and front) given.
    CPO_QV* ElementInCombination(QvLong classId) {
        m_combination = Place(HOST_CLASS_COMBINATION_MASTER).Dim({2000, 400, 600}).Program(kProgramm);
        CPO_QV* element = Master(classId, 0.0, m_combination);
        element->AddString(k500, "W_WEISS", true);
        element->AddString(k502, "F_GLAS", true);
        return element;
    }
    static int Dissolutions() { return Calls("ClTools::VzDelete"); }
    bool StillCombined(const CPO_QV* element) const { return element->GetPOFromLO() == m_combination; }

    CPO_QV* m_combination = nullptr;
};

TEST_F(CombinationTest, AChangeBeforeTheSecondEvaluationKeepsTheCombination) {
    CPO_QV* carcass = ElementInCombination(klasse::KORPUS);
    Host().RunEvent(carcass);  // first evaluation after loading: old notes are forgotten
    carcass->AddString(k500, "NCS S1050-Y90R MATT", true);
    Host().RunEvent(carcass);  // second: notes the changed finish as delivered
    Host().RunEvent(carcass);
    EXPECT_EQ(Dissolutions(), 0);
    EXPECT_TRUE(StillCombined(carcass));
    CQxStringDataTable* notes = Table(carcass, kNotizen);
    ASSERT_EQ(notes->GetRowCount(), 1);
    EXPECT_EQ(notes->GetLong(0, 0, 0), k500);
    EXPECT_EQ(notes->GetString(1, 0, ""), "NCS S1050-Y90R MATT");
}

TEST_F(CombinationTest, AChangeAfterTheSecondEvaluationDissolvesIt) {
    CPO_QV* carcass = ElementInCombination(klasse::KORPUS);
    carcass->SetPosX(300.0);
    m_combination->SetPosX(1000.0);
    const std::string combinationGuid = m_combination->GetGUID();
    RunUntil(carcass, 2);
    carcass->AddString(k500, "W_SCHWARZ", true);
    Host().RunEvent(carcass);
    EXPECT_EQ(Dissolutions(), 1);
    EXPECT_EQ(carcass->GetPOFromLO(), Scene()) << "the element stands alone where it stood";
    EXPECT_DOUBLE_EQ(carcass->GetP1w()[0], 1300.0);
    EXPECT_EQ(Host().App()->SearchLObyGuid(combinationGuid, -1), nullptr) << "the combination is gone";
}

TEST_F(CombinationTest, TheBoardWatchesFinishAndFront) {
    CPO_QV* board = ElementInCombination(klasse::BOARD);
    RunUntil(board, 3);
    CQxStringDataTable* notes = Table(board, kNotizen);
    ASSERT_EQ(notes->GetRowCount(), 2);
    EXPECT_EQ(notes->GetLong(0, 0, 0), k500);
    EXPECT_EQ(notes->GetLong(0, 1, 0), k502);
    EXPECT_EQ(notes->GetString(1, 1, ""), "F_GLAS");
    EXPECT_EQ(Dissolutions(), 0);

    board->AddString(k502, "F_HOLZ", true);
    Host().RunEvent(board);
    EXPECT_EQ(Dissolutions(), 1);
    EXPECT_FALSE(StillCombined(board));
}

TEST_F(CombinationTest, OnlyElementsOfACombinationAreWatched) {
    CPO_QV* alone = Master(klasse::KORPUS);
    alone->AddString(k500, "W_WEISS", true);
    RunUntil(alone, 2);
    alone->AddString(k500, "W_SCHWARZ", true);
    Host().RunEvent(alone);
    EXPECT_FALSE(HasTable(alone, kNotizen));
    EXPECT_EQ(Dissolutions(), 0);

    // The plinth podium and the table are not watched, even inside a combination.
    CPO_QV* podest = ElementInCombination(klasse::SOCKELPODEST);
    RunUntil(podest, 2);
    podest->AddString(k500, "W_SCHWARZ", true);
    Host().RunEvent(podest);
    EXPECT_EQ(Dissolutions(), 0);
}

// ----- the article at the top of a stack --------------------------------------------------------------------------

class TopArticleTest : public MasterTest {
protected:
    static CPO_QV* Element(const std::string& article) {
        CPO_QV* e = Place(klasse::KORPUS).Dim({600, 400, 300});
        e->AddString(HOST_ID_ARTICLE, article, true);
        return e;
    }
    static void StandsOn(CPO_QV* lower, const std::string& upperGuid) { WriteRow(lower, "Nachbarn_oben", upperGuid, {}); }
};

TEST_F(TopArticleTest, AStackOfThreeGivesTheTopArticle) {
    CPO_QV* bottom = Element("K-1");
    CPO_QV* middle = Element("K-2");
    CPO_QV* top = Element("K-3");
    CPO_QV* aside = Element("K-9");
    StandsOn(bottom, aside->GetGUID());  // the last row is the one the stack goes on with
    StandsOn(bottom, middle->GetGUID());
    StandsOn(middle, top->GetGUID());
    EXPECT_EQ(Util().GetItemNoFromHighestPO(bottom), "K-3");
    EXPECT_EQ(Util().GetItemNoFromHighestPO(top), "K-3");
    EXPECT_FALSE(HasTable(top, "Nachbarn_oben")) << "asking creates no table";
}

TEST_F(TopArticleTest, AStaleGuidOrACycleEndsTheWalk) {
    CPO_QV* lower = Element("K-1");
    CPO_QV* upper = Element("K-2");
    StandsOn(lower, upper->GetGUID());
    StandsOn(upper, "{00000000-DEAD-0000-0000-000000000000}");
    EXPECT_EQ(Util().GetItemNoFromHighestPO(lower), "K-2");

    StandsOn(upper, lower->GetGUID());  // the stack closes on itself
    EXPECT_EQ(Util().GetItemNoFromHighestPO(lower), "K-2");
    EXPECT_EQ(Util().GetItemNoFromHighestPO(upper), "K-1");

    Table(upper, "Nachbarn_oben")->Reset();  // a table without rows
    EXPECT_EQ(Util().GetItemNoFromHighestPO(upper), "K-2");
}

}  // namespace
}  // namespace carcass_masters_test
