// The texts products add to a printed view: position numbers, front functions and finishes, hinge sides, TV-holder
// dimensions and articles, the power strip; and the FALVE pricing note they leave for the print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ProductClass.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;

// Property ids the assembly data names for the front texts, and the key of option 631.
constexpr QvLong kFunktion = 7960001;
// The TARVO model names its text id under FN_ZELVARO_ERP_FRONT_FUNKTION_L, where the other fronts
// use FN_ZELVARO_FRONT_FUNKTION_KEY_L. The number must stay equal to the one in kKatalog, or the
// TARVO case stores its text where the print does not look.
constexpr QvLong kErpFunktion = 7960003;
// Must equal the "id" of option 631 under "FALV" in kKatalog, since the pricing note is stored
// under the id given there.
constexpr QvLong kPreisinfo = 7950631;

// The FALV data form a chain: the assembly value 5 matches the row "5", "1", "17" of
// FALV-frontinfo, and 17 leads in FALV-frontId to 4711, the number the finish tests expect in
// brackets. The one TvHalter row spans 0 to 900 in both ranges, so a holder of 600 x 50 x 400
// falls into it and yields "TVH-600".
const std::string kKatalog = R"json({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "STECKDOSENLEISTE": "Steckdosenleiste", "txtFalvePricingInfo": "Preis auf Anfrage" },
             "finish": { "DT-EI": "Eiche, Glas grau (E12)", "SL-EI": "Eiche, Glas grau (E12)",
                         "DT-KOMMA": "Eiche (E12), matt", "DT-VORN": "(E12) Eiche", "DT-OHNE": "Eiche",
                         "DT-ENG": "Eiche,(E12)" } },
  "rangeTables": { "ZORL-aufpreise": [ { "row": "TvHalter", "ranges": [[0, 900], [0, 900]], "value": "TVH-600" } ] },
  "options": { "FALV": { "631": { "id": 7950631 } } },
  "tables": { "FALV-frontinfo": { "keyColumns": 2, "rows": [ ["5", "1", "17"] ] },
              "FALV-frontId": { "keyColumns": 1, "rows": [ ["17", "4711"] ] } },
  "models": {
    "PRAV": { "FR": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960001 } } },
    "VESK": { "FR": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960001 } } },
    "GRENT": { "FR": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960001 } } },
    "TARVO": { "FR": { "assembly": { "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960003 } } },
    "FALV": { "FR": { "assembly": { "7900872": 5 } } } }
})json";

// What one print call added to the view, and what it returned.
struct Ausdruck {
    // The tests expect 1 both when something was drawn and when nothing was, so it does not tell
    // the two apart.
    QvLong ergebnis = 0;
    std::vector<CGraphicText> texte;
    std::vector<CGraphicDimLinear> masse;

    // Keeps the drawing order, so comparing the list checks number, order and wording of the texts
    // at once.
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const CGraphicText& text : texte) t.push_back(text.m_text);
        return t;
    }
};

class PrintTextsTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // Calls the print directly, without running the object's event first, so the print sees just
    // what the test has set. Each call draws into a new graphic object; a test can therefore print
    // the same object before and after a change without the first texts turning up in the second
    // result. View 10 is the plan view, 50 the front view.
    static Ausdruck Drucke(CPO_QV* obj, QvLong ansicht = 50) {
        CGraphicObject grafik(nullptr);
        CQvExportViewData view;
        view.m_lViewType = ansicht;
        view.m_pGraphicObject = &grafik;
        Ausdruck a;
        a.ergebnis = obj->EvaluateData4Print(&view, obj->m_Matrix);
        // Copied because the graphic object ends with this method while the result lives on.
        a.texte.assign(grafik.PrintTexts().begin(), grafik.PrintTexts().end());
        a.masse = grafik.PrintDimensions();
        return a;
    }

    // A front of the model under an element of the program, showing the text under its function id.
    CPO_QV* Front(QvLong klasse, const std::string& program, const std::string& text, QvLong id = kFunktion) {
        // The program is set on the element and not on the front, so the print has to find it
        // through the parent.
        CPO_QV* element = Place(klasse::BLENDENKORPUS).Dim({1200, 450, 420}).Program(program);
        element->AddString(HOST_ID_ARTICLE, "EL", true);
        CPO_QV* front = Place(klasse, element).Dim({600, 20, 300}).At({0, 0, 100});
        // "FR" is the model name under each program in kKatalog; with another article the front
        // would not match its assembly data.
        front->AddString(HOST_ID_ARTICLE, "FR", true);
        // The text lies under the id which the assembly data name, so a case passes only when its
        // id and the catalogue agree.
        front->AddString(id, text, true);
        return front;
    }
};

