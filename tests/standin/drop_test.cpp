// The host's drop event and the pick and drop state the plug-in reads during it: hit, pick point, pick codes,
// drop side, drop-in buffer, long 21220, and the global temporary variables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// A master that notes what the host shows it while it is dropped.
class DropProbe : public CPO_MASTERPO {
public:
    // Copies what the host shows into fields because the tests can check only after Drop has
    // returned, when the drop-in buffer mark and long 21220 are already gone. Each getter gets a
    // default that differs from the value a test expects, so a missing entry can't pass for a set
    // one.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override {
        ++calls;
        CQvMc* app = StandIn::Instance().App();
        seenCode = code;
        // Compares contents, not addresses, so a copy with the same bytes also counts as the
        // object's own matrix. The size comes from the member because the parameter m is a pointer
        // here, and sizeof m would cover only the pointer.
        matrixIsOwn = std::memcmp(m, m_Matrix, sizeof m_Matrix) == 0;
        inBuffer = app->IsLOinDropInBuffer(this);
        beingDropped = GetLongLocal(21220, 0);
        temporaryKept = GetLongLocalTemp(5, -1);
        // The hit is read with the object as argument and again through the instance without one;
        // both ways have to name the same object.
        hitByObject = CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
        hitPlain = GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo();
        pickHit = app->PickCurrentHitPO();
        pick = app->PickGetPickPointLocal();
        side = GetVarGlobalTemp()->GetLong(50, 0);
        // Thrown only after the readings are stored, so the fields are filled even in a drop that
        // fails.
        if (throws) throw std::runtime_error("drop failed");
        return answer;
    }
    bool answer = true;
    bool throws = false;
    int calls = 0;
    // Starts at -1 because 0 is a code a drop can really pass; 0 afterwards proves the method ran.
    QvLong seenCode = -1;
    bool matrixIsOwn = false;
    bool inBuffer = false;
    QvLong beingDropped = 0;
    QvLong temporaryKept = 0;
    CPO_QV* hitByObject = nullptr;
    CPO_QV* hitPlain = nullptr;
    CPO_QV* pickHit = nullptr;
    QvPoint3 pick;
    QvLong side = 0;
};

class DropTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // The position and the 30 degree turn keep the probe away from the origin, so its
        // placement differs from that of an object nobody has moved. The unique_ptr is handed over
        // to Place; probe is a plain pointer that must not be deleted here.
        probe = Place(std::make_unique<DropProbe>(), {.dim = {600, 400, 300}, .pos = {2000, 0, 0}, .rot = {0, 0, 30}});
        hit = PlaceBox({.classId = 7000, .dim = {900, 450, 600}});
    }
    DropProbe* probe = nullptr;
    CPO_QV* hit = nullptr;
};

TEST_F(DropTest, DuringTheDropTheObjectSeesHitSidePickAndItsOwnMatrixAndIsMarkedAsBeingDropped) {
    // Stored before the drop so that the probe can look for it: reading 1 would mean it survived,
    // -1 that it was cleared.
    probe->AddLongTemp(5, 1);
    EXPECT_TRUE(Host().Drop(probe, hit, 16, QvPoint3(450, 100, 600), 3001));
    // Stops the test if the probe wasn't called exactly once, since the fields below would then
    // hold their initial values or those of another call.
    ASSERT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->seenCode, 3001);
    EXPECT_TRUE(probe->matrixIsOwn);
    EXPECT_TRUE(probe->inBuffer);
    EXPECT_EQ(probe->beingDropped, 1);
    EXPECT_EQ(probe->temporaryKept, -1) << "the drop is a cycle of its own: temporaries are cleared at its start";
    EXPECT_EQ(probe->hitByObject, hit);
    EXPECT_EQ(probe->hitPlain, hit);
    EXPECT_EQ(probe->pickHit, hit);
    EXPECT_EQ(probe->pick, QvPoint3(450, 100, 600));
    EXPECT_EQ(probe->side, 16);
    EXPECT_TRUE(Host().LastCycleWasPartial());
}

