// Side panels of lowboards from the neighbours covering their ends, and the finish passed on between sister
// assemblies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroKeys.h"
#include "host/LogTrail.h"
#include "tests/panels/PanelScene.h"

namespace panels_test {

using namespace atrivo::test;
namespace {

// The lowboard of every scene: 1200 wide, 400 deep, 500 high, at the origin.
const QvPoint3 kLowboard = {1200, 400, 500};

// The letters in kSidePanelId name the ends that still carry a side panel: "LR" with nothing
// covered, "R" when the left end is covered, "L" when the right one is, and "M" when both are. A
// covered end also gets the suffix "_OHNE" on its own side.
class LowboardSidePanelTest : public PanelTest {
protected:
    // The pipelines keep the side-panel tables of their lowboards; the rule probes them again itself.
    static CPO_QV* Lowboard(bool keepsSidePanelTables = true) {
        // The body spans x 0 to 1200. A 600 wide neighbour therefore touches the left end at x =
        // -600 and the right end at x = 1200.
        CPO_QV* lowboard = Place(klasse::VESKA_LOWBOARD).Dim(kLowboard).At({0, 0, 0}).Body().Program("VESKA");
        if (keepsSidePanelTables) {
            // The returned pointers are dropped on purpose: the calls are made so that both tables
            // exist on the lowboard. Without them the rule does not find a neighbour across the
            // gap, which the case with keepsSidePanelTables = false pins down.
            lowboard->GetTableContainer()->GetTablePointer(Nachbarn_SB_links);
            lowboard->GetTableContainer()->GetTablePointer(Nachbarn_SB_rechts);
        }
        return lowboard;
    }
    static CPO_QV* Neighbour(QvPoint3 dim, QvPoint3 pos) { return Place(klasse::VESKA_LOWBOARD).Dim(dim).At(pos).Body().Program("VESKA"); }

