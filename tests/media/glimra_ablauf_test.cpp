// The lighting component's pass: which strips are lit and how long, the strip components, the FALVE strip pair,
// the continuous light along a top-plate line, the LED profile's price, the connection sets of a planning group,
// the spacer plate and the LED-profile ERP values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/GeneratedLines.h"

namespace {

using namespace atrivo::test;

// The option ids are 7950000 plus the option number under which the catalogue below lists them, so
// 7950651 belongs to option 651. The line class has to agree with the catalogue's DPL_CLASS_ID
// row, by which the light recognises the line pieces.
constexpr QvLong kLeistenname = 14099;
constexpr QvLong kOptionInnenlicht = 7950651;
constexpr QvLong kOptionAufstellart = 7950504;
constexpr QvLong kOptionRegion = 7950523;
constexpr QvLong kOptionBeleuchtung = 7950572;
constexpr QvLong kOptionWand = 7950566;
constexpr QvLong kLinienklasse = 5002;  // a host class for the line pieces

// Program "TEST": insets EU 10 and EO 5, the LED profile at 45.00 per 100 cm, the spacer plate at 12.50, and the
// options the light writes. The switches a case needs are added to it.
nlohmann::json Katalog() {
    // A switch row is found by its two keys; the second stays empty where the first is enough.
    auto row = [](const std::string& a, const std::string& b, const nlohmann::json& value) {
        return nlohmann::json{{"keys", {a, b}}, {"value", value}};
    };
    nlohmann::json options;
    for (int n : {504, 523, 562, 563, 564, 565, 566, 567, 569, 570, 572, 650, 651, 652}) {
        options[std::to_string(n)] = {{"id", 7950000 + n}, {"default", ""}};
    }
    // Four programs share the options, but "TEST" alone has a price table, so a test with another
    // program copies that table or works without one. Null bounds leave a range open. The DX_ID
    // row covers widths from 0 to 700: 600 finds it and 900 does not.
    return {
        {"manufacturer", "zelvaro"},
        {"switchConstants",
         {{"CTP_ZELVARO_LED_EINZUG_UNTEN_D", {row("SYSTEM", "", 10.0)}},
          {"CTP_ZELVARO_LED_EINZUG_OBEN_D", {row("SYSTEM", "", 5.0)}},
          {"CTP_ZELVARO_SCHALTERKONSTANTE_L", {row("SYSTEM", "DPL_CLASS_ID", kLinienklasse)}},
          {"CTP_ZELVARO_SCHALTERKONSTANTE_S",
           {row("GLIMRA_DISTANZPLATTE_ID", "600_WH_LR", "DP-600-WH"), row("GLIMRA_DISTANZPLATTE_ID", "WH_LR", "DP-WH"),
            row("GLIMRA_DISTANZPLATTE_ID", "WHSTW_LR", "DP-WHSTW")}}}},
        {"rangeTables",
         {{"TEST-aufpreise",
           {{{"row", "LED_Artnr"}, {"ranges", {nullptr, nullptr}}, {"value", "LED-P"}},
            {{"row", "LED_Bg"}, {"ranges", {nullptr, nullptr}}, {"value", "LED-TQ"}},
            {{"row", "LED_Anschluss"}, {"ranges", {nullptr, nullptr}}, {"value", "LED-AN"}},
            {{"row", "LED_DURCHGEHEND"}, {"ranges", {nullptr, nullptr, nullptr}}, {"value", "LED-D"}},
            {{"row", "Distanzplatte"}, {"ranges", {nullptr, nullptr}}, {"value", "DP-1"}},
            {{"row", "DX_ID"}, {"ranges", {{0, 700}, nullptr}}, {"value", "600"}}}}}},
        {"articles", {{"TEST", {{"LED-P", {{"prices", {{"1", 45.0}}}}}, {"DP-1", {{"prices", {{"1", 12.5}}}}}}}}},
        {"texts",
         {{"zelvaro-global",
           {{"txt_JA", "ja"}, {"txt_NEIN", "nein"}, {"txt_wandhaengend", "wandhängend"}, {"txt_OhneLED", "ohne LED"}}}}},
        {"options", {{"TEST", options}, {"UVNO", options}, {"VELD", options}, {"TARVO", options}}},
    };
}

void Schalter(nlohmann::json& katalog, const std::string& table, const std::string& a, const std::string& b,
              const nlohmann::json& value) {
    // The row is appended, and a table that does not exist yet is created by the access. This
    // changes only the JSON passed in: the catalogue has to be loaded afterwards for the row to
    // take effect.
    katalog["switchConstants"][table].push_back({{"keys", {a, b}}, {"value", value}});
}

class GlimraAblaufTest : public TopPlateTest {
protected:
    void SetUp() override {
        TopPlateTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // An element of the program with its light: the light as wide and deep as the element, 500 high.
    struct Lit {
        CPO_QV* element;
        CPO_QV* light;
    };
    // The options stand in the order left, right, top, bottom, and four entries are read without a
    // check of the size, so a shorter list must not be passed. The light is 500 high whatever the
    // element's height, which keeps a full side strip at 50 cm.
    static Lit Beleuchtet(QvLong klasse, QvPoint3 dim, QvPoint3 pos = {}, const std::string& program = "TEST",
                          std::vector<QvLong> optionen = {0, 0, 0, 0}) {
        CPO_QV* element = Element(klasse, dim, pos);
        element->AddString(HOST_ID_PROGRAM, program);
        CPO_QV* light = Place(klasse::GLIMRA, element).Dim({dim.x, dim.y, 500});
        const QvLong ids[] = {PID_GLIMRA_OPTION_1, PID_GLIMRA_OPTION_2, PID_GLIMRA_OPTION_3, PID_GLIMRA_OPTION_4};
        for (std::size_t i = 0; i < 4; ++i) light->AddLong(ids[i], optionen[i]);
        return {element, light};
    }

    // The profile position sits in slot (2, 0) of the light. It also carries the ERP values, so
    // the readers below go through it.
    static CPO_QV* Profil(const CPO_QV* light) { return ChildInSlot(light, 2, 0); }
    // The total is in centimetres while dimensions are in millimetres: a top strip 1000 wide gives
    // 100. The default -1 means that the pass wrote no total.
    static double Gesamt(const CPO_QV* light) { return light->GetDoubleLocal(PID_LED_TOTAL_LENGTH, -1.0); }
    // The two fallback texts keep a profile without the value apart from a light that has no
    // profile at all.
    static std::string Erp(const CPO_QV* light, QvLong id) {
        const CPO_QV* profil = Profil(light);
        return profil != nullptr ? profil->GetStringLocal(id, "(none)") : "(no profile)";
    }
    // The digits follow the order of the options, so "0010" means that the top alone is lit.
    static std::string Seiten(const CPO_QV* light) {
        return Erp(light, PID_LED_LIGHT_LEFT) + Erp(light, PID_LED_LIGHT_RIGHT) + Erp(light, PID_LED_LIGHT_TOP) +
               Erp(light, PID_LED_LIGHT_BOTTOM);
    }
    // An empty text means that the position exists but has no article, "(none)" that there is no
    // position.
    static std::string Gebucht(const CPO_QV* position) {
        return position != nullptr ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "") : "(none)";
    }
    // Members are appended behind the rows already there. An element counts as part of a group
    // only through its own table, so a test writes the list on the elements it dispatches,
    // including the element itself.
    static void Gruppe(CPO_QV* element, const std::vector<CPO_QV*>& members) {
        CQxStringDataTable* group = Table(element, "POGroup");
        for (CPO_QV* member : members) group->Set(0, group->GetRowCount(), member->GetGUID());
    }
};

// ----- Strips and lengths ------------------------------------------------------------------------------------------

TEST_F(GlimraAblaufTest, StripsAreLitByOptionLocksAndPositionWithTheirCentimetreLengths) {
    struct Case {
        const char* name;
        std::vector<QvLong> optionen;  // left, right, top, bottom
        double z = 0.0;                // the element's height above the floor
        std::string program = "TEST";
        QvLong seitenGesperrt = 0;
        QvLong untenGesperrt = 0;
        std::string innenlicht = "";
        std::string symbol = "LED-TQ";
        double zusatzLaenge = 0.0;
        double total;
        std::string seiten;
        double offsetL = 0.0;
        double offsetR = 0.0;
    };
    // Light 1000 wide and 500 high, plinth 100.
    const Case cases[] = {
        {.name = "all options 0", .optionen = {0, 0, 0, 0}, .total = 0.0, .seiten = ""},
        {.name = "on the floor the side strip starts above the plinth", .optionen = {1, 0, 0, 0}, .total = 40.0,
         .seiten = "1000", .offsetL = 12.0},
        {.name = "a raised light keeps its full side", .optionen = {0, 1, 0, 0}, .z = 300.0, .total = 50.0,
         .seiten = "0100", .offsetR = 12.0},
        {.name = "the top strip ignores both locks", .optionen = {1, 1, 1, 0}, .seitenGesperrt = 1, .untenGesperrt = 1,
         .total = 100.0, .seiten = "0010", .offsetL = 12.0, .offsetR = 12.0},
        {.name = "bottom lock 1 keeps the bottom off", .optionen = {0, 0, 0, 1}, .untenGesperrt = 1, .total = 0.0,
         .seiten = ""},
        {.name = "bottom lock 2 lets the bottom count", .optionen = {0, 0, 0, 1}, .untenGesperrt = 2, .total = 100.0,
         .seiten = "0001"},
        {.name = "symbol LED-TQ-S lights no sides", .optionen = {1, 1, 0, 0}, .symbol = "LED-TQ-S", .total = 0.0,
         .seiten = "", .offsetL = 12.0, .offsetR = 12.0},
        {.name = "interior light M keeps the bottom off", .optionen = {0, 0, 0, 1}, .innenlicht = "M", .total = 0.0,
         .seiten = ""},
        {.name = "interior light O keeps the bottom off", .optionen = {0, 0, 1, 1}, .innenlicht = "O", .total = 100.0,
         .seiten = "0010"},
        {.name = "UVNO never gets the 12 mm overhangs", .optionen = {1, 1, 0, 0}, .program = "UVNO", .total = 80.0,
         .seiten = "1100"},
        {.name = "additional length 0.9 counts as 0", .optionen = {0, 0, 1, 0}, .zusatzLaenge = 0.9, .total = 100.0,
         .seiten = "0010"},
        {.name = "additional length 1 adds 1 cm", .optionen = {0, 0, 1, 1}, .zusatzLaenge = 1.0, .total = 202.0,
         .seiten = "0011"},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        nlohmann::json katalog = Katalog();
        Schalter(katalog, "CTP_ZELVARO_LED_UNTEN_GESPERRT_L", "GLOBAL", "", c.untenGesperrt);
        Schalter(katalog, "CTP_ZELVARO_LED_ADDITIONAL_LENGTH_L", "SYSTEM", "", c.zusatzLaenge);
        // Index 1 is the LED_Bg row of the price table, so a row inserted before it in the
        // catalogue would break this line. The copy for UVNO comes after the change and takes the
        // symbol along.
        katalog["rangeTables"]["TEST-aufpreise"][1]["value"] = c.symbol;
        katalog["rangeTables"]["UVNO-aufpreise"] = katalog["rangeTables"]["TEST-aufpreise"];
        LoadCatalogueJson(katalog);
        const Lit lit = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {0, 0, c.z}, c.program, c.optionen);
        lit.light->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 100.0);
        lit.light->F_SL(FN_ZELVARO_LED_SEITEN_GESPERRT_L, c.seitenGesperrt);
        if (!c.innenlicht.empty()) lit.element->AddString(kOptionInnenlicht, c.innenlicht);
        Host().Dispatch(lit.light);
        EXPECT_DOUBLE_EQ(Gesamt(lit.light), c.total) << c.name;
        // An empty text skips the comparison of the sides; the cases that leave it empty expect a
        // total of 0.
        if (!c.seiten.empty()) {
            EXPECT_EQ(Seiten(lit.light), c.seiten) << c.name;
        }
        EXPECT_DOUBLE_EQ(lit.light->F_GD(FN_ZELVARO_LED_OFFSET_L_D, -1.0), c.offsetL) << c.name;
        EXPECT_DOUBLE_EQ(lit.light->F_GD(FN_ZELVARO_LED_OFFSET_R_D, -1.0), c.offsetR) << c.name;
    }
}