void ExpectPoint(const QvPoint3& p, const QvPoint3& expected, const std::string& what) {
    EXPECT_NEAR(p.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(p.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(p.z, expected.z, 1e-9) << what;
}

// ----- Common shape --------------------------------------------------------------------------------------------

TEST_F(PrintTextsTest, EveryPrintingClassLeavesOtherViewsAndSuppressedObjectsToTheHost) {
    int printing = 0;
    for (const ProductClassInfo& info : kProductClassInfos) {
        // Classes that leave printing to the host have no texts of their own to check.
        if (info.print == PrintBody::HostDruck) continue;
        ++printing;
        CPO_QV* obj = Place(info.classId).Dim({600, 400, 500});
        // The position number and the power station give the classes that print them something to
        // draw, so that an empty result comes from the view or the suppression and not from
        // missing data.
        obj->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "7");
        obj->AddLong(PID_POWER_STATION, 1, true);
        const Ausdruck andereAnsicht = Drucke(obj, 51);
        EXPECT_TRUE(andereAnsicht.texte.empty()) << info.className;
        EXPECT_EQ(andereAnsicht.ergebnis, 1) << info.className;
        // Both flags are set before either view is printed; the loop does not show which flag
        // belongs to which view.
        obj->AddLong(HOST_ID_PRINT_SUPPRESS_FRONT, 1, true);
        obj->AddLong(HOST_ID_PRINT_SUPPRESS_PLAN, 1, true);
        for (const QvLong ansicht : {10, 50}) {
            const Ausdruck unterdrueckt = Drucke(obj, ansicht);
            EXPECT_TRUE(unterdrueckt.texte.empty()) << info.className << " view " << ansicht;
            EXPECT_EQ(unterdrueckt.ergebnis, 1) << info.className;
        }
    }
    // Guards the loop against passing because classes were skipped. A class that gains or loses
    // its own print body changes this count.
    EXPECT_EQ(printing, 25);
}

TEST_F(PrintTextsTest, PositionNumbersStandTopLeftOnCarcassesAndTopRightOnLowboards) {
    struct Case {
        QvLong klasse;
        double x;
    };
    // The element is 800 wide and 500 high: x 20 is 20 from the left edge, x 680 is 120 before the
    // right edge (800 - 120), and z 480 below is 20 under the top (500 - 20).
    const Case cases[] = {{klasse::BLENDENKORPUS, 20},       {klasse::KORPUS_METALL, 20},
                          {klasse::KORPUS_OFFEN, 20},        {klasse::VITRINE, 20},
                          {klasse::UVEN_UVENBOARD, 680},     {klasse::UVEN_LOWBOARD, 680},
                          {klasse::PRAVEL_LOWBOARD, 680},    {klasse::LUMBRA_LOWBOARD, 680},
                          {klasse::MIRAL_LOWBOARD, 680},     {klasse::TARVO_HAENGEELEMENT, 680},
                          {klasse::TARVO_LOWBOARD, 680},     {klasse::VESKA_LOWBOARD, 680},
                          {klasse::TABLES_TISCH, 680},       {klasse::GRENT_LOWBOARD, 680},
                          {klasse::FALVE_PO_OFFENES_ELEMENT, 680}, {klasse::FALVE_PO_SIDEBOARD, 680}};
    for (const Case& c : cases) {
        CPO_QV* element = Place(c.klasse).Dim({800, 400, 500});
        EXPECT_TRUE(Drucke(element).texte.empty()) << c.klasse << ": no number, nothing drawn";
        element->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "12");
        const Ausdruck a = Drucke(element);
        ASSERT_EQ(a.texte.size(), 1u) << c.klasse;
        EXPECT_EQ(a.texte[0].m_text, "12");
        EXPECT_EQ(a.texte[0].m_lCode, 1);
        EXPECT_EQ(a.texte[0].m_dSize, 3.0);
        ExpectPoint(a.texte[0].m_p1, {c.x, 0, 480}, std::to_string(c.klasse));
        ExpectPoint(a.texte[0].m_p3, {c.x, 0, 480}, std::to_string(c.klasse));
        EXPECT_EQ(a.ergebnis, 1);
    }
}

// ----- Fronts --------------------------------------------------------------------------------------------------

