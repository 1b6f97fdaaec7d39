// The small assemblies of the generic range: the fitting insert's own surcharge position, the door's hinge-side
// label, the test assembly's fixed height, the centre web shortened behind a full-height fabric front, and the shelf
// insert that gives way to sound devices and fabric fronts or is raised over a VESKA drawer front.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;

// The options tie the keys 552 to 559 to numeric ids, and the tests name those ids as literals,
// such as 7950555 for a front on the left, so both places have to change together. The models hold
// the values that a part takes over through its article: "F2" and "F3" differ in the function
// number alone, and the "B-" models in the shelf position alone.
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "KORP": { "552": { "id": 7950552 }, "555": { "id": 7950555 }, "556": { "id": 7950556 },
                         "557": { "id": 7950557 }, "558": { "id": 7950558 }, "559": { "id": 7950559 } } },
  "models": { "KORP": {
    "F2": { "assembly": { "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 2 } },
    "F3": { "assembly": { "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 3 } },
    "B-L": { "assembly": { "FN_ZELVARO_GLASBODEN_POSITION_S": "L" } },
    "B-ML": { "assembly": { "FN_ZELVARO_GLASBODEN_POSITION_S": "ML" } },
    "B-MR": { "assembly": { "FN_ZELVARO_GLASBODEN_POSITION_S": "MR" } },
    "B-R": { "assembly": { "FN_ZELVARO_GLASBODEN_POSITION_S": "R" } } } }
})";

// Public: the scene builders of the case tables call it.
class AssembliesTest : public MakerSceneTest {
public:
    // Each test starts with the catalogue loaded and a KORP carcass of 1200 x 450 x 700 in
    // m_korpus, which Teil uses as parent.
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
        m_korpus = Place(klasse::KORPUS).Dim({1200, 450, 700}).Program("KORP");
    }

    // Places a part of one fixed size, 560 x 400 x 19, under the current carcass. An empty model
    // leaves the article property unwritten instead of writing an empty string; the centre web
    // case "web without function" relies on that.
    CPO_QV* Teil(QvLong klasse, const std::string& modell = "") {
        CPO_QV* teil = Place(klasse, m_korpus).Dim({560, 400, 19}).At({20, 20, 200});
        if (!modell.empty()) teil->AddString(HOST_ID_ARTICLE, modell, true);
        return teil;
    }
    // A front of the class under the carcass with the suffix, the model and the option keys.
    CPO_QV* Front(QvLong klasse, const std::string& suffix, const std::string& modell = "",
                  std::initializer_list<QvLong> keys = {}) {
        // The keys stand for the place of the front: the shelf cases use 7950555 for left, 7950557
        // for middle and 7950558 for right. Without keys the front has no place of its own, which
        // is enough for the centre web.
        CPO_QV* front = Teil(klasse, modell);
        front->F_SS(FN_ZELVARO_FRONTSUFFIX_S, suffix);
        for (const QvLong key : keys) front->AddKey(key);
        return front;
    }
    static void Run(CPO_QV* teil) { Host().RunEvent(teil); }
    // Reads the label of the graphic child in slot 10, 0. "(none)" means that there is no child at
    // all, so it stays distinct from a child whose label is empty.
    static std::string Grafik(const CPO_QV* teil) {
        const CPO_QV* kind = ChildInSlot(teil, 10, 0);
        return kind != nullptr ? kind->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }

    // Points into the current scene. After ResetScene it has to be set again before Teil or Front
    // is called, because both hang their parts under it.
    CPO_QV* m_korpus = nullptr;
};

// The dimensions are expected in the order width, depth, height, which are the 560, 400 and 19
// that Teil gives to the part itself.
TEST_F(AssembliesTest, AFittingInsertBooksItsOwnArticleWithFlagOneAndItsDimensions) {
    CPO_QV* einsatz = Teil(klasse::BG_FITTING_INSERT);
    einsatz->AddString(HOST_ID_ASSEMBLY_ARTICLE, "FI-560", true);
    einsatz->AddString(HOST_ID_LABEL, "GR-FI", true);
    Run(einsatz);
    EXPECT_EQ(Grafik(einsatz), "GR-FI");
    const CPO_QV* position = ChildInSlot(einsatz, 111, 1);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "FI-560");
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, 0), 1);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0), 560);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_2, 0), 400);
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0), 19);
}