TEST_F(GlimraAblaufTest, ALoneUvenBoardStandsBackOnBothSidesAndItsSymbolCarriesTheOptionCode) {
    // A UVEN board without a neighbour gets -129 on both sides. The symbol text joins the base
    // name and the first three options, here 1, 2 and 1. Its shape leaves out both insets: 500 -
    // 10 - 5 = 485, starting at 10.
    const Lit lone = Beleuchtet(klasse::UVEN_UVENBOARD, {1000, 400, 600}, {}, "UVNO", {1, 2, 1, 0});
    Host().Dispatch(lone.light);
    EXPECT_DOUBLE_EQ(lone.light->F_GD(FN_ZELVARO_LED_OFFSET_L_D, 0.0), -129.0);
    EXPECT_DOUBLE_EQ(lone.light->F_GD(FN_ZELVARO_LED_OFFSET_R_D, 0.0), -129.0);
    // The symbol: above the bottom inset, as high as the light less both insets.
    const CPO_QV* symbol = ChildInSlot(lone.light, 100, 50044);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetStringLocal(HOST_ID_LABEL, ""), "_1_2_1") << "no symbol row for UVNO: an empty base";
    ExpectShape(ShapeOf(symbol), {{1000, 400, 485}, {0, 0, 10}}, "symbol");

    const Lit inRow = Beleuchtet(klasse::UVEN_UVENBOARD, {1000, 400, 600}, {1000, 0, 0}, "UVNO", {1, 1, 0, 0});
    WriteRow(inRow.element, "Nachbarn_links", lone.element->GetGUID(), {0, 400, 0, 600});
    Host().Dispatch(inRow.light);
    EXPECT_DOUBLE_EQ(inRow.light->F_GD(FN_ZELVARO_LED_OFFSET_L_D, -1.0), 0.0) << "a board in a row keeps its sides";
}

