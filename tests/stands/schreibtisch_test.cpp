// The DROF desk and its parts: the desk is never priced; the desk top's article, label and finish options follow
// the desk's option 600, a top without its own row is looked up as code_model, the RAL colour follows the finish;
// the frame, the passage, the charging pad and the cable snake price themselves by their rows.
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

// Label reads this property from a child object. The cable duct test also writes it on the part
// itself, where it supplies the text and the article.
constexpr QvLong kLabel = 1000;

class SchreibtischTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    static CPO_QV* Tisch() {
        return Place(klasse::DROF_PO_SCHREIBTISCH).Dim({1600, 800, 740}).Program("DROF").String(HOST_ID_ARTICLE, "DESK-A");
    }
    // The parameter hides the namespace of the same name, so inside this body klasse means the
    // class id passed in. The width of 1600 puts a part within the 1000 to 2000 range of the TP-1
    // row; a smaller default could leave that row unmatched.
    static CPO_QV* Teil(QvLong klasse, CPO_QV* parent, const std::string& code) {
        return Place(klasse, parent).Dim({1600, 800, 25}).String(HOST_ID_PART_ARTICLE_CODE, code);
    }
    // A missing child gives "(no child)" and a child without text gives "", so a test can tell the
    // two apart. The default slot 10, 0 holds the part's own label.
    static std::string Label(const CPO_QV* parent, QvLong first = 10, QvLong second = 0) {
        const CPO_QV* kind = ChildInSlot(parent, first, second);
        return kind != nullptr ? kind->GetStringLocal(kLabel, "") : "(no child)";
    }
    // The articles the part's surcharge positions book, with the price each carries ("article:price").
    static std::vector<std::string> Aufpreise(const CPO_QV* teil) {
        std::vector<std::string> out;
        for (const CPO_QV* p : ChildrenOfKind(teil, HOST_KIND_SURCHARGE_POSITION)) {
            const std::string artikel = p->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "");
            // Positions without an article are left out, so an expected list names only what is
            // really booked.
            if (artikel.empty()) continue;
            // The price is added only if the position has one, cut to whole units: DP-1 at 300.0
            // reads "DP-1:300", and a position without a price attribute reads just "TG-A".
            out.push_back(artikel + (p->ExistsDoubleLocal(HOST_ID_SURCHARGE_PRICE)
                                         ? ":" + std::to_string(static_cast<int>(p->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, 0)))
                                         : ""));
        }
        return out;
    }
};

TEST_F(SchreibtischTest, TheDeskIsNeverPriced) {
    CPO_QV* tisch = Tisch();
    // The desk is lifted first so that the check below proves the evaluation puts it back on the
    // floor.
    tisch->SetPosZ(100.0);
    Host().Recalculate();
    EXPECT_EQ(tisch->GetLongLocal(HOST_ID_NOT_PRICED, 0), 1);
    EXPECT_EQ(tisch->GetPosZ(), 0.0);
    EXPECT_EQ(Label(tisch), "DESK-A");
    EXPECT_FALSE(InOrder(tisch));
}

// TP-1 has its own row (by width 1000 to 2000), TP-2 only the row TP-2_DESK-A; the finish suffix of TQ_SNG_Snow is
// "_SN". The top is priced by its article without suffix.
TEST_F(SchreibtischTest, TheDeskTopFollowsTheDesksFinishOption) {
    struct Fall {
        const char* code;
        bool ausfuehrung600;
        const char* label;
        const char* aufpreis;
        const char* rest;  // what stays of the strings of 600, 599, 598
        const char* ral;
    };
    // Row one: the desk has option 600 and TP-1 has its own row, so the top keeps 600, loses 599
    // and 598, and books DP-1 with "_SN" at the price of plain DP-1. Row two: without 600 on the
    // desk the other two options stay, the label gains the desk's model, and no suffix is added.
    // Rows three and four: TP-2 is found only as TP-2_DESK-A, so 600 is cleared even if the desk
    // has it.
    for (const Fall& f : {Fall{"TP-1", true, "TP-1", "DP-1_SN:300", "TQ_SNG_Snow||", "RAL9010"},
                          Fall{"TP-1", false, "TP-1_DESK-A", "DP-1:300", "|TQ_SNG_Snow|B2", "RAL9010"},
                          Fall{"TP-2", false, "TP-2_DESK-A", "DP-2A:320", "|TQ_SNG_Snow|B2", "RAL9010"},
                          Fall{"TP-2", true, "TP-2_DESK-A", "DP-2A:320", "|TQ_SNG_Snow|B2", "RAL9005"}}) {
        SCOPED_TRACE(std::string(f.code) + (f.ausfuehrung600 ? " 600" : ""));
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* tisch = Tisch();
        // The switch is a key on the desk, not on the top; the top reads it from its parent.
        if (f.ausfuehrung600) tisch->AddKey(Vi(600));
        CPO_QV* platte = Teil(klasse::DROF_CL_TISCHPLATTE, tisch, f.code);
        // All three options are filled beforehand, so the joined string further down shows which
        // ones the evaluation removed.
        platte->AddString(Vi(600), "TQ_SNG_Snow", true);
        platte->AddString(Vi(599), "TQ_SNG_Snow", true);
        platte->AddString(Vi(598), "B2", true);
        Host().Recalculate();
        EXPECT_EQ(Label(platte), f.label);
        EXPECT_EQ(Aufpreise(platte), std::vector<std::string>{f.aufpreis});
        EXPECT_EQ(platte->GetStringLocal(Vi(600), "") + "|" + platte->GetStringLocal(Vi(599), "") + "|" +
                      platte->GetStringLocal(Vi(598), ""),
                  f.rest);
        EXPECT_EQ(platte->GetStringLocal(Vi(601), ""), f.ral);
        // The cable passage of the top has its own label in slot 15, 0, and its row applies
        // whichever finish option is in use.
        EXPECT_EQ(Label(platte, 15, 0), "KD-1");
    }
}

