// Height-unit codes and position suffixes of front inserts, the top raster test of shelves and the content tests of
// planning objects.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Scene.h"

namespace {

using atrivo::test::SceneTest;

constexpr QvLong kFitting = 100030;
constexpr QvLong k513 = 7950513;
constexpr QvLong kHost1021 = 1021;

const char* const kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "513": { "id": 7950513 } }, "OHNE": { "504": { "id": 7950504 } } },
  "tables": { "grid": [ ["KL_A", "", "", "", "", "105", "420", "840", "9999"],
                        ["KL_HOCH", "", "", "", "", "2000"],
                        ["KL_LEER", "", "", "", "", "105", "", ""] ] }
})";

class FronthoehenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
        Scene()->AddString(10499, "zelvaro", true);
    }

    // A front insert of the program in a fitting of that height, its master insert at z with that height.
    CPO_QV* Insert(double fittingHeight, double z, double height, const std::string& program = "TARVO") {
        CPO_QV* carcass = PlaceBox({30000, {630, 497, fittingHeight}});
        carcass->AddString(10500, program, true);
        m_fitting = PlaceBox({30000, {630, 497, fittingHeight}, {}, {}, carcass});
        m_fitting->AddKey(kFitting);
        CPO_QV* master = PlaceBox({30000, {630, 497, height}, {0, 0, z}, {}, m_fitting});
        return PlaceBox({30000, {630, 20, height}, {}, {}, master});
    }

    CPO_QV* m_fitting = nullptr;
};

TEST_F(FronthoehenTest, HeightUnitCodeCountsUnitsFromTheFittingsTop) {
    struct Case {
        double fittingHeight, z;
        const char* code;
    } cases[] = {
        {1260, 0, "HE12"},    // full fitting, insert at the bottom
        {630, 315, "HE03"},   // half fitting, insert in its middle
        {1250, 0, "HE11"},    // 1250 mm counts as 11 units
        {1260, 105, "HE11"},
        {1260, 1365, "HE01"},  // above the twelfth unit the distance counts again
        {1155, 1260, "HE-1"}, // below 0 the code is not padded
        {1260, 50, "HE12"},   // 11.52 units: printed rounded, without decimals
        {1260, 70, "HE11"},   // 11.33 units
    };
    for (const Case& c : cases) {
        CPO_QV* front = Insert(c.fittingHeight, c.z, 105);
        Util().SetFrontHE(front);
        EXPECT_TRUE(front->IfIsKey(k513)) << c.fittingHeight << "/" << c.z;
        EXPECT_EQ(front->GetStringLocal(k513, ""), c.code) << c.fittingHeight << "/" << c.z;
    }
}

TEST_F(FronthoehenTest, WithoutOption513TheCodeGoesNowhereAndNoKeyIsAdded) {
    // Without the option its key is 0, which names nothing.
    CPO_QV* front = Insert(1260, 0, 105, "OHNE");
    Util().SetFrontHE(front);
    EXPECT_FALSE(front->IfIsKey(0));
    EXPECT_FALSE(front->ExistsStringLocal(0));
}

TEST_F(FronthoehenTest, PositionSuffixOnlyWhenTheInsertMeetsTheFittingsTopExactly) {
    struct Case {
        double z, height;
        const char* suffix;
    } cases[] = {{630, 630, "_OBEN"}, {0, 630, ""}, {629.9999, 630, ""}};
    for (const Case& c : cases) {
        CPO_QV* front = Insert(1260, c.z, c.height);
        Util().SetPosSuffixFront(front);
        EXPECT_EQ(front->F_GS(std::string("FN_ZELVARO_FRONT_POS_SUFFIX_S"), "?", 0, false, false), c.suffix) << c.z;
    }
}

// A shelf in a fitting whose prefix is "KL", at that height, with the suffixes of string 1021.
class RasterTest : public FronthoehenTest {
protected:
    bool ShelfOnTop(double fittingHeight, double shelfZ, const std::string& suffixes, const std::string& prefix = "KL") {
        CPO_QV* carcass = PlaceBox({30000, {630, 497, fittingHeight}});
        CPO_QV* fitting = PlaceBox({30000, {630, 497, fittingHeight}, {}, {}, carcass});
        fitting->AddKey(kFitting);
        Host().SetAssemblyValue(fitting, "14109", prefix);
        CPO_QV* shelf = PlaceBox({30000, {630, 497, 19}, {0, 0, shelfZ}, {}, fitting});
        CPO_QV* board = PlaceBox({30000, {630, 497, 19}, {}, {}, shelf});
        board->AddString(kHost1021, suffixes, true);
        return Util().CheckIfBodenAufObersterRasterPos(board);
    }
};