TEST_F(PrintTextsTest, FrontFunctionsAreCutBeforeTheirNoteWhereTheLineAsksForIt) {
    struct Case {
        QvLong klasse;
        const char* program;
        const char* text;
        std::vector<std::string> gedruckt;
        // Cases that give no id use kFunktion; the TARVO case names its own.
        QvLong id = kFunktion;
    };
    // "A (note)" loses the note and the space before it, while "(x)" stays whole because nothing
    // would be left in front of the bracket. An empty text is still drawn, as one empty entry,
    // unlike the VESKA front under GRENT, which draws nothing although that program names the same
    // id. TARVO prints its text uncut.
    const Case cases[] = {
        {klasse::PRAVEL_BG_FRONT, "PRAV", "A (note)", {"A"}},
        {klasse::PRAVEL_BG_FRONT, "PRAV", "(x)", {"(x)"}},
        {klasse::PRAVEL_BG_FRONT, "PRAV", "x", {"x"}},
        {klasse::PRAVEL_BG_FRONT, "PRAV", "", {""}},
        {klasse::VESKA_BG_FRONT, "VESK", "Klappe (KL)", {"Klappe"}},
        {klasse::VESKA_BG_FRONT, "GRENT", "Klappe (KL)", {}},
        {klasse::TARVO_BG_FRONT, "TARVO", "KL (x)", {"KL (x)"}, kErpFunktion},
    };
    for (const Case& c : cases) {
        CPO_QV* front = Front(c.klasse, c.program, c.text, c.id);
        const Ausdruck a = Drucke(front);
        EXPECT_EQ(a.Texte(), c.gedruckt) << c.program << " " << c.text;
        for (const CGraphicText& t : a.texte) {
            // In the front's own coordinates: 300 high less 20 gives 280, and the front's place at
            // z 100 in the element does not count.
            ExpectPoint(t.m_p2, {20, 0, 280}, c.text);
            EXPECT_EQ(t.m_dSize, 2.0);
            EXPECT_EQ(t.m_lCode, 1);
        }
    }
}

TEST_F(PrintTextsTest, FalveFrontsPrintTheirFinishWithTheFrontIdInOneOrTwoLines) {
    struct Case {
        const char* suffix;
        std::vector<std::string> gedruckt;
    };
    // DT-EI and SL-EI have the same finish text, so the prefix decides between two lines and one.
    // For DT-EI, "Eiche, Glas grau (E12)" loses "(E12)", is split at the comma, and the first line
    // gets the front id. A finish without a bracket, as in DT-OHNE, prints nothing; a bracket at
    // the very start is kept.
    const Case cases[] = {
        {"DT-EI", {"Eiche (4711)", "Glas grau"}},
        {"SL-EI", {"Eiche, Glas grau (4711)"}},
        {"DT-OHNE", {}},
        {"DT-VORN", {"(E12) Eiche (4711)"}},
        // A "," after the "(" or right before it gives one line and reads nothing past the text.
        {"DT-KOMMA", {"Eiche (4711)"}},
        {"DT-ENG", {"Eiche (4711)"}},
    };
    for (const Case& c : cases) {
        CPO_QV* front = Front(klasse::FALVE_FRONT, "FALV", "");
        // The whole suffix is the key into the "finish" texts of the catalogue.
        front->F_SS(FN_ZELVARO_FRONTSUFFIX_S, c.suffix);
        const Ausdruck a = Drucke(front);
        EXPECT_EQ(a.Texte(), c.gedruckt) << c.suffix;
        // The second line stands 65 below the first (280 - 215).
        if (a.texte.size() == 2) {
            ExpectPoint(a.texte[0].m_p1, {20, 0, 280}, c.suffix);
            ExpectPoint(a.texte[1].m_p1, {20, 0, 215}, c.suffix);
        }
    }
}

TEST_F(PrintTextsTest, DoorsPrintTheHingeSideOfTheCarcassOrItsFlapHinge) {
    CPO_QV* korpus = Place(klasse::KORPUS).Dim({1200, 450, 700});
    // The carcass carries both values, different ones, so the printed letter shows which was read.
    korpus->AddString(HOST_ID_HINGE_SIDE, "L", true);
    korpus->AddString(PID_FLAP_HINGE, "O", true);
    CPO_QV* tuer = Place(klasse::BG_TUER, korpus).Dim({400, 20, 600});
    Ausdruck a = Drucke(tuer);
    ASSERT_EQ(a.Texte(), std::vector<std::string>{"L"});
    EXPECT_EQ(a.texte[0].m_lCode, 4);
    // With the door 400 wide and 600 high, x 330 is 70 before its right edge and z 550 is 50 below
    // its top; p2 lies a further 400 along x, and p3 differs from p2 only in y.
    ExpectPoint(a.texte[0].m_p1, {330, 0, 550}, "p1");
    ExpectPoint(a.texte[0].m_p2, {730, 0, 550}, "p2");
    ExpectPoint(a.texte[0].m_p3, {730, 20, 550}, "p3");
    // The switch is set on the door, while both letters stay on the carcass.
    tuer->F_SL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 1);
    EXPECT_EQ(Drucke(tuer).Texte(), std::vector<std::string>{"O"});
}

// ----- TV holders and power strips -----------------------------------------------------------------------------

