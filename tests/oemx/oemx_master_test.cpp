// The OEMX masters: executions stored for the ERP derivation (opening, finish copy, rear-wall cut-out), the brush
// label by the connecting feet, the re-mapped colour, the depth offset, the steps each master walks and the wall
// unit's initial height.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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
const char* const kConstructionType = "FN_QV_PLANTYPE_CONSTR_TYPE_S";
const char* const kCutOut = "FN_ZELVARO_RUECKWAND_MIT_AUSSCHNITT_S";
const char* const kDepthOffset = "FN_ZELVARO_KORPUS_OFFSET_DY_D";
const char* const kDoorCarcass = "FN_ZELVARO_DREHTUERKORPUS_L";
// The hinge side the host holds for the door fronts, which the hinge change hands on.
constexpr QvLong kHostHingeSide = 10529;

class OemxMasterTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    static CPO_QV* Master(QvLong klasse, QvPoint3 pos = {}, QvPoint3 dim = {1000, 450, 600}) {
        return Place(klasse).Dim(dim).At(pos).Body().Program(kOemx).String(HOST_ID_ARTICLE, "LB-1");
    }

    static std::string Label(const CPO_QV* e, QvLong first, QvLong second) {
        const CPO_QV* c = ChildInSlot(e, first, second);
        return c != nullptr ? c->GetStringLocal(kLabel, "(none)") : "(no child)";
    }

    // The steps of the object's table its last pass walked, in order.
    static std::vector<std::string> Walk(const CPO_QV* obj, const std::set<std::string>& steps) {
        std::vector<std::string> walked;
        for (const atrivo::TraceRecordLine& line : Host().RecordedTrace()) {
            if (line.guid == obj->GetGUID() && steps.contains(line.name)) walked.push_back(line.name);
        }
        return walked;
    }
};

struct Fall {
    QvLong klasse;
    std::vector<QvLong> markiert;     // execution keys tagged
    std::string oeffnung;             // the string under execution 644, "(none)" when not written
    std::string kopie;                // the string under execution 618
    std::vector<QvLong> boxen;        // contact boxes laid by the pass, in order
    std::vector<std::string> schritte;
};

TEST_F(OemxMasterTest, EachMasterStoresItsExecutionsBoxesAndWalksItsRow) {
    const std::vector<std::string> vorne = {"GetMountingTypeFromNeighbour", "SetFalveKorpusMountingMethodPosition",
                                            "Basis", "Werte", "Ausfuehrungen"};
    const std::vector<Fall> faelle = {
        {klasse::OEMX_PO_LOWBOARD, {Vi(500), Vi(618), Vi(644)}, "PTO", "EICHE",
         {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE, klasse::OEMX_PO_LOWBOARD},
         {"GetMountingTypeFromNeighbour", "SetFalveKorpusMountingMethodPosition", "Basis", "Werte", "Ausfuehrungen",
          "Rueckwand", "Boxen", "Eigenschaftsuebertragung", "UpdateMountingTypeForNeighbour", "Nachbarn",
          "GeneratePOGroup", "CreateOEMGenlineDeckplatte", "CreateOEMMountingMethod", "SetzeSeitenblendenVeska",
          "SetzeSonderabmessungenOEM", "SetzeBuersteVertikal", "SetzeUmgeschluesselteFarbe", "Beschriftung",
          "Kinder"}},
        {klasse::OEMX_PO_SIDEBOARD, {Vi(500), Vi(644)}, "PTO", "EICHE", {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE},
         {"GetMountingTypeFromNeighbour", "SetFalveKorpusMountingMethodPosition", "Basis", "Werte", "Ausfuehrungen",
          "Boxen", "UpdateMountingTypeForNeighbour", "Nachbarn", "GeneratePOGroup", "CreateOEMGenlineDeckplatte",
          "CreateOEMMountingMethod", "SetzeSonderabmessungenOEM", "Beschriftung", "Kinder"}},
        {klasse::OEMX_PO_TISCH, {Vi(500)}, "(none)", "(none)", {},
         {"Basis", "Werte", "Ausfuehrungen", "CreateOEMGenlineDeckplatte", "CreateOEMMountingMethod", "Beschriftung",
          "Kinder"}},
        {klasse::OEMX_PO_HAENGEELEMENT, {Vi(500), Vi(644)}, "(none)", "(none)", {},
         {"Basis", "Werte", "Ausfuehrungen", "SetInitHoehe", "Anschlagwechsel", "Beschriftung", "Kinder"}},
    };
    std::set<std::string> alle;
    for (const Fall& f : faelle) alle.insert(f.schritte.begin(), f.schritte.end());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Master(f.klasse);
        e->AddString(Vi(500), "EICHE", true);
        e->F_SS(kConstructionType, "KT-7");
        Host().RecordTrace(10000);
        Host().RunEvent(e);

        for (const QvLong key : {Vi(500), Vi(618), Vi(644), Vi(646)}) {
            EXPECT_EQ(e->IfIsKey(key), std::count(f.markiert.begin(), f.markiert.end(), key) == 1) << key;
        }
        EXPECT_EQ(e->GetStringLocal(Vi(644), "(none)"), f.oeffnung);
        EXPECT_EQ(e->GetStringLocal(Vi(618), "(none)"), f.kopie);
        std::vector<QvLong> boxen;
        for (const auto& [id, call] : Host().ContactPolygons(e)) {
            if (call == "PPQuader11") boxen.push_back(id);
        }
        EXPECT_EQ(boxen, f.boxen);
        EXPECT_EQ(Label(e, 1, 0), "KT-7");
        EXPECT_EQ(ChildInSlot(e, 1, 0)->GetDimY(), 450.0);
        EXPECT_EQ(Walk(e, alle), f.schritte);
        Host().RecordTrace(0);
    }
}

