// End-to-end tests of atrivo-run: the built program runs in a fresh directory and its files and exit status are
// checked.
#include <algorithm>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/runner/RunnerTest.h"
#include "tests/support/ClassIds.h"

namespace atrivo::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Inputs go beside the captured output, so the working directory holds only what the run writes.
class AtrivoRunTest : public RunnerTest {
protected:
    fs::path Input(const std::string& name, const std::string& text) { return WriteInto(Scratch(), name, text); }
    // The objects of the bundled example's result; an empty list, with the failure reported, when the run fails.
    json ExampleObjects() {
        const ProcessResult run = Run({"--catalogue", kExampleCatalogue, "--plan", kExamplePlan, "--out", "-"});
        if (run.exitCode != 0) {
            ADD_FAILURE() << "atrivo-run exited " << run.exitCode << ": " << run.err;
            return json::array();
        }
        return json::parse(run.out).at("objects");
    }
};

const json* FindByGuid(const json& objects, const std::string& guid) {
    for (const json& o : objects) {
        if (o.at("guid") == guid) {
            return &o;
        }
    }
    return nullptr;
}

TEST_F(AtrivoRunTest, WithoutArgumentsRunsTheBundledExampleAndWritesItsResult) {
    const ProcessResult run = Run({});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(DirectoryEntries(WorkDir()), std::vector<std::string>{"example.result.json"});
    const json result = json::parse(ReadFile(WorkDir() / "example.result.json"));

    struct Expected {
        const char* guid;
        int classId;
        const char* typeText;
        const char* program;
    };
    const Expected products[] = {
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A01}", klasse::TARVO_LOWBOARD, "C_ZELVARO_TARVO_LOWBOARD", "TARVO"},
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A02}", klasse::TARVO_AUFSATZELEMENT, "C_ZELVARO_TARVO_AUFSATZELEMENT", "TARVO"},
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A03}", klasse::VESKA_LOWBOARD, "C_ZELVARO_VESKA_LOWBOARD", "VESKA"},
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A04}", klasse::KORPUS, "C_ZELVARO_KORPUS", "TARVO"},
    };
    for (const Expected& e : products) {
        SCOPED_TRACE(e.typeText);
        const json* o = FindByGuid(result.at("objects"), e.guid);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->at("class"), e.classId);
        EXPECT_EQ(o->at("typeText"), e.typeText);
        EXPECT_EQ(o->at("manufacturer"), "zelvaro");
        EXPECT_EQ(o->at("strings").at("10500"), e.program);
        // The plan's recalculation and the closing one after its partial "run" event.
        EXPECT_GE(o->at("runCount").get<int>(), 2);
    }
    const json* wall = FindByGuid(result.at("objects"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A05}");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->at("dim"), json::array({4500.0, 100.0, 2500.0}));
    const json* top = FindByGuid(result.at("objects"), products[1].guid);
    EXPECT_EQ(top->at("pos"), json::array({0.0, 70.0, 420.0}));
    EXPECT_EQ(result.at("scene").at("features").at("QV_KANTO_VERSION_INFO").at("value"), "7.4.1");
    EXPECT_TRUE(result.at("warnings").is_array());
    EXPECT_NE(run.out.find("example.result.json"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("C_ZELVARO_KORPUS "), std::string::npos) << run.out;
}

TEST_F(AtrivoRunTest, OutDashWritesTheResultToStandardOutputAndTheSummaryToStandardError) {
    const ProcessResult run = Run({"--catalogue", kExampleCatalogue, "--plan", kExamplePlan, "--out", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(DirectoryEntries(WorkDir()).empty());
    const json result = json::parse(run.out);
    EXPECT_NE(FindByGuid(result.at("objects"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A03}"), nullptr);
    EXPECT_NE(run.err.find("(standard output)"), std::string::npos) << run.err;
}

// The child of the object in the slot, null when there is none.
const json* ChildInSlot(const json& object, int first, int second) {
    for (const json& child : object.at("children")) {
        if (child.contains("slot") && child.at("slot") == json::array({first, second})) return &child;
    }
    return nullptr;
}

TEST_F(AtrivoRunTest, TheExampleShowsThePlainMastersResults) {
    const json objects = ExampleObjects();

    // The carcass stands on its plinth board of 60 and has a colour-picker finish.
    const json* carcass = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A04}");
    ASSERT_NE(carcass, nullptr);
    EXPECT_EQ(carcass->at("percentSurcharges"), json::array({10.0}));
    EXPECT_EQ(carcass->at("features").at("FN_ZELVARO_SOCKEL_DZ_D").at("value"), 60.0);
    const json* label = ChildInSlot(*carcass, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at("strings").at("1000"), "K-TUER");
    EXPECT_EQ(label->at("pos"), json::array({0.0, 0.0, 60.0}));
    EXPECT_EQ(label->at("dim"), json::array({630.0, 450.0, 675.0}));
    const json* interior = ChildInSlot(*carcass, 10, 1);
    ASSERT_NE(interior, nullptr);
    EXPECT_EQ(interior->at("strings").at("1000"), "2 Boeden");

    // The table, planned 300 above the floor, stands on it and books its article.
    const json* table = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A08}");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->at("pos"), json::array({4400.0, -1200.0, 0.0}));
    const json* position = ChildInSlot(*table, 102, 12131);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->at("article"), "TT-GESTELL");
}

TEST_F(AtrivoRunTest, TheExampleShowsTheOpenCarcassTurnedAndNumberedInTheOrder) {
    const json objects = ExampleObjects();

    // Planned a quarter turn rotated: its width and height change places, its label keeps the upright proportions.
    const json* open = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A09}");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->at("dim"), json::array({1260.0, 400.0, 450.0}));
    EXPECT_EQ(open->at("longs").at("13270"), 1);
    const json* label = ChildInSlot(*open, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at("dim"), json::array({450.0, 400.0, 1260.0}));
    EXPECT_EQ(label->at("pos"), json::array({0.0, 0.0, 450.0}));
    EXPECT_EQ(label->at("rot"), json::array({0.0, 90.0, 0.0}));
    EXPECT_EQ(label->at("strings").at("1000"), "TO045");

    // The output is preceded by the collection of the order: the element knows its position number.
    const std::string number = open->at("features").at("FN_ZELVARO_POSITION_HAUPTOBJEKT_S").at("value");
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
}

TEST_F(AtrivoRunTest, TheExampleShowsTheCableEquipmentOfACarcass) {
    const json objects = ExampleObjects();
    const json* carcass = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A10}");
    ASSERT_NE(carcass, nullptr);
    // The electrification option is booked on the carcass.
    EXPECT_EQ(carcass->at("longs").at("7900860"), 1);
    const json* insert = FindByGuid(carcass->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A11}");
    ASSERT_NE(insert, nullptr);
    // The TV-holder passage in the middle of the carcass shows its mark.
    const json* mark = ChildInSlot(*insert, 20, 12);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->at("strings").at("1000"), "EIGENSCH_TVHALTER");
    // The insert's model request placed the holder: the VESA model, its article and its adapter.
    const json* holder = FindByGuid(insert->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A12}");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->at("strings").at("7900820"), "VESA400");
    EXPECT_FALSE(insert->contains("longs") && insert->at("longs").contains("7900657"));
    const json* position = ChildInSlot(*holder, 102, 12131);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->at("article"), "TVH-VESA");
    const json* adapter = ChildInSlot(*holder, 103, 12132);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->at("article"), "APVESA400");
}

