// The speaker stands' set evaluation: stands pairing as they are dropped, three equal stands, a design change, a
// partner that is gone or no stand, different models, the set evaluation switched off, the REVOX order text and the
// brand colours, and the partner released when a stand is deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/stands/StaenderKatalog.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace staender_test {

using namespace atrivo::test;

namespace {

using Texte = std::vector<std::string>;
// This must equal text 95 of the catalogue's "redbox" group. Whole vectors are compared, so a hint
// drawn twice fails as well as a missing one.
const Texte kHinweis95{"Einzelner Staender"};

class LautsprecherstaenderTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // Two stands made with the defaults agree in model and design, which is what lets them pair; x
    // only keeps them apart. At 0 and 500 with a width of 300 they leave a gap of 200. The helper
    // starts no evaluation itself, so a test goes on with RunEvent or Recalculate before it checks
    // the result.
    static CPO_QV* Staender(const std::string& modell = "LS-1", const std::string& design = "D1", double x = 0.0) {
        return Place(klasse::SPKR_PO_STAND)
            .Dim({300, 300, 1000})
            .At({x, 0, 0})
            .Program("SPKR")
            .String(HOST_ID_ARTICLE, modell)
            .String(Vi(531), design);
    }
    // The fallback tells a removed link from one that is still there but empty: the latter gives
    // "" and fails a comparison with "(none)".
    static std::string Partner(const CPO_QV* s) { return s->GetStringLocal(PID_SPEAKER_STAND_GUID, "(none)"); }
    static bool Unbepreist(const CPO_QV* s) { return s->GetLongLocal(HOST_ID_NOT_PRICED, 0) == 1; }
    static Texte Gezeichnet(const CPO_QV* s) { return Host().DrawnTexts(s); }
    // A lone stand has three marks that belong together: no partner link, the not-priced flag at
    // 1, and hint 95 as its single drawn text.
    static void ErwarteEinzeln(const CPO_QV* s) {
        EXPECT_EQ(Partner(s), "(none)");
        EXPECT_TRUE(Unbepreist(s));
        EXPECT_EQ(Gezeichnet(s), kHinweis95);
    }
    // The order of the arguments counts. The first stand is the one that carries the price for
    // both, and its not-priced flag must be absent, not merely 0; the second must have the flag at
    // 1. The links must point at each other, and neither stand may still show the hint.
    static void ErwartePaar(const CPO_QV* erster, const CPO_QV* zweiter) {
        EXPECT_EQ(Partner(erster), zweiter->GetGUID());
        EXPECT_EQ(Partner(zweiter), erster->GetGUID());
        EXPECT_FALSE(erster->ExistsLongLocal(HOST_ID_NOT_PRICED));
        EXPECT_TRUE(Unbepreist(zweiter));
        EXPECT_TRUE(Gezeichnet(erster).empty());
        EXPECT_TRUE(Gezeichnet(zweiter).empty());
    }
};

// The first stand shows hint 95 while it is alone; the second pairs with it and is priced itself. The first clears
// its drawing at its next evaluation.
TEST_F(LautsprecherstaenderTest, TwoEqualStandsDroppedInTurnPair) {
    CPO_QV* a = Staender();
    Host().RunEvent(a);
    ErwarteEinzeln(a);
    EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, 0), 1);

    CPO_QV* b = Staender("LS-1", "D1", 500);
    Host().RunEvent(b);
    // The pair is checked value by value here, since ErwartePaar also wants an empty drawing on
    // the first stand, which has not been evaluated again yet.
    EXPECT_EQ(Partner(b), a->GetGUID());
    EXPECT_EQ(Partner(a), b->GetGUID());
    EXPECT_FALSE(b->ExistsLongLocal(HOST_ID_NOT_PRICED));
    EXPECT_TRUE(Unbepreist(a));
    EXPECT_TRUE(Gezeichnet(b).empty());

    Host().Recalculate();
    // The stand dropped last stays the priced one: a full recalculation must not swap the roles.
    // In the tests that place all stands before the first evaluation, the priced one is the stand
    // placed first.
    ErwartePaar(b, a);
    EXPECT_NE(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, 0), 1);
    EXPECT_TRUE(InOrder(b));
    EXPECT_FALSE(InOrder(a));
}

// One evaluation settles a pair and a lone stand.
TEST_F(LautsprecherstaenderTest, OfThreeEqualStandsOneIsLone) {
    CPO_QV* a = Staender();
    CPO_QV* b = Staender("LS-1", "D1", 500);
    CPO_QV* c = Staender("LS-1", "D1", 1000);
    Host().Recalculate();
    ErwartePaar(a, b);
    ErwarteEinzeln(c);
    // The second run starts from linked stands. It must leave the pair alone and not let the third
    // stand take over one of its partners.
    Host().Recalculate();
    ErwartePaar(a, b);
    ErwarteEinzeln(c);
}

// The change is handled from the side of the changed stand. Its own event must clear the link and
// the flag on the other stand too, but the other stand gets its hint and its flag only when its
// own event runs.
TEST_F(LautsprecherstaenderTest, ADesignChangeUnlinksThePair) {
    CPO_QV* a = Staender();
    CPO_QV* b = Staender("LS-1", "D1", 500);
    Host().Recalculate();
    ErwartePaar(a, b);
    a->AddString(Vi(531), "D2", true);
    Host().RunEvent(a);
    ErwarteEinzeln(a);
    EXPECT_EQ(Partner(b), "(none)");
    EXPECT_FALSE(b->ExistsLongLocal(HOST_ID_NOT_PRICED));
    Host().RunEvent(b);
    ErwarteEinzeln(b);
}