// Both hinge values are on the carcass from the start, so the flag on the door alone decides which
// one is appended: "TU-40" plus "L" without it, "TU-40" plus "O" with it. The same door runs
// twice, so the second run also has to replace the label left by the first.
TEST_F(AssembliesTest, ADoorIsLabelledWithItsCodeAndTheCarcassHingeSide) {
    m_korpus->AddString(PID_HINGE_SIDE, "L", true);
    m_korpus->AddString(PID_FLAP_HINGE, "O", true);
    CPO_QV* tuer = Teil(klasse::BG_TUER);
    tuer->AddString(HOST_ID_PART_ARTICLE_CODE, "TU-40", true);
    Run(tuer);
    EXPECT_EQ(Grafik(tuer), "TU-40L");
    tuer->F_SL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 1);
    Run(tuer);
    EXPECT_EQ(Grafik(tuer), "TU-40O");
}

TEST_F(AssembliesTest, TheTestAssemblyEndsAtHeight100With500Whatever) {
    CPO_QV* test = Teil(klasse::BG_TEST);
    // The start values 7 and 8 differ from the expected 100 and 500, which proves that the run
    // overwrites them rather than leaving them alone.
    test->SetPosZ(7);
    test->SetDimZ(8);
    Run(test);
    EXPECT_EQ(test->GetPosZ(), 100);
    EXPECT_EQ(test->GetDimZ(), 500);
    EXPECT_EQ(Grafik(test), "4711");
    EXPECT_EQ(ChildInSlot(test, 10, 0)->GetDimZ(), 500) << "the graphic shows the height the assembly keeps";
}

// The web is shortened by 120.5 when a front with suffix "FFSP" has the same function number as
// the web. A web with a function but no matching front gets 0, and a web without a function loses
// the value altogether.
TEST_F(AssembliesTest, ACentreWebIsShortenedBehindAFabricFrontOfItsOwnFunction) {
    struct Case {
        const char* name;
        const char* stegModell;
        // The web's own article code. "Glasboden" is the special one: it shows no graphic while
        // shortened, whereas "MS-1" keeps its graphic in both states.
        const char* code;
        const char* frontModell;
        const char* suffix;
        double kuerzung;  // -1: no shortening kept
        const char* grafik;
    };
    const Case cases[] = {
        {"same function", "F2", "MS-1", "F2", "FFSP", 120.5, "MS-1"},
        {"other function", "F2", "MS-1", "F3", "FFSP", 0, "MS-1"},
        {"other suffix", "F2", "MS-1", "F2", "FF", 0, "MS-1"},
        {"web without function", "", "MS-1", "F2", "FFSP", -1, "MS-1"},
        {"glass shelf web shortened", "F2", "Glasboden", "F2", "FFSP", 120.5, "(none)"},
        {"glass shelf web not shortened", "F2", "Glasboden", "F3", "FFSP", 0, "Glasboden"},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty scene, so that the front of the case before cannot be
        // matched. The manufacturer and the carcass belonged to the old scene and are therefore
        // set up again.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        m_korpus = Place(klasse::KORPUS).Dim({1200, 450, 700}).Program("KORP");
        CPO_QV* front = Front(klasse::TARVO_BG_FRONT, c.suffix, c.frontModell);
        front->AddKey(PID_BG_FRONT_SEARCH);
        CPO_QV* steg = Teil(klasse::CL_MITTELSTEG, c.stegModell);
        steg->AddString(HOST_ID_PART_ARTICLE_CODE, c.code, true);
        // A leftover of 99 makes the outcomes tell apart: 120.5 and 0 show that the run wrote a
        // new value, and the default -1 shows that it took the old one away.
        steg->F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 99.0);
        Run(steg);
        EXPECT_EQ(steg->F_GD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, -1), c.kuerzung) << c.name;
        EXPECT_EQ(Grafik(steg), c.grafik) << c.name;
    }
}