TEST_F(AtrivoRunTest, TheExampleShowsTheEquipmentOfALowboardElement) {
    const json objects = ExampleObjects();
    const json* element = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A20}");
    ASSERT_NE(element, nullptr);
    // A placed TV holder, a charging pad and a subwoofer opening, each with its surcharge position.
    const struct {
        const char* guid;
        const char* article;
    } equipment[] = {{"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A21}", "TVH-1260"},
                     {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A22}", "LX-1"},
                     {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A23}", "SW-1"}};
    for (const auto& e : equipment) {
        SCOPED_TRACE(e.guid);
        const json* part = FindByGuid(element->at("children"), e.guid);
        ASSERT_NE(part, nullptr);
        const json* position = ChildInSlot(*part, 102, 12131);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->at("article"), e.article);
    }
    const json* holder = FindByGuid(element->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A21}");
    EXPECT_EQ(holder->at("features").at("FN_ZELVARO_BEARBEITUNG_ID_S").at("value"), "BEARB_1");
    EXPECT_EQ(ChildInSlot(*holder, 54, 782)->at("strings").at("1000"), "55 Zoll");
}

TEST_F(AtrivoRunTest, TheExampleShowsThePanelCarcassOnItsFeet) {
    const json objects = ExampleObjects();

    // Planned on the floor with feet chosen: lifted onto its feet of 76, the feet child and their surcharge.
    const json* carcass = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A60}");
    ASSERT_NE(carcass, nullptr);
    EXPECT_EQ(carcass->at("pos"), json::array({7000.0, 0.0, 76.0}));
    const json* feet = ChildInSlot(*carcass, 20, 0);
    ASSERT_NE(feet, nullptr);
    EXPECT_EQ(feet->at("strings").at("1000"), "BLK-FUESSE");
    EXPECT_EQ(feet->at("pos"), json::array({0.0, 0.0, -76.0}));
    const json* surcharge = ChildInSlot(*carcass, 500199, 187945);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(surcharge->at("article"), "AP-FUESSE");
}

TEST_F(AtrivoRunTest, TheExampleShowsTheSonosSpeakerTheSmallAssembliesAndTheBrushOpeningAndPrintsTheFrontView) {
    const ProcessResult run = Run({"--catalogue", kExampleCatalogue, "--plan", kExamplePlan, "--out", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    const json& objects = result.at("objects");
    // An unpriced speaker shows its model as its symbol.
    const json* speaker = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A30}");
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->at("longs").at("10547"), 1);
    EXPECT_EQ(ChildInSlot(*speaker, 10, 100)->at("strings").at("1000"), "ERA-100");
    // The carcass's cut brush opening hands on its machining and passage; the shelf and the door are drawn.
    const json* carcass = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A31}");
    ASSERT_NE(carcass, nullptr);
    const json* opening = FindByGuid(carcass->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A32}");
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->at("features").at("FN_ZELVARO_BEARBEITUNG_ID_S").at("value"), "BEARB_4");
    EXPECT_EQ(opening->at("features").at("FN_ZELVARO_DURCHLASSPOSITION_X_D").at("value"), 450.0);
    const json* shelf = FindByGuid(carcass->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A33}");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(ChildInSlot(*shelf, 10, 0)->at("strings").at("1000"), "GLASEINLEGEBODEN");
    const json* door = FindByGuid(carcass->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A34}");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(ChildInSlot(*door, 10, 0)->at("strings").at("1000"), "TU-47L");
    // The printed front view: the door's hinge side and the TV holder's distances to the lowboard's ends.
    ASSERT_EQ(result.at("prints").size(), 1u);
    const json& view = result.at("prints").at(0);
    EXPECT_EQ(view.at("view"), 50);
    bool hinge = false;
    for (const json& text : view.at("texts")) {
        if (text.at("object") == "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A34}" && text.at("text") == "R") hinge = true;
    }
    EXPECT_TRUE(hinge);
    // The host collects the order and recalculates before it prints: the first element prints its position number.
    EXPECT_EQ(view.at("texts").at(0).at("object"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A01}");
    EXPECT_EQ(view.at("texts").at(0).at("text"), "1");
    std::vector<std::string> dimensions;
    for (const json& d : view.at("dimensions")) {
        if (d.at("object") == "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A36}") dimensions.push_back(d.at("text"));
    }
    EXPECT_EQ(dimensions, (std::vector<std::string>{"52.3", "37.7"}));
}

// The first object of the class in the tree, depth first.
const json* FindByClass(const json& objects, int classId) {
    for (const json& o : objects) {
        if (o.at("class") == classId) return &o;
        if (o.contains("children")) {
            if (const json* found = FindByClass(o.at("children"), classId)) return found;
        }
    }
    return nullptr;
}