    // Tells a suffix that is not there from one that exists with an empty text. Reading with F_GS
    // alone would give "" for both, and a suffix merely blanked by the rule would pass as removed.
    static std::string Suffix(CPO_QV* lowboard, const std::string& key) {
        return lowboard->FeatureExistsFeatureLocal(key) ? lowboard->F_GS(key, "") : "(none)";
    }
};

// Each case starts from leftovers of an earlier run, so the expected "" and "(none)" show that the
// rule actively clears its results and does not just leave them unwritten.
TEST_F(LowboardSidePanelTest, ExecutionMarkerAndSuffixesFollowTheCoveringNeighbours) {
    struct Case {
        const char* scene;
        std::function<void(CPO_QV*)> build;  // neighbours around the lowboard
        const char* execution;
        const char* marker;
        const char* leftSuffix;
        const char* rightSuffix;
        // Rows that leave out the last value get true, so only the row ending in false builds a
        // lowboard without the tables.
        bool keepsSidePanelTables = true;
    };
    // A neighbour covers an end when it is at least as high and as deep as the lowboard: 400 high
    // against 500, or 350 deep against 400, leaves the panel in place. The gap in the distance
    // cases is 6: the right end is at 1200 and the neighbour starts at 1206, while on the left
    // -606 + 600 ends at -6.
    const std::vector<Case> cases = {
        {"no neighbours", [](CPO_QV*) {}, "LR", "", "(none)", "(none)"},
        {"equal neighbour on the left",
         [](CPO_QV*) { Neighbour({600, 400, 500}, {-600, 0, 0}); }, "R", "KO_JA", "_OHNE", "(none)"},
        {"deeper and higher neighbour on the right",
         [](CPO_QV*) { Neighbour({600, 450, 700}, {1200, 0, 0}); }, "L", "KO_JA", "(none)", "_OHNE"},
        {"neighbours on both sides",
         [](CPO_QV*) {
             Neighbour({600, 400, 500}, {-600, 0, 0});
             Neighbour({600, 400, 500}, {1200, 0, 0});
         },
         "M", "KO_JA", "_OHNE", "_OHNE"},
        {"lower neighbour on the left", [](CPO_QV*) { Neighbour({600, 400, 400}, {-600, 0, 0}); }, "LR", "",
         "(none)", "(none)"},
        {"shallower neighbour on the left", [](CPO_QV*) { Neighbour({600, 350, 500}, {-600, 0, 0}); }, "LR", "",
         "(none)", "(none)"},
        {"equal neighbour one panel thickness away on the right",
         [](CPO_QV*) { Neighbour({600, 400, 500}, {1206, 0, 0}); }, "L", "KO_JA", "(none)", "_OHNE"},
        {"raised neighbour one panel thickness away on the left does not start at the floor",
         [](CPO_QV*) { Neighbour({600, 400, 500}, {-606, 0, 100}); }, "LR", "", "(none)", "(none)"},
        {"neighbour one panel thickness away while the lowboard keeps no side-panel table",
         [](CPO_QV*) { Neighbour({600, 400, 500}, {1206, 0, 0}); }, "LR", "", "(none)", "(none)", false},
        {"fixed side panels whatever the neighbours",
         [](CPO_QV* lowboard) {
             // The same two neighbours give "M" in the case above, so the "LR" expected here comes
             // from this feature alone.
             lowboard->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
             Neighbour({600, 400, 500}, {-600, 0, 0});
             Neighbour({600, 400, 500}, {1200, 0, 0});
         },
         "LR", "", "(none)", "(none)"},
        {"neighbours being deleted, beside it and one panel thickness away",
         [](CPO_QV*) {
             // One neighbour touches the left end and the other stands 6 away on the right, so the
             // deletion mark is checked for direct contact as well as for the probe across the
             // gap.
             Neighbour({600, 400, 500}, {-600, 0, 0})->AddLong(7900849, 1);
             Neighbour({600, 400, 500}, {1206, 0, 0})->AddLong(7900849, 1);
         },
         "LR", "", "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* lowboard = Lowboard(c.keepsSidePanelTables);
        // Values of an earlier run that the rule must clear.
        lowboard->F_SS(FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S, "_OHNE");
        lowboard->F_SS(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "_OHNE");
        // Seeded with the value that the covered cases expect, so the cases expecting "" fail if
        // the rule leaves the marker alone.
        lowboard->AddString(kNotBothPanelsId, "KO_JA");
        // The neighbours, and their deletion marks where a case sets them, must be in place before
        // Neighbours is called for the two ends, and that call comes before the rule under test.
        c.build(lowboard);
        Neighbours(lowboard, kSeiteLinks | kSeiteRechts);

        Util().SetzeSeitenblendenVeska(lowboard);

        EXPECT_EQ(lowboard->GetStringLocal(kSidePanelId, "(none)"), c.execution);
        EXPECT_EQ(lowboard->GetStringLocal(kNotBothPanelsId, "(none)"), c.marker);
        EXPECT_EQ(Suffix(lowboard, FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S), c.leftSuffix);
        EXPECT_EQ(Suffix(lowboard, FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S), c.rightSuffix);
        // Both ids must remain as keys even where the marker text is empty; "no neighbours", for
        // example, expects "" and still the key.
        EXPECT_TRUE(lowboard->IfIsKey(kSidePanelId));
        EXPECT_TRUE(lowboard->IfIsKey(kNotBothPanelsId));
    }
}

TEST_F(LowboardSidePanelTest, TheProbeRefillsTheSidePanelTableAndACoveringRightNeighbourIsLogged) {
    CPO_QV* lowboard = Lowboard();
    // Leaves a gap of 6 to the right end, so this neighbour can only be found by the probe and not
    // by direct contact.
    CPO_QV* away = Neighbour({600, 400, 500}, {1206, 0, 0});
    Neighbour({600, 400, 500}, {-600, 0, 0});
    Neighbours(lowboard, kSeiteLinks | kSeiteRechts);
    // Drops the stamps written while the scene was built, so the check below sees only those of
    // the rule.
    LogStamps_Clear();

    Util().SetzeSeitenblendenVeska(lowboard);

    const CQxStringDataTable* sb = lowboard->GetTableContainer()->GetTablePointer(Nachbarn_SB_rechts);
    // Stops the test here when the table is empty, before row 0 is read.
    ASSERT_EQ(sb->GetRowCount(), 1);
    EXPECT_EQ(sb->GetString(0, 0, ""), away->GetGUID());
    // The left end is covered directly, so its side-panel table is not probed.
    EXPECT_EQ(lowboard->GetTableContainer()->GetTablePointer(Nachbarn_SB_links)->GetRowCount(), 0);
    // Being found across the gap must not write this text; it belongs to a neighbour that touches
    // the right end, as the second scene shows.
    for (const LogStamp& stamp : LogStamps()) EXPECT_NE(stamp.text, "Rechts false");


    Host().ResetScene();
    CPO_QV* next = Lowboard();
    Neighbour({600, 400, 500}, {1200, 0, 0});
    Neighbours(next, kSeiteLinks | kSeiteRechts);
    Util().SetzeSeitenblendenVeska(next);
    // The log is not cleared again before this run. A hit still belongs to it, because the loop
    // above found no such text after the first run.
    bool logged = false;
    for (const LogStamp& stamp : LogStamps()) logged = logged || stamp.text == "Rechts false";
    EXPECT_TRUE(logged);
}

// The finish rule compares kFinishId with the remembered finish in 7900731 and passes the finish
// on only when both agree and are not empty.
class FinishSwitchTest : public PanelTest {
protected:

    void SetUp() override {
        PanelTest::SetUp();
        top_ = Place(klasse::VESKA_LOWBOARD).Dim(kLowboard).At({0, 0, 0}).Body().Program("VESKA");
        for (int i = 0; i < 3; ++i) {
            // All three hang under the same top_, so only the key added next separates the family
            // of the first two from the third.
            sisters_.push_back(Host().CreateObject(HOST_KIND_GEOMETRY_CHILD, top_));
            sisters_.back()->AddKey(i < 2 ? PID_BG_PANEL : PID_BG_FRONT);
        }
    }

    CPO_QV* top_ = nullptr;
    std::vector<CPO_QV*> sisters_;  // two of the family, one of the other family
};

TEST_F(FinishSwitchTest, ASettledFinishGoesToEverySisterOfTheFamilyOnce) {
    CPO_QV* source = sisters_[0];
    source->AddString(kFinishId, "EICHE");
    source->AddString(7900731, "EICHE");

    Util().SwitchVeskaKorpusBlendenIfNecessary(source, PID_BG_PANEL);

    CPO_QV* sister = sisters_[1];
    EXPECT_EQ(sister->GetStringLocal(kFinishId, ""), "EICHE");
    EXPECT_EQ(sister->GetStringLocal(7900731, ""), "EICHE");
    // The mark tells the sister that its finish came from outside. The source must not carry it,
    // as checked below.
    EXPECT_EQ(sister->GetLongLocal(7900732, 0), 1);
    EXPECT_EQ(sister->RunCounterGetRunCounterThisSession(), 1);
    EXPECT_EQ(source->RunCounterGetRunCounterThisSession(), 0);
    EXPECT_FALSE(source->ExistsLongLocal(7900732));
    EXPECT_EQ(sisters_[2]->GetStringLocal(kFinishId, "(none)"), "(none)");

    // The sister's next run only clears its mark and passes nothing back.
    sister->AddString(kFinishId, "NUSS");
    // Both values agree again, so without the mark this would count as a settled finish and "NUSS"
    // would go back to the source.
    sister->AddString(7900731, "NUSS");
    Util().SwitchVeskaKorpusBlendenIfNecessary(sister, PID_BG_PANEL);
    EXPECT_FALSE(sister->ExistsLongLocal(7900732));
    EXPECT_EQ(source->GetStringLocal(kFinishId, ""), "EICHE");
}

TEST_F(FinishSwitchTest, AChangedOrEmptyFinishIsNotPassedOn) {
    struct Case {
        const char* finish;
        const char* remembered;
    };
    // The scene is not reset between the cases; that works because neither may write to the
    // sister. "NUSS" against "EICHE" differs, while the second pair agrees but is empty.
    for (const Case& c : {Case{"NUSS", "EICHE"}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.finish) + "/" + c.remembered);
        sisters_[0]->AddString(kFinishId, c.finish);
        sisters_[0]->AddString(7900731, c.remembered);
        Util().SwitchVeskaKorpusBlendenIfNecessary(sisters_[0], PID_BG_PANEL);
        EXPECT_EQ(sisters_[1]->GetStringLocal(kFinishId, "(none)"), "(none)");
        EXPECT_EQ(sisters_[1]->RunCounterGetRunCounterThisSession(), 0);
    }
}

}  // namespace
}  // namespace panels_test