TEST_F(GlimraAblaufTest, AStripSwitchedOffLeavesItsSideUnlitAndABottomStripStartsOff) {
    // At z 300 the plinth does not shorten the side, so the left strip gives 50 cm and the top
    // strip 100, together 150.
    const Lit lit = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {0, 0, 300}, "TEST", {1, 0, 1, 0});
    CPO_QV* links = Place(klasse::GLIMRA_LEISTE, lit.light).Dim({12, 19, 400});
    links->AddString(kLeistenname, "LED_L");
    CPO_QV* unten = Place(klasse::GLIMRA_LEISTE, lit.light).Dim({1000, 19, 12});
    unten->AddString(kLeistenname, "LED_U");
    Host().Dispatch(lit.light);
    EXPECT_DOUBLE_EQ(Gesamt(lit.light), 150.0);

    // A strip component has a pass of its own. It settles whether the strip is off and draws the
    // geometry in slot (1, 0) only if it is on, so the light's pass alone does not create that
    // child.
    Host().Dispatch(unten);
    Host().Dispatch(links);
    EXPECT_EQ(unten->GetLongLocal(PID_GLIMRA_STRIP_OFF, 0), 1) << "a bottom strip starts switched off";
    EXPECT_EQ(ChildInSlot(unten, 1, 0), nullptr) << "a strip switched off draws nothing";
    const CPO_QV* geometrie = ChildInSlot(links, 1, 0);
    ASSERT_NE(geometrie, nullptr);
    EXPECT_EQ(geometrie->GetStringLocal(HOST_ID_LABEL, ""), "LED_L");
    EXPECT_FALSE(links->ExistsLongLocal(PID_GLIMRA_STRIP_OFF));

    // The light reads the strip's state in its next pass, hence the second dispatch. The total
    // drops from 150 to 100 even though the left option is still 1.
    links->AddLong(PID_GLIMRA_STRIP_OFF, 1);
    Host().Dispatch(lit.light);
    EXPECT_DOUBLE_EQ(Gesamt(lit.light), 100.0) << "the left strip switched off";
    EXPECT_DOUBLE_EQ(lit.light->F_GD(FN_ZELVARO_LED_OFFSET_L_D, -1.0), 0.0) << "and no overhang on its side";
}

TEST_F(GlimraAblaufTest, BottomStripsUnderAWallHungElementOnAStandStayOff) {
    const Lit lit = Beleuchtet(klasse::KORPUS, {1000, 400, 600});
    lit.element->AddString(7900755, "WHSTW");
    CPO_QV* unten = Place(klasse::GLIMRA_LEISTE, lit.light).Dim({1000, 19, 12});
    unten->AddString(kLeistenname, "LED_U");
    // The strip is explicitly on beforehand, so this is more than the default of a new bottom
    // strip: the set-up "WHSTW" overrides a value that is already there.
    unten->AddLong(PID_GLIMRA_STRIP_OFF, 0);
    Host().Dispatch(unten);
    EXPECT_EQ(unten->GetLongLocal(PID_GLIMRA_STRIP_OFF, 0), 1);
}

// ----- The FALVE strip pair -------------------------------------------------------------------------------------

