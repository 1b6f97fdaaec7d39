// Baseline checks for every product class, in the manner of a plug-in validator: the class ids the factory binds
// are found by asking the exported factory over the maker's whole id range, and each class is then created
// through it, evaluated alone, inside a carcass, dropped onto each kind of master from each side, dragged by every
// handle, and deleted. A class or product line added later is swept without new test code; under the sanitizers a
// fault in any class shows at once.
#include <gtest/gtest.h>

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

// The class ids the exported factory binds, each object given back at once.
std::vector<QvLong> BoundClassIds() {
    const frame_test::PluginEntryPoints& plugin = frame_test::Plugin();
    std::vector<QvLong> ids;
    if (plugin.createInstance == nullptr) return ids;
    for (QvLong id = kFirstProductClassId; id <= kLastProductClassId; ++id) {
        CPO_QV* obj = nullptr;
        if (plugin.createInstance(&obj, "zelvaro", id, "") == 1) {
            ids.push_back(id);
            plugin.deleteInstance(obj);
        }
    }
    return ids;
}

const std::vector<QvLong>& ClassIds() {
    static const std::vector<QvLong> ids = BoundClassIds();
    return ids;
}

class ProductClassConformance : public SceneTest, public ::testing::WithParamInterface<QvLong> {
protected:
    QvLong ClassId() const { return GetParam(); }

    // An element of the class under test, standing in the scene or under parent.
    CPO_QV* Make(CPO_QV* parent = nullptr) const { return Place(ClassId(), parent).Dim(kMasse).At(kOrt).Body(); }

    static bool IsMaster(const CPO_QV* obj) { return dynamic_cast<const CPO_MASTERPO*>(obj) != nullptr; }

    // No exception reached the trace guard or the host since the last reset of the trace state.
    static void ExpectNothingCaught(const std::string& phase) {
        EXPECT_TRUE(_QVLineTracer.CatchInfos().empty()) << phase << ": " << _QVLineTracer.CatchInfos().front().name;
        for (const GrivetLogEntry& entry : Grivet_TraceLog()) ADD_FAILURE() << phase << ": " << entry.text;
    }
};

TEST(ProductClassTable, FactoryBindsTheMakersClasses) { EXPECT_EQ(ClassIds().size(), 160u); }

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

TEST_P(ProductClassConformance, IsDraggedByEveryHandle) {
    for (const QvLong pickcode : kPickcodes) {
        Host().ResetScene();
        CPO_QV* obj = Make();
        ASSERT_NE(obj, nullptr);
        if (!IsMaster(obj)) GTEST_SKIP() << "a component is not dragged by handles";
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

std::string ClassIdName(const ::testing::TestParamInfo<QvLong>& info) { return std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(EveryProductClass, ProductClassConformance, ::testing::ValuesIn(ClassIds()), ClassIdName);

}  // namespace
}  // namespace conformance_test