TEST_F(AtrivoRunTest, TheExampleShowsTheCoverPlateBackWallAndFrameOfACarcass) {
    const json objects = ExampleObjects();
    // The cover plate lies fully on the carcass and notes the TV holder below it for processing.
    const json* plate = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A44}");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->at("hints"), json::array());
    EXPECT_EQ(plate->at("erpTexts"), json::array({"Bearbeitet (TV-Ausschnitt), von links 500.0 mm"}));
    const json* mark = ChildInSlot(*plate, 15, 0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->at("strings").at("1000"), "BEARBEITUNG_2");
    // The back-wall container shows its back panel and books the mirror back wall.
    const json* carcass = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A40}");
    ASSERT_NE(carcass, nullptr);
    const json* container = FindByGuid(carcass->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A42}");
    ASSERT_NE(container, nullptr);
    ASSERT_NE(ChildInSlot(*container, 90, 0), nullptr);
    EXPECT_EQ(ChildInSlot(*container, 90, 0)->at("strings").at("1000"), "RUECKWANDBLENDE_3_1");
    ASSERT_NE(ChildInSlot(*container, 102, 12132), nullptr);
    EXPECT_EQ(ChildInSlot(*container, 102, 12132)->at("article"), "RWS-189");
    // The frame assembly's line gives one frame part with its two frame articles centred on it.
    const json* line = FindByClass(objects, klasse::GENLINE_GESTELL);
    ASSERT_NE(line, nullptr);
    const json* part = FindByClass(line->at("children"), klasse::CL_GESTELL);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->at("dim").at(0), 1890.0);
    for (int j : {0, 1}) {
        const json* position = ChildInSlot(*part, 105, j);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->at("article"), "GST-945");
        EXPECT_EQ(position->at("pos").at(0), 945.0 * j);
    }
}

TEST_F(AtrivoRunTest, TheExampleShowsThePricedTopPlateOfATarvoLowboardAndItsProcessingTable) {
    const json objects = ExampleObjects();
    const json* lowboard = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A50}");
    ASSERT_NE(lowboard, nullptr);
    // The piece spans the element: priced by its own position, the element's top plate is mounted.
    const json* preis = ChildInSlot(*lowboard, 1685, 100);
    ASSERT_NE(preis, nullptr);
    EXPECT_EQ(preis->at("article"), "TDP-160");
    EXPECT_EQ(lowboard->at("strings").at("7900751"), "JA");
    // Row 0 names the price position and the TV holder's processing; rows 1 and 2 its id and position.
    const json& tabelle = lowboard->at("tables").at("BearbeitungInfo");
    ASSERT_GE(tabelle.size(), 3u);
    EXPECT_EQ(tabelle[0][0], preis->at("guid"));
    ASSERT_GE(tabelle[1].size(), 2u);
    EXPECT_EQ(tabelle[1][1], "BEARB_1");
    // The animation the plan ends with shows on the element.
    EXPECT_EQ(lowboard->at("features").at("FN_ZELVARO_BG_ZUSATZ_FUNKTION_S").at("value"), "_animiert");
}

TEST_F(AtrivoRunTest, TheExampleShowsTheAutomaticTopPlateOfATarvoWallUnit) {
    const json objects = ExampleObjects();
    const json* wand = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A90}");
    ASSERT_NE(wand, nullptr);
    // Its top at 1600 lies below the program's limit of 2000: the plate is laid, 12 high.
    EXPECT_EQ(wand->at("features").at("FN_ZELVARO_DECKPLATTE_DZ_D").at("value"), 12.0);
    // The piece spanning it is priced 10 left of its right edge and mounted.
    const json* preis = ChildInSlot(*wand, 1685, 100);
    ASSERT_NE(preis, nullptr);
    EXPECT_EQ(preis->at("article"), "TDP-80");
    EXPECT_EQ(preis->at("pos").at(0), 790.0);
    EXPECT_EQ(wand->at("strings").at("7900751"), "JA");
}

TEST_F(AtrivoRunTest, TheExampleShowsATarvoCoverPlateOverATVHolder) {
    const json objects = ExampleObjects();
    const json* plate = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AC3}");
    ASSERT_NE(plate, nullptr);
    // Of its TARVO carriers only the lowboard lies below, under its left half: the plate is not carried fully.
    EXPECT_EQ(plate->at("hints"), json::array({"17"}));
    // The TV holder in the carcass beside it is a processing of the plate, 1295 mm from its left end.
    EXPECT_EQ(plate->at("erpTexts"), json::array({"Bearbeitet (TV-Halter), von links 1295.0 mm"}));
    const json* mark = ChildInSlot(*plate, 15, 0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->at("strings").at("1000"), "BEARBEITUNG_1");
    EXPECT_EQ(mark->at("pos").at(0), 1295.0);
    ASSERT_EQ(plate->at("tables").at("TOP_PROPERTIES").size(), 1u);
}

