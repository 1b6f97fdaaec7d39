// Power strips of a panel carcass (positions for the order and the ERP attributes, hints "21" and "42"), the
// electric-drawer kit reset, and the free space around a fireplace insert.
#include <memory>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"
#include "tests/support/TestObjects.h"

namespace media_test {

using namespace atrivo::test;
using MediaTest = MakerSceneTest;
namespace {

class PowerStripsTest : public MediaTest {
protected:
    static void LoadTexts(const std::string& left, const std::string& right) {
        LoadCatalogue(R"({ "manufacturer": "zelvaro", "texts": { "ZELVARO-global": {
            "PowerStationPosTxt": "Steckdosenleiste", "PS-L": ")" + left + R"(", "PS-R": ")" + right + R"(" } } })");
    }

    // A carcass with one insert per flag (true = it holds a power station).
    static CPO_QV* Carcass(double width, const std::vector<bool>& powerStations, double x = 0) {
        CPO_QV* carcass = Make(klasse::BLENDENKORPUS, {width, 500, 600}, {x, 0, 0});
        for (std::size_t i = 0; i < powerStations.size(); ++i) {
            CPO_QV* insert = Part(klasse::EIGENSCH_KABELKANAL_INSERT, carcass, {100.0 * static_cast<double>(i), 0, 0});
            insert->AddLong(PID_POWER_STATION, powerStations[i] ? 1 : 0, true);
        }
        return carcass;
    }
};

// Stations in the first half of the inserts (index up to n / 2) lie left, the others right; the first position is
// written in full, the later ones add the last letter of their text.
TEST_F(PowerStripsTest, PowerStationPositionsForOrderAndErp) {
    struct Case {
        const char* what;
        std::vector<bool> stations;
        const char* left;
        const char* right;
        std::string positions;  // "" = the feature stays deleted and no text goes to the order
    };
    const Case cases[] = {
        {"two of two", {true, true}, "PS-L", "PS-R", "PS-LL"},
        {"index 0 and 2 of three", {true, false, true}, "PS-L", "PS-R", "PS-LR"},
        {"index 1 of three is left", {false, true, false}, "PS-L", "PS-R", "PS-L"},
        {"index 3 of four is right", {false, false, false, true}, "PS-L", "PS-R", "PS-R"},
        {"texts other than the codes", {true, false, true}, "links L", "rechts R", "links LR"},
        {"none", {false, false}, "PS-L", "PS-R", ""},
        {"no insert", {}, "PS-L", "PS-R", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().Reset();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        LoadTexts(c.left, c.right);
        CPO_QV* carcass = Carcass(1200, c.stations);
        carcass->F_SS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, "alt");

        Util().SetzePowerStationInfo(carcass);

        if (c.positions.empty()) {
            EXPECT_FALSE(carcass->FeatureExistsFeatureLocal(FN_ZELVARO_ERP_STECKERLEISTE_POS_S));
            EXPECT_TRUE(ErpTexts(carcass).empty());
        } else {
            EXPECT_EQ(carcass->F_GS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, "?"), c.positions);
            EXPECT_EQ(ErpTexts(carcass), std::vector<std::string>{"Steckdosenleiste " + c.positions});
        }
    }
}

// In a 945 mm carcass: "21" for a power station beside a placed TV holder whose owner's owner lies left of 920,
// "42" for exactly two power stations.
TEST_F(PowerStripsTest, PowerStripChecksOf945Carcass) {
    struct Case {
        const char* what;
        double width;
        std::vector<bool> stations;
        QvLong holderState;  // -1 = no holder
        double holderCarcassX;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"two stations", 945, {true, true}, -1, 0, {"42"}},
        {"three stations", 945, {true, true, true}, -1, 0, {}},
        {"two stations in 946", 946, {true, true}, -1, 0, {}},
        {"holder at 920", 945, {true}, 1, 920, {}},
        {"holder at 919.9", 945, {true}, 1, 919.9, {"21"}},
        {"holder at 919.9 and two stations", 945, {true, false, true}, 1, 919.9, {"21", "42"}},
        {"holder at 919.9 without station", 945, {false}, 1, 919.9, {}},
        {"holder not placed", 945, {true}, 2, 0, {}},
        {"holder at 919.9 in 946", 946, {true}, 1, 919.9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        CPO_QV* carcass = Carcass(c.width, c.stations, c.holderCarcassX);
        if (c.holderState >= 0) {
            CPO_QV* holderAssembly = Make(0, {100, 100, 100}, {}, carcass);
            Part(klasse::EIGENSCH_TVHALTER, holderAssembly)->AddLong(PID_TV_HOLDER_STATE, c.holderState, true);
        }
        Util().PruefeSteckdosenleistenAufGueltigkeit(carcass);
        EXPECT_EQ(HintsOf(carcass), c.hints);
    }
}

