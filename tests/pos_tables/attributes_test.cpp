// The ERP attributes of the point-of-sale displays (colour and dimensions of the podium and of the parts of an
// inlay) and of the tables range (the surface of the top, the colours of top and frame, the ceramic finish), as the
// attribute walk derives them from what the evaluation left on the objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/Module.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "tests/pos_tables/PosTablesScene.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace pos_tables_test {

using namespace atrivo::test;

namespace {

using Variablen = std::vector<std::string>;

class AttributesTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        zelvaro_init::SetzeAnwendung(GetQvMc());
        LoadCatalogueJson(Katalog());
    }
    void TearDown() override {
        zelvaro_init::SetzeAnwendung(nullptr);
        MakerSceneTest::TearDown();
    }

    // The object's ERP variables as "name=value" in table order.
    static Variablen VariablesOf(const CPO_QV* obj) {
        Variablen out;
        const CQxStringDataTable* table = const_cast<CPO_QV*>(obj)->GetTableContainerNumbered()->GetTable(400);
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
        }
        return out;
    }

    static CPO_QV* Podest(const std::string& artikel = "PO-1") {
        CPO_QV* p = Place(klasse::POS_PODEST).Dim({2000, 800, 300}).Program(kPosx).String(HOST_ID_ARTICLE, artikel);
        p->AddString(Vi(501), "ANTHRAZIT", true);
        return p;
    }
    static CPO_QV* Tisch() {
        return Place(klasse::TABLES_TISCH).Dim({1200, 700, 40}).Program(kTabl).String(HOST_ID_ARTICLE, "TI-1");
    }
};

// The podium reports its finish, width and sales depth, and always the height 12; a part of an inlay reports the
// inlay's finish and size; the wall, the openings and the article "LPW-96" report nothing.
TEST_F(AttributesTest, PodiumAndInlayPartsReportColourAndSize) {
    CPO_QV* podest = Podest();
    CPO_QV* tief = Podest();
    tief->AddDouble(HOST_ID_SALES_DEPTH, 650.0, true);
    CPO_QV* einlage = Place(klasse::POS_EINLAGE, podest).Dim({600, 400, 12}).Long(PID_POS_INLAY_CHOSEN, 1);
    einlage->AddString(Vi(500), "EICHE", true);
    CPO_QV* teil = Place(kHostPart, einlage).Dim({100, 100, 5}).String(HOST_ID_ARTICLE, "PO-T");
    CPO_QV* wand = Place(klasse::POS_WALL).Dim({1000, 300, 2000}).Program(kPosx).String(HOST_ID_ARTICLE, "PO-W");
    CPO_QV* oeffnung = Place(klasse::POS_EIGENSCH_CA, podest).Dim({80, 80, 20}).String(HOST_ID_ARTICLE, "PO-T");
    CPO_QV* ohne = Podest("LPW-96");

    zelvaro_init::DoERPConfig();

    EXPECT_EQ(VariablesOf(podest),
              (Variablen{"V_COLOR=ANTHRAZIT", "V_BREITE=2000.00", "V_HOEHE=12.00", "V_TIEFE=800.00"}));
    EXPECT_EQ(VariablesOf(tief), (Variablen{"V_COLOR=ANTHRAZIT", "V_BREITE=2000.00", "V_HOEHE=12.00",
                                            "V_TIEFE=650.00"}));
    EXPECT_EQ(VariablesOf(teil), (Variablen{"V_COLOR=EICHE", "V_BREITE=600.00", "V_HOEHE=12.00", "V_TIEFE=400.00"}));
    EXPECT_TRUE(VariablesOf(einlage).empty());
    EXPECT_TRUE(VariablesOf(wand).empty());
    EXPECT_TRUE(VariablesOf(oeffnung).empty());
    EXPECT_TRUE(VariablesOf(ohne).empty());
}

// The top's surface and colours by the glass flag and the colour families; a colour of another family, and an NCS
// code too short to hold one, report no colour.
TEST_F(AttributesTest, TheTableReportsItsTopFrameAndCeramicSurfaces) {
    struct Case {
        const char* name;
        QvLong glas;
        const char* glasfarbe;
        const char* gestellfarbe;
        QvLong keramik;  // -1: no inlay
        Variablen erwartet;
    };
    const Case cases[] = {
        {"Parsol glass", 1, "PARSOL", "WEISS", -1, {"V_OF_TP=Parsol Glas", "V_BF_KP=WEISS"}},
        {"clear glass of no colour family", 1, "KLAR", "GELB", -1, {"V_OF_TP=Satiniertes Glas", "V_AF_KP=GELB"}},
        {"glass of a base colour", 1, "WEISS", "", -1, {"V_OF_TP=Satiniertes Glas", "V_BF_TP=WEISS"}},
        {"NCS glass", 1, "NCS-ROT", "NCS-ROT", -1,
         {"V_OF_TP=Satiniertes Glas", "V_NCS_TP=S2030-Y90R", "V_NCS_KP=S2030-Y90R"}},
        {"NCS glass with a code too short", 1, "NCS-KURZ", "", -1, {"V_OF_TP=Satiniertes Glas"}},
        {"NCS glass without a code", 1, "NCS-LEER", "", -1, {"V_OF_TP=Satiniertes Glas"}},
        {"a flagged ceramic inlay", 0, "", "NCS-ROT", 1,
         {"V_OF_TP=Keramik", "V_NCS_TP=S2030-Y90R", "V_OF_KE=Marmor weiss"}},
        {"an unflagged ceramic inlay", 0, "", "GELB", 0, {"V_OF_TP=MDF Softtouch", "V_AF_TP=GELB"}},
        {"no inlay, a frame of another family", 0, "", "EICHE", -1, {"V_OF_TP=MDF Softtouch"}},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* tisch = Tisch();
        tisch->F_SL(FN_ZELVARO_GLASFARBE_RELEVANT_L, c.glas);
        tisch->F_SS(FN_ZELVARO_TB_GLASFARBE_S, c.glasfarbe);
        tisch->F_SS(FN_ZELVARO_TB_KORPUSFARBE_S, c.gestellfarbe);
        tisch->AddString(Vi(560), "Marmor weiss", true);
        CPO_QV* einlage = nullptr;
        if (c.keramik >= 0) {
            einlage = Place(klasse::TABLES_KERAMIKEINLAGE, tisch).Dim({500, 300, 10}).Long(PID_CERAMIC_INSERT, c.keramik)
                          .String(HOST_ID_ARTICLE, "KE-1");
        }
        ASSERT_NO_THROW(zelvaro_init::DoERPConfig()) << c.name;
        EXPECT_EQ(VariablesOf(tisch), c.erwartet) << c.name;
        if (einlage != nullptr) {
            EXPECT_TRUE(VariablesOf(einlage).empty()) << c.name << ": only the table reports";
        }
    }
}

}  // namespace

}  // namespace pos_tables_test