TEST_F(OemxMasterTest, TheRearWallCutOutFollowsItsFlagBothWays) {
    CPO_QV* e = Master(klasse::OEMX_PO_LOWBOARD);
    e->AddLong(PID_OEM_OPTION_901, 1, true);
    Host().RunEvent(e);
    EXPECT_TRUE(e->IfIsKey(Vi(646)));
    EXPECT_EQ(e->GetStringLocal(Vi(646), "(none)"), "ja");
    EXPECT_EQ(e->F_GS(kCutOut, "(none)"), "X");

    e->AddLong(PID_OEM_OPTION_901, 0, true);
    Host().RunEvent(e);
    EXPECT_FALSE(e->IfIsKey(Vi(646)));
    EXPECT_FALSE(e->ExistsStringLocal(Vi(646)));
    EXPECT_FALSE(e->FeatureExistsFeatureLocal(kCutOut));
}

TEST_F(OemxMasterTest, AnOwnOpeningReplacesTheDefault) {
    CPO_QV* e = Master(klasse::OEMX_PO_SIDEBOARD);
    e->AddString(PID_OEM_SIDEBOARD, "GRIFF", true);
    Host().RunEvent(e);
    EXPECT_EQ(e->GetStringLocal(Vi(644), ""), "GRIFF");
}

// Three lowboards of equal depth and bottom in a row: the middle one is joined on both sides, the left one on its
// right only; one of another depth stands alone.
TEST_F(OemxMasterTest, TheBrushLabelNamesTheSidesWithAConnectingFoot) {
    CPO_QV* links = Master(klasse::OEMX_PO_LOWBOARD, {0, 0, 0});
    CPO_QV* mitte = Master(klasse::OEMX_PO_LOWBOARD, {1000, 0, 0});
    CPO_QV* rechts = Master(klasse::OEMX_PO_LOWBOARD, {2000, 0, 0});
    CPO_QV* allein = Master(klasse::OEMX_PO_LOWBOARD, {5000, 0, 0}, {1000, 400, 600});
    for (int i = 0; i < 2; ++i) Host().Recalculate();
    EXPECT_EQ(Label(links, 30, 55), "BuersteVertikal_R");
    EXPECT_EQ(Label(mitte, 30, 55), "BuersteVertikal_LR");
    EXPECT_EQ(Label(rechts, 30, 55), "BuersteVertikal_L");
    EXPECT_EQ(Label(allein, 30, 55), "BuersteVertikal");
}