TEST_F(GlimraAblaufTest, AFalveSideboardLitFromBelowGetsItsStripPairUpTheStack) {
    // Neither top nor bottom is chosen; the pair comes from the interior light "U" on the element,
    // and the strips run outside the cabinet over the whole stack.
    const Lit lit = Beleuchtet(klasse::FALVE_PO_SIDEBOARD, {1200, 400, 900}, {}, "TEST", {1, 1, 0, 0});
    lit.element->AddString(kOptionInnenlicht, "U");
    CPO_QV* oben = Element(klasse::KORPUS, {1200, 400, 300}, {0, 0, 900});
    WriteRow(lit.element, "Nachbarn_oben", oben->GetGUID(), {0, 1200, 0, 400});
    // The walk ends where an object comes back or a GUID does not resolve.
    WriteRow(oben, "Nachbarn_oben", lit.element->GetGUID(), {0, 1200, 0, 400});
    Host().Dispatch(lit.light);

    EXPECT_EQ(lit.light->GetLongLocal(PID_GLIMRA_INTERIOR_1, 0), 1);
    EXPECT_EQ(lit.light->GetLongLocal(PID_GLIMRA_INTERIOR_2, 0), 1);
    EXPECT_EQ(ChildInSlot(lit.light, 100, 50044)->GetStringLocal(HOST_ID_LABEL, ""), "LED-TQ");
    // Height: sideboard and stack less twice the top inset.
    const CPO_QV* links = ChildInSlot(lit.light, 54613, 149876);
    const CPO_QV* rechts = ChildInSlot(lit.light, 2416543, 24628);
    ASSERT_NE(links, nullptr);
    ASSERT_NE(rechts, nullptr);
    ExpectShape(ShapeOf(links), {{12, 19, 1190}, {-12, 400, 10}}, "left strip");
    ExpectShape(ShapeOf(rechts), {{12, 19, 1190}, {1200, 400, 10}}, "right strip");
    EXPECT_EQ(links->GetStringLocal(kLeistenname, ""), "LED_L");
    EXPECT_EQ(rechts->GetStringLocal(kLeistenname, ""), "LED_R");
    // The strips and their surcharge positions are separate children with slots of their own. The
    // length is booked in the third dimension, because these strips stand upright.
    for (const auto& [first, second] : {std::pair<QvLong, QvLong>{54613, 6134789}, {3213276, 631246}}) {
        const CPO_QV* position = ChildInSlot(lit.light, first, second);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(Gebucht(position), "LED-D");
        EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0), 1190.0);
        EXPECT_TRUE(position->IfIsKey(PID_LED_PROFILE));
    }
    EXPECT_EQ(Erp(lit.light, 7950652), "nein") << "interior lighting: not the plain profile";

    // The two interior marks are derived from the element's option in each pass, so emptying the
    // option must remove them and not leave a 0 behind.
    lit.element->AddString(kOptionInnenlicht, "");
    Host().Dispatch(lit.light);
    EXPECT_FALSE(lit.light->ExistsLongLocal(PID_GLIMRA_INTERIOR_1));
    EXPECT_FALSE(lit.light->ExistsLongLocal(PID_GLIMRA_INTERIOR_2));
}

// ----- The continuous light ---------------------------------------------------------------------------------------

class DurchgehendTest : public GlimraAblaufTest {
protected:
    // The base set-up loads the plain catalogue first, and this second load replaces it with one
    // in which the continuous light is switched on.
    void SetUp() override {
        GlimraAblaufTest::SetUp();
        LoadContinuous(0);
    }
    // The second argument is an article number to be listed as not mounted; left empty, no such
    // row is added. UVNO and VELD get a copy of the price table, since articles are looked up by
    // program.
    static void LoadContinuous(QvLong untenGesperrt, const std::string& nichtMontiert = "") {
        nlohmann::json katalog = Katalog();
        Schalter(katalog, "CTP_ZELVARO_SCHALTERKONSTANTE_L", "SYSTEM", "LED_DURCHGEHEND", 1);
        Schalter(katalog, "CTP_ZELVARO_LED_UNTEN_GESPERRT_L", "GLOBAL", "", untenGesperrt);
        if (!nichtMontiert.empty()) {
            Schalter(katalog, "CTP_ZELVARO_SCHALTERKONSTANTE_L", "LED_NICHT_MONTIERT_MODELLE", nichtMontiert, 1);
        }
        for (const char* program : {"UVNO", "VELD"}) {
            katalog["rangeTables"][std::string(program) + "-aufpreise"] = katalog["rangeTables"]["TEST-aufpreise"];
        }
        LoadCatalogueJson(katalog);
    }
    // A missing strip gives -1, so a comparison fails with a readable value instead of using a
    // null pointer.
    static double Laenge(const CPO_QV* strip) { return strip != nullptr ? strip->GetDimX() : -1.0; }
};

TEST_F(DurchgehendTest, ThreeLightsUnderOnePieceSumTheirWidthsAndOverhangsCutToThePiece) {
    const Lit a = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {0, 0, 0}, "TEST", {1, 0, 1, 1});
    const Lit b = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {600, 0, 0}, "TEST", {0, 0, 1, 1});
    const Lit c = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {1200, 0, 0}, "TEST", {0, 1, 1, 1});
    // Only the first light is dispatched, so the third has not worked out its right overhang
    // itself and gets it by hand. The left overhang of the first comes from its own pass.
    c.light->F_SD(FN_ZELVARO_LED_OFFSET_R_D, 12.0);
    CPO_QV* stueck = Piece(kLinienklasse, 1900, {a.element, b.element, c.element});
    Host().Dispatch(a.light);
    const CPO_QV* oben = ChildInSlot(a.light, 5432132, 5216);
    ASSERT_NE(oben, nullptr);
    EXPECT_DOUBLE_EQ(Laenge(oben), 1824.0) << "3 x 600 with 12 + 12";
    EXPECT_EQ(oben->GetStringLocal(kLeistenname, ""), "LED_O");
    // Starts 12 before the element where the left strip stands over; top inset 5 below the light's top.
    ExpectShape(ShapeOf(oben), {{1824, 19, 12}, {-12, 400, 495}}, "top strip");
    ExpectShape(ShapeOf(ChildInSlot(a.light, 4565701, 98323)), {{1824, 19, 12}, {-12, 400, -2}}, "bottom strip");
    const CPO_QV* position = ChildInSlot(a.light, 898162, 124957);
    EXPECT_EQ(Gebucht(position), "LED-D");
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0), 1824.0);
    EXPECT_EQ(Gebucht(ChildInSlot(a.light, 6544651, 87212)), "LED-D");
    // One pass marks the other lights under the piece as well, so they know that their strip
    // belongs to a continuous one.
    for (const CPO_QV* light : {a.light, b.light, c.light}) {
        EXPECT_EQ(light->GetLongLocal(PID_GLIMRA_TOP_CONTINUOUS, -1), 1);
        EXPECT_EQ(light->GetLongLocal(PID_GLIMRA_BOTTOM_CONTINUOUS, -1), 1);
    }
    // The lights still add up to 1824, but the piece is now shorter and limits the strip to 1800.
    stueck->SetDim(1800, 400, 12);
    Host().Dispatch(a.light);
    EXPECT_DOUBLE_EQ(Laenge(ChildInSlot(a.light, 5432132, 5216)), 1800.0) << "cut to the piece";
}

