// The two base Run methods as the host reaches them through a product Run: the master's fixed block of shared
// steps around the host's base evaluation, the dimension classes, rasters and carcass depth from the range tables,
// the scene's hint flag, the base guard, and the component's base Run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/GrivetDLL.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
namespace {

constexpr const char* kRangeCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S": [ { "program": "TARVO", "keys": ["", ""], "value": "TVH-1" } ]
  },
  "programSettings": { "TARVO": { "PROGINFO_ZELVARO_INIT_DX_L": 1 } },
  "rangeTables": {
    "TARVO-dx_merkmal": [ { "ranges": [[0, 630]], "value": "B630" }, { "ranges": [[630, 1260]], "value": "B1260" } ],
    "TARVO-dy_merkmal": [ { "ranges": [[0, 450]], "value": "T450" } ],
    "TARVO-raster":     [ { "ranges": [[0, 315]], "value": "R3" }, { "ranges": [[315, 420]], "value": "R4" } ],
    "TARVO-rasterap":   [ { "ranges": [[0, 630]], "value": "R2" }, { "ranges": [[630, 1260]], "value": "R4" } ]
  },
  "models": { "TARVO": { "TK063": { "assembly": { "FN_ZELVARO_INIT_DX_D": 630.0 } } } }
})";

const std::string kWidthClass = "FN_ZELVARO_ELEMENTBREITE_S";
const std::string kDepthClass = "FN_ZELVARO_ELEMENTTIEFE_S";
const std::string kHeightRaster = "FN_ZELVARO_RASTERHOEHE_S";
const std::string kWidthRaster = "FN_ZELVARO_RASTERBREITE_S";
const std::string kCarcassDepth = "FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D";

using BasePipelineTest = SceneTest;

// Function and object GUID of each host call recorded from the given index on.
std::vector<std::string> CallsSince(std::size_t first) {
    std::vector<std::string> calls;
    const auto& recorded = atrivo::StandIn::Instance().RecordedCalls();
    for (std::size_t i = first; i < recorded.size(); ++i) {
        calls.push_back(recorded[i].function + " " + recorded[i].guid);
    }
    return calls;
}

// The one child of the kind besides the master's own label child (slot 10/0), which its table lays after the base.
CPO_QV* OnlyChildOfKind(CPO_QV* parent, QvLong kind) {
    CPO_QV* found = nullptr;
    const CPO_QV* label = atrivo::StandIn::Instance().ChildInSlot(parent, 10, 0);
    for (QvLong i = 0; i < parent->GetChildCount(); ++i) {
        if (parent->GetChild(i)->GetClassID() != kind || parent->GetChild(i) == label) continue;
        EXPECT_EQ(found, nullptr) << "more than one child of kind " << kind;
        found = parent->GetChild(i);
    }
    return found;
}

TEST_F(BasePipelineTest, MasterBaseRunTakesEveryStepInOrderAlsoWithoutCatalogue) {
    CPO_QV* master = Programmed(klasse::KORPUS_METALL, nullptr, "TARVO", {600, 400, 500});
    master->F_SD("FN_ZELVARO_INIT_DX_D", 800.0);
    master->F_SS("FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S", "TVH-OWN");
    CPO_QV* drawer = Programmed(klasse::SCHUBLADE, master);
    CPO_QV* group = Programmed(HOST_CLASS_PLANNING_GROUP, Host().Management());
    group->AddLong(2000, 1);
    group->AddString(2000, master->GetGUID());

    Host().Dispatch(master);

    // Article values to variables first, the host's base evaluation next, the children last.
    EXPECT_EQ(CallsSince(0), (std::vector<std::string>{
                                 "CQvInfoCenter::ApTable_WriteInfoValuesToVariableIndex " + master->GetGUID(),
                                 "CPO_MASTERPO::Run " + master->GetGUID(), "CPO_CL::Run " + drawer->GetGUID()}));
    EXPECT_EQ(Host().RecordedCalls()[0].args, (std::vector<std::string>{"5", "2", "1"}));
    // Initial width applied before the classes were read; classes cleared, rasters not written, carcass depth.
    EXPECT_DOUBLE_EQ(master->GetDimX(), 800.0);
    EXPECT_EQ(OwnText(master, kWidthClass), "");
    EXPECT_EQ(OwnText(master, kDepthClass), "");
    EXPECT_EQ(OwnText(master, kHeightRaster), "(none)");
    EXPECT_EQ(OwnText(master, kWidthRaster), "(none)");
    EXPECT_DOUBLE_EQ(master->F_GD(kCarcassDepth, 0.0), 400.0);
    EXPECT_TRUE(Scene()->ExistsLongLocal(PID_SCENE_REDBOX_SHOWN));
    EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN), 0);
    // The shared rules after the classes: the TV-holder graphic with the size after the initial width, the
    // planning group dissolved.
    CPO_QV* graphic = OnlyChildOfKind(master, HOST_KIND_GEOMETRY_CHILD);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetStringLocal(1000), "TVH-OWN");
    EXPECT_DOUBLE_EQ(graphic->GetDimX(), 800.0);
    EXPECT_TRUE(Host().IsFlaggedForDeletion(group));
    EXPECT_EQ(drawer->RunCounterGetRunCounterThisSession(), 1);
}

