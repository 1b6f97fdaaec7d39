// The OEMX TV holder (its frame is its carcass's): the row of carcasses measured through the neighbour tables, the
// row centre on its own carcass, on a wall-hung carcass's blocked stretch, or on a neighbour whose holder takes the
// state over; the offset text and number on the carcass; the drop-in buffer; the marker cleared once it no longer
// applies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/oemx/OemxScene.h"
#include "tests/support/ClassIds.h"

namespace oemx_test {

using namespace atrivo::test;

namespace {

constexpr QvLong kLabel = 1000;

class OemxTVHalterTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    static CPO_QV* Korpus(double x, double breite) {
        return Place(klasse::OEMX_PO_LOWBOARD).Dim({breite, 450, 600}).At({x, 0, 0}).Program(kOemx);
    }
    static CPO_QV* Halter(CPO_QV* korpus, QvLong zustand) {
        CPO_QV* h = Place(klasse::OEMX_TVHALTER, korpus)
                        .Dim({korpus->GetDimX(), korpus->GetDimY(), korpus->GetDimZ()})
                        .String(HOST_ID_PART_ARTICLE_CODE, "TVH")
                        .Long(PID_TV_HOLDER_STATE, zustand);
        return h;
    }
    // The carcasses form a row from left to right: each names its neighbours in its left and right tables.
    static void Reihe(const std::vector<CPO_QV*>& reihe) {
        for (std::size_t i = 0; i < reihe.size(); ++i) {
            if (i > 0) Table(reihe[i], Nachbarn_links)->SetString(0, 0, reihe[i - 1]->GetGUID());
            if (i + 1 < reihe.size()) Table(reihe[i], Nachbarn_rechts)->SetString(0, 0, reihe[i + 1]->GetGUID());
        }
    }
    static std::string Marker(const CPO_QV* korpus) {
        const CPO_QV* m = ChildInSlot(korpus, 4, 0);
        return m != nullptr ? m->GetStringLocal(HOST_ID_HINT_CODE, "") : "(no marker)";
    }
};

TEST_F(OemxTVHalterTest, OnASingleCarcassTheHolderSitsAtItsCentre) {
    CPO_QV* k = Korpus(0, 1000);
    CPO_QV* h = Halter(k, 1);
    Host().RunEvent(h);
    EXPECT_FALSE(h->IfIsKey(PID_OEM_TV_HOLDER_CENTRED));
    EXPECT_TRUE(h->IfIsKey(PID_OEM_TV_HOLDER_ACTIVE));
    EXPECT_TRUE(h->IfIsKey(PID_OEM_TV_HOLDER));
    EXPECT_EQ(Marker(k), "(no marker)");
    ASSERT_NE(ChildInSlot(h, 1, 0), nullptr);
    EXPECT_EQ(ChildInSlot(h, 1, 0)->GetPosX(), 500.0);
    EXPECT_EQ(ChildInSlot(h, 1, 0)->GetStringLocal(kLabel, ""), "TVH");
    EXPECT_EQ(ChildInSlot(h, 2, 0), nullptr) << "no size text";
    EXPECT_EQ(k->GetDoubleLocal(PID_OEM_TV_HOLDER_POS, 0.0), 500.0);
    EXPECT_TRUE(k->IfIsKey(Vi(645)));
    EXPECT_EQ(k->GetStringLocal(Vi(645), ""), "500.0 mm (45,-)");
    const CPO_QV* aufpreis = ChildInSlot(h, 3, 0);
    ASSERT_NE(aufpreis, nullptr);
    EXPECT_EQ(aufpreis->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "TVH-1");
    EXPECT_EQ(aufpreis->GetStringLocal(HOST_ID_OWNER_GUID, ""), k->GetGUID());
}

TEST_F(OemxTVHalterTest, TheOffsetTextHasOneDecimalTheNumberAll) {
    CPO_QV* k = Korpus(0, 24.68);
    Host().RunEvent(Halter(k, 1));
    EXPECT_EQ(k->GetStringLocal(Vi(645), ""), "12.3 mm (45,-)");
    EXPECT_DOUBLE_EQ(k->GetDoubleLocal(PID_OEM_TV_HOLDER_POS, 0.0), 12.34);
}

// A 200 mm neighbour on the left puts the row centre 100 mm left of the 1000 mm carcass's middle.
TEST_F(OemxTVHalterTest, AWallHungCarcassCannotTakeTheCentreJustLeftOfItsMiddle) {
    struct Fall {
        const char* aufstellart;
        QvLong zustand;
        bool mitte;
        const char* marker;
    };
    for (const Fall& f : {Fall{"WH", 2, false, "99"}, Fall{"WH", 1, false, "(no marker)"},
                          Fall{"ST", 2, true, "(no marker)"}}) {
        SCOPED_TRACE(std::string(f.aufstellart) + std::to_string(f.zustand));
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* links = Korpus(-200, 200);
        CPO_QV* k = Korpus(0, 1000);
        k->AddString(PID_MOUNTING_TYPE, f.aufstellart, true);
        Reihe({links, k});
        CPO_QV* h = Halter(k, f.zustand);
        Host().RunEvent(h);
        EXPECT_EQ(h->IfIsKey(PID_OEM_TV_HOLDER_CENTRED), f.mitte);
        EXPECT_EQ(Marker(k), f.marker);
        if (f.zustand == 2) {
            EXPECT_EQ(k->GetDoubleLocal(PID_OEM_TV_HOLDER_POS, 0.0), 400.0);
        }
    }
}

// Three carcasses of 1000 mm: the row centre lies on the left neighbour of the holder's carcass.
TEST_F(OemxTVHalterTest, InState2TheCentreOnTheLeftNeighbourMovesToItsOnlyHolder) {
    for (const int halterLinks : {0, 1, 2}) {
        SCOPED_TRACE(halterLinks);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* ganzLinks = Korpus(-2000, 1000);
        CPO_QV* links = Korpus(-1000, 1000);
        CPO_QV* k = Korpus(0, 1000);
        Reihe({ganzLinks, links, k});
        std::vector<CPO_QV*> andere;
        for (int i = 0; i < halterLinks; ++i) andere.push_back(Halter(links, 0));
        CPO_QV* h = Halter(k, 2);
        Host().RunEvent(h);
        const bool uebergeben = halterLinks == 1;
        EXPECT_EQ(h->ExistsLongLocal(PID_TV_HOLDER_STATE), !uebergeben);
        for (const CPO_QV* a : andere) {
            EXPECT_EQ(a->GetLongLocal(PID_TV_HOLDER_STATE, 0), uebergeben ? 2 : 0);
        }
        EXPECT_EQ(Marker(k), uebergeben ? "(no marker)" : "99");
    }
}

// A neighbour row whose GUID no longer resolves counts as a step: the walk ends at its budget.
TEST_F(OemxTVHalterTest, ARowWalkEndsAtItsBudget) {
    CPO_QV* k = Korpus(0, 1000);
    Table(k, Nachbarn_links)->SetString(0, 0, "{VERSCHWUNDEN}");
    CPO_QV* h = Halter(k, 1);
    Host().RunEvent(h);
    EXPECT_EQ(k->GetDoubleLocal(PID_OEM_TV_HOLDER_POS, 0.0), 500.0);
    EXPECT_FALSE(h->IfIsKey(PID_OEM_TV_HOLDER_CENTRED));
}

TEST_F(OemxTVHalterTest, WhileTheCarcassIsDroppedTheHolderMakesNoChildrenAndNoOffset) {
    CPO_QV* treffer = Korpus(-1000, 1000);
    CPO_QV* k = Korpus(0, 1000);
    CPO_QV* h = Halter(k, 1);
    Host().Drop(k, treffer, 8, {1000, 0, 0});
    EXPECT_EQ(ChildInSlot(h, 1, 0), nullptr);
    EXPECT_FALSE(k->ExistsDoubleLocal(PID_OEM_TV_HOLDER_POS));
    EXPECT_FALSE(h->IfIsKey(PID_OEM_TV_HOLDER_ACTIVE));
}

// The marker of a wall-hung carcass's blocked centre is emptied once the carcass stands on the floor; the marker
// child stays.
TEST_F(OemxTVHalterTest, TheMarkerIsClearedWhenItNoLongerApplies) {
    CPO_QV* links = Korpus(-200, 200);
    CPO_QV* k = Korpus(0, 1000);
    k->AddString(PID_MOUNTING_TYPE, "WH", true);
    Reihe({links, k});
    CPO_QV* h = Halter(k, 2);
    Host().RunEvent(h);
    ASSERT_EQ(Marker(k), "99");
    k->AddString(PID_MOUNTING_TYPE, "ST", true);
    Host().RunEvent(h);
    EXPECT_EQ(Marker(k), "");
    EXPECT_TRUE(h->IfIsKey(PID_OEM_TV_HOLDER_CENTRED));
}

}  // namespace

}  // namespace oemx_test
