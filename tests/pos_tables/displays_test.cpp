// The point-of-sale displays: the podium's text of its cable openings, the openings' labels and contact boxes, the
// chosen inlay's label, position, body and finish, and the children an inlay keeps once no longer chosen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/pos_tables/PosTablesScene.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace pos_tables_test {

using namespace atrivo::test;

namespace {

constexpr QvLong kLabel = 1000;

class DisplayTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    static CPO_QV* Podest() {
        return Place(klasse::POS_PODEST).Dim({2000, 800, 300}).Program(kPosx).String(HOST_ID_ARTICLE, "PO-1");
    }
    // A cable-opening property under the podium at the opening position, with the host's text.
    static CPO_QV* Oeffnung(CPO_QV* podest, QvLong position, const std::string& text) {
        return Place(klasse::POS_EIGENSCH_CA, podest).Dim({80, 80, 20}).Long(PID_POS_OPENING_POSITION, position)
            .String(HOST_ID_OPENING_TEXT, text);
    }
    static CPO_QV* Einlage(CPO_QV* podest, QvLong gewaehlt) {
        CPO_QV* e = Place(klasse::POS_EINLAGE, podest).Dim({600, 400, 12}).Long(PID_POS_INLAY_CHOSEN, gewaehlt);
        Host().SetAssemblyValue(e, FN_ZELVARO_POS_ARTNO_S, std::string("PO-E"));
        return e;
    }
    static std::string Label(const CPO_QV* obj, QvLong first, QvLong second) {
        const CPO_QV* child = ChildInSlot(obj, first, second);
        return child != nullptr ? child->GetStringLocal(kLabel, "") : "(none)";
    }
    static bool HasBox(const CPO_QV* obj, QvLong id) {
        for (const auto& [boxId, name] : Host().ContactPolygons(obj)) {
            if (boxId == id) return true;
        }
        return false;
    }
};

// The openings are found in the order of the search; each gives its name directly followed by its text. A podium
// without openings ends with an empty text, also when an earlier pass had one.
TEST_F(DisplayTest, ThePodiumRunsItsOpeningsTogetherInOneText) {
    struct Case {
        const char* name;
        std::vector<std::pair<QvLong, std::string>> oeffnungen;
        const char* text;
    };
    const Case cases[] = {
        {"one at position 2", {{2, "X"}}, "CA2X"},
        {"a second at position 1 found after it", {{2, "X"}, {1, "Y"}}, "CA2XCA1Y"},
        {"position 0 adds nothing", {{0, "Z"}, {1, "Y"}}, "CA1Y"},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* podest = Podest();
        podest->AddString(Vi(535), "VOM LETZTEN MAL", true);
        for (const auto& [position, text] : c.oeffnungen) Oeffnung(podest, position, text);
        Host().RunEvent(podest);
        EXPECT_EQ(podest->GetStringLocal(Vi(535), "(none)"), c.text) << c.name;
        EXPECT_TRUE(podest->IfIsKey(Vi(535))) << c.name;
        EXPECT_EQ(Label(podest, 10, 0), "PO-1") << c.name;
    }
}

// The front finish the podium inherits is kept on the podium itself.
TEST_F(DisplayTest, ThePodiumKeepsItsInheritedFrontFinish) {
    Scene()->AddString(Vi(501), "ANTHRAZIT", true);
    CPO_QV* podest = Podest();
    Host().RunEvent(podest);
    EXPECT_TRUE(podest->IfIsKey(Vi(501)));
    EXPECT_EQ(podest->GetStringLocal(Vi(501), "(none)"), "ANTHRAZIT");
}

