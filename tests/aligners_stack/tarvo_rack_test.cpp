// The TARVO rack: it stands on the floor, labels its body with its construction type or model, keeps its frame
// option as its own, lays its label across the contact of the carcass standing on it, and records whether the
// group standing on it carries a TV holder.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

using namespace atrivo::test;
namespace {

constexpr QvLong k575 = 7950575;

constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "500": { "id": 7950500 }, "575": { "id": 7950575, "default": "GS_SCHWARZ" } } }
})";

class TarvoRackTest : public ContactSceneTest {
protected:
    void SetUp() override {
        ContactSceneTest::SetUp();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        LoadCatalogue(kKatalog);
    }

    // A TARVO rack 1000 x 400 x 300 of model "GS100", placed at the height given.
    static CPO_QV* Rack(double z = 0.0) {
        CPO_QV* rack = Place(klasse::TARVO_PO_GESTELL).Dim({1000, 400, 300}).At({0, 0, z}).Body().Program("TARVO");
        rack->AddString(HOST_ID_ARTICLE, "GS100", true);
        return rack;
    }
    // A carcass standing on the rack from x, in the depth band from y on.
    static CPO_QV* OnRack(double x, double width, double y = 0.0, double depth = 400.0) {
        return Element(klasse::KORPUS, {width, depth, 500}, {x, y, 300});
    }
    static void TVHolder(CPO_QV* carcass) {
        Part(klasse::TARVO_EIGENSCH_TVHALTER, carcass)->AddLong(PID_TV_HOLDER_STATE, 1, true);
    }
    static std::string TVFlag(const CPO_QV* rack) { return rack->GetStringLocal(PID_RACK_TV_FLAG, "(none)"); }
};

TEST_F(TarvoRackTest, TheRackStandsOnTheFloorLabelledAndKeepsItsFrameOption) {
    CPO_QV* rack = Rack(120.0);
    Host().RunEvent(rack);
    EXPECT_EQ(rack->GetPosZ(), 0.0);
    const CPO_QV* label = ChildInSlot(rack, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(HOST_ID_LABEL, ""), "GS100");
    EXPECT_EQ(label->GetDimX(), 1000.0);
    EXPECT_TRUE(rack->IfIsKey(k575));
    EXPECT_EQ(rack->GetStringLocal(k575, ""), "GS_SCHWARZ") << "the catalogue's value, now the rack's own";
    EXPECT_TRUE(rack->IfIsKey(PID_RACK_TV_FLAG));
    EXPECT_EQ(TVFlag(rack), "") << "nothing stands on it";

    rack->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "Fussgestell");
    Host().RunEvent(rack);
    EXPECT_EQ(label->GetStringLocal(HOST_ID_LABEL, ""), "Fussgestell");
}

TEST_F(TarvoRackTest, TheLabelLiesAcrossTheContactOfTheLastCarcassOnTheRack) {
    CPO_QV* rack = Rack();
    OnRack(0, 500);
    OnRack(500, 500, 200, 200);
    Host().RunEvent(rack);
    const CPO_QV* label = ChildInSlot(rack, 10, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetPosY(), 100.0) << "half the depth where the back carcass's contact begins";
}

TEST_F(TarvoRackTest, TheRackRecordsWhetherTheGroupOnItCarriesATVHolder) {
    struct Case {
        const char* scene;
        int holderOn;  // index of the carcass with a placed TV holder, -1: none
        const char* flag;
    } cases[] = {
        {"no carcass carries one", -1, ""},
        {"the first carcass carries one", 0, "JA"},
        {"the last carcass carries one", 1, "JA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* rack = Rack();
        CPO_QV* carcasses[] = {OnRack(0, 500), OnRack(500, 500)};
        if (c.holderOn >= 0) TVHolder(carcasses[c.holderOn]);
        Host().RunEvent(rack);
        EXPECT_EQ(TVFlag(rack), c.flag);
    }
}

}  // namespace
}  // namespace stack_test
