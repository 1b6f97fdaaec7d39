// The OEMX top-plate piece over one and over three lowboards side by side: the plate surcharge, the continuous plate
// booked once, the mounted-plate and print texts on the owners, thickness and maximum length by the finish family,
// the table's owner kind, the scene's finish change, owners no longer found, and the children that stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "tests/oemx/OemxScene.h"
#include "tests/support/ClassIds.h"

namespace oemx_test {

using namespace atrivo::test;

namespace {

constexpr QvLong kLabel = 1000;
const char* const kThickness = "FN_ZELVARO_DPL_MATERIALSTAERKE_D";
const char* const kMaxLength = "FN_ZELVARO_DPL_MAXLENGTH_D";

class OemxDeckplatteTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // n carcasses of the class side by side, each 1000 mm wide.
    static std::vector<CPO_QV*> Besitzer(int n, QvLong klasse = klasse::OEMX_PO_LOWBOARD) {
        std::vector<CPO_QV*> besitzer;
        for (int i = 0; i < n; ++i) {
            besitzer.push_back(Place(klasse).Dim({1000, 450, 600}).At({1000.0 * i, 0, 0}).Program(kOemx)
                                   .String(HOST_ID_ARTICLE, "LB-1"));
        }
        return besitzer;
    }

    // The piece over the owners, with its own finish; its owner table names them in order (and any GUID given).
    static CPO_QV* Stueck(const std::vector<CPO_QV*>& besitzer, const std::string& finish,
                          const std::vector<std::string>& weitere = {}) {
        CPO_QV* p = Place(klasse::OEMX_DECKPLATTE)
                        .Dim({1000.0 * static_cast<double>(besitzer.size()), 450, 10})
                        .At({0, 0, 600})
                        .Program(kOemx);
        p->AddString(Vi(531), finish, true);
        QvLong zeile = 0;
        for (CPO_QV* b : besitzer) Table(p, QV_GENLINEOWNER)->SetString(0, zeile++, b->GetGUID());
        for (const std::string& guid : weitere) Table(p, QV_GENLINEOWNER)->SetString(0, zeile++, guid);
        return p;
    }