TEST_F(PrintTextsTest, ATvHolderOfZorlMeasuresItsDistancesToTheElementEnds) {
    CPO_QV* element = Place(klasse::LUMBRA_LOWBOARD).Dim({1800, 450, 500}).Program("ZORL");
    for (const QvLong klasse : {klasse::LUMBRA_EIGENSCH_TVHALTER, klasse::TARVO_EIGENSCH_TVHALTER}) {
        // The holder begins at 523 and ends at 1123 in an element 1800 wide. That leaves 523 on
        // the left and 677 on the right, printed a tenth as large: "52.3" and "67.7".
        CPO_QV* halter = Place(klasse, element).Dim({600, 50, 400}).At({523, 0, 0});
        EXPECT_TRUE(Drucke(halter).texte.empty()) << "no holder placed";
        halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
        const Ausdruck a = Drucke(halter);
        ASSERT_EQ(a.masse.size(), 2u);
        EXPECT_EQ(a.masse[0].m_text, "52.3");
        EXPECT_EQ(a.masse[1].m_text, "67.7");
        ExpectPoint(a.masse[0].m_q[0], {0, -500, 50}, "dimension line");
        // Points are relative to the holder: the element's left end lies at -523, its right end at
        // 1800 - 523 = 1277.
        ExpectPoint(a.masse[0].m_q[1], {-523, 100, 0}, "from the element's left end");
        ExpectPoint(a.masse[1].m_q[2], {1277, 100, 0}, "to the element's right end");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(a.masse[0].m_Matrix[i][i], halter->m_Matrix[i][i]);
        EXPECT_EQ(a.Texte(), std::vector<std::string>{"TVH-600"});
        EXPECT_EQ(a.texte[0].m_lCode, 8);
        ExpectPoint(a.texte[0].m_p1, {0, 0, 400}, "P5");
    }
}

TEST_F(PrintTextsTest, TvHoldersPrintOnlyWhenPlacedInZorl) {
    struct Case {
        const char* program;
        QvLong zustand;
        bool druckt;
    };
    // "ZORLX" shows that the program must match as a whole; beginning with "ZORL" is not enough.
    const Case cases[] = {{"ZORL", 1, true}, {"ZORL", 0, false}, {"TARVO", 1, false}, {"ZORLX", 1, false}};
    for (const Case& c : cases) {
        CPO_QV* element = Place(klasse::TARVO_LOWBOARD).Dim({1800, 450, 500}).Program(c.program);
        CPO_QV* halter = Place(klasse::EIGENSCH_TVHALTER, element).Dim({600, 50, 400}).At({523, 0, 0});
        halter->AddLong(PID_TV_HOLDER_STATE, c.zustand, true);
        const Ausdruck a = Drucke(halter);
        EXPECT_TRUE(a.masse.empty()) << "the plain holder draws no dimensions";
        EXPECT_EQ(a.texte.size(), c.druckt ? 1u : 0u) << c.program << " " << c.zustand;
    }
}

TEST_F(PrintTextsTest, APowerStripShowsInThePlanViewOnly) {
    CPO_QV* element = Place(klasse::TARVO_LOWBOARD).Dim({1800, 450, 500});
    CPO_QV* einsatz = Place(klasse::EIGENSCH_KABELKANAL_INSERT, element).Dim({300, 100, 50});
    EXPECT_TRUE(Drucke(einsatz, 10).texte.empty()) << "no power station";
    einsatz->AddLong(PID_POWER_STATION, 1, true);
    const Ausdruck a = Drucke(einsatz, 10);
    // The leading space belongs to the expected text.
    ASSERT_EQ(a.Texte(), std::vector<std::string>{" Steckdosenleiste"});
    ExpectPoint(a.texte[0].m_p1, {0, -50, 50}, "P5 moved to the front");
    // The power station is still set here, so only the change of view removes the text.
    EXPECT_TRUE(Drucke(einsatz, 50).texte.empty());
}

// ----- FALVE pricing note --------------------------------------------------------------------------------------

TEST_F(PrintTextsTest, TheFalvePricingNoteIsLeftUnderOption631OnlyWithTheOption) {
    CPO_QV* sideboard = Place(klasse::FALVE_PO_SIDEBOARD).Dim({1800, 450, 700}).Program("FALV");
    Util().SetFalvePricingInfo4Print(sideboard);
    EXPECT_TRUE(sideboard->IfIsKey(kPreisinfo));
    EXPECT_EQ(sideboard->GetStringLocal(kPreisinfo, ""), "Preis auf Anfrage");

    // The catalogue has no options for "OTHER", so there is no id to store the note under.
    CPO_QV* ohneOption = Place(klasse::FALVE_PO_SIDEBOARD).Dim({1800, 450, 700}).Program("OTHER");
    Util().SetFalvePricingInfo4Print(ohneOption);
    // Key 0 is checked because an id that was not found must not be used as a key and leave a note
    // there.
    EXPECT_FALSE(ohneOption->IfIsKey(0));
    EXPECT_FALSE(ohneOption->ExistsStringLocal(0));
}

}  // namespace