TEST_F(DurchgehendTest, BottomLockTwoMakesNoContinuousBottomStrip) {
    // Lock value 2 still lets the bottom count on the element itself, 60 cm next to the 60 of the
    // top, but allows no strip across elements. Value 1 would take the bottom length away too.
    LoadContinuous(2);
    const Lit a = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {}, "TEST", {0, 0, 1, 1});
    const Lit b = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {600, 0, 0}, "TEST", {0, 0, 1, 1});
    Piece(kLinienklasse, 1200, {a.element, b.element});
    Host().Dispatch(a.light);
    EXPECT_NE(ChildInSlot(a.light, 5432132, 5216), nullptr);
    EXPECT_EQ(ChildInSlot(a.light, 4565701, 98323), nullptr);
    EXPECT_EQ(Gebucht(ChildInSlot(a.light, 6544651, 87212)), "(none)");
    EXPECT_DOUBLE_EQ(Gesamt(a.light), 120.0) << "the element's own bottom length still counts";
}

TEST_F(DurchgehendTest, ASingleElementPieceMarksItsLightOnlyWhenNotMounted) {
    for (const bool nichtMontiert : {false, true}) {
        Host().ResetScene();
        LoadContinuous(0, nichtMontiert ? "M-1" : "");
        const Lit a = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {}, "TEST", {0, 0, 1, 0});
        a.element->AddString(HOST_ID_ARTICLE, "M-1");
        // The piece is 1000 long over an element of 600. A longer piece does not stretch the
        // strip, which stays at the element's width.
        Piece(kLinienklasse, 1000, {a.element});
        Host().Dispatch(a.light);
        EXPECT_DOUBLE_EQ(Laenge(ChildInSlot(a.light, 5432132, 5216)), 600.0);
        EXPECT_EQ(a.light->GetLongLocal(PID_GLIMRA_TOP_CONTINUOUS, -1), nichtMontiert ? 1 : 0);
        EXPECT_EQ(Gebucht(ChildInSlot(a.light, 898162, 124957)), nichtMontiert ? "LED-D" : "(none)")
            << "a line no longer than its element books no strip unless marked";
    }
}

TEST_F(DurchgehendTest, WithSeveralPiecesTheLastOneFoundWins) {
    const Lit a = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {}, "TEST", {0, 0, 1, 0});
    // The element's 600 exceeds both pieces, so either would cut the strip. The result 500 belongs
    // to the piece added second, which shows that neither the first piece nor their sum is used.
    Piece(kLinienklasse, 550, {a.element});
    Piece(kLinienklasse, 500, {a.element});
    Host().Dispatch(a.light);
    EXPECT_DOUBLE_EQ(Laenge(ChildInSlot(a.light, 5432132, 5216)), 500.0);
}

TEST_F(DurchgehendTest, MarksWrittenOnAnotherLightTakeEffectOnItsNextPass) {
    const Lit a = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {}, "TEST", {0, 0, 1, 0});
    // The other light sits in a part of an element that owns no line itself.
    CPO_QV* other = Element(klasse::KORPUS, {600, 400, 600}, {600, 0, 0});
    other->AddString(HOST_ID_PROGRAM, "TEST");
    CPO_QV* part = Place(0, other).Dim({600, 400, 600});
    CPO_QV* light = Place(klasse::GLIMRA, part).Dim({600, 400, 500});
    light->AddLong(PID_GLIMRA_OPTION_3, 1);
    // With the continuous light switched on, the top option is not enough: the top counts when the
    // light has a line or carries the mark.
    Host().Dispatch(light);
    EXPECT_DOUBLE_EQ(Gesamt(light), 0.0) << "no line and no mark: top off";

    // The piece refers to the inner part and not to the element around it, so the light is reached
    // through the part in which it sits.
    Piece(kLinienklasse, 1200, {a.element, part});
    Host().Dispatch(a.light);
    EXPECT_EQ(light->GetLongLocal(PID_GLIMRA_TOP_CONTINUOUS, 0), 1);
    EXPECT_DOUBLE_EQ(Gesamt(light), 0.0) << "until its own next pass";
    Host().Dispatch(light);
    EXPECT_DOUBLE_EQ(Gesamt(light), 60.0);
}

TEST_F(DurchgehendTest, AUvenLineCutUpTo3500ResetsTheLedTables) {
    for (const double schnitt : {3500.0, 3500.5}) {
        Host().ResetScene();
        LoadContinuous(0);
        const Lit a = Beleuchtet(klasse::UVEN_UVENBOARD, {600, 400, 600}, {}, "UVNO", {0, 0, 1, 0});
        // The row put into the LED table makes the reset visible: it is gone after a cut at 3500
        // and still there at 3500.5, so the limit itself belongs to the short case.
        Table(a.element, "LED")->Set(0, 0, 600.0);
        CPO_QV* stueck = Piece(kLinienklasse, 4000, {a.element});
        // The cuts are stored on the owner of the piece, the position in column 0 and the
        // element's GUID in column 3. The cut counts here, not the length of 4000, which lies
        // above the limit in both runs.
        CQxStringDataTable* cuts = Table(stueck->GetPOFromLO(), "QV_GL_CUTPOS");
        cuts->Set(0, 0, schnitt);
        cuts->Set(3, 0, a.element->GetGUID());
        Host().Dispatch(a.light);
        EXPECT_EQ(Table(a.element, "LED")->GetRowCount(), schnitt <= 3500.0 ? 0 : 1) << schnitt;
    }
}