TEST_F(BasePipelineTest, WidthAndDepthClassesFollowEveryPassWhileRastersKeepTheirLastValue) {
    LoadCatalogue(kRangeCatalogue);
    CPO_QV* master = Programmed(klasse::KORPUS, nullptr, "TARVO");
    struct Pass {
        QvPoint3 dim;
        const char* widthClass;
        const char* depthClass;
        const char* heightRaster;
        const char* widthRaster;
    };
    const Pass passes[] = {
        {{600, 400, 400}, "B630", "T450", "R4", "R2"},
        {{2000, 500, 500}, "", "", "R4", "R2"},  // no row holds the size: classes cleared, rasters kept
        {{1000, 300, 300}, "B1260", "T450", "R3", "R4"},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(testing::Message() << "size " << pass.dim.x << " x " << pass.dim.y << " x " << pass.dim.z);
        master->SetDim(pass.dim.x, pass.dim.y, pass.dim.z);
        Host().RunEvent(master);
        EXPECT_EQ(OwnText(master, kWidthClass), pass.widthClass);
        EXPECT_EQ(OwnText(master, kDepthClass), pass.depthClass);
        EXPECT_EQ(OwnText(master, kHeightRaster), pass.heightRaster);
        EXPECT_EQ(OwnText(master, kWidthRaster), pass.widthRaster);
        EXPECT_DOUBLE_EQ(master->F_GD(kCarcassDepth, 0.0), pass.dim.y) << "carcass depth follows the resize";
    }
}

TEST_F(BasePipelineTest, SceneHintFlagReflectsTheTreeOfTheMasterThatRanLast) {
    CPO_QV* marked = Programmed(klasse::KORPUS);
    CPO_QV* inner = Programmed(klasse::KORPUS, marked);
    Programmed(HOST_KIND_HINT_MARKER, Programmed(klasse::SCHUBLADE, marked));  // the marker lies deeper than a direct child
    CPO_QV* plain = Programmed(klasse::KORPUS);
    struct Step {
        CPO_QV* run;
        QvLong flag;
    };
    const Step steps[] = {{plain, 0}, {marked, 1}, {plain, 0}, {inner, 1}};
    for (const Step& step : steps) {
        Host().RunEvent(step.run);
        EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1), step.flag) << step.run->GetGUID();
    }
}

// A failing host base evaluation ends the base step under its guard; the product Run still reaches the children.
struct BaseFailure {
    const char* name;
    QvLong classId;
    const char* guardName;
};

void PrintTo(const BaseFailure& c, std::ostream* os) { *os << c.name; }

class BaseGuardTest : public SceneTest, public testing::WithParamInterface<BaseFailure> {};

TEST_P(BaseGuardTest, FailureInsideTheBaseRunIsReportedByTheBaseGuardAndTheChildrenStillRun) {
    CPO_QV* obj = Programmed(GetParam().classId);
    CPO_QV* child = Programmed(HOST_KIND_GEOMETRY_CHILD, obj);
    Host().SetBaseRunThrows(obj, true);
    const QvLong catchesBefore = CQVErrorBaseXII::m_CatchCount;

    Host().Dispatch(obj);

    EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, catchesBefore + 1);
    ASSERT_EQ(Grivet_TraceLog().size(), 1u);
    EXPECT_EQ(Grivet_TraceLog()[0].name, GetParam().guardName);
    EXPECT_EQ(Grivet_TraceLog()[0].text.rfind("CATCH: [host base evaluation of ", 0), 0u) << Grivet_TraceLog()[0].text;
    EXPECT_EQ(child->RunCounterGetRunCounterThisSession(), 1);
}

INSTANTIATE_TEST_SUITE_P(Bases, BaseGuardTest,
                         testing::Values(BaseFailure{"Master", klasse::KORPUS, "C_ZELVARO_MASTERPO::Run"},
                                         BaseFailure{"Component", klasse::SCHUBLADE, "C_ZELVARO_CL::Run"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BasePipelineTest, FailingHostBaseEvaluationSkipsTheLaterMasterStepsUntilTheNextPass) {
    LoadCatalogue(kRangeCatalogue);
    CPO_QV* master = Programmed(klasse::KORPUS_METALL, nullptr, "TARVO", {600, 400, 300});
    master->AddString(10501, "TK063");
    Host().SetBaseRunThrows(master, true);

    Host().RunEvent(master);

    EXPECT_DOUBLE_EQ(master->GetDimX(), 630.0) << "the initial width comes before the host's base evaluation";
    EXPECT_EQ(OwnText(master, kWidthClass), "(none)");
    EXPECT_FALSE(master->FeatureExistsFeatureLocal(kCarcassDepth));
    EXPECT_FALSE(Scene()->ExistsLongLocal(PID_SCENE_REDBOX_SHOWN));
    EXPECT_EQ(OnlyChildOfKind(master, HOST_KIND_GEOMETRY_CHILD), nullptr) << "no TV-holder graphic";

    Host().SetBaseRunThrows(master, false);
    Host().RunEvent(master);
    EXPECT_EQ(OwnText(master, kWidthClass), "B630");
    EXPECT_EQ(OnlyChildOfKind(master, HOST_KIND_GEOMETRY_CHILD)->GetStringLocal(1000), "TVH-1");
}

TEST_F(BasePipelineTest, ComponentBaseRunChangesNothingButTheHostsBaseEvaluation) {
    LoadCatalogue(kRangeCatalogue);
    CPO_QV* master = Programmed(klasse::KORPUS, nullptr, "TARVO");
    // an untraced component whose table is the base evaluation and its children
    CPO_QV* component = Programmed(klasse::EIGENSCH_TVHALTER, master, "TARVO", {600, 400, 300});
    component->AddString(10501, "TK063");
    component->F_SD("FN_ZELVARO_INIT_DX_D", 450.0);
    const std::string before = Host().SceneToJson();
    const std::size_t callsBefore = Host().RecordedCalls().size();

    component->Run();

    EXPECT_EQ(Host().SceneToJson(), before);
    EXPECT_EQ(CallsSince(callsBefore), std::vector<std::string>{"CPO_CL::Run " + component->GetGUID()});
}

}  // namespace
}  // namespace pipeline_test