TEST_F(AssembliesTest, AShelfGivesWayToSoundDevicesAndFabricFrontsOnItsSide) {
    struct Case {
        const char* name;
        const char* position;
        // A plain function pointer, so the lambdas cannot capture anything. They receive the
        // fixture as an argument and through it reach the carcass placed for the current case.
        void (*scene)(AssembliesTest&);
        const char* grafik;
        // Expected height of the graphic child within the shelf. It is compared where a child
        // exists, so the 0 in the "(none)" rows is a mere filler.
        double z;
    };
    // Neighbouring rows differ in one respect to pin down each rule. A fabric front on the left
    // removes shelf "ML" but not "MR", and one in the middle removes even shelf "R". A drawer
    // front on the right lifts shelf "R" by 32 but leaves "L" at 0, and a flap front in the same
    // place lifts nothing. The subwoofer removes the shelf with its own position letter.
    const Case cases[] = {
        {"PRAVEL fabric front left, shelf middle-left", "B-ML",
         [](AssembliesTest& t) { t.Front(klasse::PRAVEL_BG_FRONT, "FFSP", "", {7950555}); }, "(none)", 0},
        {"PRAVEL fabric front left, shelf middle-right", "B-MR",
         [](AssembliesTest& t) { t.Front(klasse::PRAVEL_BG_FRONT, "FFSP", "", {7950555}); }, "GLASEINLEGEBODEN", 0},
        {"PRAVEL fabric front in the middle", "B-R",
         [](AssembliesTest& t) { t.Front(klasse::PRAVEL_BG_FRONT, "FFSP", "", {7950557}); }, "(none)", 0},
        {"VESKA drawer front right, shelf right", "B-R",
         [](AssembliesTest& t) { t.Front(klasse::VESKA_BG_FRONT, "SL", "", {7950558}); }, "GLASEINLEGEBODEN", 32},
        {"VESKA drawer front right, shelf left", "B-L",
         [](AssembliesTest& t) { t.Front(klasse::VESKA_BG_FRONT, "S", "", {7950558}); }, "GLASEINLEGEBODEN", 0},
        {"VESKA flap front right", "B-R",
         [](AssembliesTest& t) { t.Front(klasse::VESKA_BG_FRONT, "KL", "", {7950558}); }, "GLASEINLEGEBODEN", 0},
        {"deep sound bar", "B-L",
         [](AssembliesTest& t) { t.Teil(klasse::SONOS_SOUNDBAR)->AddString(PID_SONOS_CODE, "ZU2205", true); },
         "(none)", 0},
        {"subwoofer of the shelf's position", "B-L",
         [](AssembliesTest& t) {
             CPO_QV* sub = t.Teil(klasse::SONOS_SUBWOOFER);
             sub->AddString(PID_SONOS_CODE, "SUB", true);
             sub->AddString(PID_SUBWOOFER_MODEL, "L", true);
         },
         "(none)", 0},
        {"subwoofer of another position", "B-R",
         [](AssembliesTest& t) {
             CPO_QV* sub = t.Teil(klasse::SONOS_SUBWOOFER);
             sub->AddString(PID_SONOS_CODE, "SUB", true);
             sub->AddString(PID_SUBWOOFER_MODEL, "L", true);
         },
         "GLASEINLEGEBODEN", 0},
        {"wood shelf", "B-L", [](AssembliesTest& t) { t.m_korpus->F_SS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, "_Holzeinlegeboden"); },
         "HOLZEINLEGEBODEN", 0},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        m_korpus = Place(klasse::KORPUS).Dim({1200, 450, 700}).Program("KORP");
        // The front or device has to stand before the shelf runs, since the shelf is run once and
        // looks at its surroundings then.
        c.scene(*this);
        CPO_QV* boden = Teil(klasse::EINLEGEBODEN, c.position);
        Run(boden);
        EXPECT_EQ(Grafik(boden), c.grafik) << c.name;
        if (const CPO_QV* kind = ChildInSlot(boden, 10, 0)) {
            EXPECT_EQ(kind->GetPosZ(), c.z) << c.name;
        }
    }
}

}  // namespace