TEST_F(DurchgehendTest, TheVeldWalkDownStopsAfterFiveSteps) {
    const Lit a = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {0, 0, 1200}, "VELD", {0, 0, 1, 0});
    const Lit b = Beleuchtet(klasse::KORPUS, {600, 400, 600}, {600, 0, 1200}, "VELD", {0, 0, 1, 0});
    // Six elements stacked under b, each with its light 100 wide.
    CPO_QV* oben = b.element;
    std::vector<CPO_QV*> lights;
    // Every element is entered as the lower neighbour of the one before, so the walk can reach it
    // only step by step. The sixth light lies beyond the limit: it adds no width and gets no mark.
    for (int i = 0; i < 6; ++i) {
        const Lit unten = Beleuchtet(klasse::KORPUS, {100, 400, 100}, {600, 0, 1100.0 - 100 * i}, "VELD");
        WriteRow(oben, "Nachbarn_unten", unten.element->GetGUID(), {0, 100, 0, 400});
        lights.push_back(unten.light);
        oben = unten.element;
    }
    Piece(kLinienklasse, 5000, {a.element, b.element});
    Host().Dispatch(a.light);
    EXPECT_DOUBLE_EQ(Laenge(ChildInSlot(a.light, 5432132, 5216)), 1700.0) << "600 + 600 + 5 x 100";
    EXPECT_EQ(lights[4]->GetLongLocal(PID_GLIMRA_TOP_CONTINUOUS, 0), 1);
    EXPECT_FALSE(lights[5]->ExistsLongLocal(PID_GLIMRA_TOP_CONTINUOUS));
}

// ----- Price, connection sets, spacer plate and ERP values --------------------------------------------------------

TEST_F(GlimraAblaufTest, TheProfileIsPricedPerCentimetreRoundedHalfUp) {
    // The article costs 45 per 100 cm. A width of 1234 gives 123.4 x 0.45 = 55.53, rounded to 56,
    // and 1000 gives exactly 45.
    for (const auto& [breite, preis] : {std::pair<double, double>{1234, 56}, {1000, 45}}) {
        Host().ResetScene();
        const Lit lit = Beleuchtet(klasse::KORPUS, {breite, 400, 600}, {}, "TEST", {0, 0, 1, 0});
        Host().Dispatch(lit.light);
        const CPO_QV* profil = Profil(lit.light);
        EXPECT_EQ(Gebucht(profil), "LED-P");
        EXPECT_DOUBLE_EQ(profil->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, 0.0), preis) << breite;
        EXPECT_TRUE(profil->IfIsKey(PID_LED_PROFILE));
        EXPECT_TRUE(profil->IfIsKey(PID_LED_MOUNTED));
        EXPECT_TRUE(profil->IfIsKey(PID_LED_TAG_915));
        EXPECT_EQ(profil->GetStringLocal(7950650, ""), "ja");
    }
}

TEST_F(GlimraAblaufTest, TheGroupOwnerBooksOneConnectionSetPerStarted500Cm) {
    for (const auto& [breite, sets] : {std::pair<double, QvLong>{5000, 1}, {5001, 2}, {15000, 3}}) {
        Host().ResetScene();
        const Lit lit = Beleuchtet(klasse::KORPUS, {breite, 400, 600}, {}, "TEST", {0, 0, 1, 0});
        // The group lists the element itself, which makes it the owner that books for the group.
        // In centimetres the widths are 500, 500.1 and 1500, so an exact multiple of 500 does not
        // start another set.
        Gruppe(lit.element, {lit.element});
        Host().Dispatch(lit.light);
        const CPO_QV* set = ChildInSlot(lit.light, 3, 5);
        EXPECT_EQ(Gebucht(set), "LED-AN");
        EXPECT_EQ(set->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), sets) << breite;
        EXPECT_EQ(set->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, 0), 1);
        EXPECT_EQ(Erp(lit.light, PID_LED_CONNECTION_COUNT), std::to_string(sets));
        EXPECT_EQ(Erp(lit.light, PID_LED_CONNECTION_ARTICLE), "LED-AN");
    }
}

TEST_F(GlimraAblaufTest, ALightWhoseElementIsNotTheOwnerWritesCountZero) {
    Lit first = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {}, "TEST", {0, 0, 1, 0});
    Lit second = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {1000, 0, 0}, "TEST", {0, 0, 1, 0});
    // The element with the lower GUID owns the group. Creation order does not settle how GUIDs
    // compare, so the two are swapped if needed. The group lists the owner second, which shows
    // that the place in the list does not decide.
    if (second.element->GetGUID() < first.element->GetGUID()) std::swap(first, second);
    for (const Lit& lit : {first, second}) Gruppe(lit.element, {second.element, first.element});
    Host().Dispatch(first.light);
    Host().Dispatch(second.light);
    EXPECT_EQ(ChildInSlot(second.light, 3, 5), nullptr);
    EXPECT_EQ(Erp(second.light, PID_LED_CONNECTION_COUNT), "0");
    EXPECT_EQ(Erp(second.light, PID_LED_CONNECTION_ARTICLE), "");
    EXPECT_EQ(ChildInSlot(first.light, 3, 5)->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 1) << "200 cm";
}