TEST_F(RasterTest, TheShelfMustLieOnTheHighestRasterNotAboveTheFitting) {
    struct Case {
        double fittingHeight, shelfZ;
        const char* suffixes;
        bool onTop;
    } cases[] = {
        {1000, 840, "_A", true},          // 840 is the highest position not above 1000
        {1000, 420, "_A", false},
        {500, 420, "_A", true},
        {1000, 840.0005, "_A", true},     // within 0.001
        {1000, 840, "_X;_A", true},       // the first suffix has no row
        {1000, 9999, "_LEER", false},     // ends at 105: the next cell is empty (9999)
        {1000, 105, "_LEER", true},
        {1000, 0, "", false},             // no suffix
        {1000, 0, "_X", false},           // no row: a shelf at 0 is not on the top raster
        {1000, 0, "_HOCH", false},        // first raster above the fitting: no position
        {1000, 840, "_A;_HOCH", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShelfOnTop(c.fittingHeight, c.shelfZ, c.suffixes), c.onTop)
            << c.fittingHeight << "/" << c.shelfZ << "/" << c.suffixes;
    }
}

TEST_F(RasterTest, ARowEndingWithoutEndMarkGivesTheEndValue) {
    // "KL_LEER" in a fitting above 105: the walk stops at 105 since the next (empty) cell reads 9999.
    EXPECT_TRUE(ShelfOnTop(2000, 105, "_LEER"));
    EXPECT_FALSE(ShelfOnTop(2000, 105, "_LEER", "XX")) << "another prefix finds no row";
}

// Content tests: a lowboard with front assemblies and an inner-drawer property below it.
class InhaltTest : public FronthoehenTest {
protected:
    void SetUp() override {
        FronthoehenTest::SetUp();
        m_lowboard = Place(klasse::VESKA_LOWBOARD).Dim({1200, 450, 500}).Get();
        m_carcass = PlaceBox({30000, {1200, 450, 500}, {}, {}, m_lowboard});
    }
    CPO_QV* Part(QvLong key, const std::string& suffix = "") {
        CPO_QV* p = PlaceBox({30000, {600, 20, 200}, {}, {}, m_carcass});
        p->AddKey(key);
        if (!suffix.empty()) p->F_SS("FN_ZELVARO_FRONTSUFFIX_S", suffix);
        return p;
    }
    CPO_QV* m_lowboard = nullptr;
    CPO_QV* m_carcass = nullptr;
};

TEST_F(InhaltTest, DrawersAreFoundInVeskaAndPravelFronts) {
    EXPECT_FALSE(Util().HatSchublade(m_carcass));
    Part(7900170, "FF");
    EXPECT_FALSE(Util().HatSchublade(m_carcass));
    Part(7900156, "sl");
    EXPECT_FALSE(Util().HatSchublade(m_carcass)) << "case-sensitive";
    Part(7900170, "SL");
    EXPECT_TRUE(Util().HatSchublade(m_carcass)) << "a PRAVEL drawer front counts";
    EXPECT_TRUE(Util().HatSchublade(m_lowboard));
}

TEST_F(InhaltTest, OnlyFFAndFFSPAreFabricFronts) {
    for (const char* other : {"FFS", "ffsp", "SL"}) Part(7900170, other);
    Part(7900156, "FF");
    EXPECT_FALSE(Util().HatStofffront(m_carcass)) << "only PRAVEL fronts, exact suffixes";
    Part(7900170, "FFSP");
    EXPECT_TRUE(Util().HatStofffront(m_carcass));
}

TEST_F(InhaltTest, InnerDrawerNeedsItsLongSet) {
    CPO_QV* innen = Part(7900166);
    EXPECT_FALSE(Util().HatInnenschub(m_carcass));
    innen->AddLong(7900741, 1, true);
    EXPECT_TRUE(Util().HatInnenschub(m_carcass));
    CPO_QV* alone = PlaceBox({30000, {100, 100, 100}});
    EXPECT_FALSE(Util().HatInnenschub(alone)) << "no planning object above";
}

}  // namespace
