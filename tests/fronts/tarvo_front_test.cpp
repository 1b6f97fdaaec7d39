// The TARVO front assembly: switch requests between flap, drawer and fabric flap, and what a projector element's
// and a standard element's front leave on the element (function, ERP code, colour, surcharges, owner suffix).
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Fronts.h"

namespace {

using namespace atrivo::test;

// Property ids the assembly data names for the texts on the element.
constexpr QvLong kFunktion = 7960001;
// These ids must match the numbers in the assembly blocks of kKatalog, since the front writes its
// texts under the ids it finds there.
constexpr QvLong kFarbe = 7960002;
constexpr QvLong kErpFunktion = 7960003;
constexpr QvLong kErpFarbe = 7960004;

// The three models differ in what their assembly data allows. FR-P may switch to drawer and to
// fabric, FR-SP names the same text ids but no switches, and FR-STD has fabric as its standard and
// names no colour id. The fabric surcharge row covers 500 to 700 by 200 to 400, so the 600 by 300
// front used here finds STK-600.
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "txt_Schublade": "Schublade", "txt_Klappe": "Klappe",
                                 "txt_Stoffklappe": "Stoffklappe", "txt_Soundprepared": "Sound" } },
  "rangeTables": { "TARVO-aufpreise": [ { "row": "Stoffklappe", "ranges": [[500, 700], [200, 400]], "value": "STK-600" } ] },
  "articles": { "TARVO": { "AP-TQ-SL": { "prices": { "1": 120 } }, "STK-600": { "prices": { "1": 80 } } } },
  "options": { "TARVO": { "501": { "id": 7950501 }, "502": { "id": 7950502 } } },
  "models": { "TARVO": {
    "FR-P": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960001, "FN_ZELVARO_FRONT_FARBE_KEY_L": 7960002,
                            "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960003, "FN_ZELVARO_ERP_FRONT_FARBE_L": 7960004,
                            "FN_ZELVARO_SCHUBLADE_WECHSELBAR_KEY_L": 1, "FN_ZELVARO_STOFFFRONT_WECHSELBAR_KEY_L": 1 } },
    "FR-SP": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960001, "FN_ZELVARO_FRONT_FARBE_KEY_L": 7960002,
                             "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960003, "FN_ZELVARO_ERP_FRONT_FARBE_L": 7960004 } },
    "FR-STD": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960001, "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960003,
                              "FN_STOFFFRONT_STANDARD_RELEVANT_L": 1 } } } }
})";

// Fixture for a front and the element that owns it. The front is evaluated, but most of its
// results are written to the element, so the tests read both. m_element points to the element of
// the latest Front call, and Text therefore has to be read before the next front is created.
class TarvoFrontTest : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // A front of the model with the suffix on an element, a projector element when asked.
    CPO_QV* Front(const std::string& modell, const std::string& suffix, bool projektor = true) {
        // The step of 2000 leaves 800 between elements 1200 wide, so the fronts of a table-driven
        // test stand on elements that do not touch.
        m_element = Place(klasse::BLENDENKORPUS).Dim({1200, 450, 420}).At({m_x += 2000, 0, 0}).Program("TARVO");
        if (projektor) m_element->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 1);
        // Two different colours show which option a front takes: the fabric cases are expected to
        // report ANTHRAZIT from 502, the drawer and the plain flap NUSS from 501.
        m_element->AddString(7950501, "NUSS", true);
        m_element->AddString(7950502, "ANTHRAZIT", true);
        // A value that no front produces, so that a test can tell whether the owner's suffix was
        // written or left alone.
        m_element->F_SS(FN_ZELVARO_FRONTSUFFIX_S, "vorher");
        CPO_QV* front = Place(klasse::TARVO_BG_FRONT, m_element).Dim({600, 20, 300}).At({0, 0, 100});
        front->AddString(HOST_ID_ARTICLE, modell, true);
        front->AddString(HOST_ID_PART_ARTICLE_CODE, "TQF-600", true);
        front->F_SS(FN_ZELVARO_FRONTSUFFIX_S, suffix);
        return front;
    }
    // Front and element store their suffix under the same key; this reads the one on the front.
    static std::string Suffix(const CPO_QV* front) { return front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""); }
    // "(none)" separates a text that was not written from an empty one.
    std::string Text(QvLong id) const { return m_element->GetStringLocal(id, "(none)"); }

    CPO_QV* m_element = nullptr;
    double m_x = 0;
};

