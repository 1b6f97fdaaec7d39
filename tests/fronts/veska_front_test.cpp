// The VESKA front assembly: drawer and fabric requests, the front positions the element chose for fabric, the ERP
// front-function code on the element, the front and drawer surcharges and the per-element colour.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Fronts.h"

namespace {

using namespace atrivo::test;

// Property ids the assembly data names: the left position's function text, the ERP code on the element and the
// standard fabric-flap text.
constexpr QvLong kFunktion = 7909555;
// Written on the element, while kFunktion and kStandardStoffklappe are read from the front.
constexpr QvLong kErp = 7960003;
constexpr QvLong kStandardStoffklappe = 7960005;
// Must match the id the catalogue gives option 500, the colour of the front.
constexpr QvLong kK500 = 7950500;

// The FrontGroesse rows turn the element's width into a fabric size: below 1000 gives S, from
// there up to 3000 gives L. FR-L is the left front with all its data; FR-R has another function id
// and neither a front surcharge nor an alternative text. The price groups make NUSS (3) and WEISS
// (1) differ, and the switch constant 0 leaves the colour to the single front.
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "txt_Schublade": "Schublade", "txt_Klappe": "Klappe", "txt_StoffAlt": "Stoffklappe" } },
  "rangeTables": { "VESKA-aufpreise": [
    { "row": "FrontGroesse", "ranges": [[0, 1000], null], "value": "S" },
    { "row": "FrontGroesse", "ranges": [[1000, 3000], null], "value": "L" } ] },
  "articles": { "VESKA": { "AP-SL": { "prices": { "1": 120 } } } },
  "options": { "VESKA": { "500": { "id": 7950500 } } },
  "priceGroups": { "VESKA": { "NUSS": 3, "WEISS": 1 } },
  "models": { "VESKA": {
    "LB-STOFF": { "assembly": { "FN_STOFFFRONT_STANDARD_RELEVANT_L": 1 } },
    "FR-L": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7909555, "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960003,
                            "FN_ZELVARO_STANDARD_STOFFKLAPPE_L": 7960005, "FN_ZELVARO_RELEVANTER_FRONT_KEY_L": 4,
                            "FN_ZELVARO_FRONT_AUFPREIS_S": "AP-FRONT", "FN_ZELVARO_FRONTTYP_ALTERNATIV_S": "txt_StoffAlt" } },
    "FR-R": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7909556, "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960003 } } } },
  "switchConstants": { "CTP_ZELVARO_BLENDENAUSFUEHRUNG_GLOBAL_L": [ { "keys": ["GLOBAL", ""], "value": 0 } ] }
})";

// Fixture for a front under an element of its own. Both sides matter: the element supplies the
// width, the drawer surcharge article and the positions chosen for fabric, and the front writes
// its ERP code back to it. A later pass reads that code again, so the number and order of Evaluate
// calls are part of what is tested.
class VeskaFrontTest : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }
    // A front of the model and front material code under a VESKA element of its own, in the colour given.
    CPO_QV* Front(const std::string& modell, const std::string& material, const std::string& farbe = "NUSS") {
        // The width of 1890 falls into the row from 1000 to 3000, which is why fabric fronts here
        // end in "_FFL". The step of 3000 keeps the elements apart.
        m_element = Place(klasse::VESKA_LOWBOARD).Dim({1890, 450, 420}).At({m_x += 3000, 0, 0}).Program("VESKA");
        // The drawer surcharge article is taken from the element, not from the model's assembly
        // data.
        m_element->F_SS(FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S, "AP-SL");
        CPO_QV* front = Place(klasse::VESKA_BG_FRONT, m_element).Dim({600, 20, 300}).At({0, 0, 100});
        front->AddString(HOST_ID_ARTICLE, modell, true);
        front->AddString(HOST_ID_PART_ARTICLE_CODE, "VF-600", true);
        front->AddString(HOST_ID_FRONT_CODE, material, true);
        front->AddString(kK500, farbe, true);
        return front;
    }
    static std::string Suffix(const CPO_QV* front) { return front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""); }
    std::string Erp() const { return m_element->GetStringLocal(kErp, "(none)"); }

    CPO_QV* m_element = nullptr;
    double m_x = 0;
};