TEST_F(PowerStripsTest, ElectricDrawerKitsOnlyWithExactCode) {
    CPO_QV* carcass = Carcass(1200, {});
    CPO_QV* kit = Make(0, {10, 10, 10}, {}, carcass);
    kit->AddString(PID_ADDON_ARTICLE, "ZU1840", true);
    CPO_QV* similar = Make(0, {10, 10, 10}, {}, carcass);
    similar->AddString(PID_ADDON_ARTICLE, "ZU1840-B", true);

    Util().SetzeElektroSchubladenAnschlussKitAufpreis(carcass);
    EXPECT_FALSE(Host().IsFlaggedForDeletion(kit));
    EXPECT_TRUE(ChildrenOfKind(carcass, HOST_KIND_SURCHARGE_POSITION).empty());

    Util().ResetElektroSchubladen(carcass);
    EXPECT_TRUE(Host().IsFlaggedForDeletion(kit));
    EXPECT_FALSE(Host().IsFlaggedForDeletion(similar));
}

class FireplaceTest : public MediaTest {
protected:
    // A raised fireplace carcass, 1000 wide, 400 deep and 600 high, whose bottom lies at 500.
    CPO_QV* Carcass() { return Make(klasse::BLENDENKORPUS, {1000, 400, 600}, {2000, 1000, 500}); }
};

TEST_F(FireplaceTest, SpaceAboveIsFreeBeyond600) {
    struct Case {
        const char* what;
        QvPoint3 dim;
        QvPoint3 pos;
        QvLong contactType;
        bool free;
    };
    const Case cases[] = {
        {"nothing", {0, 0, 0}, {0, 0, 0}, 0, true},
        {"object 700 above", {1000, 400, 100}, {2000, 1000, 1800}, atrivo::test::kKontaktTypKorper, true},
        {"object 500 above", {1000, 400, 100}, {2000, 1000, 1600}, atrivo::test::kKontaktTypKorper, false},
        {"object standing on the top", {1000, 400, 100}, {2000, 1000, 1100}, atrivo::test::kKontaktTypKorper, false},
        {"object exactly 600 above", {1000, 400, 100}, {2000, 1000, 1700}, atrivo::test::kKontaktTypKorper, true},
        {"narrow object over the middle", {100, 100, 50}, {2450, 1100, 1300}, atrivo::test::kKontaktTypKorper, false},
        {"tall neighbour beside it", {500, 400, 2000}, {3000, 1000, 0}, atrivo::test::kKontaktTypKorper, true},
        {"object above of another contact type", {1000, 400, 100}, {2000, 1000, 1600}, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        CPO_QV* carcass = Carcass();
        if (c.contactType != 0) Box(c.dim, c.pos, c.contactType);
        EXPECT_EQ(Util().PruefeAbstandEmbrixOben(carcass), c.free);
    }
}

TEST_F(FireplaceTest, PartsOfTheCarcassItselfDoNotCount) {
    CPO_QV* carcass = Carcass();
    CPO_QV* part = Make(0, {1000, 400, 100}, {0, 0, 600}, carcass);
    CClPolygonHelper::MakeContactpolyQuader11(part, 0, 0, 0, 1000, 400, 100, atrivo::test::kKontaktTypKorper, 63, true, false);
    EXPECT_TRUE(Util().PruefeAbstandEmbrixOben(carcass));
}

TEST_F(FireplaceTest, SpaceBelowIsFreeBeyond49) {
    struct Case {
        const char* what;
        double top;  // world height of the top of a box below the carcass
        bool free;
    };
    const Case cases[] = {
        {"box 30 below", 470, false},
        {"box 60 below", 440, true},
        {"box the carcass stands on", 500, false},
        {"box exactly 49 below", 451, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        CPO_QV* carcass = Carcass();
        Box({1000, 400, c.top - 100}, {2000, 1000, 100});
        EXPECT_EQ(Util().PruefeAbstandEmbrixUnten(carcass), c.free);
    }
}

// A body whose deletion is under way still stands in the space, but its GUID finds no object any more.
TEST_F(FireplaceTest, HitWhoseGuidFindsNoObjectDoesNotCount) {
    CPO_QV* carcass = Carcass();
    auto* above = Place(std::make_unique<atrivo::test::ScriptedMaster>(),
                        {.dim = {1000, 400, 100}, .pos = {2000, 1000, 1200}});
    CClPolygonHelper::MakeContactpolyQuader11(above, 0, 0, 0, 1000, 400, 100, atrivo::test::kKontaktTypKorper, 63, true, false);
    auto* part = Place(std::make_unique<atrivo::test::ScriptedMaster>(), {.parent = above});
    EXPECT_FALSE(Util().PruefeAbstandEmbrixOben(carcass));

    bool freeWhileGoing = false;
    part->onDestroy = [&](atrivo::test::ScriptedMaster*) { freeWhileGoing = Util().PruefeAbstandEmbrixOben(carcass); };
    Host().DeleteObject(above);
    EXPECT_TRUE(freeWhileGoing);
}

}  // namespace
}  // namespace media_test
