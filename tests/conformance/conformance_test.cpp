// The validator battery every product class passes, in the manner of a plug-in validator. The classes come from
// the library's exported class table, and the factory must bind exactly those (the table is checked against the
// frame's class list as well); each class is then created through the exported factory, evaluated alone and
// inside a carcass, evaluated twice without a change to what it wrote, walked through its step table in the
// table's order, made to fail inside its pass (the failure ends the pass before the children and the next pass is
// normal; a traced class catches it, an untraced one leaves it to the host), dropped onto each kind of master from
// each side, dragged by every handle when it is a master, and deleted. A class or product line added later is
// swept without new test code; under the sanitizers a fault in any class shows at once. The walks are read from
// the stand-in's trace record, which keeps the whole trace of an event, not from the tracer's ring of its last 64
// lines. CTest runs the battery as one entry per class (tests/CMakeLists.txt).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ProductClass.h"
#include "host/GrivetDLL.h"
#include "plugin/EntryPoints.h"
#include "tests/support/PluginAccess.h"
#include "tests/support/Scene.h"

namespace conformance_test {
namespace {

using atrivo::test::SceneTest;
using frame_test::ExportedClass;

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

// The classes of the library's exported class table; masters only when asked. The parameter lists are built from
// it before any test runs: a table that cannot be read leaves them empty, which GoogleTest reports as suites
// without instances, and ProductClassTable says why.
std::vector<ExportedClass> TableClasses(bool mastersOnly) {
    std::vector<ExportedClass> classes;
    for (const ExportedClass& exported : frame_test::ExportedClasses().classes) {
        if (!mastersOnly || exported.master) classes.push_back(exported);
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

class ProductClassConformance : public SceneTest, public ::testing::WithParamInterface<ExportedClass> {
protected:
    QvLong ClassId() const { return GetParam().classId; }

    // An element of the class under test, standing in the scene or under parent.
    CPO_QV* Make(CPO_QV* parent = nullptr) const { return Place(ClassId(), parent).Dim(kMasse).At(kOrt).Body(); }

    // No exception reached the trace guard or the host since the last reset of the trace state.
    static void ExpectNothingCaught(const std::string& phase) {
        EXPECT_TRUE(_QVLineTracer.CatchInfos().empty()) << phase << ": " << _QVLineTracer.CatchInfos().front().name;
        for (const GrivetLogEntry& entry : Grivet_TraceLog()) ADD_FAILURE() << phase << ": " << entry.text;
    }
};

using MasterConformance = ProductClassConformance;

// While it lives, the stand-in keeps the whole trace of what runs in its trace record; the bound only keeps a
// runaway pass from growing without end (the longest pass of the battery, its child included, pushes under a
// hundred lines, more than the tracer's ring of 64 holds).
class WholeTrace {
public:
    static constexpr std::size_t kLimit = 10000;

    WholeTrace() { atrivo::StandIn::Instance().RecordTrace(kLimit); }
    ~WholeTrace() { atrivo::StandIn::Instance().RecordTrace(0); }
    WholeTrace(const WholeTrace&) = delete;
    WholeTrace& operator=(const WholeTrace&) = delete;

    // Nothing was left out of the record since it was last emptied.
    static ::testing::AssertionResult Kept() {
        const std::size_t leftOut = atrivo::StandIn::Instance().TraceLinesLeftOut();
        if (leftOut == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the trace record kept the first " << kLimit << " lines and left "
                                             << leftOut << " out: the walk cannot be seen whole";
    }

    // The steps of the table the object's first pass in the record walked, in their order: the lines of the
    // table's step names pushed while its own Run was the innermost one. Its children and the other objects it
    // evaluates on its way walk their tables in Runs of their own and are not part of it.
    static std::vector<std::string> Walk(const CPO_QV* obj, const std::vector<std::string>& steps) {
        const std::string guid = obj->GetGUID();
        std::vector<std::string> walked;
        QvLong pass = 0;
        for (const atrivo::TraceRecordLine& line : atrivo::StandIn::Instance().RecordedTrace()) {
            if (line.guid != guid) continue;
            if (pass == 0) pass = line.dispatch;
            if (line.dispatch != pass) break;
            if (std::find(steps.begin(), steps.end(), line.name) != steps.end()) walked.push_back(line.name);
        }
        return walked;
    }
};

// The first count steps of the table.
std::vector<std::string> FirstSteps(const std::vector<std::string>& steps, std::size_t count) {
    return std::vector<std::string>(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count));
}

TEST(ProductClassTable, FactoryBindsExactlyTheListedClasses) {
    const frame_test::ExportedClassTable& table = frame_test::ExportedClasses();
    ASSERT_TRUE(table.error.empty()) << table.error;
    auto exported = [&table](QvLong id) -> const ExportedClass* {
        for (const ExportedClass& entry : table.classes) {
            if (entry.classId == id) return &entry;
        }
        return nullptr;
    };
    const frame_test::PluginEntryPoints& plugin = frame_test::Plugin();
    ASSERT_NE(plugin.createInstance, nullptr);
    std::size_t bound = 0;
    for (QvLong id = kFirstProductClassId - 1; id <= kLastProductClassId + 1; ++id) {
        CPO_QV* obj = nullptr;
        const bool made = plugin.createInstance(&obj, "zelvaro", id, "") == 1;
        EXPECT_EQ(made, exported(id) != nullptr) << "class id " << id;
        if (!made) continue;
        ++bound;
        EXPECT_EQ(obj->GetClassID(), id);
        if (exported(id) != nullptr) {
            EXPECT_EQ(dynamic_cast<CPO_MASTERPO*>(obj) != nullptr, exported(id)->master)
                << "class id " << id << " is not of its exported kind";
        }
        plugin.deleteInstance(obj);
    }
    EXPECT_EQ(bound, table.classes.size());
    EXPECT_EQ(bound, 160u);

    // The exported table is the frame's class list, row by row.
    ASSERT_EQ(table.classes.size(), kProductClassCount);
    for (std::size_t i = 0; i < kProductClassCount; ++i) {
        const ProductClassInfo& listed = kProductClassInfos[i];
        const ExportedClass& entry = table.classes[i];
        EXPECT_EQ(entry.classId, listed.classId) << "row " << i;
        EXPECT_EQ(entry.className, listed.className) << "row " << i;
        EXPECT_EQ(entry.master, listed.kind == ProductKind::Master) << listed.className;
        EXPECT_EQ(entry.traced, listed.traced) << listed.className;
    }
}

TEST(ProductClassTable, ExportedTableFillsOnlyTheRoomItIsGiven) {
    using ClassTableFn = QvLong (*)(ZelvaroClassEntry* entries, QvLong capacity);
    void* library = dlopen(ZELVARO_DA_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto classTable = reinterpret_cast<ClassTableFn>(dlsym(library, "ZelvaroClassTable"));
    ASSERT_NE(classTable, nullptr);
    const ZelvaroClassEntry untouched{-7, "untouched", 7, 7};
    std::vector<ZelvaroClassEntry> entries(4, untouched);
    EXPECT_EQ(classTable(entries.data(), 2), 160);
    EXPECT_EQ(entries[0].classId, kFirstProductClassId);
    EXPECT_NE(entries[1].classId, -7);
    EXPECT_EQ(entries[2].classId, -7) << "a row beyond the given room was written";
    EXPECT_EQ(classTable(entries.data(), -1), 160);
    EXPECT_EQ(classTable(nullptr, 5), 160);
    EXPECT_EQ(entries[2].classId, -7);
    dlclose(library);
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
    const WholeTrace trace;
    Host().RunEvent(obj);
    ASSERT_TRUE(WholeTrace::Kept());

    // A step may end the pass where its rule says so (in a scene without what it needs): the walk is then the
    // table's first steps, in their order.
    const std::vector<std::string> walked = WholeTrace::Walk(obj, steps);
    ASSERT_FALSE(walked.empty()) << "the pass walked none of its steps";
    ASSERT_LE(walked.size(), steps.size()) << ::testing::PrintToString(walked);
    EXPECT_EQ(walked, FirstSteps(steps, walked.size()));
}

TEST_P(ProductClassConformance, AFailureInItsPassEndsThePassBeforeItsChildrenAndTheNextPassIsNormal) {
    const std::vector<std::string> steps = StepNames(ClassId());
    ASSERT_FALSE(steps.empty());
    const WholeTrace trace;

    // A pass that follows no failure, in the same scene: how far it comes and how often its child runs.
    CPO_QV* obj = Make();
    ASSERT_NE(obj, nullptr);
    CPO_QV* child = Place(klasse::SCHUBLADE, obj).Dim({500, 350, 200});
    ASSERT_NE(child, nullptr);
    Host().RunEvent(obj);
    ASSERT_TRUE(WholeTrace::Kept());
    const std::vector<std::string> normalWalk = WholeTrace::Walk(obj, steps);
    const QvLong normalChildRuns = Runs(child);
    ExpectNothingCaught("a pass before any failure");

    Host().ResetScene();
    obj = Make();
    child = Place(klasse::SCHUBLADE, obj).Dim({500, 350, 200});
    const QvLong childRuns = Runs(child);

    Host().SetTraceLineThrows(steps.front(), true);
    Host().RunEvent(obj);
    Host().SetTraceLineThrows(steps.front(), false);
    EXPECT_EQ(Runs(child), childRuns) << "the failed pass went on to the children";
    if (GetParam().traced) {
        ASSERT_EQ(_QVLineTracer.CatchInfos().size(), 1u);
        EXPECT_EQ(_QVLineTracer.CatchInfos().front().name, GetParam().className + "::Run");
        ASSERT_EQ(Grivet_TraceLog().size(), 1u) << "a traced class reports the failure itself, not the host";
        EXPECT_EQ(Grivet_TraceLog().front().name, GetParam().className + "::Run");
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
    ASSERT_TRUE(WholeTrace::Kept());
    const std::vector<std::string> walked = WholeTrace::Walk(obj, steps);
    ASSERT_FALSE(walked.empty()) << "the next pass walked none of its steps";
    ASSERT_LE(walked.size(), steps.size()) << ::testing::PrintToString(walked);
    EXPECT_EQ(walked, FirstSteps(steps, walked.size())) << "the next pass walks its table in order";
    if (walked.size() == steps.size()) {
        EXPECT_EQ(Runs(child), 1) << "the next pass reaches the children";
    }
    // Where a step ends the pass by its rule (this scene lacks what the step needs), the pass ends at that same
    // step as the pass that followed no failure, and runs the child as often as it did.
    EXPECT_EQ(walked, normalWalk) << "the pass that followed no failure ended elsewhere";
    EXPECT_EQ(Runs(child), normalChildRuns)
        << "the next pass walked " << walked.size() << " of " << steps.size() << " steps, up to " << walked.back();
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

std::string ClassName(const ::testing::TestParamInfo<ExportedClass>& info) { return info.param.className; }

INSTANTIATE_TEST_SUITE_P(EveryProductClass, ProductClassConformance, ::testing::ValuesIn(TableClasses(false)),
                         ClassName);
INSTANTIATE_TEST_SUITE_P(EveryMaster, MasterConformance, ::testing::ValuesIn(TableClasses(true)), ClassName);

}  // namespace
}  // namespace conformance_test