// On its first pass a front derives its suffix from the material code or from the position chosen
// on the element. The size in the material is not kept: FFS, FFM, FFL and FFXL all end as "_FFL",
// because the size comes from the element's width. A bare "FF" does not count as fabric and gives
// a plain flap.
TEST_F(VeskaFrontTest, FirstPassOfANewFront) {
    struct Fall {
        const char* name;
        const char* modell;
        const char* material;
        const char* links;  // the element's string 7900816
        const char* suffix;
        const char* erp;
        const char* frontaufpreis;
        const char* schublade;
    };
    const Fall faelle[] = {
        {"drawer material", "FR-L", "S", "", "SL", "SL", "AP-FRONT", "AP-SL"},
        {"fabric material takes the element's size", "FR-L", "FFM", "", "_FFL", "KLS", "(none)", "(none)"},
        {"small fabric material", "FR-L", "FFS", "", "_FFL", "KLS", "(none)", "(none)"},
        {"large fabric material", "FR-L", "FFL", "", "_FFL", "KLS", "(none)", "(none)"},
        {"extra-large fabric material", "FR-L", "FFXL", "", "_FFL", "KLS", "(none)", "(none)"},
        {"fabric without a size is no fabric material", "FR-L", "FF", "", "", "KL", "AP-FRONT", "(none)"},
        {"left position chosen for fabric", "FR-L", "", "1", "_FFL", "KLS", "(none)", "(none)"},
        {"right front, left position chosen", "FR-R", "", "1", "", "KL", "(none)", "(none)"},
        {"plain flap", "FR-L", "", "", "", "KL", "AP-FRONT", "(none)"},
    };
    for (const Fall& f : faelle) {
        CPO_QV* front = Front(f.modell, f.material);
        // Has to be on the element before the first pass; an empty entry in the table means the
        // property is not created at all.
        if (*f.links != '\0') m_element->AddString(7900816, f.links, true);
        Evaluate(front);
        EXPECT_EQ(Suffix(front), f.suffix) << f.name;
        EXPECT_EQ(Erp(), f.erp) << f.name;
        // A fabric front has no front surcharge, and FR-R has none because its data names no
        // article for it.
        EXPECT_EQ(Booked(front, 95, 546), f.frontaufpreis) << f.name;
        EXPECT_EQ(Booked(front, 134, 12345), f.schublade) << f.name;
        EXPECT_EQ(Label(front, 100, 0), "VF-600") << f.name;
    }
}

// Two positions are booked side by side, one for the drawer and one for the front itself. Both
// carry the element's GUID, and the price of 120 appears in the front's function text.
TEST_F(VeskaFrontTest, ADrawerBooksItsSurchargeAndPricedText) {
    CPO_QV* front = Front("FR-L", "S");
    Evaluate(front);
    const CPO_QV* schublade = ChildInSlot(front, 134, 12345);
    ASSERT_NE(schublade, nullptr);
    // The default of -1 proves that the zero was written and is not just a missing value.
    EXPECT_DOUBLE_EQ(schublade->GetDoubleLocalTemp(2030, -1.0), 0.0);
    EXPECT_EQ(schublade->GetStringLocal(11580, ""), m_element->GetGUID());
    EXPECT_EQ(front->GetStringLocal(kFunktion, ""), "Schublade (120,-)");
    EXPECT_TRUE(front->IfIsKey(PID_FRONT_FLAG_744));
    EXPECT_TRUE(front->IfIsKey(PID_FRONT_FLAG_756));
    const CPO_QV* fp = ChildInSlot(front, 95, 546);
    ASSERT_NE(fp, nullptr);
    // The group belongs to the front's colour: NUSS is listed with 3.
    EXPECT_EQ(fp->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
    EXPECT_EQ(fp->GetStringLocal(11580, ""), m_element->GetGUID());
    // These three are the front's own width, depth and height, in contrast to the zero on the
    // drawer position.
    EXPECT_DOUBLE_EQ(fp->GetDoubleLocalTemp(2030, 0.0), 600.0);
    EXPECT_DOUBLE_EQ(fp->GetDoubleLocalTemp(2040, 0.0), 20.0);
    EXPECT_DOUBLE_EQ(fp->GetDoubleLocalTemp(2050, 0.0), 300.0);
}

// The text comes from FN_ZELVARO_FRONTTYP_ALTERNATIV_S, which names txt_StoffAlt, and is stored
// under both the function id and the standard fabric-flap id.
TEST_F(VeskaFrontTest, ASizedFabricFlapShowsTheAlternativeText) {
    CPO_QV* front = Front("FR-L", "FFL");
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "_FFL");
    EXPECT_EQ(front->GetStringLocal(kFunktion, ""), "Stoffklappe");
    EXPECT_EQ(front->GetStringLocal(kStandardStoffklappe, ""), "Stoffklappe");
    EXPECT_EQ(Erp(), "KLS");
}

// At 3500 no size row matches, so the suffix stays "_FF" without a size letter. The front still
// has to count as fabric for the ERP code and the surcharge.
TEST_F(VeskaFrontTest, AFabricFrontWithoutASizeRowIsStillAFabricFlapInTheOrder) {
    CPO_QV* front = Front("FR-L", "FFM");
    m_element->SetDim(3500, 450, 420);  // wider than the catalogue's size rows reach
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "_FF");
    EXPECT_EQ(Erp(), "KLS");
    EXPECT_EQ(Booked(front, 95, 546), "(none)") << "a fabric front has its own price";
}

// Same front as the plain flap of the first-pass table; only the colour differs. NUSS in group 3
// books AP-FRONT, WEISS in group 1 books nothing.
TEST_F(VeskaFrontTest, AFlapInPriceGroupOneHasNoFrontSurcharge) {
    CPO_QV* front = Front("FR-L", "", "WEISS");
    Evaluate(front);
    EXPECT_EQ(Booked(front, 95, 546), "(none)");
    EXPECT_EQ(front->GetStringLocal(kFunktion, ""), "Klappe");
}

