// The validator battery every product class passes, in the manner of a plug-in validator. The classes come from
// the class list, and the factory must bind exactly those; each class is then created through the exported
// factory, evaluated alone and inside a carcass, evaluated twice without a change to what it wrote, walked through
// its step table in the table's order, made to fail inside its pass (the failure ends the pass before the
// children and the next pass is normal; a traced class catches it, an untraced one leaves it to the host),
// dropped onto each kind of master from each side, dragged by every handle when it is a master, and deleted. A
// class or product line added later is swept without new test code; under the sanitizers a fault in any class
// shows at once.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ProductClass.h"
#include "host/GrivetDLL.h"
#include "tests/support/PluginAccess.h"
#include "tests/support/Scene.h"

namespace conformance_test {
namespace {

using atrivo::test::SceneTest;

const QvPoint3 kMasse{600.0, 400.0, 700.0};
const QvPoint3 kOrt{2000.0, 1000.0, 0.0};

// Kinds of master an element is dropped onto: a carcass and a lowboard of the maker, a host planning object, the
// master of a pre-configured combination, and the host object that refuses module docking.
inline constexpr QvLong kHostPlanungsobjekt = 500;
const std::vector<QvLong> kMasterArten = {klasse::KORPUS,          klasse::TARVO_LOWBOARD, kHostPlanungsobjekt,
                                          HOST_CLASS_COMBINATION_MASTER, HOST_CLASS_DROP_REFUSED};
const std::vector<QvLong> kSeiten = {atrivo::test::kDropLinks, atrivo::test::kDropRechts, atrivo::test::kDropOben,
                                     atrivo::test::kDropUnten};
// The handles of a planning object: free move, height, width (both directions), depth, plane and rotation, an
// unknown code and a negative one.
const std::vector<QvLong> kPickcodes = {3000, 3001, 3002, 3003, 3021, 3004, 3022, 3010,
                                        3020, 3030, 3031, 3032, 3013, 2999, -1};

// Classes whose pass reads what their own previous pass wrote settle in a second recalculation: the panel carcass
// decides its under-glazing by the set-up type its last pass wrote, and saves its world position before its pass
// sets it onto its feet or plinth; the FALVE open element checks the heights beside it by the neighbour tables its
// last pass wrote, before its pass refreshes them; the LUMBRA lowboard decides its side panels, before its base
// evaluation, from the neighbour tables its last pass wrote.
const std::vector<QvLong> kZweiLaeufe = {klasse::BLENDENKORPUS, klasse::FALVE_PO_OFFENES_ELEMENT,
                                         klasse::LUMBRA_LOWBOARD};

// The classes of the class list; masters only when asked.
std::vector<const ProductClassInfo*> ListedClasses(bool mastersOnly) {
    std::vector<const ProductClassInfo*> classes;
    for (const ProductClassInfo& info : kProductClassInfos) {
        if (!mastersOnly || info.kind == ProductKind::Master) classes.push_back(&info);
    }
    return classes;
}

// The step names of the class's table in walking order, as the plug-in's validator entry point gives them.
std::vector<std::string> StepNames(QvLong classId) {
    using StepNamesFn = QvLong (*)(QvLong, const char**, QvLong);
    frame_test::Plugin();
    void* library = dlopen(ZELVARO_DA_PATH, RTLD_NOW);
    const auto stepNames = library ? reinterpret_cast<StepNamesFn>(dlsym(library, "ZelvaroRunStepNames")) : nullptr;
    if (stepNames == nullptr) {
        ADD_FAILURE() << "the product library exports no ZelvaroRunStepNames";
        return {};
    }
    std::vector<const char*> names(64);
    const QvLong count = stepNames(classId, names.data(), static_cast<QvLong>(names.size()));
    if (count < 0 || count > static_cast<QvLong>(names.size())) {
        ADD_FAILURE() << "no step table for class " << classId << " (" << count << ")";
        return {};
    }
    return std::vector<std::string>(names.begin(), names.begin() + count);
}

// The scene as the result file shows it, without what every evaluation counts up (run counts).
nlohmann::json WrittenState() {
    nlohmann::json scene = nlohmann::json::parse(atrivo::StandIn::Instance().SceneToJson());
    auto strip = [](auto& self, nlohmann::json& node) -> void {
        if (node.is_object()) {
            node.erase("runCount");
            if (node.contains("longs") && node["longs"].is_object()) node["longs"].erase("10541");
            for (auto& [key, value] : node.items()) self(self, value);
        } else if (node.is_array()) {
            for (nlohmann::json& value : node) self(self, value);
        }
    };
    strip(strip, scene);
    return scene;
}

class ProductClassConformance : public SceneTest, public ::testing::WithParamInterface<const ProductClassInfo*> {
protected:
    const ProductClassInfo& Info() const { return *GetParam(); }
    QvLong ClassId() const { return Info().classId; }

