// The top plates of the VESKA, LUMBRA, MIRAL, FALVE and OEM elements: joined flag, line key, composite table,
// offsets over the side panels and the joint sides passed back to the carcasses.
#include <ostream>
#include <vector>

#include "tests/support/GeneratedLines.h"

namespace top_plate_test {

using namespace atrivo::test;
namespace {

// These numbers must match the option ids in the catalogue below. k578 holds the joined flag as
// "J" or "N", and k533 the side text that decides on overhangs and joint sides.
constexpr QvLong k578 = 7950578;
constexpr QvLong k531 = 7950531;
constexpr QvLong k500 = 7950500;
constexpr QvLong k533 = 7950533;

// In "genline_data" the first cell is the line key and the fifth names its composite table. The
// row with an empty key is there to be missed: a lookup made without a key would hit it and create
// "NO_KEY_TABLE".
const char* const kCatalogue = R"({"manufacturer": "zelvaro",
  "options": {
    "LUMB": { "578": {"id": 7950578}, "531": {"id": 7950531}, "500": {"id": 7950500} },
    "MIRA": { "578": {"id": 7950578}, "531": {"id": 7950531}, "500": {"id": 7950500} },
    "VESK": { "578": {"id": 7950578} },
    "FALV": { "578": {"id": 7950578}, "533": {"id": 7950533} }
  },
  "tables": { "genline_data": [ ["DPL_LUMBRA", "", "", "", "DPL_KB"], ["", "", "", "", "NO_KEY_TABLE"],
                                ["DPL_FQ1", "", "", "", "DPL_FQ1_TAB"] ] }
})";

// A fragment, not a document: it starts with a comma because it is spliced in before the last
// closing brace of kCatalogue.
const char* const kMiralSwitch = R"(, "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_S": [
    { "program": "MIRA", "keys": ["SYSTEM", "DECKPLATTE_ID"], "value": "DPL_MIRAL" } ] })";