TEST_F(LautsprecherstaenderTest, AStandWhosePartnerIsNoLiveStandBecomesLone) {
    for (const char* fall : {"gone", "no stand", "being deleted"}) {
        SCOPED_TRACE(fall);
        // The cases share one test, so each starts from an emptied scene, with the manufacturer
        // written again before the first stand is placed.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* a = Staender();
        // This GUID belongs to no object placed here, so it serves the "gone" case unchanged; the
        // two branches below replace it with the GUID of a real object.
        std::string guid = "{0F000000-0000-0000-0000-0000000000AB}";
        if (std::string(fall) == "no stand") {
            guid = Place(klasse::NIVRA_PO_STAND).Dim({300, 300, 300}).Program("NIVRA").Get()->GetGUID();
        } else if (std::string(fall) == "being deleted") {
            // This stand matches in model and design and links back, so the deletion mark alone
            // rules it out as a partner.
            CPO_QV* b = Staender("LS-1", "D1", 500);
            b->AddString(PID_SPEAKER_STAND_GUID, a->GetGUID(), true);
            b->AddLong(PID_BEING_DELETED, 1, true);
            guid = b->GetGUID();
        }
        a->AddString(PID_SPEAKER_STAND_GUID, guid, true);
        Host().RunEvent(a);
        ErwarteEinzeln(a);
    }
}

// Both models have a SET_AUSWERTUNG row and the designs are equal, so the model is the only thing
// that keeps them apart.
TEST_F(LautsprecherstaenderTest, StandsOfDifferentModelsNeverPair) {
    CPO_QV* a = Staender("LS-1");
    CPO_QV* b = Staender("LS-2", "D1", 500);
    Host().Recalculate();
    ErwarteEinzeln(a);
    ErwarteEinzeln(b);
}

// With the set evaluation on, the link to a missing object would be dropped and hint 95 drawn.
// LS-OFF has no switch row, so the preset link and flag must come through untouched.
TEST_F(LautsprecherstaenderTest, WithoutSetEvaluationAStandKeepsItsValues) {
    CPO_QV* a = Staender("LS-OFF");
    a->AddString(PID_SPEAKER_STAND_GUID, "{0F000000-0000-0000-0000-0000000000AB}", true);
    a->AddLong(HOST_ID_NOT_PRICED, 1, true);
    Host().RunEvent(a);
    EXPECT_EQ(Partner(a), "{0F000000-0000-0000-0000-0000000000AB}");
    EXPECT_TRUE(Unbepreist(a));
    EXPECT_TRUE(Gezeichnet(a).empty());
}

// The order text stands once after every evaluation, also one in which the stand re-runs itself for a vanished
// partner; the stand colour gives the suffix and the mapped colours.
TEST_F(LautsprecherstaenderTest, ARevoxStandGetsItsOrderTextOnceOnEveryRun) {
    CPO_QV* a = Staender("LS-R");
    a->AddString(Vi(532), "WEISS", true);
    // The second pass would find the text twice if a run appended it without removing the one from
    // the run before.
    for (int lauf = 0; lauf < 2; ++lauf) {
        Host().RunEvent(a);
        EXPECT_EQ(ErpTexts(a), Texte{"REVOX-Hinweis"}) << lauf;
    }
    a->AddString(PID_SPEAKER_STAND_GUID, "{0F000000-0000-0000-0000-0000000000AB}", true);
    Host().RunEvent(a);
    EXPECT_EQ(ErpTexts(a), Texte{"REVOX-Hinweis"});
    ErwarteEinzeln(a);
    // The text is the model plus the FARBE_SUFFIX value: "LS-R" and WEISS with "-WS" give
    // "LS-R-WS". The mapping row for WEISS fills option 606 from its second column and option 605
    // from its third.
    EXPECT_EQ(a->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, ""), "LS-R-WS");
    EXPECT_EQ(a->GetStringLocal(Vi(606), ""), "W-606");
    EXPECT_EQ(a->GetStringLocal(Vi(605), ""), "W-605");
    EXPECT_TRUE(a->IfIsKey(Vi(532)));
    EXPECT_EQ(ChildInSlot(a, 1, 100)->GetStringLocal(1000, ""), "LS-R");
}

// The suffix comes from a different option per brand: LS-2 takes it from the stand colour in 532,
// LS-U from the design in 531. LS-U has no SET_AUSWERTUNG row, so the suffix does not depend on
// the set evaluation.
TEST_F(LautsprecherstaenderTest, BrandColourSuffixes) {
    CPO_QV* sonos = Staender("LS-2");
    sonos->AddString(Vi(532), "SCHWARZ", true);
    CPO_QV* universal = Staender("LS-U", "DESIGN_A", 500);
    Host().Recalculate();
    EXPECT_EQ(sonos->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, ""), "LS-2-SW");
    EXPECT_FALSE(sonos->ExistsStringLocal(Vi(606))) << "no mapping row for SCHWARZ";
    EXPECT_TRUE(ErpTexts(sonos).empty());
    EXPECT_EQ(universal->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, ""), "LS-U-A");
    EXPECT_TRUE(universal->IfIsKey(Vi(531)));
}

TEST_F(LautsprecherstaenderTest, DeletingAStandReleasesItsPartner) {
    CPO_QV* a = Staender();
    CPO_QV* b = Staender("LS-1", "D1", 500);
    Host().Recalculate();
    ErwartePaar(a, b);
    // No event is run for the partner afterwards. Deleting must itself bring it to the full lone
    // state, hint included.
    Host().DeleteObject(a);
    ErwarteEinzeln(b);
}

}  // namespace

}  // namespace staender_test