TEST_F(GlimraAblaufTest, AChosenConnectionArticleReplacesTheCatalogueOnesExceptAn1AndAn2) {
    const Lit lit = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {}, "TEST", {0, 0, 1, 0});
    Gruppe(lit.element, {lit.element});
    // "LED-AN2" on the light is passed over and the catalogue's article stays. The request on the
    // element is then honoured and removed in the same pass, so it has to be written again to ask
    // anew.
    lit.light->AddString(PID_GLIMRA_CONNECTION_ARTICLE, "LED-AN2");
    Host().Dispatch(lit.light);
    EXPECT_EQ(Gebucht(ChildInSlot(lit.light, 3, 5)), "LED-AN");

    lit.element->AddString(PID_GLIMRA_CONNECTION_REQUEST, "LED-AN9");
    Host().Dispatch(lit.light);
    EXPECT_EQ(Gebucht(ChildInSlot(lit.light, 3, 5)), "LED-AN9");
    EXPECT_FALSE(lit.element->ExistsStringLocal(PID_GLIMRA_CONNECTION_REQUEST)) << "the request is consumed";
}

// The cable box of the stack's last row: the lit element's own reads "JA", an element on it "1"; the order takes
// either as "JA".
TEST_F(GlimraAblaufTest, TheStacksCableBoxReachesTheOrderAsJa) {
    nlohmann::json katalog = Katalog();
    katalog["options"]["TEST"]["507"] = {{"id", 7950507}, {"default", ""}};
    LoadCatalogueJson(katalog);
    const struct {
        bool oben;
        bool kabelbox;
        const char* erp;
    } cases[] = {{true, true, "JA"}, {true, false, "0"}, {false, true, "JA"}, {false, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oben ? "on top " : "alone ") + (c.kabelbox ? "with" : "without"));
        Host().ResetScene();
        const Lit lit = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {}, "TEST", {0, 0, 1, 0});
        // The cable box goes on the last element of the stack: the upper one where there is one,
        // otherwise the lit element. Without a box the two differ, as an upper element gives "0"
        // and the lit element alone an empty text.
        CPO_QV* traeger = lit.element;
        if (c.oben) {
            traeger = Element(klasse::KORPUS, {1000, 400, 300}, {0, 0, 600});
            traeger->AddString(HOST_ID_PROGRAM, "TEST");
            WriteRow(lit.element, "Nachbarn_oben", traeger->GetGUID(), {0, 1000, 0, 400});
        }
        if (c.kabelbox) traeger->AddString(7950507, "KB_mit");
        Gruppe(lit.element, {lit.element});
        Host().Dispatch(lit.light);
        EXPECT_EQ(Erp(lit.light, PID_LED_HIPO_KK), c.erp);
    }
}

TEST_F(GlimraAblaufTest, BritishPricingBooksTheAdapterWithTheSetCount) {
    // The pricing region is set once for the loop. It matters for "REGION_AUTO", which names no
    // country itself and still gets the adapter, while "REGION_DE" gets none under the same
    // environment.
    atrivo::HostEnvironment env = Host().Environment();
    env.pricingRegion = "uk";
    Host().SetEnvironment(env);
    for (const std::string region : {"REGION_UK", "REGION_GB", "REGION_AUTO", "REGION_DE"}) {
        Host().ResetScene();
        // A width of 6000 is 600 cm and needs two sets; the adapter takes over that number and not
        // one per light.
        const Lit lit = Beleuchtet(klasse::KORPUS, {6000, 400, 600}, {}, "TEST", {0, 0, 1, 0});
        lit.element->AddString(kOptionRegion, region);
        Gruppe(lit.element, {lit.element});
        Host().Dispatch(lit.light);
        const CPO_QV* adapter = ChildInSlot(lit.light, 23, 54);
        if (region == "REGION_DE") {
            EXPECT_EQ(adapter, nullptr);
            continue;
        }
        ASSERT_NE(adapter, nullptr) << region;
        EXPECT_EQ(Gebucht(adapter), "ZU2123");
        EXPECT_EQ(adapter->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 2);
        EXPECT_EQ(adapter->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, 0), 1);
    }
}

TEST_F(GlimraAblaufTest, AHostThatGivesNoAdapterEndsThePassBeforeTheErpValues) {
    const Lit lit = Beleuchtet(klasse::KORPUS, {6000, 400, 600}, {}, "TEST", {0, 0, 1, 0});
    lit.element->AddString(kOptionRegion, "REGION_UK");
    Gruppe(lit.element, {lit.element});
    // Refusing this slot makes the creation of the adapter fail. The pass stops there, so what was
    // booked before stays and what follows is not written. Once the slot is allowed again, a
    // normal pass fills in the rest.
    Host().SetChildSlotRefused(23, 54, true);
    Host().Dispatch(lit.light);
    Host().SetChildSlotRefused(23, 54, false);
    EXPECT_EQ(Gebucht(ChildInSlot(lit.light, 3, 5)), "LED-AN") << "the sets are booked before the adapter";
    EXPECT_EQ(ChildInSlot(lit.light, 23, 54), nullptr);
    EXPECT_EQ(Erp(lit.light, PID_LED_CONNECTION_COUNT), "(none)") << "the ERP values come after the adapter";

    Host().Dispatch(lit.light);
    EXPECT_EQ(Erp(lit.light, PID_LED_CONNECTION_COUNT), "2");
}

