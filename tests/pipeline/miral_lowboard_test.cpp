// The MIRAL lowboard's pass: the foot-rail and feet options over the first runs by base type, the DORSK article
// texts of the planner's language, the depth thresholds, the chargers of the group and what a DORSK element leaves
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// The option ids repeat those of the MIRA options in Katalog() and must change together with them.
constexpr QvLong kK537 = 21537;
constexpr QvLong kK538 = 21538;
constexpr QvLong kK593 = 21593;
constexpr QvLong kK595 = 21595;
constexpr QvLong kBasistyp = 7900609;

// Every charger position has a model of its own, "LX-" followed by its letter, and "LX-" alone
// stands for a charger without a position. Of the three rows in the German text table only MI-120
// is the model that Lowboard() builds.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "environment": { "language": "de" },
  "options": { "MIRA": { "500": { "id": 21500 }, "504": { "id": 21504 }, "533": { "id": 21533 },
                         "537": { "id": 21537 }, "538": { "id": 21538 }, "592": { "id": 21592 },
                         "593": { "id": 21593, "default": "FUSS-ALU" }, "595": { "id": 21595, "default": "SCHIENE-SW" } } },
  "rangeTables": { "MIRA-aufpreise": [ { "row": "Subwoofer", "ranges": [null, null], "value": "AP-SUB" } ] },
  "models": { "MIRA": { "LX-L": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "L" } },
                        "LX-R": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "R" } },
                        "LX-M": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "M" } },
                        "LX-": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "" } },
                        "SW": { "assembly": { "7900692": "SW-1" } } } },
  "articles": { "MIRA": { "AP-SUB": { "prices": { "1": 80 } } } },
  "tables": { "MIRA-dorsk-txt-de": [ ["MI-120", "x", "Dorsk-Korpus weiss"], ["MI-180", "x", "anders"],
                                     ["MI-240", "x", "noch anders"] ] },
  "switchConstants": {
    "CTP_ZELVARO_SUBWOOFER_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", ""], "value": 450 } ] }
})");
}

class MiralLowboardTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The depth of 450 equals the subwoofer limit in the catalogue. The model MI-120 has to stay a
    // row of the text table, or the DORSK test loses its one filled line.
    static CPO_QV* Lowboard(QvPoint3 dim = {1200, 450, 420}) {
        return Place(klasse::MIRAL_LOWBOARD).Dim(dim).Body().Program("MIRA").String(10501, "MI-120");
    }
    // This function hides the one of the same name in SceneTest, so the call has to be qualified.
    // It adds the program MIRA, under which the catalogue lists the models.
    static CPO_QV* Eigenschaft(QvLong klasse, CPO_QV* e, const std::string& modell) {
        return SceneTest::Eigenschaft(klasse, e, "MIRA", modell);
    }
    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }
};

// Runs 1 to 5 must show both option keys whatever the base type is; only the sixth run separates
// them.
TEST_F(MiralLowboardTest, FootOptionsFollowTheBaseTypeFromTheSixthRun) {
    struct Fall {
        const char* basis;
        bool fuesse;    // key of option 593 from the sixth run
        bool schiene;   // key of option 595 from the sixth run
    };
    // "fuesse" keeps only option 593 and "fussschiene" only 595, while the other three base types
    // lose both.
    const Fall faelle[] = {{"fuesse", true, false}, {"fussschiene", false, true}, {"Sockel_S", false, false},
                           {"rollen", false, false}, {"WH", false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.basis);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_DORSK_L, 1);  // no transfer pass rewrites the base type before the options are read
        for (QvLong lauf = 1; lauf <= 6; ++lauf) {
            // Written again before each run, so a value left by the previous pass cannot decide
            // the result.
            e->AddString(kBasistyp, f.basis, true);
            Lauf(e);
            if (lauf <= 5) {
                EXPECT_TRUE(e->IfIsKey(kK593) && e->IfIsKey(kK595)) << "run " << lauf;
            }
        }
        EXPECT_EQ(e->IfIsKey(kK593), f.fuesse);
        EXPECT_EQ(e->IfIsKey(kK595), f.schiene);
        // Only the key goes. The catalogue's default stays as the string, so a test for the string
        // alone would not show that the option was dropped.
        EXPECT_EQ(e->GetStringLocal(kK593, ""), "FUSS-ALU") << "the value stays";
        EXPECT_EQ(e->GetStringLocal(kK595, ""), "SCHIENE-SW");
    }
}