TEST_F(AtrivoRunTest, PositionalPlanWritesPlanNameResultQuietly) {
    const fs::path plan = Input("living-room.json", ReadFile(kExamplePlan));
    const ProcessResult run = Run({"-q", "-c", kExampleCatalogue, plan.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DirectoryEntries(WorkDir()), std::vector<std::string>{"living-room.result.json"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(AtrivoRunTest, LongPlanReportsProgressOnStandardError) {
    std::string objects;
    for (int i = 0; i < 250; ++i) {
        objects += std::string(i == 0 ? "" : ",") + R"({"host": "wall", "dim": [100, 100, 100], "pos": [)" +
                   std::to_string(i * 100) + ", 0, 0]}";
    }
    const fs::path plan = Input("walls.json", R"({"objects": [)" + objects + "]}");
    const ProcessResult run = Run({plan.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("100/250 objects"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("250/250 objects"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(": 50/250 objects"), std::string::npos) << run.err;  // only every hundredth
}

struct MalformedPlan {
    const char* name;
    const char* text;
    const char* place;
};

// Names the case in test listings.
void PrintTo(const MalformedPlan& c, std::ostream* os) {
    *os << c.name;
}

class AtrivoRunMalformedPlanTest : public AtrivoRunTest, public ::testing::WithParamInterface<MalformedPlan> {};

TEST_P(AtrivoRunMalformedPlanTest, FailsNamingFileAndPlaceAndWritesNothing) {
    const fs::path plan = Input("broken.json", GetParam().text);
    const ProcessResult run = Run({"--catalogue", kExampleCatalogue, "--out", "result.json", plan.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(plan.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().place), std::string::npos) << run.err;
    EXPECT_TRUE(DirectoryEntries(WorkDir()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtrivoRunMalformedPlanTest,
    ::testing::Values(
        MalformedPlan{"BadJson", "{\"objects\": [\n  {\"class\": 7900141,, }\n]}", "line 2, column 21"},
        MalformedPlan{"DimOfWrongType", R"({"objects": [{"class": 7900141, "dim": "1260x450x420"}]})",
                      "/objects/0/dim"},
        MalformedPlan{"UnknownClassId",
                      R"({"objects": [{"class": 7900141}, {"class": 7900169, "dim": [630, 450, 420]}]})",
                      "/objects/1/class"},
        MalformedPlan{"DuplicateGuid",
                      R"({"objects": [{"guid": "{00000000-0000-0000-0000-00000000AB01}", "class": 7900141},
                                      {"guid": "{00000000-0000-0000-0000-00000000AB01}", "class": 7900155}]})",
                      "/objects/1/guid"},
        MalformedPlan{"EventNamingUnknownGuid",
                      R"({"objects": [{"class": 7900141}],
                          "events": [{"do": "run", "object": "{00000000-0000-0000-0000-0000000000FF}"}]})",
                      "/events/0/object"}),
    [](const ::testing::TestParamInfo<MalformedPlan>& info) { return std::string(info.param.name); });

TEST_F(AtrivoRunTest, FailingRunsExitOneAndWriteNothing) {
    const fs::path badCatalogue = Input("catalogue.json", "{\"rangeTables\": 5}");
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"missing plan", {"no-such-plan.json"}, "no-such-plan.json"},
        {"malformed catalogue", {"--catalogue", badCatalogue.string(), kExamplePlan}, badCatalogue.c_str()},
        {"missing plug-in", {"--plugin-dir", Scratch().string(), kExamplePlan}, "libzelvaro_da.so"},
        {"unwritable result", {"--catalogue", kExampleCatalogue, "--out", "no-dir/result.json", kExamplePlan},
         "no-dir/result.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(DirectoryEntries(WorkDir()).empty());
    }
}

TEST_F(AtrivoRunTest, APanelCarcassDroppedUnderARaisedOpenCarcassGoesOnlyWhereItFitsAboveTheFloor) {
    // A 420 mm panel carcass (placer 0) dropped at the bottom of an open carcass standing at z: under a hit raised
    // less than its height the docking is refused and the drop leaves it where it stood. Its pass sets it on its
    // plain plinth of 19.
    const struct {
        int hitZ;
        double x;
        double z;
    } cases[] = {{300, 3000, 19}, {420, -315, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitZ);
        const std::string hitZ = std::to_string(c.hitZ);
        const fs::path plan = Input("drop.json", R"({"objects": [
            {"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900114, "dim": [630, 450, 420],
             "pos": [0, 0, )" + hitZ + R"(], "strings": {"10500": "KORP"}},
            {"guid": "{00000000-0000-0000-0000-0000000000A2}", "class": 7900112, "dim": [630, 450, 420],
             "pos": [3000, 0, 0], "strings": {"10500": "KORP"}, "longs": {"10520": 0}}],
          "events": [{"do": "recalculate"},
            {"do": "drop", "object": "{00000000-0000-0000-0000-0000000000A2}",
             "hit": "{00000000-0000-0000-0000-0000000000A1}", "side": 16, "pick": [300, 200, 0]}]})");
        const ProcessResult run = Run({"-q", "--out", "result.json", plan.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json result = json::parse(ReadFile(WorkDir() / "result.json"));
        const json* dropped = FindByGuid(result.at("objects"), "{00000000-0000-0000-0000-0000000000A2}");
        ASSERT_NE(dropped, nullptr);
        EXPECT_DOUBLE_EQ(dropped->at("pos")[0].get<double>(), c.x);
        EXPECT_DOUBLE_EQ(dropped->at("pos")[2].get<double>(), c.z) << "never below the floor or inside the hit";
    }
}

TEST_F(AtrivoRunTest, TwoVeskaLowboardsShareARoomDivider) {
    const json objects = ExampleObjects();
    // The left element admits a room divider beside any neighbour; its right neighbour takes it from there.
    for (const char* guid : {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A70}", "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A71}"}) {
        SCOPED_TRACE(guid);
        const json* lowboard = FindByGuid(objects, guid);
        ASSERT_NE(lowboard, nullptr);
        const json& keys = lowboard->at("keys");
        EXPECT_NE(std::find(keys.begin(), keys.end(), 7900623), keys.end()) << "shows its back";
        EXPECT_EQ(lowboard->at("longs").at("7900625"), 1);
        EXPECT_FALSE(lowboard->at("features").contains("FN_ZELVARO_RAUMTEILER_S"));
    }
}

TEST_F(AtrivoRunTest, TheExampleShowsAPravelSoundPlinthAndDrawerAndMiralChargers) {
    const json objects = ExampleObjects();
    const json* pravel = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AB0}");
    ASSERT_NE(pravel, nullptr);
    // The universal sound plinth is booked with its article's sizes and its catalogue price.
    const json* sockel = ChildInSlot(*pravel, 102, 12135);
    ASSERT_NE(sockel, nullptr);
    EXPECT_EQ(sockel->at("article"), "SSU-180");
    EXPECT_EQ(sockel->at("price"), 149.0);
    EXPECT_EQ(pravel->at("doubles").at("10574"), 404.0);
    // Its front of type "S" became a drawer, priced by the lowboard's drawer article.
    const json* front = FindByGuid(pravel->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AB1}");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->at("features").at("FN_ZELVARO_FRONTSUFFIX_S").at("value"), "SL");
    const json* schublade = ChildInSlot(*front, 134, 12345);
    ASSERT_NE(schublade, nullptr);
    EXPECT_EQ(schublade->at("article"), "AP-PSL");
    EXPECT_EQ(pravel->at("strings").at("7960014"), "SL");

    // The MIRAL lowboard names its chargers in their order and books the charging kit.
    const json* miral = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AB2}");
    ASSERT_NE(miral, nullptr);
    EXPECT_EQ(miral->at("strings").at("7950537"), "WLC-RL");
    const json* kit = ChildInSlot(*miral, 1232, 127621);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->at("article"), "ZU1933");
}