// The desk has no option 600 here, so the finish in 599 decides the colour. Each pass places a new
// desk and top in the same scene, and only the new top is checked.
TEST_F(SchreibtischTest, OnlyTheSnowFinishIsRal9010) {
    for (const char* finish : {"TQ_SNG_Snow", "TQ_SNG_Black", ""}) {
        SCOPED_TRACE(finish);
        CPO_QV* platte = Teil(klasse::DROF_CL_TISCHPLATTE, Tisch(), "TP-1");
        platte->AddString(Vi(599), finish, true);
        Host().Recalculate();
        EXPECT_EQ(platte->GetStringLocal(Vi(601), ""), std::string(finish) == "TQ_SNG_Snow" ? "RAL9010" : "RAL9005");
    }
}

TEST_F(SchreibtischTest, PartsPriceThemselvesByTheirRows) {
    CPO_QV* tisch = Tisch();
    CPO_QV* gestell = Teil(klasse::DROF_CL_TISCHGESTELL, tisch, "GS");
    // The frame's row name is "Tischgestell_" plus the value of option 597, here
    // Tischgestell_GS-A, which gives TG-A. The label still shows the part code GS.
    gestell->AddString(Vi(597), "GS-A", true);
    CPO_QV* durchlass = Teil(klasse::DROF_CL_PLATTE_DURCHLASS, tisch, "DL-1");
    CPO_QV* eigenerDurchlass = Teil(klasse::DROF_CL_PLATTE_DURCHLASS, tisch, "DL-1");
    // The class id doubles as the property id of the part's own choice. A value stored there
    // replaces the part code, so DL-X wins over DL-1 for both label and article.
    eigenerDurchlass->AddString(klasse::DROF_CL_PLATTE_DURCHLASS, "DL-X", true);
    CPO_QV* pad = Teil(klasse::DROF_CL_TISCH_LADRIX, tisch, "LP-1");
    CPO_QV* kanal = Teil(klasse::DROF_CL_TISCH_KABELKANAL, tisch, "");
    // This part has an empty code and no row in the catalogue; the text set on it serves directly
    // as label and as article.
    kanal->AddString(kLabel, "KK-7", true);
    CPO_QV* schlange = Teil(klasse::DROF_CL_TISCH_KABELSCHLANGE, tisch, "KS-1");
    CPO_QV* gewaehlt = Teil(klasse::DROF_CL_TISCH_KABELSCHLANGE, tisch, "KS-1");
    gewaehlt->AddString(klasse::DROF_CL_TISCH_KABELSCHLANGE, "JA", true);
    Host().Recalculate();

    // These positions book an article without a price attribute, even where the catalogue has a
    // price, such as 200 for TG-A. Only the desk top tests expect a price in the string.
    EXPECT_EQ(Aufpreise(gestell), std::vector<std::string>{"TG-A"});
    EXPECT_EQ(Label(gestell), "GS");
    EXPECT_EQ(Aufpreise(durchlass), std::vector<std::string>{"DL-1-ART"});
    EXPECT_EQ(Label(eigenerDurchlass), "DL-X");
    EXPECT_EQ(Aufpreise(eigenerDurchlass), std::vector<std::string>{"DL-X-ART"});
    EXPECT_EQ(Aufpreise(pad), std::vector<std::string>{"LP-ART"});
    EXPECT_EQ(Label(kanal), "KK-7");
    EXPECT_EQ(Aufpreise(kanal), std::vector<std::string>{"KK-7"});
    // Without a choice the cable snake gets neither label nor article, just a contact polygon
    // under its class id. With "JA" stored it books its code, KS-1.
    EXPECT_EQ(Label(schlange), "(no child)");
    EXPECT_TRUE(Aufpreise(schlange).empty());
    bool box = false;
    for (const auto& [id, helper] : Host().ContactPolygons(schlange)) box = box || id == klasse::DROF_CL_TISCH_KABELSCHLANGE;
    EXPECT_TRUE(box);
    EXPECT_EQ(Aufpreise(gewaehlt), std::vector<std::string>{"KS-1"});
    EXPECT_EQ(Label(gewaehlt), "KS-1");
}

}  // namespace

}  // namespace staender_test