    // An element of the class under test, standing in the scene or under parent.
    CPO_QV* Make(CPO_QV* parent = nullptr) const { return Place(ClassId(), parent).Dim(kMasse).At(kOrt).Body(); }

    // No exception reached the trace guard or the host since the last reset of the trace state.
    static void ExpectNothingCaught(const std::string& phase) {
        EXPECT_TRUE(_QVLineTracer.CatchInfos().empty()) << phase << ": " << _QVLineTracer.CatchInfos().front().name;
        for (const GrivetLogEntry& entry : Grivet_TraceLog()) ADD_FAILURE() << phase << ": " << entry.text;
    }
};

using MasterConformance = ProductClassConformance;

// The steps of the table the last pass walked, as the line tracer shows them. The pass's own steps come first;
// objects it evaluates on its way (its children) walk theirs behind them. A step may end the pass where its rule
// says so (in a scene without what it needs): the walk is then the table's first steps, in their order.
std::vector<std::string> Walked(const std::vector<std::string>& steps) {
    std::vector<std::string> walked;
    for (const CQvLineTracer::Line& line : _QVLineTracer.LastLines()) {
        if (walked.size() == steps.size()) break;
        if (std::find(steps.begin(), steps.end(), line.name) != steps.end()) walked.push_back(line.name);
    }
    return walked;
}

TEST(ProductClassTable, FactoryBindsExactlyTheListedClasses) {
    const frame_test::PluginEntryPoints& plugin = frame_test::Plugin();
    ASSERT_NE(plugin.createInstance, nullptr);
    std::size_t bound = 0;
    for (QvLong id = kFirstProductClassId - 1; id <= kLastProductClassId + 1; ++id) {
        CPO_QV* obj = nullptr;
        const bool made = plugin.createInstance(&obj, "zelvaro", id, "") == 1;
        EXPECT_EQ(made, FindProductClassInfo(id) != nullptr) << "class id " << id;
        if (!made) continue;
        ++bound;
        EXPECT_EQ(obj->GetClassID(), id);
        EXPECT_EQ(dynamic_cast<CPO_MASTERPO*>(obj) != nullptr, FindProductClassInfo(id)->kind == ProductKind::Master)
            << "class id " << id << " is not of its listed kind";
        plugin.deleteInstance(obj);
    }
    EXPECT_EQ(bound, 160u);
}

TEST_P(ProductClassConformance, EvaluatesAloneAndInsideACarcass) {
    CPO_QV* obj = Make();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetClassID(), ClassId());
    Host().RunEvent(obj);
    Host().Recalculate();
    EXPECT_GE(Runs(obj), 1);
    ExpectNothingCaught("alone");