TEST_F(AtrivoRunTest, TheExampleShowsALumbraLowboardThatRefusesItsCharger) {
    const json objects = ExampleObjects();
    const json* lumbra = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AB5}");
    ASSERT_NE(lumbra, nullptr);
    // Narrower than its program's limit and carrying a placed TV holder, the element refuses the charger: the
    // charger keeps its presence, but neither option 537 nor the charging kit nor its own surcharge shows it.
    const json* ladrix = FindByGuid(lumbra->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AB7}");
    ASSERT_NE(ladrix, nullptr);
    EXPECT_EQ(ladrix->at("longs").at("7900701"), 1);
    EXPECT_EQ(ChildInSlot(*ladrix, 102, 12131), nullptr);
    EXPECT_EQ(lumbra->at("strings").at("7950537"), "");
    EXPECT_EQ(ChildInSlot(*lumbra, 1232, 127621), nullptr);
}

TEST_F(AtrivoRunTest, TheExampleShowsAVeskaDrawerFrontAndAFabricFront) {
    const json objects = ExampleObjects();
    const json* lowboard = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AD0}");
    ASSERT_NE(lowboard, nullptr);
    // Each front leaves its ERP front-function code on the element.
    EXPECT_EQ(lowboard->at("strings").at("7960003"), "SL");
    EXPECT_EQ(lowboard->at("strings").at("7960004"), "KLS");

    // The catalogue's drawer front became a drawer with its priced text and its surcharge.
    const json* drawer = FindByGuid(lowboard->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AD1}");
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->at("features").at("FN_ZELVARO_FRONTSUFFIX_S").at("value"), "SL");
    EXPECT_EQ(drawer->at("strings").at("7909556"), "Schublade (120,-)");
    const json* surcharge = ChildInSlot(*drawer, 134, 12345);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(surcharge->at("article"), "AP-VSL");
    const json* label = ChildInSlot(*drawer, 100, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at("strings").at("1000"), "VF-945");

    // The catalogue's fabric front took the size of the element's width, not its own code.
    const json* fabric = FindByGuid(lowboard->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AD2}");
    ASSERT_NE(fabric, nullptr);
    EXPECT_EQ(fabric->at("features").at("FN_ZELVARO_FRONTSUFFIX_S").at("value"), "_FFL");
    EXPECT_EQ(fabric->at("strings").at("7909555"), "Klappe");
}

TEST_F(AtrivoRunTest, TwoLumbraLowboardsShowFeltCurtainTVHolderGripGrooveAndConnectingFoot) {
    const json objects = ExampleObjects();
    const json* links = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AA0}");
    const json* rechts = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AA1}");
    ASSERT_NE(links, nullptr);
    ASSERT_NE(rechts, nullptr);
    const json& kinder = links->at("children");
    const auto kind = [&kinder](const std::string& guid) -> const json& {
        for (const json& k : kinder) {
            if (k.at("guid") == guid) return k;
        }
        ADD_FAILURE() << "no child " << guid;
        return kinder;
    };
    const auto slot = [](const json& teil, int first, int second) -> const json* {
        for (const json& k : teil.at("children")) {
            if (k.contains("slot") && k["slot"] == json::array({first, second})) return &k;
        }
        return nullptr;
    };
    // The felt curtain at the element's initial width is labelled and priced by the width.
    const json& filz = kind("{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AA2}");
    ASSERT_NE(slot(filz, 92, 0), nullptr);
    EXPECT_EQ(slot(filz, 92, 0)->at("article"), "LFV-120");
    // The placed TV holder books its article and shows the TV size.
    const json& halter = kind("{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AA3}");
    ASSERT_NE(slot(halter, 20, 11), nullptr);
    EXPECT_EQ(slot(halter, 20, 11)->at("strings").at("1000"), "LTV-30");
    EXPECT_EQ(slot(halter, 20, 12)->at("strings").at("1000"), "55 Zoll");
    // The connecting foot of the left element on edge feet beside its neighbour is marked.
    EXPECT_EQ(kind("{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AA6}").at("longs").at("7900739"), 1);
    // The grip groove switched on in the left element reaches the right one: both show the finish and "GL".
    const json& rechteFuge = rechts->at("children").at(0);
    EXPECT_EQ(rechteFuge.at("guid"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AA5}");
    EXPECT_EQ(rechteFuge.at("longs").at("7900832"), 1);
    for (const json* lowboard : {links, rechts}) {
        EXPECT_EQ(lowboard->at("strings").at("7950590"), "EICHE");
        EXPECT_EQ(lowboard->at("strings").at("7950594"), "GL");
    }
}

TEST_F(AtrivoRunTest, HelpExitsZeroAndListsTheOptions) {
    const ProcessResult run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--catalogue", "--plan", "--out", "--plugin-dir", "--show", "--quiet", "--help"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    EXPECT_TRUE(DirectoryEntries(WorkDir()).empty());
}

TEST_F(AtrivoRunTest, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"}, {"--out"}, {"--plan", "a.json", "b.json"}, {"--out", "a.json", "--out=b.json"}, {""},
        {"-o", "out.json", ""}, {"--show", "contacts"}, {"--show=drawing", "--show", "drawing"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const ProcessResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_TRUE(DirectoryEntries(WorkDir()).empty());
    }
}

TEST_F(AtrivoRunTest, AFalveSideboardWithItsFrontAndCableCutAndAnOpenElementWithLed) {
    const json objects = ExampleObjects();
    const json* sideboard = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A80}");
    ASSERT_NE(sideboard, nullptr);
    // The open element stands to its right: a 19 mm side panel on its left side only, 20 mm more in the sales width.
    EXPECT_EQ(sideboard->at("strings").at("7960533"), "L");
    EXPECT_EQ(sideboard->at("doubles").at("10572"), 1220.0);
    EXPECT_EQ(sideboard->at("strings").at("7900882"), "100") << "LED cable cut in compartment 1";
    EXPECT_EQ(sideboard->at("strings").at("7960550"), "LED-Kabeldurchlass | 100");
    EXPECT_EQ(sideboard->at("tables").at("FrontbildData"), json::parse(R"([["1", "SL", "FQ2-SL", "1"]])"));
    EXPECT_EQ(sideboard->at("features").at("FN_ZELVARO_FRONT_1_FUNKTION_S").at("value"), "SL");

    const json* offen = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A83}");
    ASSERT_NE(offen, nullptr);
    // Its left side stands against the sideboard, its right side ends the row with a panel.
    EXPECT_EQ(offen->at("strings").at("7960533"), "R");
    EXPECT_EQ(offen->at("doubles").at("10572"), 620.5) << "the open element's allowance is half a millimetre more";
    EXPECT_EQ(offen->at("hints"), json::array({"91"}));
    EXPECT_EQ(offen->at("doubles").at("7900889"), 140.0) << "two LED strips of 70 cm";
    bool ledAufpreis = false;
    for (const json& kind : offen->at("children")) {
        if (kind.contains("slot") && kind.at("slot") == json::array({82, 14})) {
            ledAufpreis = kind.at("article") == "LED-OF-70" && kind.at("price") == 45.0;
        }
    }
    EXPECT_TRUE(ledAufpreis);
}