TEST_F(OemxMasterTest, TheRemappedColourFallsBackToTheColourCode) {
    struct Farbfall {
        const char* farbe;
        const char* code;
        const char* erwartet;
    };
    for (const Farbfall& f :
         {Farbfall{"EICHE", "C1", "GM1"}, Farbfall{"EICHE", "C2", "C2"}, Farbfall{"BUCHE", "", ""}}) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Master(klasse::OEMX_PO_LOWBOARD);
        e->AddString(Vi(500), f.farbe, true);
        e->AddString(PID_COLOUR_CODE, f.code, true);
        Host().RunEvent(e);
        EXPECT_EQ(e->GetStringLocal(Vi(630), "(none)"), f.erwartet) << f.farbe << " " << f.code;
        EXPECT_FALSE(e->IfIsKey(Vi(630)));
    }
}

// A depth offset takes 100 mm off the back of the boxes: a carcass beside the lowboard that reaches only into
// those 100 mm does not find it as its neighbour, while the label keeps the full depth.
TEST_F(OemxMasterTest, ADepthOffsetShortensTheBoxesNotTheLabel) {
    for (const double versatz : {0.0, 100.0}) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Place(klasse::OEMX_PO_LOWBOARD).Dim({1000, 450, 600}).Program(kOemx);
        e->F_SD(kDepthOffset, versatz);
        CPO_QV* hinten = Place(klasse::OEMX_PO_LOWBOARD).Dim({500, 50, 600}).At({1000, 400, 0}).Program(kOemx);
        Host().RunEvent(e);
        Host().RunEvent(hinten);
        EXPECT_EQ(ChildInSlot(e, 1, 0)->GetDimY(), 450.0);
        const bool gefunden = HasTable(hinten, Nachbarn_links) && Table(hinten, Nachbarn_links)->GetRowCount() > 0;
        EXPECT_EQ(gefunden, versatz == 0.0) << versatz;
    }
}

// The article table gives the wall unit's initial height: it is held there while the run counter is at most 3,
// set once more in the run that passes 3 and free after it.
TEST_F(OemxMasterTest, TheWallUnitIsHeldAtItsInitialHeightUntilItsFourthRun) {
    json k = Katalog();
    k["articles"][kOemx]["HE-1"] = {{"prices", {{"1", 100}}}, {"values", {{"FN_ZELVARO_INITHOEHE_VZ_D", 1400.0}}}};
    LoadCatalogueJson(k);
    CPO_QV* e = Place(klasse::OEMX_PO_HAENGEELEMENT).Dim({600, 350, 700}).Body().Program(kOemx)
                    .String(HOST_ID_ARTICLE, "HE-1");
    for (QvLong lauf = 1; lauf <= 5; ++lauf) {
        SCOPED_TRACE(lauf);
        e->SetPosZ(900.0);
        e->AddLong(HOST_ID_RUN_COUNTER, lauf, true);
        Host().Dispatch(e);
        EXPECT_EQ(e->GetPosZ(), lauf <= 4 ? 1400.0 : 900.0);
        EXPECT_EQ(e->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), lauf >= 4 ? 1 : 0);
    }
}

TEST_F(OemxMasterTest, OnlyADoorWallUnitWritesOpeningAndFinish) {
    for (const QvLong tuer : {0, 1}) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Master(klasse::OEMX_PO_HAENGEELEMENT);
        e->AddString(Vi(500), "EICHE", true);
        e->F_SL(kDoorCarcass, tuer);
        e->AddString(kHostHingeSide, "R", true);
        Host().RunEvent(e);
        EXPECT_EQ(e->GetStringLocal(Vi(644), "(none)"), tuer == 1 ? "DTR" : "(none)");
        EXPECT_EQ(e->GetStringLocal(Vi(618), "(none)"), tuer == 1 ? "EICHE" : "(none)");
    }
}

}  // namespace

}  // namespace oemx_test