// Flag 744 requests a drawer, flag 756 fabric. A request is set to 1 and consumed by the next
// pass, which leaves it at 0. A drawer request on "_FF" first leads back to the plain flap "", and
// only a second one gives "_SL". FR-STD stays at "_FF" throughout, yet its requests are consumed
// as well.
TEST_F(TarvoFrontTest, SwitchRequestsToggleTheFrontOnce) {
    struct Case {
        const char* name;
        const char* modell;
        const char* suffix;
        bool schublade;
        bool stoff;
        const char* erst;
        const char* dann;  // after a second drawer request
    };
    const Case cases[] = {
        {"drawer request on a fabric front", "FR-P", "_FF", true, false, "", "_SL"},
        {"both requests on a flap", "FR-P", "", true, true, "", "_SL"},
        {"fabric standard stays a fabric front", "FR-STD", "_FF", true, true, "_FF", "_FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* front = Front(c.modell, c.suffix);
        if (c.schublade) front->AddLong(PID_FRONT_FLAG_744, 1, true);
        if (c.stoff) front->AddLong(PID_FRONT_FLAG_756, 1, true);
        Evaluate(front);
        EXPECT_EQ(Suffix(front), c.erst);
        // A request that was not made must not appear as a property either, hence -1 instead of 0.
        EXPECT_EQ(front->GetLongLocal(PID_FRONT_FLAG_744, -1), c.schublade ? 0 : -1);
        EXPECT_EQ(front->GetLongLocal(PID_FRONT_FLAG_756, -1), c.stoff ? 0 : -1);
        Evaluate(front);
        EXPECT_EQ(Suffix(front), c.erst) << "a consumed request does not toggle again";
        front->AddLong(PID_FRONT_FLAG_744, 1, true);
        Evaluate(front);
        EXPECT_EQ(Suffix(front), c.dann);
    }
}

// The function text is put together from the catalogue text, the ERP code in brackets and, where a
// surcharge is booked, its price: "Schublade", "SL" and 120 give "Schublade (SL) (120,-)". The
// sound-prepared and the fabric flap share the suffix "_FF" and differ in the model alone.
TEST_F(TarvoFrontTest, ProjectorFrontWritesFunctionColourAndSurcharge) {
    struct Case {
        const char* name;
        const char* modell;
        const char* suffix;
        const char* funktion;
        const char* erp;
        const char* farbe;
        // The pair also tells the checks below which of the two slots must be filled; the other
        // one has to be empty.
        QvLong erste, zweite;  // surcharge slot, 0 = none
        const char* artikel;
    };
    const Case cases[] = {
        {"drawer", "FR-P", "_SL", "Schublade (SL) (120,-)", "SL", "NUSS", 40, 70, "AP-TQ-SL"},
        {"sound-prepared flap", "FR-SP", "_FF", "Sound (KL-SP)", "KL-SP", "ANTHRAZIT", 0, 0, ""},
        {"fabric flap", "FR-P", "_FF", "Stoffklappe (KL) (80,-)", "KL", "ANTHRAZIT", 56413621, 13213, "STK-600"},
        {"flap", "FR-P", "", "Klappe (KL)", "KL", "NUSS", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* front = Front(c.modell, c.suffix);
        Evaluate(front);
        EXPECT_EQ(Text(kFunktion), c.funktion);
        EXPECT_EQ(Text(kErpFunktion), c.erp);
        EXPECT_EQ(Text(kFarbe), c.farbe);
        EXPECT_EQ(Text(kErpFarbe), c.farbe);
        EXPECT_EQ(Booked(front, 40, 70), c.erste == 40 ? c.artikel : "(none)");
        EXPECT_EQ(Booked(front, 56413621, 13213), c.erste == 56413621 ? c.artikel : "(none)");
        if (c.erste != 0) {
            const CPO_QV* position = ChildInSlot(front, c.erste, c.zweite);
            EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), m_element->GetGUID());
            // The drawer position carries a dimension for its surcharge, the fabric one does not.
            EXPECT_EQ(position->ExistsDoubleLocal(HOST_ID_SURCHARGE_DIM_1), c.erste == 40);
        }
        // For the plain flap this means that "vorher" is replaced by an empty suffix.
        EXPECT_EQ(OwnText(m_element, FN_ZELVARO_FRONTSUFFIX_S), c.suffix) << "the owner learns the suffix";
        EXPECT_EQ(ChildInSlot(front, 100, 0)->GetStringLocal(HOST_ID_LABEL, ""), "TQF-600");
        // The drawer switch is offered where the assembly data has the key for it, which is FR-P
        // and not FR-SP.
        EXPECT_TRUE(front->IfIsKey(PID_FRONT_FLAG_744) == (std::string(c.modell) == "FR-P"));
    }
}

// The same model as in the projector test, but the element lacks the projector mark. The text then
// has neither code nor price, fabric is reported as "KLS" instead of "KL", and no colour is
// written.
TEST_F(TarvoFrontTest, StandardFrontIsFlapOrFabricFlapWithoutPriceOrColour) {
    for (const char* suffix : {"_FF", ""}) {
        SCOPED_TRACE(suffix);
        CPO_QV* front = Front("FR-P", suffix, false);
        Evaluate(front);
        const bool stoff = std::string(suffix) == "_FF";
        EXPECT_EQ(Text(kFunktion), stoff ? "Stoffklappe" : "Klappe");
        EXPECT_EQ(Text(kErpFunktion), stoff ? "KLS" : "KL");
        EXPECT_EQ(Text(kFarbe), "(none)");
        EXPECT_EQ(Booked(front, 56413621, 13213), "(none)");
        EXPECT_TRUE(front->IfIsKey(PID_FRONT_FLAG_756));
        // FR-P allows the drawer in its data, but on a standard element the switch is not offered.
        EXPECT_FALSE(front->IfIsKey(PID_FRONT_FLAG_744));
        EXPECT_EQ(OwnText(m_element, FN_ZELVARO_FRONTSUFFIX_S), "vorher") << "the owner's suffix is not touched";
    }
}

}  // namespace