TEST_F(DropTest, AfterTheDropTheMarksAreGoneAndThePickStateStays) {
    Host().Drop(probe, hit, 8, QvPoint3(1, 2, 3));
    EXPECT_FALSE(Host().App()->IsLOinDropInBuffer(probe));
    EXPECT_FALSE(probe->ExistsLongLocal(21220));
    EXPECT_EQ(probe->seenCode, 0) << "code defaults to 0";
    EXPECT_EQ(Host().App()->PickCurrentHitPO(), hit);
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(50, 0), 8);
    EXPECT_EQ(Host().App()->PickGetPickPointLocal(), QvPoint3(1, 2, 3));
}

TEST_F(DropTest, TheObjectsAnswerIsTheDropsResultAndAThrowingDropIsReportedAsRefused) {
    probe->answer = false;
    EXPECT_FALSE(Host().Drop(probe, hit, 4, QvPoint3()));
    probe->answer = true;
    // The answer is back to true, so the false result below can come only from the exception.
    probe->throws = true;
    EXPECT_FALSE(Host().Drop(probe, hit, 4, QvPoint3()));
    // The marks have to be removed on the path through the exception too, or the probe would still
    // count as being dropped.
    EXPECT_FALSE(Host().App()->IsLOinDropInBuffer(probe));
    EXPECT_FALSE(probe->ExistsLongLocal(21220));
}

TEST_F(DropTest, ADropWithoutHitShowsNoHitAndADeletedHitIsGone) {
    Host().Drop(probe, nullptr, 16, QvPoint3());
    EXPECT_EQ(probe->hitByObject, nullptr);
    // Sets the hit without a drop, so the getter is shown to answer outside SetAlignByDrop as
    // well.
    Host().SetPickHit(hit);
    EXPECT_EQ(CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(), hit);
    // From here on hit points to a deleted object and must not be dereferenced; the host has to
    // forget it by itself.
    Host().DeleteObject(hit);
    EXPECT_EQ(CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(), nullptr);
    EXPECT_EQ(Host().App()->PickCurrentHitPO(), nullptr);
}

TEST_F(DropTest, DriverSettersFillThePickStateAndResetForgetsIt) {
    Host().SetPickHit(hit);
    Host().SetPickPointLocal(QvPoint3(5, 6, 7));
    Host().SetPickCodes(3013, 3030);
    Host().SetDropSide(32);
    // Fetched once and used again after ResetScene, so the test relies on the reset keeping the
    // same application object.
    CQvMc* app = Host().App();
    EXPECT_EQ(app->PickCurrentHitPO(), hit);
    EXPECT_EQ(app->PickGetPickPointLocal(), QvPoint3(5, 6, 7));
    EXPECT_EQ(app->PickGetPickCodeNormal(), 3013);
    EXPECT_EQ(app->PickGetPickCodeCurrent(), 3030);
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(50, 0), 32);
    // A cycle clears temporaries set with AddLongTemp, but not this store; the side 32 must still
    // be there.
    Host().Recalculate();
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(50, 0), 32) << "global variables survive cycles";

    Host().ResetScene();
    EXPECT_EQ(app->PickCurrentHitPO(), nullptr);
    EXPECT_EQ(app->PickGetPickPointLocal(), QvPoint3());
    EXPECT_EQ(app->PickGetPickCodeNormal(), 0);
    EXPECT_EQ(app->PickGetPickCodeCurrent(), 0);
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(50, 0), 0);
}

using GlobalVarsTest = StandInTest;