class LineTopPlateTest : public TopPlateTest {
protected:
    void SetUp() override {
        TopPlateTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // The program text selects the option row, and the width comes back as the right end of the
    // requested line.
    static CPO_QV* Lowboard(const std::string& program, double width = 1200) {
        CPO_QV* lowboard = Element(30012, {width, 450, 400});
        lowboard->AddString(10500, program);
        return lowboard;
    }
};

// The flag compares the element with the pieces that exist when the run starts. No piece gives
// "J", a piece that fits the width gives "N", and one that is clearly wider gives "J" again. The
// tolerance lies between the 0.0005 and 0.002 used here.
TEST_F(LineTopPlateTest, VeskaJoinedFlagFollowsThePiecesOfTheLastGeneration) {
    CPO_QV* lowboard = Lowboard("VESK", 1200);
    Util().CreateVeskaGenlineDeckplatte(lowboard);
    EXPECT_EQ(lowboard->GetStringLocal(k578), "J");  // no piece yet
    EXPECT_TRUE(lowboard->IfIsKey(k578));
    EXPECT_EQ(Requests(lowboard), (std::vector<Request>{{"DPL_VESKA", "", 0, 1200}}));
    EXPECT_DOUBLE_EQ(lowboard->F_GD("FN_ZELVARO_DPL_MAXLENGTH_D", 0), 3000.0);

    CPO_QV* piece = Piece(klasse::VESKA_GENLINE_DECKPLATTE_NEU, 1200.0005, {lowboard});
    Util().CreateVeskaGenlineDeckplatte(lowboard);
    EXPECT_EQ(lowboard->GetStringLocal(k578), "N");  // 0.0005 wider still stays on the element
    piece->SetDimX(1200.002);
    Util().CreateVeskaGenlineDeckplatte(lowboard);
    EXPECT_EQ(lowboard->GetStringLocal(k578), "J");
    // Three runs leave a single request, so each run replaces the line instead of adding another.
    EXPECT_EQ(Requests(lowboard).size(), 1u);
}

// The finish under k531 lasts only while the plate is not joined, whereas the text under k500 goes
// into the request as its second value.
TEST_F(LineTopPlateTest, LumbraFirstRunIsJoinedAndEmptiesTheJoinedFinish) {
    CPO_QV* lowboard = Lowboard("LUMB");
    lowboard->AddString(k531, "AM_ALU");
    lowboard->AddString(k500, "EICHE");
    Util().SetzeVeskaDeckplatte(lowboard);
    EXPECT_EQ(lowboard->GetStringLocal(k578), "J");
    // The fallback "-" proves that the entry still exists and was emptied, not removed.
    EXPECT_EQ(lowboard->GetStringLocal(k531, "-"), "");
    EXPECT_EQ(Requests(lowboard), (std::vector<Request>{{"DPL_LUMBRA", "EICHE", 0, 1200}}));

    Piece(klasse::VESKA_BG_GENLINE_DECKPLATTE, 1200, {lowboard});
    // Set again because the joined first run emptied it; this time the piece is as wide as the
    // element, so it must survive.
    lowboard->AddString(k531, "AM_ALU");
    Util().SetzeVeskaDeckplatte(lowboard);
    EXPECT_EQ(lowboard->GetStringLocal(k578), "N");
    EXPECT_EQ(lowboard->GetStringLocal(k531), "AM_ALU");
}

// The width last used for seeding is kept under 7900828, and the table is written again only when
// the element's width differs from it. That protects a division made in between.
TEST_F(LineTopPlateTest, LumbraCompositeTableIsSeededOncePerWidth) {
    CPO_QV* lowboard = Lowboard("LUMB");
    Util().SetzeVeskaDeckplatte(lowboard);
    CQxStringDataTable* composite = Table(lowboard, "DPL_KB");
    EXPECT_DOUBLE_EQ(composite->GetDouble(0, 0, 0), 1200.0);
    EXPECT_EQ(composite->GetLong(1, 0, 0), 1);
    EXPECT_DOUBLE_EQ(lowboard->GetDoubleLocal(7900828), 1200.0);

    composite->Set(0, 0, 600.0);  // the plate divided since
    // The first index is the column and the second the row, so this adds a second row, which the
    // row count below confirms.
    composite->Set(0, 1, 600.0);
    Util().SetzeVeskaDeckplatte(lowboard);
    EXPECT_DOUBLE_EQ(composite->GetDouble(0, 0, 0), 600.0);
    EXPECT_EQ(composite->GetRowCount(), 2);

    // 1500 differs from the stored 1200, so the divided 600 in the first cell gives way to the
    // full new width.
    lowboard->SetDimX(1500);
    Util().SetzeVeskaDeckplatte(lowboard);
    EXPECT_DOUBLE_EQ(composite->GetDouble(0, 0, 0), 1500.0);
    EXPECT_DOUBLE_EQ(lowboard->GetDoubleLocal(7900828), 1500.0);
}

TEST_F(LineTopPlateTest, MiralTakesItsKeyOnlyFromTheSwitch) {
    CPO_QV* miral = Lowboard("MIRA");
    // An older line has to be there first, since the test must show that a run without a key still
    // clears it.
    ClGenTools::AddGenlineByKey(miral, "DPL_EARLIER", "");
    Util().SetzeVeskaDeckplatte(miral);
    // No key: the earlier line is reset and the empty key requested; no table named "" is seeded.
    EXPECT_EQ(Requests(miral), (std::vector<Request>{{"", "", 0, 1200}}));
    EXPECT_FALSE(HasTable(miral, "NO_KEY_TABLE"));
    EXPECT_FALSE(HasTable(miral, ""));

    // Cuts off the last closing brace, appends the fragment and closes the object again, so the
    // options and tables stay the same and only the switch is new.
    LoadCatalogue(std::string(kCatalogue).substr(0, std::string(kCatalogue).rfind('}')) + kMiralSwitch + "}");
    Util().SetzeVeskaDeckplatte(miral);
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(Requests(miral).size(), 1u);
    EXPECT_EQ(Requests(miral)[0].key, "DPL_MIRAL");
    // "genline_data" has no row for the switched key: no composite table is seeded.
    EXPECT_FALSE(HasTable(miral, ""));
    EXPECT_FALSE(miral->ExistsDoubleLocal(7900828));
}

// The last two members are the expected ends of the line, measured from the element's left edge: 0
// and 1200 mean no overhang.
struct FalveCase {
    const char* name;
    QvLong classId;
    const char* constructionType;
    const char* side;
    double left;
    double right;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FalveCase; failures then show the case name.
void PrintTo(const FalveCase& c, std::ostream* os) { *os << c.name; }

class FalveOffsetTest : public LineTopPlateTest, public ::testing::WithParamInterface<FalveCase> {};

// The overhang builds on the panel thickness of 19.0 set below: 20 for a sideboard and 20.5 for an
// open element, so "LR" on a 1200 sideboard gives -20 to 1220. With no row for the element in the
// scene's table, length and thickness fall back to 3000 and 4.
TEST_P(FalveOffsetTest, PlateRunsOnOverTheSidePanelsOfAnFq1Element) {
    const FalveCase& c = GetParam();
    CPO_QV* element = Element(c.classId, {1200, 450, 700});
    element->AddString(10500, "FALV");
    element->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", c.constructionType);
    element->F_SD("FN_ZELVARO_BLENDE_MATERIALSTAERKE_D", 19.0);
    element->AddString(k533, c.side);
    Util().CreateFalveGenlineDeckplatte(element);
    EXPECT_EQ(Requests(element),
              (std::vector<Request>{{std::string("DPL_") + c.constructionType, "", c.left, c.right}}));
    EXPECT_EQ(element->GetStringLocal(k578), "J");
    EXPECT_DOUBLE_EQ(element->F_GD("FN_ZELVARO_DPL_MAXLENGTH_D", 0), 3000.0);
    EXPECT_DOUBLE_EQ(element->F_GD("FN_ZELVARO_DPL_MATERIALSTAERKE_D", 0), 4.0);
}

// "OtherConstructionType" keeps side "L" so that only "FQ2" can be the reason for the missing
// overhang. The names become parts of test names and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Sides, FalveOffsetTest,
    ::testing::Values(FalveCase{"SideboardBothSides", klasse::FALVE_PO_SIDEBOARD, "FQ1", "LR", -20.0, 1220.0},
                      FalveCase{"OpenElementBothSides", klasse::FALVE_PO_OFFENES_ELEMENT, "FQ1", "LR", -20.5, 1220.5},
                      FalveCase{"LeftOnly", klasse::FALVE_PO_SIDEBOARD, "FQ1", "L", -20.0, 1200.0},
                      FalveCase{"RightOnly", klasse::FALVE_PO_SIDEBOARD, "FQ1", "R", 0.0, 1220.0},
                      FalveCase{"OtherPosition", klasse::FALVE_PO_SIDEBOARD, "FQ1", "M", 0.0, 1200.0},
                      FalveCase{"OtherConstructionType", klasse::FALVE_PO_SIDEBOARD, "FQ2", "L", 0.0, 1200.0}),
    [](const ::testing::TestParamInfo<FalveCase>& info) { return std::string(info.param.name); });

// The row is found by the element's GUID in column 0; columns 1 and 2 replace the fallbacks 3000
// and 4. The composite table takes its name from the "DPL_FQ1" row of the catalogue and the
// element's width of 900 as its first cell.
TEST_F(LineTopPlateTest, FalveTakesLengthAndThicknessFromItsSceneRowAndSeedsItsComposite) {
    CPO_QV* element = Element(klasse::FALVE_PO_SIDEBOARD, {900, 450, 700});
    element->AddString(10500, "FALV");
    element->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ1");
    CQxStringDataTable* lengths = Table(Scene(), "ZelvaroGenlineMaxLengths");
    lengths->Set(0, 0, element->GetGUID());
    lengths->Set(1, 0, 2500.0);
    lengths->Set(2, 0, 6.0);
    Util().CreateFalveGenlineDeckplatte(element);
    EXPECT_DOUBLE_EQ(element->F_GD("FN_ZELVARO_DPL_MAXLENGTH_D", 0), 2500.0);
    EXPECT_DOUBLE_EQ(element->F_GD("FN_ZELVARO_DPL_MATERIALSTAERKE_D", 0), 6.0);
    EXPECT_DOUBLE_EQ(Table(element, "DPL_FQ1_TAB")->GetDouble(0, 0, 0), 900.0);
}

// The joint side is the text under k533 plus "-L" for the first carcass under the plate and "-R"
// for the last; those between keep it plain. A plate over one carcass has no joint and adds
// nothing.
TEST_F(LineTopPlateTest, JointSidesMarkTheEndsOfAPlateOverSeveralCarcasses) {
    std::vector<CPO_QV*> carcasses;
    for (int i = 0; i < 3; ++i) {
        CPO_QV* carcass = Element(30012, {600, 450, 700}, {600.0 * i, 0, 0});
        carcass->AddString(10500, "FALV");
        carcass->AddString(k533, "M");
        carcasses.push_back(carcass);
    }
    CPO_QV* single = Element(30012, {600, 450, 700}, {3000, 0, 0});
    single->AddString(10500, "FALV");
    single->AddString(k533, "M");
    CPO_QV* plate = Piece(klasse::FALVE_DECKPLATTE, 1800, carcasses);
    plate->AddString(7900888, "C-17");
    Piece(klasse::FALVE_DECKPLATTE, 600, {single});

    // Asked from the middle carcass, yet all three are written, since the data follows the plate
    // and not the carcass it was asked from.
    Util().CollectGenlineDeckplatteData(carcasses[1], klasse::FALVE_DECKPLATTE);
    EXPECT_EQ(carcasses[0]->GetStringLocal(7900887), "M-L");
    EXPECT_EQ(carcasses[1]->GetStringLocal(7900887), "M");
    EXPECT_EQ(carcasses[2]->GetStringLocal(7900887), "M-R");
    EXPECT_EQ(carcasses[2]->GetStringLocal(7900888), "C-17");

    Util().CollectGenlineDeckplatteData(single, klasse::FALVE_DECKPLATTE);
    EXPECT_EQ(single->GetStringLocal(7900887), "M");
}

// Both elements come from the same helper, so the flag alone decides about the composite table;
// the line itself is requested for the lowboard too. The table bears the line key's own name, as
// "genline_data" has no row for "DPL_OEM".
TEST_F(LineTopPlateTest, OemLowboardWritesNoCompositeTable) {
    CPO_QV* lowboard = Lowboard("OEMX", 1400);
    Util().CreateOEMGenlineDeckplatte(lowboard, true);
    EXPECT_FALSE(HasTable(lowboard, "DPL_OEM"));
    EXPECT_EQ(Requests(lowboard), (std::vector<Request>{{"DPL_OEM", "", 0, 1400}}));

    CPO_QV* sideboard = Lowboard("OEMX", 1600);
    Util().CreateOEMGenlineDeckplatte(sideboard, false);
    EXPECT_DOUBLE_EQ(Table(sideboard, "DPL_OEM")->GetDouble(0, 0, 0), 1600.0);
    EXPECT_EQ(Table(sideboard, "DPL_OEM")->GetLong(1, 0, 0), 1);
    EXPECT_DOUBLE_EQ(sideboard->GetDoubleLocal(7900828), 1600.0);
}

}  // namespace
}  // namespace top_plate_test