    // The print text of the finish, with the price text when priced.
    static std::string Druck(const std::string& finish, const std::string& preis = "") {
        return Util().GetColorCodeText4Print(finish, Vi(531)) + preis;
    }
};

TEST_F(OemxDeckplatteTest, APlateOverOneOwnerIsMountedOnIt) {
    const std::vector<CPO_QV*> b = Besitzer(1);
    CPO_QV* p = Stueck(b, "WEISS");
    Host().RunEvent(p);

    EXPECT_EQ(ChildInSlot(p, 2, 0), nullptr);
    const CPO_QV* aufpreis = ChildInSlot(p, 1, 0);
    ASSERT_NE(aufpreis, nullptr);
    EXPECT_EQ(aufpreis->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DPL-LACK");
    EXPECT_EQ(aufpreis->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 1);
    EXPECT_EQ(aufpreis->GetStringLocal(HOST_ID_OWNER_GUID, ""), b[0]->GetGUID());
    EXPECT_TRUE(b[0]->IfIsKey(Vi(647)));
    EXPECT_EQ(b[0]->GetStringLocal(Vi(647), ""), "ja");
    EXPECT_TRUE(b[0]->IfIsKey(Vi(520)));
    EXPECT_EQ(b[0]->GetStringLocal(Vi(520), ""), Druck("WEISS", " (150,-)"));
    EXPECT_EQ(b[0]->F_GD(kThickness, 0.0), 19.0);
    EXPECT_EQ(b[0]->F_GD(kMaxLength, 0.0), 2400.0);
    EXPECT_EQ(b[0]->GetStringLocal(PID_COLOUR_CODE, ""), "WEISS");
    EXPECT_EQ(p->GetDimZ(), 19.0) << "the thickness is the plate's height";
    const CPO_QV* label = ChildInSlot(p, 3, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(kLabel, ""), "Deckplatte");
    EXPECT_EQ(label->GetRotX(), 180.0);
    EXPECT_EQ(label->GetPosX(), 1000.0);
}

TEST_F(OemxDeckplatteTest, AnOwnerWithAMountedPlateKeepsItsOwnMountedText) {
    const std::vector<CPO_QV*> b = Besitzer(1);
    b[0]->AddLong(PID_TOP_PLATE_MOUNTED, 1, true);
    Host().RunEvent(Stueck(b, "WEISS"));
    EXPECT_FALSE(b[0]->IfIsKey(Vi(647)));
}

// Three carcasses side by side under one plate: the plate is booked once as the continuous article on child
// (2, 0); a veneer plate's surcharge counts the owners and its continuous article carries no price of its own.
TEST_F(OemxDeckplatteTest, APlateOverThreeOwnersIsBookedOnceAsAContinuousPlate) {
    struct Fall {
        const char* finish;
        bool furnier;
        double staerke;
        double laenge;
        const char* artikel;
    };
    for (const Fall& f :
         {Fall{"WEISS", false, 19.0, 2400.0, "DPL-LACK"}, Fall{"NUSS", true, 22.0, 3000.0, "DPL-FURNIER"}}) {
        SCOPED_TRACE(f.finish);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        const std::vector<CPO_QV*> b = Besitzer(3);
        for (CPO_QV* o : b) {
            o->AddKey(Vi(647));
            o->AddString(Vi(647), "ja", true);
        }
        CPO_QV* p = Stueck(b, f.finish);
        Host().RunEvent(p);

        const CPO_QV* platte = ChildInSlot(p, 2, 0);
        ASSERT_NE(platte, nullptr);
        EXPECT_TRUE(platte->IfIsKey(PID_TOP_PLATE_TAG));
        EXPECT_EQ(platte->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DPL-DURCH");
        EXPECT_EQ(platte->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0), 3000.0);
        EXPECT_EQ(platte->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0), f.staerke);
        EXPECT_EQ(platte->GetStringLocal(PID_COLOUR_CODE, ""), f.finish);
        const CPO_QV* aufpreis = ChildInSlot(p, 1, 0);
        ASSERT_NE(aufpreis, nullptr);
        EXPECT_EQ(aufpreis->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), f.artikel);
        EXPECT_EQ(aufpreis->GetStringLocal(HOST_ID_OWNER_GUID, ""), platte->GetGUID());
        EXPECT_EQ(aufpreis->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), f.furnier ? 3 : 1);
        EXPECT_EQ(platte->ExistsDoubleLocal(HOST_ID_SURCHARGE_PRICE), f.furnier);
        if (f.furnier) {
            EXPECT_EQ(platte->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0), 0.0);
            EXPECT_EQ(platte->GetStringLocal(Vi(520), ""), Druck(f.finish));
            EXPECT_TRUE(ErpTexts(platte).empty());
        } else {
            EXPECT_EQ(platte->GetStringLocal(Vi(520), ""), Druck(f.finish, " (150,-)"));
            EXPECT_EQ(ErpTexts(platte), (std::vector<std::string>{"Lieferzeit 6 Wochen"}));
        }
        for (const CPO_QV* o : b) {
            EXPECT_FALSE(o->IfIsKey(Vi(647)));
            EXPECT_FALSE(o->ExistsStringLocal(Vi(647)));
            EXPECT_FALSE(o->IfIsKey(Vi(520)));
            EXPECT_FALSE(o->ExistsStringLocal(Vi(520)));
            EXPECT_EQ(o->F_GD(kThickness, 0.0), f.staerke);
            EXPECT_EQ(o->F_GD(kMaxLength, 0.0), f.laenge);
            EXPECT_EQ(o->GetStringLocal(PID_COLOUR_CODE, ""), f.finish);
        }
    }
}

// Without a continuous-plate article the first owner carries the mounted plate; no owner keeps the print text.
TEST_F(OemxDeckplatteTest, SeveralOwnersWithoutAContinuousArticleMountOnTheFirst) {
    const std::vector<CPO_QV*> b = Besitzer(2);
    for (CPO_QV* o : b) o->AddString(HOST_ID_ARTICLE, "LB-2", true);
    CPO_QV* p = Stueck(b, "WEISS");
    Host().RunEvent(p);
    EXPECT_EQ(ChildInSlot(p, 2, 0), nullptr);
    EXPECT_TRUE(b[0]->IfIsKey(Vi(647)));
    EXPECT_FALSE(b[1]->IfIsKey(Vi(647)));
    EXPECT_EQ(ChildInSlot(p, 1, 0)->GetStringLocal(HOST_ID_OWNER_GUID, ""), b[0]->GetGUID());
    for (const CPO_QV* o : b) EXPECT_FALSE(o->IfIsKey(Vi(520)));
}