TEST_F(AtrivoRunTest, AVeskaElementWithRoomDividerSidePanelSetsMirrorAndDockingPort) {
    const json objects = ExampleObjects();
    const json* element = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AF8}");
    ASSERT_NE(element, nullptr);
    // The position in the slot among the part's children: its article and price, ("(none)", 0) without one.
    const auto position = [](const json& teil, int first, int second) -> std::pair<std::string, double> {
        for (const json& kind : teil.at("children")) {
            if (kind.contains("slot") && kind.at("slot") == json::array({first, second})) {
                return {kind.at("article").get<std::string>(), kind.at("price").get<double>()};
            }
        }
        return {"(none)", 0.0};
    };
    const json& children = element->at("children");
    const json* raumteiler = FindByGuid(children, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AF9}");
    const json* linkesSet = FindByGuid(children, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AFA}");
    const json* rechtesSet = FindByGuid(children, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AFB}");
    const json* port = FindByGuid(children, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AFC}");
    const json* ladrix = FindByGuid(children, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AFD}");
    const json* spiegel = FindByGuid(children, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AFE}");
    for (const json* teil : {raumteiler, linkesSet, rechtesSet, port, ladrix, spiegel}) ASSERT_NE(teil, nullptr);
    EXPECT_EQ(raumteiler->at("longs").at("7900625"), 1);
    EXPECT_EQ(position(*raumteiler, 92, 0), std::make_pair(std::string("AP-RT-180"), 149.0));
    EXPECT_EQ(position(*raumteiler, 95, 546), std::make_pair(std::string("AP-RTF"), 25.0)) << "red is price group 3";
    EXPECT_EQ(raumteiler->at("erpTexts"), json::array({"Raumteilerblende (149,-)"}));
    // The set surcharge only at the left end; each set its execution surcharge, the element the price of both.
    EXPECT_EQ(position(*linkesSet, 13542, 13433).first, "AP-SB-SET");
    EXPECT_EQ(position(*rechtesSet, 13542, 13433).first, "(none)");
    EXPECT_EQ(position(*rechtesSet, 18, 11).first, "AP-SB-AUSF");
    EXPECT_EQ(element->at("strings").at("7950657"), "Rot matt (78,-)");
    // The active docking port keeps the charger out and shows its passage.
    EXPECT_EQ(port->at("features").at("FN_ZELVARO_DURCHLASSPOSITION_X_D").at("value"), 450.0);
    EXPECT_EQ(position(*port, 102, 12131).first, "AP-PELUNA");
    EXPECT_FALSE(ladrix->at("longs").contains("7900701"));
    EXPECT_EQ(position(*spiegel, 102, 12131), std::make_pair(std::string("VSP50"), 49.0));
}

TEST_F(AtrivoRunTest, ATarvoFrameLineUnderThreeElementsAndAnExtraShelf) {
    const json objects = ExampleObjects();
    // Three elements of 1300 stay below 4600 together: one frame part closes at the last, its three frame
    // articles centred on its 3900.
    const json* line = FindByClass(objects, klasse::TARVO_GENLINE_GESTELL);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ChildInSlot(*line, 10, 0), nullptr);
    const json* part = ChildInSlot(*line, 10, 2);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->at("class"), klasse::CL_GESTELL);
    EXPECT_EQ(part->at("dim"), json::array({3900.0, 380.0, 100.0}));
    EXPECT_EQ(part->at("pos").at(0), 47000.0);
    for (int j : {0, 1, 2}) {
        const json* position = ChildInSlot(*part, 105, j);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->at("article"), "GST-1250");
        EXPECT_EQ(position->at("pos").at(0), 75.0 + 1250.0 * j);
    }
    // The middle element's compartment includes one shelf: the second is billed.
    const json* element = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B01}");
    ASSERT_NE(element, nullptr);
    const json* fitting = FindByGuid(element->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B05}");
    ASSERT_NE(fitting, nullptr);
    const json* first = FindByGuid(fitting->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B06}");
    const json* second = FindByGuid(fitting->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B07}");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ChildInSlot(*first, 111, 1), nullptr);
    const json* extra = ChildInSlot(*second, 111, 1);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->at("article"), "EB-130");
    ASSERT_NE(ChildInSlot(*second, 10, 0), nullptr);
    EXPECT_EQ(ChildInSlot(*second, 10, 0)->at("strings").at("1000"), "Einlegeboden");
}

TEST_F(AtrivoRunTest, TheExampleShowsAUvenLowboardBesideItsBoardWithItsCoverAndAnAccessory) {
    const json objects = ExampleObjects();
    const json* board = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AE0}");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->at("doubles").at("10573"), 280.0) << "its depth and the wall distance";

    const json* lowboard = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AE1}");
    ASSERT_NE(lowboard, nullptr);
    EXPECT_EQ(lowboard->at("features").at("FN_ZELVARO_ANSTELLSITUATION_S").at("value"), "L");
    EXPECT_EQ(lowboard->at("doubles").at("10573"), 430.0);
    // The cover's label reaches 150 past the cover towards the board.
    const json* cover = FindByGuid(lowboard->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AE2}");
    ASSERT_NE(cover, nullptr);
    const json* label = ChildInSlot(*cover, 1, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at("strings").at("1000"), "Abdeckung_L");
    EXPECT_EQ(label->at("dim").at(0), 525.0);
    EXPECT_EQ(label->at("pos").at(0), -150.0);
    // The booked accessory books its article.
    const json* zubehoer = FindByGuid(lowboard->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AE3}");
    ASSERT_NE(zubehoer, nullptr);
    const json* position = ChildInSlot(*zubehoer, 92, 0);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->at("article"), "UQZ02-W-BG");
}

