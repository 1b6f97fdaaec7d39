// Speaker rules: which rows of "-sonos-rules" apply to a carcass and its devices, the strict size and program
// checks with hints "76" and "77", the flap walk, and the three placeholders.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace media_test {

using namespace atrivo::test;
using MediaTest = MakerSceneTest;
namespace {

using Row = std::vector<std::string>;

// Property ids of the flap's front height (option 513) and of the top object's option 507.
constexpr QvLong kFrontHeightId = 7950513;
constexpr QvLong kOption507Id = 7950507;

// A rule row with the columns the rule reads: key, device, left, right, top, -, width, height, depth, -, marker.
Row Rule(const std::string& key, const std::string& device, const std::string& left = "0",
         const std::string& right = "0", const std::string& top = "0", const std::string& width = "",
         const std::string& height = "", const std::string& depth = "", const std::string& marker = "") {
    return {key, device, left, right, top, "", width, height, depth, "", marker};
}

class SonosRulesTest : public MediaTest {
protected:
    // A catalogue whose program has these rule rows; the flap options exist in every program used here.
    static void LoadRules(const std::string& program, const std::vector<Row>& rows) {
        nlohmann::json cat = {{"manufacturer", "zelvaro"}};
        if (!program.empty()) cat["tables"][program + "-sonos-rules"] = rows;
        for (const char* p : {"TARVO", "VELD", "KORP"}) {
            cat["options"][p] = {{"513", {{"id", kFrontHeightId}}}, {"507", {{"id", kOption507Id}}}};
        }
        LoadCatalogue(cat.dump());
    }

    static CPO_QV* Carcass(const std::string& program, QvPoint3 dim, const std::string& model = "M-1") {
        CPO_QV* carcass = Make(klasse::BLENDENKORPUS, dim);
        carcass->AddString(HOST_ID_PROGRAM, program, true);
        carcass->AddString(HOST_ID_ARTICLE, model, true);
        return carcass;
    }

    static CPO_QV* Device(QvLong classId, const std::string& code, CPO_QV* carcass) {
        CPO_QV* device = Part(classId, carcass);
        device->AddString(PID_SONOS_CODE, code, true);
        return device;
    }

    static CPO_QV* Flap(CPO_QV* carcass, const std::string& frontHeight, const std::string& interior = "",
                        QvLong classId = klasse::KLAPPE) {
        CPO_QV* flap = Part(classId, carcass);
        flap->AddString(kFrontHeightId, frontHeight, true);
        if (!interior.empty()) flap->F_SS(FN_ZELVARO_INNENAUSSTATTUNG_ID_S, interior);
        return flap;
    }