TEST_F(GlobalVarsTest, EachTypeHasItsOwnStoreAndDelVarRemovesTheIdFromAll) {
    CVars* vars = GetVarGlobalTemp();
    // One id in three stores: if they shared a slot, the later SetDouble or SetString would
    // overwrite the 3.
    vars->SetLong(8000, 3);
    vars->SetDouble(8000, 2.5);
    vars->SetString(8000, "x");
    EXPECT_EQ(vars->GetLong(8000, -1), 3);
    EXPECT_DOUBLE_EQ(vars->GetDouble(8000, 0.0), 2.5);
    EXPECT_EQ(vars->GetString(8000, ""), "x");
    // Id 1000 was never set in this test, so the getters return whatever default the caller
    // passes.
    EXPECT_DOUBLE_EQ(vars->GetDouble(1000, 10000.0), 10000.0);
    EXPECT_EQ(vars->GetLong(1000, -1), -1);
    vars->DelVar(8000);
    EXPECT_EQ(vars->GetLong(8000, -1), -1);
    EXPECT_DOUBLE_EQ(vars->GetDouble(8000, 0.0), 0.0);
    EXPECT_EQ(vars->GetString(8000, "none"), "none");
}

using PlanDropTest = StandInTest;

// The event names its objects by guid: A1 is dropped onto A2. The pick text is also searched for
// literally by a test below, so its spacing matters.
constexpr const char* kDropPlan = R"({
  "objects": [
    { "guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7000, "dim": [600, 400, 300] },
    { "guid": "{00000000-0000-0000-0000-0000000000A2}", "class": 7000, "dim": [900, 450, 600] }
  ],
  "events": [ { "do": "drop", "object": "{00000000-0000-0000-0000-0000000000A1}",
                "hit": "{00000000-0000-0000-0000-0000000000A2}", "side": 8, "pick": [10, 20, 30], "code": 3001 } ]
})";

TEST_F(PlanDropTest, ADropEventOfAPlanSetsHitSideAndPickPoint) {
    LoadError error;
    ASSERT_TRUE(Host().LoadPlanText(kDropPlan, "plan.json", &error)) << error.ToString();
    // Loading alone doesn't run the events; the drop happens in this call, so the pick state can
    // be checked only after it.
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    EXPECT_EQ(Host().App()->PickCurrentHitPO(), Host().App()->SearchLObyGuid("{00000000-0000-0000-0000-0000000000A2}"));
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(50, 0), 8);
    EXPECT_EQ(Host().App()->PickGetPickPointLocal(), QvPoint3(10, 20, 30));
}

TEST_F(PlanDropTest, APickThatIsNotThreeNumbersIsAnErrorOfThePlan) {
    std::string plan = kDropPlan;
    // 12 is the length of "[10, 20, 30]". If the plan's text changes and find no longer matches,
    // replace throws std::out_of_range.
    plan.replace(plan.find("[10, 20, 30]"), 12, "[10, 20]");
    LoadError error;
    EXPECT_FALSE(Host().LoadPlanText(plan, "plan.json", &error));
    // The place is a path into the plan: key pick of the event with index 0. The error comes from
    // loading, before any event is replayed.
    EXPECT_EQ(error.place, "/events/0/pick");
}

TEST_F(PlanDropTest, AGlobalEventSetsTheHostsDropInStateUntilItIsSetAgain) {
    // The recalculation comes last, so the values checked below have also outlived a cycle.
    constexpr const char* kPlan = R"({
  "objects": [ { "guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7000, "dim": [600, 400, 300] } ],
  "events": [ { "do": "global", "id": 1000, "double": 1.5 }, { "do": "global", "id": 10003, "long": 1 },
              { "do": "recalculate" } ]
})";
    LoadError error;
    ASSERT_TRUE(Host().LoadPlanText(kPlan, "plan.json", &error)) << error.ToString();
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    EXPECT_DOUBLE_EQ(GetVarGlobalTemp()->GetDouble(1000, 10000.0), 1.5);
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(10003, -1), 1);
    EXPECT_EQ(GetVarGlobalTemp()->GetLong(1000, -1), -1) << "each type its own store";

    std::string ohneId = kPlan;
    const std::string id = "\"id\": 1000";
    // Renaming the key keeps the JSON well formed, so loading fails over the absent id and not
    // over syntax.
    ohneId.replace(ohneId.find(id), id.size(), "\"wert\": 1000");
    EXPECT_FALSE(Host().LoadPlanText(ohneId, "plan.json", &error));
}

}  // namespace
}  // namespace atrivo::test