TEST_F(AtrivoRunTest, AContinuousFalveSidePanelRunsOverTheCarcassesStackedOnItsSideboard) {
    const json objects = ExampleObjects();
    const json* unten = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B08}");
    ASSERT_NE(unten, nullptr);
    const json* blende = FindByGuid(unten->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B09}");
    ASSERT_NE(blende, nullptr);
    // 600 mm below and two carcasses of 700 mm above: one panel of 2000 mm, within the 2500 mm a panel may have.
    EXPECT_EQ(blende->at("doubles").at("7900926"), 2000.0);
    bool zeichnung = false;
    bool aufpreis = false;
    bool hinweis = false;
    for (const json& kind : blende->at("children")) {
        if (!kind.contains("slot")) continue;
        if (kind.at("slot") == json::array({100, 0})) zeichnung = kind.at("dim") == json::array({19.0, 400.0, 2000.0});
        if (kind.at("slot") == json::array({655, 10})) aufpreis = kind.at("article") == "SB-DG";
        if (kind.at("slot") == json::array({987, 4321})) hinweis = true;
    }
    EXPECT_TRUE(zeichnung);
    EXPECT_TRUE(aufpreis);
    EXPECT_FALSE(hinweis);
    // The carcasses stacked on it are covered and take the panel's colour.
    for (const char* guid : {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B0A}", "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B0C}"}) {
        SCOPED_TRACE(guid);
        const json* oben = FindByGuid(objects, guid);
        ASSERT_NE(oben, nullptr);
        EXPECT_EQ(oben->at("longs").at("7900927"), 1);
        EXPECT_EQ(oben->at("strings").at("7960614"), "WEISS");
    }
}

TEST_F(AtrivoRunTest, ARowOfThreeFalveSideboardsPanelsItsEndsAndNotItsMiddle) {
    const json objects = ExampleObjects();
    struct Erwartung {
        const char* guid;
        const char* seiten;
        double verkaufsbreite, zugabe;
    };
    // 600 mm elements with 19 mm panels: 20 mm more on the outer side of each end, nothing in the middle.
    const Erwartung reihe[] = {{"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B10}", "L", 620.0, 20.0},
                               {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B11}", "M", 600.0, 0.0},
                               {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B12}", "R", 620.0, 20.0}};
    for (const Erwartung& e : reihe) {
        SCOPED_TRACE(e.seiten);
        const json* element = FindByGuid(objects, e.guid);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->at("strings").at("7960533"), e.seiten);
        EXPECT_EQ(element->at("doubles").at("10572"), e.verkaufsbreite);
        EXPECT_EQ(element->at("doubles").at("10560"), e.zugabe);
        EXPECT_EQ(element->at("strings").contains("7960510"), std::string(e.seiten) != "M") << "side-panel colour text";
        EXPECT_EQ(element->at("tables").at("POGroup").size(), 3u) << "one planning group";
    }
}

TEST_F(AtrivoRunTest, AContinuousFalveSidePanelRunsOverTheSideboardsStackedOnItsSideboard) {
    const json objects = ExampleObjects();
    const json* unten = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B14}");
    ASSERT_NE(unten, nullptr);
    const json* blende = FindByGuid(unten->at("children"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B15}");
    ASSERT_NE(blende, nullptr);
    EXPECT_EQ(blende->at("doubles").at("7900926"), 2000.0);
    for (const char* guid : {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B16}", "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5B18}"}) {
        SCOPED_TRACE(guid);
        const json* oben = FindByGuid(objects, guid);
        ASSERT_NE(oben, nullptr);
        EXPECT_EQ(oben->at("longs").at("7900927"), 1) << "covered by the panel of the element below";
        EXPECT_FALSE(oben->at("strings").contains("7960510")) << "no panel colour text of its own";
    }
}

TEST_F(AtrivoRunTest, TwoStackedGrentLowboardsWithSidePanelsAndTheDecorFront) {
    const json objects = ExampleObjects();
    const json* unten = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AE8}");
    const json* oben = FindByGuid(objects, "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AE9}");
    ASSERT_NE(unten, nullptr);
    ASSERT_NE(oben, nullptr);
    // With no neighbour beside them, both carry side panels of 6 mm on both sides that widen the sales width.
    for (const json* element : {unten, oben}) {
        EXPECT_EQ(element->at("strings").at("7950533"), "LR");
        EXPECT_EQ(element->at("doubles").at("10572"), 1212.0);
        EXPECT_EQ(element->at("doubles").at("10560"), 12.0);
    }
    // The decor raster keeps the lower element's decor-front option; the upper one, without it, has none.
    const json& keys = unten->at("keys");
    EXPECT_NE(std::find(keys.begin(), keys.end(), 7950501), keys.end());
    const json& obenKeys = oben->at("keys");
    EXPECT_EQ(std::find(obenKeys.begin(), obenKeys.end(), 7950501), obenKeys.end());
    const json* label = ChildInSlot(*unten, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at("strings").at("1000"), "GR120");
    EXPECT_EQ(unten->at("longs").at("13270"), 1);
    EXPECT_FALSE(unten->at("features").contains("FN_ZELVARO_SOCKEL_DZ_D"));
    // GRENT stacked on GRENT is no stacking hint.
    const json hints = oben->value("hints", json::array());
    EXPECT_EQ(std::find(hints.begin(), hints.end(), "53"), hints.end());
}

TEST_F(AtrivoRunTest, AVeskaGenlineTopPlateOverTwoCarcassesIsPricedAsOnePlateWithItsMachining) {
    const json objects = ExampleObjects();
    const json* stueck = FindByClass(objects, klasse::VESKA_GENLINE_DECKPLATTE_NEU);
    ASSERT_NE(stueck, nullptr);
    EXPECT_EQ(stueck->at("guid"), "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5AF4}");
    // The TV holder in the first carcass, 549 mm from the plate's left end (its centre less 1 mm).
    EXPECT_EQ(stueck->at("tables").at("TOP_PROPERTIES"), json::parse(R"([["1", "549", "150"]])"));
    const json* platte = ChildInSlot(*stueck, 100, 0);
    ASSERT_NE(platte, nullptr);
    EXPECT_EQ(platte->at("article"), "VDP-240");
    EXPECT_EQ(platte->at("price"), 455.0) << "the plate's 420 in price group 1 and its colour's surcharge of 35";
    EXPECT_EQ(platte->at("erpTexts").back(), "Bearbeitet (TV-Halter), von links 549.0 mm");
}