TEST_F(GlimraAblaufTest, WithoutStripsTheFirstMemberWithALightBooksTheInteriorConnectionSet) {
    Lit first = Beleuchtet(klasse::FALVE_PO_OFFENES_ELEMENT, {3000, 400, 600});
    Lit second = Beleuchtet(klasse::FALVE_PO_OFFENES_ELEMENT, {3000, 400, 600}, {3000, 0, 0});
    // After the swap the first element has the lower GUID and also comes first in the list, so the
    // two orders agree. The second light is dispatched first and still must not book the set.
    if (second.element->GetGUID() < first.element->GetGUID()) std::swap(first, second);
    for (const Lit& lit : {first, second}) {
        lit.element->AddLong(PID_OPEN_ELEMENT, 1);
        Gruppe(lit.element, {first.element, second.element});
    }
    Host().Dispatch(second.light);
    Host().Dispatch(first.light);
    // An open element 3000 wide counts 600 cm, twice its width of 300 cm. Both members make 1200,
    // and 1200 / 500 rounded up gives 3 sets.
    EXPECT_DOUBLE_EQ(first.light->GetDoubleLocal(PID_LED_LENGTH, 0.0), 600.0);
    const CPO_QV* set = ChildInSlot(first.light, 3, 5);
    EXPECT_EQ(Gebucht(set), "LED-AN3");
    EXPECT_EQ(set->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 3) << "600 + 600 cm";
    EXPECT_EQ(ChildInSlot(second.light, 3, 5), nullptr);
    // The spacer plate instead of the profile, under the LED article.
    const CPO_QV* profil = Profil(first.light);
    EXPECT_EQ(Gebucht(profil), "LED-P");
    // The price 12.5 belongs to the spacer plate, although the position is booked under the LED
    // article. The connection count stays empty here, unlike the "0" of a light with strips that
    // is not the owner.
    EXPECT_DOUBLE_EQ(profil->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, 0.0), 12.5);
    EXPECT_EQ(ErpTexts(profil), (std::vector<std::string>{"ohne LED"}));
    EXPECT_EQ(Erp(first.light, PID_LED_CONNECTION_COUNT), "");

    Host().ResetScene();
    const Lit locked = Beleuchtet(klasse::FALVE_PO_OFFENES_ELEMENT, {3000, 400, 600});
    locked.element->AddLong(PID_OPEN_ELEMENT, 1);
    locked.element->F_SL(FN_ZELVARO_LED_DPL_GESPERRT_L, 1);
    Gruppe(locked.element, {locked.element});
    Host().Dispatch(locked.light);
    EXPECT_EQ(ChildInSlot(locked.light, 3, 5), nullptr) << "with the top-plate lock, nothing";
}

TEST_F(GlimraAblaufTest, AWallHungElementWritesItsSetUpCodeWithTheSuffixOnlyForStrips) {
    for (const bool leisten : {true, false}) {
        Host().ResetScene();
        // The top strip is the one difference between the two runs. With it the suffix "STW" joins
        // "WH", in the code as well as in the text in brackets; the other values, and the "JA"
        // written back to the element, do not depend on it.
        const Lit lit = Beleuchtet(klasse::KORPUS, {1000, 400, 600}, {}, "TEST", {0, 0, leisten ? 1 : 0, 0});
        lit.element->AddString(kOptionAufstellart, "WH");
        lit.element->AddString(7900755, "WH");
        lit.element->F_SS(FN_ZELVARO_WHSTW_SUFFIX_S, "STW");
        Host().Dispatch(lit.light);
        EXPECT_EQ(Erp(lit.light, PID_LED_SETUP_TYPE), leisten ? "WHSTW" : "WH");
        EXPECT_EQ(Erp(lit.light, kOptionWand), leisten ? "wandhängend (WHSTW)" : "wandhängend (WH)");
        EXPECT_EQ(Erp(lit.light, PID_LED_MOUNT_POSITION), "M");
        EXPECT_EQ(Erp(lit.light, PID_LED_REF_DEPTH), "400");
        EXPECT_EQ(Erp(lit.light, PID_LED_ERP_WIDTH), "1000");
        EXPECT_EQ(lit.element->GetStringLocal(kOptionBeleuchtung, ""), "JA");
    }
}

TEST_F(GlimraAblaufTest, TheSpacerPlateIdFollowsWidthSetUpAndMountPosition) {
    struct Case {
        const char* name;
        double breite;
        std::string program;
        std::string aufstellart;
        std::string id;
    };
    // The catalogue key joins the width code, the set-up and the position, giving "600_WH_LR". At
    // 900 there is no width code and the key shortens to "WH_LR". For TARVO the set-up comes from
    // the brackets in the text. A key without a row falls back to the default id.
    const Case cases[] = {
        {"DX row 600", 600, "TEST", "WH", "DP-600-WH"},
        {"no DX row", 900, "TEST", "WH", "DP-WH"},
        {"TARVO set-up text with (WHSTW)", 900, "TARVO", "Wand (WHSTW)", "DP-WHSTW"},
        {"no catalogue row", 900, "TEST", "", "Distanzplatte_Default"},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        nlohmann::json katalog = Katalog();
        katalog["rangeTables"]["TARVO-aufpreise"] = katalog["rangeTables"]["TEST-aufpreise"];
        LoadCatalogueJson(katalog);
        const Lit lit = Beleuchtet(klasse::KORPUS, {c.breite, 400, 600}, {}, c.program, {1, 1, 0, 0});
        lit.element->AddString(kOptionAufstellart, c.aufstellart);
        Host().Dispatch(lit.light);
        EXPECT_EQ(OwnText(lit.light, FN_ZELVARO_DISTANZPLATTE_ID_S), c.id) << c.name;
    }
}

TEST_F(GlimraAblaufTest, AllOffUnderTheTopPlateLockChangesOnlyTheSpacerPlateId) {
    const Lit lit = Beleuchtet(klasse::KORPUS, {600, 400, 600});
    lit.element->F_SL(FN_ZELVARO_LED_DPL_GESPERRT_L, 1);
    Host().Dispatch(lit.light);
    const CPO_QV* profil = Profil(lit.light);
    ASSERT_NE(profil, nullptr);
    // The profile child stays in its slot and is emptied, losing its article, its key and its ERP
    // values. Asking whether the child exists is therefore no test of whether a profile is
    // ordered.
    EXPECT_EQ(Gebucht(profil), "") << "the profile position leaves the order";
    EXPECT_FALSE(profil->IfIsKey(PID_LED_PROFILE));
    EXPECT_FALSE(profil->ExistsStringLocal(PID_LED_REF_DEPTH));
    EXPECT_EQ(OwnText(lit.light, FN_ZELVARO_DISTANZPLATTE_ID_S), "Distanzplatte_Default");
}

}  // namespace