// An opening shows its name in its own slot; any other position shows none; each keeps its contact box.
TEST_F(DisplayTest, AnOpeningShowsItsNameByItsPosition) {
    CPO_QV* podest = Podest();
    CPO_QV* erste = Oeffnung(podest, 1, "");
    CPO_QV* zweite = Oeffnung(podest, 2, "");
    CPO_QV* keine = Oeffnung(podest, 0, "");
    Host().RunEvent(podest);
    EXPECT_EQ(Label(erste, 20, 11), "CA1");
    EXPECT_EQ(Label(erste, 22, 12), "(none)");
    EXPECT_EQ(Label(zweite, 22, 12), "CA2");
    EXPECT_EQ(Label(zweite, 20, 11), "(none)");
    EXPECT_EQ(keine->GetChildCount(), 0);
    for (const CPO_QV* o : {erste, zweite, keine}) EXPECT_TRUE(HasBox(o, klasse::POS_EIGENSCH_CA));
}

// A chosen inlay books its article with its size and copies its finish; one not chosen keeps only its box.
TEST_F(DisplayTest, OnlyAChosenInlayBooksItsArticleAndKeepsItsFinish) {
    Scene()->AddString(Vi(500), "EICHE", true);
    CPO_QV* podest = Podest();
    CPO_QV* gewaehlt = Einlage(podest, 1);
    CPO_QV* nicht = Einlage(podest, 0);
    Host().RunEvent(podest);

    EXPECT_EQ(Label(gewaehlt, 1, 0), "PO-E");
    const CPO_QV* position = ChildInSlot(gewaehlt, 2, 2);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "PO-E");
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0), 600.0);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_2, 0.0), 400.0);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0), 12.0);
    EXPECT_TRUE(HasBox(gewaehlt, 1));
    EXPECT_EQ(gewaehlt->GetStringLocal(Vi(500), "(none)"), "EICHE");
    EXPECT_TRUE(HasBox(gewaehlt, klasse::POS_EINLAGE));

    EXPECT_EQ(nicht->GetChildCount(), 0);
    EXPECT_FALSE(nicht->ExistsStringLocal(Vi(500)));
    EXPECT_FALSE(HasBox(nicht, 1));
    EXPECT_TRUE(HasBox(nicht, klasse::POS_EINLAGE));
}

// Children once made stay: the inlay no longer chosen keeps its label and position, and the position books nothing.
TEST_F(DisplayTest, AnInlayNoLongerChosenKeepsItsChildrenAndBooksNothing) {
    CPO_QV* podest = Podest();
    CPO_QV* einlage = Einlage(podest, 1);
    Host().Recalculate();
    Host().CollectOrder();
    ASSERT_TRUE(Hat(Auftragsartikel(), "PO-E"));
    einlage->AddLong(PID_POS_INLAY_CHOSEN, 0, true);
    Host().Recalculate();
    Host().CollectOrder();
    EXPECT_EQ(Label(einlage, 1, 0), "PO-E");
    EXPECT_NE(ChildInSlot(einlage, 2, 2), nullptr);
    EXPECT_FALSE(Hat(Auftragsartikel(), "PO-E"));
}

// The wall element fills its neighbour tables from what touches it and labels itself with its construction type,
// else its model.
TEST_F(DisplayTest, TheWallKeepsItsNeighboursAndShowsItsConstructionType) {
    CPO_QV* wand = Place(klasse::POS_WALL).Dim({1000, 300, 2000}).Body().Program(kPosx).String(HOST_ID_ARTICLE, "PO-W");
    CPO_QV* rechts = Place(klasse::POS_WALL).Dim({1000, 300, 2000}).At({1000, 0, 0}).Body().Program(kPosx);
    Host().RunEvent(wand);
    EXPECT_EQ(Label(wand, 10, 0), "PO-W");
    const CQxStringDataTable* nachbarn = Table(wand, Nachbarn_rechts);
    ASSERT_NE(nachbarn, nullptr);
    EXPECT_EQ(nachbarn->GetString(0, 0, ""), rechts->GetGUID());
    wand->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "WAND-A");
    Host().RunEvent(wand);
    EXPECT_EQ(Label(wand, 10, 0), "WAND-A");
}

}  // namespace

}  // namespace pos_tables_test