// Unlike a request flag, the chosen position "1" stays on the element and is seen again in each
// pass. The code "KLS" is what keeps it from acting twice.
TEST_F(VeskaFrontTest, OnceFabricThePositionDoesNotToggleItBack) {
    CPO_QV* front = Front("FR-L", "");
    m_element->AddString(7900816, "1", true);
    Evaluate(front);
    ASSERT_EQ(Suffix(front), "_FFL");
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "_FFL");
    EXPECT_EQ(Erp(), "KLS");
    // A drawer request takes the fabric away; with the element's code no longer "KLS" the position asks for fabric
    // again in the next pass.
    front->AddLong(PID_FRONT_FLAG_744, 1, true);
    // The element still says "KLS" when this pass begins, so the position does not interfere and
    // the front becomes a plain flap. The pass leaves "KL" behind, which lets the next one turn to
    // fabric again.
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "");
    EXPECT_EQ(Erp(), "KL");
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "_FFL");
}

// Starting from a plain flap the request gives "SL", and a second one leads back to "". From a
// fabric front, as in the test before, the first request already ends at the plain flap.
TEST_F(VeskaFrontTest, ADrawerRequestTogglesOnceAndBack) {
    CPO_QV* front = Front("FR-L", "");
    Evaluate(front);
    ASSERT_EQ(Suffix(front), "");
    front->AddLong(PID_FRONT_FLAG_744, 1, true);
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "SL");
    EXPECT_EQ(Erp(), "SL");
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "SL") << "the request was consumed";
    front->AddLong(PID_FRONT_FLAG_744, 1, true);
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "");
    EXPECT_EQ(Erp(), "KL");
    EXPECT_EQ(Booked(front, 134, 12345), "(none)") << "the drawer surcharge drops out of the order";
}

// The colour under option 500 stays on the front, is offered as a key there and is copied to
// PID_PANEL_VARIANT_TEXT.
TEST_F(VeskaFrontTest, ThePerElementColourIsTheFrontsOwnAndRemembered) {
    CPO_QV* front = Front("FR-L", "");
    Evaluate(front);
    EXPECT_TRUE(front->IfIsKey(kK500));
    EXPECT_EQ(front->GetStringLocal(PID_PANEL_VARIANT_TEXT, ""), "NUSS");
    // The 4 comes from FR-L's assembly data and is passed on to the front.
    EXPECT_EQ(front->F_GL(FN_ZELVARO_RELEVANTER_FRONT_KEY_L, 0), 4);
    EXPECT_EQ(m_element->F_GL(FN_STOFFFRONT_STANDARD_RELEVANT_L, 0), 0);
}

TEST_F(VeskaFrontTest, WithTheGlobalFasciaColourTheFrontsOwnColourGoes) {
    // The 12 is the length of the text searched for, which occurs once in the catalogue: the other
    // values are strings. The catalogue has to be reloaded before the front is built and
    // evaluated.
    LoadCatalogue(std::string(kKatalog).replace(kKatalog.find("\"value\": 0 }"), 12, "\"value\": 1 }"));
    CPO_QV* front = Front("FR-L", "");
    // A second front under the same element that is not evaluated itself. It shows that the
    // evaluated front removes its own colour and leaves its neighbour's alone.
    CPO_QV* schwester = Place(klasse::VESKA_BG_FRONT, m_element).Dim({600, 20, 300}).At({600, 0, 100});
    schwester->AddString(kK500, "EICHE", true);
    Evaluate(front);
    EXPECT_FALSE(front->ExistsStringLocal(kK500));
    EXPECT_FALSE(front->IfIsKey(kK500));
    EXPECT_FALSE(front->ExistsStringLocal(PID_PANEL_VARIANT_TEXT));
    EXPECT_EQ(schwester->GetStringLocal(kK500, ""), "EICHE");
}

// The mark is set in the element's model LB-STOFF, not in the front's. Evaluating the front is
// what carries it onto the element.
TEST_F(VeskaFrontTest, AFabricStandardElementIsToldSo) {
    CPO_QV* front = Front("FR-L", "");
    m_element->AddString(HOST_ID_ARTICLE, "LB-STOFF", true);
    Evaluate(front);
    EXPECT_EQ(m_element->F_GL(FN_STOFFFRONT_STANDARD_RELEVANT_L, 0), 1);
}

// A front the catalogue gives no assembly data names no text ids: nothing is written under id 0, on the front or on
// the element, and it offers no switches.
TEST_F(VeskaFrontTest, AFrontWithoutAssemblyDataWritesUnderNoId) {
    // The material "S" still makes it a drawer, since the suffix does not depend on assembly data.
    CPO_QV* front = Front("UNBEKANNT", "S");
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "SL");
    EXPECT_FALSE(front->ExistsStringLocal(0));
    EXPECT_FALSE(m_element->ExistsStringLocal(0));
    EXPECT_FALSE(front->IfIsKey(PID_FRONT_FLAG_744));
    EXPECT_EQ(Booked(front, 95, 546), "(none)");
}

}  // namespace