TEST_F(MiralLowboardTest, AnOptionTheCatalogueLacksLeavesNothingUnderIdZero) {
    // The MIRAL catalogue has no plinth-finish or floor cable-opening option: their key is 0, which names nothing.
    // Over the first runs the element carries no object key 0 and no string under it, so a part below it inherits
    // nothing there.
    CPO_QV* e = Lowboard();
    // Placed under the element before its first run, so it would inherit a string stored under id
    // 0 in any of the six runs.
    CPO_QV* teil = Place(kHostPart, e).Dim({100, 100, 100});
    for (QvLong lauf = 1; lauf <= 6; ++lauf) {
        Lauf(e);
        EXPECT_FALSE(e->IfIsKey(0)) << "run " << lauf;
        EXPECT_FALSE(e->ExistsStringLocal(0)) << "run " << lauf;
    }
    // The fallback "(none)" comes back only if no string is found for the part, neither its own
    // nor an inherited one.
    EXPECT_EQ(teil->GetStringGlobal(0, "(none)", 0), "(none)");
}

TEST_F(MiralLowboardTest, ADorskElementWritesOneArticleTextLineForEveryRowOfItsLanguage) {
    struct Fall {
        const char* name;
        bool dorsk;
        const char* sprache;
        std::vector<std::string> zeilen;
    };
    // Three table rows give three lines: MI-120 matches the element and brings its text, the other
    // two rows leave empty lines instead of being skipped. For "fr" there is no table, so not even
    // empty lines appear.
    const std::vector<Fall> faelle = {{"DORSK, German", true, "de", {"Dorsk-Korpus weiss", "", ""}},
                                      {"DORSK, no table for the language", true, "fr", {}},
                                      {"not DORSK", false, "de", {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        json katalog = Katalog();
        // Changed in a copy of the catalogue and loaded before the element is placed, so its first
        // pass already uses this language.
        katalog["environment"]["language"] = f.sprache;
        LoadCatalogueJson(katalog);
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_DORSK_L, f.dorsk ? 1 : 0);
        Lauf(e);
        if (f.dorsk) {
            EXPECT_EQ(ErpTexts(e), f.zeilen);
        } else {
            // Checks only that the DORSK text is absent, which leaves room for other texts on an
            // element without DORSK.
            EXPECT_FALSE(Hat(ErpTexts(e), "Dorsk-Korpus weiss"));
        }
    }
}

TEST_F(MiralLowboardTest, DepthEqualToTheSubwooferThresholdWritesTheText) {
    struct Fall {
        double tiefe;
        bool hinweis;
        const char* text;
    };
    // The limit of 450 comes from the catalogue's subwoofer switch and is itself accepted: 450
    // gives the text without a hint, 449 gives hint 57 and an empty text.
    for (const Fall& f : {Fall{450, false, "SW-1 (80,-)"}, Fall{449, true, ""}}) {
        SCOPED_TRACE(f.tiefe);
        Host().ResetScene();
        CPO_QV* e = Lowboard({1200, f.tiefe, 420});
        Eigenschaft(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e, "SW")->AddLong(PID_SUBWOOFER_OPENING, 1, true);
        Lauf(e);
        EXPECT_EQ(Hat(HintsOf(e), "57"), f.hinweis);
        EXPECT_EQ(e->GetStringLocal(kK538, "-"), f.text);
    }
}

TEST_F(MiralLowboardTest, ChargersKeepTheirOrderAndTheKitCountsThem) {
    struct Fall {
        std::vector<std::string> positionen;
        const char* text;
        QvLong menge;
    };
    // The letters follow the order in which the chargers are placed, so R before L gives "WLC-RL"
    // and is not sorted. A charger without a position adds no letter but still counts, hence
    // "WLC-" with a quantity of 1.
    const std::vector<Fall> faelle = {{{"R", "L"}, "WLC-RL", 2}, {{"M"}, "WLC-M", 1}, {{""}, "WLC-", 1},
                                      {{"L", "R", "M"}, "WLC-LRM", 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        for (const std::string& p : f.positionen) {
            // The letter becomes part of the model name, and the catalogue turns the model back
            // into the position: "R" gives LX-R, whose entry is "R".
            Eigenschaft(klasse::TARVO_EIGENSCH_LADRIX, e, "LX-" + p)->AddLong(PID_LADRIX_PRESENT, 1, true);
        }
        Lauf(e);
        EXPECT_EQ(e->GetStringLocal(kK537, "-"), f.text);
        const CPO_QV* kit = ChildInSlot(e, 1232, 127621);
        // Stops the test here if the kit is missing, because the next lines read through the
        // pointer.
        ASSERT_NE(kit, nullptr);
        EXPECT_EQ(kit->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "ZU1933");
        EXPECT_EQ(kit->GetLongLocalTemp(2010, -1), f.menge);
    }
}

}  // namespace
}  // namespace pipeline_test