    CPO_QV* korpus = Place(klasse::KORPUS).Dim({1200, 450, 800}).Body();
    CPO_QV* child = Make(korpus);
    ASSERT_NE(child, nullptr);
    Host().Recalculate();
    EXPECT_GE(Runs(child), 1);
    ExpectNothingCaught("inside a carcass");
}

TEST_P(ProductClassConformance, ASecondRecalculationChangesNothingItWrote) {
    CPO_QV* korpus = Place(klasse::KORPUS).Dim({1200, 450, 800}).At({0, 0, 0}).Body();
    ASSERT_NE(Make(), nullptr);
    ASSERT_NE(Make(korpus), nullptr);
    Host().Recalculate();
    if (std::find(kZweiLaeufe.begin(), kZweiLaeufe.end(), ClassId()) != kZweiLaeufe.end()) Host().Recalculate();
    const nlohmann::json first = WrittenState();
    Host().Recalculate();
    EXPECT_EQ(WrittenState(), first);
    ExpectNothingCaught("recalculated twice");
}

TEST_P(ProductClassConformance, WalksTheStepsOfItsTableInTheirOrder) {
    const std::vector<std::string> steps = StepNames(ClassId());
    ASSERT_FALSE(steps.empty());
    CPO_QV* obj = Make();
    ASSERT_NE(obj, nullptr);
    _QVLineTracer.Clear();
    Host().RunEvent(obj);

    std::vector<std::string> walked = Walked(steps);
    ASSERT_FALSE(walked.empty());
    // The tracer keeps its last 64 lines: a long table's first steps may have left it before the pass ended, and
    // the walk then starts later in the table, but only then.
    std::size_t first = 0;
    if (_QVLineTracer.LastLines().size() == CQvLineTracer::kCapacity) {
        first = static_cast<std::size_t>(std::find(steps.begin(), steps.end(), walked.front()) - steps.begin());
    }
    ASSERT_LT(first, steps.size());
    // What the children walked after the table's last step is theirs.
    walked.resize(std::min(walked.size(), steps.size() - first));
    EXPECT_EQ(walked, std::vector<std::string>(steps.begin() + static_cast<std::ptrdiff_t>(first),
                                               steps.begin() + static_cast<std::ptrdiff_t>(first + walked.size())));
}

TEST_P(ProductClassConformance, AFailureInItsPassEndsThePassBeforeItsChildrenAndTheNextPassIsNormal) {
    const std::vector<std::string> steps = StepNames(ClassId());
    ASSERT_FALSE(steps.empty());
    CPO_QV* obj = Make();
    ASSERT_NE(obj, nullptr);
    CPO_QV* child = Place(klasse::SCHUBLADE, obj).Dim({500, 350, 200});
    ASSERT_NE(child, nullptr);
    const QvLong childRuns = Runs(child);

    Host().SetTraceLineThrows(steps.front(), true);
    Host().RunEvent(obj);
    Host().SetTraceLineThrows(steps.front(), false);
    EXPECT_EQ(Runs(child), childRuns) << "the failed pass went on to the children";
    if (Info().traced) {
        ASSERT_EQ(_QVLineTracer.CatchInfos().size(), 1u);
        EXPECT_EQ(_QVLineTracer.CatchInfos().front().name, std::string(Info().className) + "::Run");
        ASSERT_EQ(Grivet_TraceLog().size(), 1u) << "a traced class reports the failure itself, not the host";
        EXPECT_EQ(Grivet_TraceLog().front().name, std::string(Info().className) + "::Run");
    } else {
        EXPECT_TRUE(_QVLineTracer.CatchInfos().empty()) << "an untraced class installs no guard";
        ASSERT_FALSE(Grivet_TraceLog().empty());
        EXPECT_NE(Grivet_TraceLog().back().text.find("failed"), std::string::npos) << "the host met the failure";
    }

    Host().ResetScene();
    obj = Make();
    child = Place(klasse::SCHUBLADE, obj).Dim({500, 350, 200});
    _QVLineTracer.Clear();
    Host().RunEvent(obj);
    if (Walked(steps).size() == steps.size()) {
        EXPECT_EQ(Runs(child), 1) << "the next pass reaches the children";
    }
    ExpectNothingCaught("the pass after the failure");
}

TEST_P(ProductClassConformance, IsDroppedOntoEachKindOfMaster) {
    for (const QvLong art : kMasterArten) {
        for (const QvLong seite : kSeiten) {
            Host().ResetScene();
            CPO_QV* master = Place(art).Dim({1200, 450, 400}).At({1000, 500, 0}).Body();
            CPO_QV* obj = Make();
            ASSERT_NE(obj, nullptr);
            ASSERT_NE(master, nullptr);
            Host().Drop(obj, master, seite, {600, 0, 200});
            EXPECT_EQ(obj->GetClassID(), ClassId());
            ExpectNothingCaught("drop onto class " + std::to_string(art) + " side " + std::to_string(seite));
        }
    }
}

TEST_P(MasterConformance, IsDraggedByEveryHandle) {
    for (const QvLong pickcode : kPickcodes) {
        Host().ResetScene();
        CPO_QV* obj = Make();
        ASSERT_NE(obj, nullptr);
        atrivo::DragStep step;
        step.move = {50.0, 30.0, 20.0};
        Host().Drag(obj, pickcode, {step, step});
        ExpectNothingCaught("drag by " + std::to_string(pickcode));
    }
}

TEST_P(ProductClassConformance, IsDeletedWithItsChildren) {
    CPO_QV* obj = Make();
    ASSERT_NE(obj, nullptr);
    CPO_QV* child = Place(klasse::SCHUBLADE, obj).Dim({500, 350, 200});
    ASSERT_NE(child, nullptr);
    Host().Recalculate();
    const std::string guid = obj->GetGUID();
    const std::string childGuid = child->GetGUID();
    Host().DeleteObject(obj);
    Host().Recalculate();
    EXPECT_EQ(Host().App()->SearchLObyGuid(guid, -1), nullptr);
    EXPECT_EQ(Host().App()->SearchLObyGuid(childGuid, -1), nullptr);
    ExpectNothingCaught("delete");
}

std::string ClassName(const ::testing::TestParamInfo<const ProductClassInfo*>& info) {
    return info.param->className;
}

INSTANTIATE_TEST_SUITE_P(EveryProductClass, ProductClassConformance, ::testing::ValuesIn(ListedClasses(false)),
                         ClassName);
INSTANTIATE_TEST_SUITE_P(EveryMaster, MasterConformance, ::testing::ValuesIn(ListedClasses(true)), ClassName);

}  // namespace
}  // namespace conformance_test
