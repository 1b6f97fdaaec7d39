// TV holders: the model request of the duct insert, the custom colour of the holder program, the positions of a
// placed holder, the free-standing holder on a stacked element, beside a LUMBRA drawer front and under a unit
// that carries a placed holder.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/equipment/EquipmentScene.h"

namespace equipment_test {

using namespace atrivo::test;

namespace {

// The number appears a second time as text: the catalogue below files "7950591" under
// finish-groups as "Lack", and that word opens the colour line the pricing test expects. Change
// both together.
constexpr QvLong kFarbOption = 7950591;

// Each test builds a carcass with a holder below it, writes the holder's state and options by
// hand, runs Evaluate and then reads the children by slot pair. State 1 stands for a mounted
// holder and state 2 for a cable opening, as the booked articles show.
class TVHolderTest : public EquipmentSceneTest {
protected:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        // One row list serves the three surcharge tables, so a difference between VELD, VELDX and
        // LUMB in a test comes from the program and not from differing rows.
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [row, value] : std::vector<std::pair<std::string, std::string>>{
                 {"TvHalter", "TVH-1"}, {"TVHALTER_WUNSCHFARBE", "TVH-WF"}, {"Kabeldurchlass", "KD-1"},
                 {"TvHalterFrei", "TVF-1"}}) {
            rows.push_back({{"row", row}, {"ranges", {nullptr, nullptr}}, {"value", value}});
        }
        // RAL9016 is switched to "no surcharge" here, and the price of 49.0 exists for TVH-WF
        // under VELD. These two entries decide the priced column of the colour test.
        nlohmann::json catalogue = {
            {"manufacturer", "zelvaro"},
            {"rangeTables", {{"VELD-aufpreise", rows}, {"VELDX-aufpreise", rows}, {"LUMB-aufpreise", rows}}},
            {"texts", {{"zelvaro-global", {{"txttvmount", "TV-Montage"}, {"txt_TVHALTERUNGPOS", "Position: "},
                                           {"K34-M", "Mitte"}}},
                       {"finish-groups", {{"7950591", "Lack"}}}}},
            {"switchConstants",
             {{"CTP_ZELVARO_SCHALTERKONSTANTE_L", {{{"keys", {"RAL9016", "TVHALTER_KEIN_AUFPREIS"}}, {"value", 1}}}}}},
            {"articles", {{"VELD", {{"TVH-WF", {{"prices", {{"1", 49.0}}}}}}}}},
            {"options", {{"VELD", {{"591", {{"id", kFarbOption}}}}}, {"VELDX", {{"591", {{"id", kFarbOption}}}}},
                         {"LUMB", {{"591", {{"id", kFarbOption}}}}}}}};
        LoadCatalogueJson(catalogue);
    }

    // The third dimension is the height: 600 is why the neighbour test puts its second unit at z
    // 600, flush on top of this one.
    CPO_QV* Korpus(const std::string& program = "VELD", QvPoint3 pos = {}) {
        return Place(klasse::KORPUS).Dim({945, 400, 600}).At(pos).Program(program);
    }
    static CPO_QV* Insert(CPO_QV* carcass) {
        return Place(klasse::EIGENSCH_KABELKANAL_INSERT, carcass).Dim({50, 100, 20}).At({300, 300, 600});
    }
    // The holder is 50 wide and starts at x 300, so its centre lies at 300 + 50 / 2 = 325, the
    // passage position the free-standing test expects.
    static CPO_QV* Holder(CPO_QV* parent, QvLong classId = klasse::EIGENSCH_TVHALTER) {
        return Place(classId, parent).Dim({50, 100, 20}).At({300, 300, 600});
    }
    // The default of -1 keeps "no state written" apart from a written state 0; several tests
    // depend on that difference.
    static QvLong State(const CPO_QV* holder) { return holder->GetLongLocal(PID_TV_HOLDER_STATE, -1); }
};