TEST_F(OemxDeckplatteTest, ATableOwnerAsksForTheTablePlate) {
    CPO_QV* p = Stueck(Besitzer(1, klasse::OEMX_PO_TISCH), "WEISS");
    Host().RunEvent(p);
    EXPECT_EQ(ChildInSlot(p, 1, 0)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DPL-TISCH");
}

// A family whose thickness is no number, or without switches, takes 4 mm and 3000 mm.
TEST_F(OemxDeckplatteTest, AThicknessThatIsNoNumberCountsAsNotGiven) {
    for (const char* finish : {"BRUCH", "UNBEKANNT"}) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        const std::vector<CPO_QV*> b = Besitzer(1);
        CPO_QV* p = Stueck(b, finish);
        Host().RunEvent(p);
        EXPECT_EQ(p->GetDimZ(), 4.0) << finish;
        EXPECT_EQ(b[0]->F_GD(kMaxLength, 0.0), 3000.0) << finish;
    }
}

// The scene's finish changed after the piece's first pass: the next pass takes it over the piece's own finish.
TEST_F(OemxDeckplatteTest, AChangedSceneFinishReachesAPieceWithItsOwnFinish) {
    const std::vector<CPO_QV*> b = Besitzer(1);
    CPO_QV* p = Stueck(b, "WEISS");
    Scene()->AddString(Vi(531), "WEISS", true);
    Host().RunEvent(p);
    EXPECT_EQ(p->GetStringLocal(Vi(531), ""), "WEISS");
    Scene()->AddString(Vi(531), "NUSS", true);
    p->AddString(Vi(531), "WEISS", true);
    Host().RunEvent(p);
    EXPECT_EQ(p->GetStringLocal(Vi(531), ""), "NUSS");
    EXPECT_EQ(b[0]->GetStringLocal(PID_COLOUR_CODE, ""), "NUSS");
    EXPECT_EQ(p->GetDimZ(), 22.0);
}

TEST_F(OemxDeckplatteTest, OwnersNoLongerFoundAreSkippedAndWithoutOwnerThePassEnds) {
    const std::vector<CPO_QV*> b = Besitzer(2);
    CPO_QV* p = Stueck(b, "WEISS", {"{VERSCHWUNDEN}"});
    b[1]->AddLong(PID_BEING_DELETED, 1, true);
    Host().RunEvent(p);
    EXPECT_EQ(b[0]->F_GD(kThickness, 0.0), 19.0);
    EXPECT_FALSE(b[1]->FeatureExistsFeatureLocal(kThickness));

    CPO_QV* ohne = Place(klasse::OEMX_DECKPLATTE).Dim({1000, 450, 10}).Program(kOemx);
    Host().RunEvent(ohne);
    EXPECT_EQ(ChildInSlot(ohne, 3, 0), nullptr);
}

// A plate that is no longer continuous keeps child (2, 0), which books nothing; a plate whose article is gone keeps
// an empty surcharge.
TEST_F(OemxDeckplatteTest, ChildrenThatStayBookNothing) {
    const std::vector<CPO_QV*> b = Besitzer(3);
    CPO_QV* p = Stueck(b, "WEISS");
    Host().RunEvent(p);
    ASSERT_NE(ChildInSlot(p, 2, 0), nullptr);

    Table(p, QV_GENLINEOWNER)->Reset();
    Table(p, QV_GENLINEOWNER)->SetString(0, 0, b[0]->GetGUID());
    p->AddString(Vi(531), "UNBEKANNT", true);
    Host().RunEvent(p);
    ASSERT_NE(ChildInSlot(p, 2, 0), nullptr);
    EXPECT_EQ(ChildInSlot(p, 2, 0)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "");
    ASSERT_NE(ChildInSlot(p, 1, 0), nullptr);
    EXPECT_EQ(ChildInSlot(p, 1, 0)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "");
    EXPECT_EQ(ChildInSlot(p, 1, 0)->GetStringLocal(HOST_ID_OWNER_GUID, ""), b[0]->GetGUID());
}

}  // namespace

}  // namespace oemx_test