    static std::size_t Placeholders(const CPO_QV* carcass) {
        return ChildrenOfKind(carcass, HOST_KIND_PLACEHOLDER).size();
    }
};

TEST_F(SonosRulesTest, PlaceholdersOutlineTheSpaceBesideAndAboveTheDevice) {
    LoadRules("TARVO", {Rule("ALL", "ZU2235", "100", "150", "50")});
    CPO_QV* carcass = Carcass("TARVO", {1200, 480, 400});
    Device(klasse::SONOS_SOUNDBAR, "ZU2235", carcass);

    Util().GetSonosRules(carcass);
    Util().GetSonosRules(carcass);  // a re-run reuses the three slots

    EXPECT_TRUE(HintsOf(carcass).empty());
    ASSERT_EQ(Placeholders(carcass), 3u);
    const QvLong slots[3][2] = {{17654, 54}, {17660, 60}, {17667, 67}};
    const Shape expected[3] = {{{119, 480, 400}, {0, 0, 0}},
                             {{169, 480, 400}, {1031, 0, 0}},
                             {{912, 480, 50.001}, {119, 0, 349.999}}};
    for (int i = 0; i < 3; ++i) {
        CPO_QV* placeholder = ChildInSlot(carcass, slots[i][0], slots[i][1]);
        ASSERT_NE(placeholder, nullptr) << slots[i][0];
        ExpectShape(ShapeOf(placeholder), expected[i], "slot " + std::to_string(slots[i][0]));
        EXPECT_EQ(placeholder->GetLongLocal(1000, 0), 256);
    }
    EXPECT_EQ(Placeholders(carcass), 3u);
}

TEST_F(SonosRulesTest, SideOffsetIs16OutsideTarvo) {
    LoadRules("KORP", {Rule("ALL", "ZU2189", "100", "150", "50")});
    CPO_QV* carcass = Carcass("KORP", {1200, 480, 400});
    Device(klasse::SONOS_AMP, "ZU2189", carcass);

    Util().GetSonosRules(carcass);

    ExpectShape(ShapeOf(ChildInSlot(carcass, 17654, 54)), {{116, 480, 400}, {0, 0, 0}}, "left");
    ExpectShape(ShapeOf(ChildInSlot(carcass, 17660, 60)), {{166, 480, 400}, {1034, 0, 0}}, "right");
    ExpectShape(ShapeOf(ChildInSlot(carcass, 17667, 67)), {{918, 480, 50.001}, {116, 0, 349.999}},
              "top");
}

// The size limits are the table's values plus 0.001 and compared strictly; VELD fixes the depth limit at 497 and
// raises "77" for every marked row; TARVO tests the height of marked rows with a height limit.
TEST_F(SonosRulesTest, SizeAndProgramChecksAreStrict) {
    struct Case {
        const char* what;
        const char* program;
        QvPoint3 dim;
        Row rule;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"width limit equal to the width", "KORP", {1000, 500, 400}, Rule("ALL", "ZU2235", "0", "0", "0", "1000"),
         {"76"}},
        {"width 0.001 beyond the limit", "KORP", {1000.001, 500, 400}, Rule("ALL", "ZU2235", "0", "0", "0", "1000"),
         {}},
        {"depth limit equal to the depth", "KORP", {1000, 400, 400},
         Rule("ALL", "ZU2235", "0", "0", "0", "", "", "400"), {"76"}},
        {"depth 0.001 beyond the limit", "KORP", {1000, 400.001, 400},
         Rule("ALL", "ZU2235", "0", "0", "0", "", "", "400"), {}},
        {"width and depth both short: one hint", "KORP", {900, 300, 400},
         Rule("ALL", "ZU2235", "0", "0", "0", "1000", "", "400"), {"76"}},
        {"TARVO height equal to the limit", "TARVO", {1000, 500, 300},
         Rule("ALL", "ZU2235", "0", "0", "0", "", "300", "", "x"), {"77"}},
        {"TARVO height 0.001 beyond the limit", "TARVO", {1000, 500, 300.001},
         Rule("ALL", "ZU2235", "0", "0", "0", "", "300", "", "x"), {}},
        {"TARVO height limit without marker", "TARVO", {1000, 500, 300},
         Rule("ALL", "ZU2235", "0", "0", "0", "", "300"), {}},
        {"height limit outside TARVO", "KORP", {1000, 500, 300}, Rule("ALL", "ZU2235", "0", "0", "0", "", "300", "", "x"),
         {}},
        {"VELD depth 497 passes whatever column 8 says", "VELD", {1000, 497, 400},
         Rule("ALL", "ZU2235", "0", "0", "0", "", "", "900"), {}},
        {"VELD depth below 497", "VELD", {1000, 496.9, 400}, Rule("ALL", "ZU2235", "0", "0", "0", "", "", "0"),
         {"76"}},
        {"VELD marked row", "VELD", {1000, 600, 400}, Rule("ALL", "ZU2235", "0", "0", "0", "", "", "", "x"),
         {"77"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        LoadRules(c.program, {c.rule});
        CPO_QV* carcass = Carcass(c.program, c.dim);
        Device(klasse::SONOS_SOUNDBAR, "ZU2235", carcass);
        Util().GetSonosRules(carcass);
        EXPECT_EQ(HintsOf(carcass), c.hints);
    }
}

// On TARVO a named subwoofer anywhere under the top object makes the depth limit 480, and a marked row without
// height limit raises "76" for each duct in use at the subwoofer's position.
TEST_F(SonosRulesTest, TarvoSubwooferSetsDepthAndChecksDuctsAtItsPosition) {
    struct Case {
        const char* what;
        const char* heightLimit;
        const char* marker;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"marked row without height limit", "", "x", {"76"}},
        {"height limit 0 counts as none", "0", "x", {"76"}},
        {"row with a height limit", "300", "x", {}},
        {"row without marker", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        LoadRules("TARVO", {Rule("ALL", "ZU2206", "0", "0", "0", "", c.heightLimit, "900", c.marker)});
        CPO_QV* carcass = Carcass("TARVO", {1200, 480, 400});
        CPO_QV* subwoofer = Device(klasse::SONOS_SUBWOOFER, "ZU2206", carcass);
        subwoofer->AddString(PID_SUBWOOFER_MODEL, "links", true);
        const struct {
            QvLong present;
            const char* position;
        } ducts[] = {{1, "links"}, {1, "rechts"}, {0, "links"}};
        for (const auto& d : ducts) {
            CPO_QV* duct = Part(klasse::TARVO_EIGENSCH_KABELKANAL, carcass);
            duct->AddLong(PID_CABLE_DUCT_PRESENT, d.present, true);
            Host().SetAssemblyValue(duct, FN_ZELVARO_KABELKANAL_POSITION_S, std::string(d.position));
        }
        Util().GetSonosRules(carcass);
        EXPECT_EQ(HintsOf(carcass), c.hints);  // depth 480 meets the limit 480: no size hint
    }
}

// The walk over the openings stops at the first flap that is not "HE02"; each "HE02" flap before it raises "77"
// when the top object's option 507 is "KB_mit". Openings that are not flaps are passed over.
TEST_F(SonosRulesTest, FlapWalkStopsAtTheFirstFlapThatIsNotHE02) {
    struct Case {
        const char* what;
        std::vector<std::string> flaps;  // front heights in child order; "drawer" for a drawer
        const char* option507;
        std::size_t hints77;
    };
    const Case cases[] = {
        {"first flap not HE02", {"HE03", "HE02"}, "KB_mit", 0},
        {"two HE02 flaps", {"HE02", "HE02"}, "KB_mit", 2},
        {"walk ends at HE03", {"HE02", "HE03", "HE02"}, "KB_mit", 1},
        {"drawer passed over", {"drawer", "HE02"}, "KB_mit", 1},
        {"other grip execution", {"HE02", "HE02"}, "KB_ohne", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        LoadRules("KORP", {Rule("ALL", "ZU2189")});
        CPO_QV* carcass = Carcass("KORP", {1000, 500, 400});
        carcass->AddString(kOption507Id, c.option507, true);
        for (const std::string& f : c.flaps) {
            if (f == "drawer") {
                Part(klasse::SCHUBLADE, carcass)->AddString(kFrontHeightId, "HE03", true);
            } else {
                Flap(carcass, f, "", klasse::KLAPPE_SP);
            }
        }
        Device(klasse::SONOS_AMP, "ZU2189", carcass);
        Util().GetSonosRules(carcass);
        EXPECT_EQ(HintsOf(carcass), std::vector<std::string>(c.hints77, "77"));
    }
}

// A row applies by the carcass's own model, the interior id of one of its flaps (an empty key matches a flap
// without one) or "ALL"; the device must carry the row's code exactly.
TEST_F(SonosRulesTest, RowsApplyByOwnModelFlapInteriorOrAll) {
    struct Case {
        const char* what;
        const char* key;
        const char* ownModel;
        const char* flapInterior;  // null: no flap
        const char* deviceCode;
        bool applies;
    };
    const Case cases[] = {
        {"own model", "M-1", "M-1", nullptr, "ZU2235", true},
        {"model only inherited", "M-1", "", nullptr, "ZU2235", false},
        {"flap interior id", "INNEN-7", "M-2", "INNEN-7", "ZU2235", true},
        {"empty key and a flap without interior id", "", "M-2", "", "ZU2235", true},
        {"empty key without flap", "", "M-2", nullptr, "ZU2235", false},
        {"ALL", "ALL", "M-2", nullptr, "ZU2235", true},
        {"device with another code", "ALL", "M-2", nullptr, "ZU2236", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        Scene()->AddString(HOST_ID_ARTICLE, "M-1", true);  // what a carcass without its own model inherits
        LoadRules("KORP", {Rule(c.key, "ZU2235")});
        CPO_QV* carcass = Make(klasse::BLENDENKORPUS, {1000, 500, 400});
        carcass->AddString(HOST_ID_PROGRAM, "KORP", true);
        if (*c.ownModel != '\0') carcass->AddString(HOST_ID_ARTICLE, c.ownModel, true);
        if (c.flapInterior != nullptr) Flap(carcass, "HE01", c.flapInterior);
        Device(klasse::SONOS_SOUNDBAR, c.deviceCode, carcass);
        Util().GetSonosRules(carcass);
        EXPECT_EQ(Placeholders(carcass), c.applies ? 3u : 0u);
    }
}

TEST_F(SonosRulesTest, WithoutRulesTableNothingChanges) {
    LoadRules("", {});
    CPO_QV* carcass = Carcass("KORP", {1000, 300, 400});
    Device(klasse::SONOS_SOUNDBAR, "ZU2235", carcass);
    Util().GetSonosRules(carcass);
    EXPECT_TRUE(HintsOf(carcass).empty());
    EXPECT_EQ(Placeholders(carcass), 0u);
}

}  // namespace
}  // namespace media_test