// Requests 3 and 4 set state 1 and a model. The others leave the holder without state or model,
// yet the request is removed from the insert in those cases too.
TEST_F(TVHolderTest, TheModelRequestOfTheCarryingInsertIsConsumedAndOnlyThreeAndFourPlaceAHolder) {
    struct Case {
        QvLong request;
        QvLong state;
        const char* model;
    } cases[] = {{3, 1, "VESA400"}, {4, 1, "QLMSTAND"}, {0, -1, ""}, {1, -1, ""}, {2, -1, ""}, {5, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Host().ResetScene();
        // The manufacturer is a property of the scene, so it is written again after each reset,
        // before any part is placed.
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* carcass = Korpus();
        CPO_QV* other = Insert(carcass);
        // This insert is created first and holds a valid request. If the holder looked through the
        // carcass instead of at its own parent, case 3 would yield QLMSTAND instead of VESA400,
        // and requests 0, 1, 2 and 5 would place a holder.
        other->AddLong(PID_TV_HOLDER_REQUEST, 4, true);
        CPO_QV* insert = Insert(carcass);
        insert->AddLong(PID_TV_HOLDER_REQUEST, c.request, true);
        CPO_QV* holder = Holder(insert);
        Evaluate(holder);
        EXPECT_EQ(State(holder), c.state);
        EXPECT_EQ(holder->GetStringLocal(PID_TV_HOLDER_MODEL, ""), c.model);
        EXPECT_FALSE(insert->ExistsLongLocal(PID_TV_HOLDER_REQUEST));
        EXPECT_EQ(other->GetLongLocal(PID_TV_HOLDER_REQUEST, -1), 4) << "another insert's request waits";
    }
}

// VELDX starts with the right name and "veld" differs in case alone; neither gets a colour line,
// so the program has to match exactly. RAL9016 shows that line and surcharge are decided
// separately: the colour is still printed, but without price or booking.
TEST_F(TVHolderTest, OnlyTheExactHolderProgramPricesTheCustomColourUnlessSwitchedOff) {
    struct Case {
        const char* program;
        const char* colour;
        bool line;
        bool priced;
    } cases[] = {{"VELD", "RAL9005", true, true},
                 {"VELD", "RAL9016", true, false},
                 {"VELDX", "RAL9005", false, false},
                 {"veld", "RAL9005", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.colour);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* holder = Holder(Korpus(c.program));
        // State and model are written directly, so no insert and no request are needed here.
        holder->AddLong(PID_TV_HOLDER_STATE, 1, true);
        holder->AddString(PID_TV_HOLDER_MODEL, "VESA400", true);
        holder->AddString(kFarbOption, c.colour, true);
        Evaluate(holder);
        const CPO_QV* position = ChildInSlot(holder, 102, 12131);
        // The position is dereferenced further down, so a missing one has to end the test here.
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(Booked(holder, 103, 12132), "APVESA400");
        std::vector<std::string> texts = {"TV-Montage VESA400"};
        if (c.line) {
            // For RAL9005 the line ends in the price of 49 in brackets; for RAL9016 it stops after
            // the colour text.
            texts.push_back("Lack: " + Util().GetColorCodeText4Print(c.colour, kFarbOption) +
                            (c.priced ? " (" + Qv2String(49.0) + ",-)" : ""));
        }
        EXPECT_EQ(ErpTexts(position), texts);
        EXPECT_EQ(Booked(holder, 782, 212), c.priced ? "TVH-WF" : "(none)");
        if (c.priced) {
            // The surcharge is a part of its own and points back to the mounted position through
            // the owner GUID.
            EXPECT_EQ(ChildInSlot(holder, 782, 212)->GetStringLocal(HOST_ID_OWNER_GUID, ""), position->GetGUID());
        }
        EXPECT_FALSE(holder->IfIsKey(kFarbOption)) << "the colour key is read for the pass only";
        EXPECT_TRUE(HasBox(holder, PID_TV_HOLDER));
    }
}

// One holder goes through states 1, 0 and 2 without a reset, so the passes have to cope with the
// children the earlier ones left behind.
TEST_F(TVHolderTest, AMountedHolderBackInStateZeroLeavesTheOrderButKeepsItsChildren) {
    CPO_QV* holder = Holder(Korpus());
    holder->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Host().SetAssemblyValue(holder, "FN_ZELVARO_TV_HALTER_POSITION_S", std::string("K34-M"));
    Evaluate(holder);
    EXPECT_EQ(Version(holder, 102, 12131), "Position: Mitte");
    holder->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Evaluate(holder);
    // The child still exists but books nothing. Its presence therefore does not tell whether a
    // holder is ordered; the booked article does.
    EXPECT_NE(ChildInSlot(holder, 102, 12131), nullptr);
    EXPECT_EQ(Booked(holder, 102, 12131), "(none)");
    EXPECT_EQ(Booked(holder, 103, 12132), "(none)");

    holder->AddLong(PID_TV_HOLDER_STATE, 2, true);
    Evaluate(holder);
    // Slot 102/12131, emptied by state 0, is filled again, now with the article of the cable
    // opening.
    EXPECT_EQ(Booked(holder, 102, 12131), "KD-1");
    EXPECT_EQ(Label(holder, 20, 11), "KD-1");
}

TEST_F(TVHolderTest, TheFreeHolderNeedsAnUnstackedElementAndNoLumbraDrawerFrontForItsPassage) {
    struct Case {
        const char* name;
        const char* program;
        bool stacked;
        bool drawerFront;
        // The two blocked situations differ. Stacking keeps the box of PID_TV_HOLDER_POLY but
        // drops the PID_TV_HOLDER key, while the LUMBRA drawer front does the reverse. Both lose
        // the position and the class's own box.
        bool position, box208, box721, key610;
    } cases[] = {
        {"free", "VELD", false, false, true, true, true, true},
        {"stacked", "VELD", true, false, false, false, true, false},
        {"LUMBRA drawer front", "LUMB", false, true, false, false, false, true},
        {"LUMBRA drawer front under the second code", "LUM1", false, true, false, false, false, true},
        {"drawer front elsewhere", "VELD", false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* carcass = Korpus(c.program);
        // The VELD case gets the same front with the suffix SL and stays unblocked, so the front
        // counts together with the program.
        if (c.drawerFront) Place(klasse::VESKA_BG_FRONT, carcass).Dim({945, 20, 200}).Feature("FN_ZELVARO_FRONTSUFFIX_S", "SL");
        CPO_QV* holder = Holder(carcass, klasse::EIGENSCH_TVHALTER_FREI);
        holder->AddLong(PID_TV_HOLDER_STATE, 1, true);
        holder->AddString(PID_TV_HOLDER, "55 Zoll", true);
        // The stacking flag is set on the holder itself, not on the carcass.
        if (c.stacked) holder->F_SL("FN_ZELVARO_IST_GESTAPELT_L", 1);
        Evaluate(holder);
        EXPECT_EQ(ChildInSlot(holder, 102, 12131) != nullptr, c.position);
        EXPECT_EQ(HasBox(holder, klasse::EIGENSCH_TVHALTER_FREI), c.box208);
        EXPECT_EQ(HasBox(holder, PID_TV_HOLDER_POLY), c.box721);
        EXPECT_EQ(holder->IfIsKey(PID_TV_HOLDER), c.key610);
        EXPECT_EQ(Label(holder, 54, 782), c.key610 ? "55 Zoll" : "(none)");
        EXPECT_EQ(OwnText(holder, "FN_ZELVARO_BEARBEITUNG_ID_S"), c.position ? "BEARB_1" : "(none)");
        if (c.position) {
            EXPECT_EQ(Booked(holder, 102, 12131), "TVF-1");
            EXPECT_EQ(holder->F_GD("FN_ZELVARO_DURCHLASSPOSITION_X_D", 0.0), 325.0);
        }
        // The property position is 1 in all five cases, including those where no holder is placed.
        EXPECT_EQ(holder->GetLongLocal(PID_PROPERTY_POSITION, -1), 1);
    }
}

// The DORSK flag changes nothing about the booked article; it just empties the version text.
TEST_F(TVHolderTest, TheFreeHolderNamesItsPositionUnlessItIsADorskHolder) {
    for (const bool dorsk : {false, true}) {
        SCOPED_TRACE(dorsk ? "DORSK" : "plain");
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* holder = Holder(Korpus(), klasse::EIGENSCH_TVHALTER_FREI);
        holder->AddLong(PID_TV_HOLDER_STATE, 1, true);
        holder->AddString(PID_TV_HOLDER_MODEL, "VESA400", true);
        Host().SetAssemblyValue(holder, "FN_ZELVARO_TV_HALTER_POSITION_S", std::string("K34-M"));
        if (dorsk) holder->F_SL("FN_ZELVARO_DORSK_L", 1);
        Evaluate(holder);
        EXPECT_EQ(Booked(holder, 102, 12131), "TVF-1");
        // The two blanks after the colon are exact: the catalogue text already ends in one. The
        // mounted holder's text, "Position: Mitte", has a single blank.
        EXPECT_EQ(Version(holder, 102, 12131), dorsk ? "" : "Position:  Mitte (VESA400)");
    }
}

TEST_F(TVHolderTest, TheFreeHolderStaysACableOpeningWhileTheUnitAboveHoldsAPlacedHolder) {
    CPO_QV* carcass = Korpus();
    CPO_QV* above = Korpus("VELD", {0, 0, 600});
    CPO_QV* tarvo = KeyedPart(above, klasse::TARVO_EIGENSCH_TVHALTER);
    tarvo->AddLong(PID_TV_HOLDER_STATE, 1, true);
    // The row makes the second unit the upper neighbour over the full footprint of the carcass, 0
    // to 945 by 0 to 400.
    WriteRow(carcass, "Nachbarn_oben", above->GetGUID(), {0, 945, 0, 400});
    CPO_QV* holder = Holder(carcass, klasse::EIGENSCH_TVHALTER_FREI);
    // The first pass writes state 2 itself. Later passes find that 2 and must not take it for the
    // planner's choice, which is what PID_TV_HOLDER_PLACED records; hence three runs with the same
    // result.
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Evaluate(holder);
        EXPECT_EQ(State(holder), 2);
        EXPECT_EQ(holder->GetLongLocal(PID_TV_HOLDER_PLACED, 0), 1);
        EXPECT_EQ(Label(holder, 20, 11), "KD-1_TV");
        EXPECT_EQ(OwnText(holder, "FN_ZELVARO_BEARBEITUNG_ID_S"), "BEARB_2");
        EXPECT_EQ(Booked(holder, 102, 12131), "(none)");
    }
    tarvo->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Evaluate(holder);
    // The state was set by the pass, so it is taken back together with its marker once the unit
    // above has no placed holder.
    EXPECT_EQ(State(holder), 0);
    EXPECT_FALSE(holder->ExistsLongLocal(PID_TV_HOLDER_PLACED));
    EXPECT_EQ(holder->F_GL("FN_ZELVARO_KABELOEFFNUNG_STANDARD_L", -1), 0);

    // a cable opening the planner chose stays when the unit above gets a holder
    holder->AddLong(PID_TV_HOLDER_STATE, 2, true);
    // State 2 is present before the neighbour's holder appears, so its withdrawal ends at 2 here
    // and not at 0 as above.
    tarvo->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Evaluate(holder);
    tarvo->AddLong(PID_TV_HOLDER_STATE, 0, true);
    Evaluate(holder);
    EXPECT_EQ(State(holder), 2);
}

}  // namespace
}  // namespace equipment_test