// The events example: a colour-picker finish with its surcharge, changed by a set event to a catalogue finish, a
// snapshot after each of the two recalculations, and a carcass that the host refuses a child in slot (10, 1).
class EventsExampleTest : public AtrivoRunTest {
protected:
    json Result(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"-q", "--catalogue", kExampleCatalogue, "--out", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.emplace_back(kEventsPlan);
        const ProcessResult run = Run(args);
        if (run.exitCode != 0) {
            ADD_FAILURE() << "atrivo-run exited " << run.exitCode << ": " << run.err;
            return json::object();
        }
        return json::parse(run.out);
    }

    static constexpr const char* kEventsPlan = ZELVARO_EXAMPLES_DIR "/plan-events.json";
    static constexpr const char* kCarcass = "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}";
    static constexpr const char* kTable = "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E02}";
};

TEST_F(EventsExampleTest, AFinishChangedBySetWithdrawsTheSurchargeBetweenTheSnapshots) {
    const json result = Result();
    const json& snapshots = result.at("snapshots");
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].at("label"), "colour-picker finish");
    ASSERT_EQ(snapshots[0].at("objects").size(), 1u);
    const json& before = snapshots[0].at("objects")[0];
    EXPECT_EQ(before.at("guid"), kCarcass);
    EXPECT_EQ(before.at("percentSurcharges"), json::array({10.0}));
    const json& after = snapshots[1].at("objects")[0];
    EXPECT_EQ(after.at("strings").at("7950500"), "ROT");
    EXPECT_FALSE(after.contains("percentSurcharges"));
    const json* carcass = FindByGuid(result.at("objects"), kCarcass);
    ASSERT_NE(carcass, nullptr);
    EXPECT_FALSE(carcass->contains("percentSurcharges"));
}

TEST_F(EventsExampleTest, ARefusedSlotGetsNoChildAndTheOtherSlotsTheirs) {
    const json result = Result();
    const json* carcass = FindByGuid(result.at("objects"), kCarcass);
    ASSERT_NE(carcass, nullptr);
    EXPECT_EQ(ChildInSlot(*carcass, 10, 1), nullptr);
    const json* label = ChildInSlot(*carcass, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at("strings").at("1000"), "K-TUER");
}

// The surcharge position holds its article and quantity as temporaries when the result is written.
TEST_F(EventsExampleTest, TheTemporariesOfASurchargePositionAreWritten) {
    const json result = Result();
    const json* table = FindByGuid(result.at("objects"), kTable);
    ASSERT_NE(table, nullptr);
    const json* position = ChildInSlot(*table, 102, 12131);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->at("temporaries").at("strings").at("2000"), "TT-GESTELL");
    EXPECT_EQ(position->at("temporaries").at("longs").at("2010"), 1);
}

// The contact box of id 10 the carcass lays is shown with its helper, box and flags; the drawing changes nothing
// else, neither in the objects nor in the snapshots.
TEST_F(EventsExampleTest, ShowDrawingAddsTheContactBoxAndNothingElse) {
    const json plain = Result();
    json drawn = Result({"--show", "drawing"});
    const json* carcass = FindByGuid(drawn.at("objects"), kCarcass);
    ASSERT_NE(carcass, nullptr);
    const json& contacts = carcass->at("drawing").at("contacts");
    const auto box = std::find_if(contacts.begin(), contacts.end(), [](const json& c) { return c.at("id") == 10; });
    ASSERT_NE(box, contacts.end()) << contacts;
    EXPECT_EQ(box->at("helper"), "MakeContactpolyQuader11");
    EXPECT_EQ(box->at("origin"), json::array({0.0, 0.0, 0.0}));
    EXPECT_EQ(box->at("size"), json::array({630.0, 450.0, 735.0}));
    EXPECT_FALSE(FindByGuid(plain.at("objects"), kCarcass)->contains("drawing"));
    EXPECT_TRUE(drawn.at("snapshots")[0].at("objects")[0].contains("drawing"));

    std::vector<json*> pending = {&drawn};
    while (!pending.empty()) {
        json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) node->erase("drawing");
        if (node->is_structured()) {
            for (json& item : *node) pending.push_back(&item);
        }
    }
    EXPECT_EQ(drawn, plain);
}

// With the drawing shown, a printed dimension carries its eight points, flag, line style and matrix; the ordinary
// members stay as they are.
TEST_F(AtrivoRunTest, ShowDrawingWritesThePrintedElementsInFull) {
    const ProcessResult run =
        Run({"-q", "--show", "drawing", "--catalogue", kExampleCatalogue, "--out", "-", kExamplePlan});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    const json& view = result.at("prints").at(0);
    const json& dimension = view.at("dimensions").at(0);
    EXPECT_EQ(dimension.at("text"), "52.3");
    ASSERT_EQ(dimension.at("points").size(), 8u);
    EXPECT_EQ(dimension.at("points")[0], json::array({0.0, -500.0, 50.0}));
    EXPECT_EQ(dimension.at("lineStyle"), 1);
    EXPECT_EQ(dimension.at("matrix")[0], json::array({1.0, 0.0, 0.0, 11523.0}));
    // The door's hinge side (the elements before it print their position numbers).
    const json* hinge = nullptr;
    for (const json& t : view.at("texts")) {
        if (t.at("object") == "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5A34}") hinge = &t;
    }
    ASSERT_NE(hinge, nullptr);
    const json& text = *hinge;
    EXPECT_EQ(text.at("text"), "R");
    EXPECT_EQ(text.at("points").size(), 3u);
    EXPECT_EQ(text.at("lineStyle"), 1);
    EXPECT_EQ(text.at("matrix")[2], json::array({0.0, 0.0, 1.0, 10.0}));
}

}  // namespace
}  // namespace atrivo::testing
