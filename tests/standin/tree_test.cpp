// Trees, GUIDs, host keys, children by slot and key searches of the stand-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ClassIds.h"
#include "tests/support/TestObjects.h"
#include "host/GrivetDLL.h"
#include "host/ObjKitDll.h"
#include "standin/ObjectData.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

using TreeTest = StandInTest;

std::vector<QvLong> KeysOf(const CPO_QV* obj) { return obj->StandInData()->KeyList(); }

std::vector<CPO_QV*> Found(const CSearchLOList& list) {
    std::vector<CPO_QV*> out;
    for (QvLong i = 0; i < list.GetLOCount(); ++i) out.push_back(list.GetLO(i));
    return out;
}

TEST_F(TreeTest, GuidsComeFromACounterUnlessGivenAndResolveOverAllTrees) {
    CPO_QV* a = PlaceBox({});
    CPO_QV* given = Host().CreateObject(0, nullptr, "{00000000-0000-0000-0000-000000000002}");
    CPO_QV* b = PlaceBox({});
    CPO_QV* group = Host().CreateObject(100020, Host().Management());
    EXPECT_EQ(a->GetGUID(), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(b->GetGUID(), "{00000000-0000-0000-0000-000000000003}") << "the counter skips GUIDs in use";
    CQvMc* app = Host().App();
    EXPECT_EQ(app->SearchLObyGuid(given->GetGUID()), given);
    EXPECT_EQ(app->SearchLObyGuid(group->GetGUID()), group);
    EXPECT_EQ(app->SearchLObyGuid(Scene()->GetGUID()), Scene());
    EXPECT_EQ(app->SearchLObyGuid("{00000000-0000-0000-0000-0000000000FF}"), nullptr);
    EXPECT_EQ(Host().CreateObject(0, nullptr, given->GetGUID()), nullptr) << "a GUID in use is refused";

    // The whole plan goes at once, the generated-parts container with it; the roots stay.
    const std::string givenGuid = given->GetGUID();
    const std::string groupGuid = group->GetGUID();
    const std::string containerGuid = Host().GeneratedPartsContainer()->GetGUID();
    Host().Reset();
    EXPECT_EQ(app->SearchLObyGuid(Scene()->GetGUID()), Scene());
    EXPECT_EQ(app->SearchLObyGuid(Host().Management()->GetGUID()), Host().Management());
    EXPECT_EQ(app->SearchLObyGuid(groupGuid), nullptr);
    EXPECT_EQ(app->SearchLObyGuid(containerGuid), nullptr);
    EXPECT_NE(Host().CreateObject(0, nullptr, givenGuid), nullptr) << "a GUID of the plan gone is free again";
    EXPECT_EQ(PlaceBox({})->GetGUID(), "{00000000-0000-0000-0000-000000000001}") << "Reset restarts the counter";
}

// The counter's GUID shows at least twelve digits and grows by a digit past the twelfth.
TEST_F(TreeTest, CounterGuidsPastTwelveDigitsGrowByADigit) {
    Host().App()->StandInData()->guidCounter = 0xFFFFFFFFFFFEULL;
    const char* const expected[] = {"{00000000-0000-0000-0000-FFFFFFFFFFFF}", "{00000000-0000-0000-0000-1000000000000}",
                                    "{00000000-0000-0000-0000-1000000000001}"};
    for (const char* guid : expected) {
        CPO_QV* obj = PlaceBox({});
        EXPECT_EQ(obj->GetGUID(), guid);
        EXPECT_EQ(Host().App()->SearchLObyGuid(guid), obj);
    }
}

TEST_F(TreeTest, HostKeysFollowTheKindTheTreeAndTheMasterBase) {
    CPO_QV* combination = Host().CreateObject(30012);
    EXPECT_EQ(KeysOf(combination), (std::vector<QvLong>{30012, 20100, 20000, 10004}));
    CPO_QV* other = Host().CreateObject(100033);
    EXPECT_EQ(KeysOf(other), (std::vector<QvLong>{20100, 20000, 10004}));
    CPO_QV* label = Host().App()->CreateOrGetChildLO(1, 0, combination, 30000, "_global");
    EXPECT_EQ(KeysOf(label), (std::vector<QvLong>{30000, 20100}));
    EXPECT_TRUE(KeysOf(Host().CreateObject(100020, Host().Management())).empty());
    EXPECT_TRUE(KeysOf(Host().CreateWall()).empty());
    EXPECT_TRUE(KeysOf(Scene()).empty());

    auto own = std::make_unique<ScriptedMaster>();
    own->AddKey(klasse::TARVO_EIGENSCH_TVHALTER);
    ScriptedMaster* master = Place(std::move(own));
    EXPECT_EQ(KeysOf(master), (std::vector<QvLong>{klasse::TARVO_EIGENSCH_TVHALTER, 20100, 20000, 10004})) << "the object's own keys first";
}

TEST_F(TreeTest, CreateOrGetChildReusesTheSlotAndKeepsTheNameOnlyAsName) {
    CQvMc* app = Host().App();
    CPO_QV* owner = PlaceBox({.classId = 30012});
    owner->AddString(10499, "zelvaro");
    const auto slot = static_cast<QvLong>(QVCRC32("SO-1260"));
    CPO_QV* pos = app->CreateOrGetChildLO(7, slot, owner, 30010, "_global");
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetClassID(), 30010);
    EXPECT_EQ(pos->GetLOName(), "_global");
    EXPECT_EQ(pos->GetManufacturerName(), "");
    EXPECT_FALSE(pos->ExistsStringLocal(10499));
    EXPECT_EQ(pos->GetStringGlobal(10499, ""), "zelvaro");
    EXPECT_EQ(ClTools::GetManufacturerFromLo(pos, 0), "zelvaro");

    EXPECT_EQ(app->CreateOrGetChildLO(7, slot, owner, 30010, "_global"), pos);
    EXPECT_EQ(app->CreateOrGetChildLO(7, slot, owner, 30013, "_global"), pos) << "a kind mismatch returns the child";
    EXPECT_FALSE(Grivet_TraceLog().empty()) << "and leaves a trace note";
    EXPECT_NE(app->CreateOrGetChildLO(7, 0, owner, 30010, "_global"), pos);
    EXPECT_EQ(owner->GetChildCount(), 2);
    EXPECT_EQ(app->CreateOrGetChildLO(1, 1, nullptr, 30000, "_global"), nullptr);
    EXPECT_EQ(app->CreateOrGetChildLO(1, 2, owner, 4711, "_global"), nullptr) << "unknown class id";
    EXPECT_EQ(app->CreateOrGetChildLO(1, 3, owner, 30012, "_global"), nullptr) << "not a child kind";
    if (!Host().HasFactory()) {
        EXPECT_EQ(app->CreateOrGetChildLO(1, 4, owner, klasse::TARVO_LOWBOARD, "_global"), nullptr) << "product ids need the factory";
    }
}

// Slots asked for in any order: each child is found again under its slot and by its GUID, also after children of
// other slots were made between them or one of them was deleted (its slot then makes a new child).
TEST_F(TreeTest, ChildrenBySlotAreFoundAgainWhateverTheOrderTheSlotsWereAskedIn) {
    CQvMc* app = Host().App();
    CPO_QV* owner = PlaceBox({.classId = 30012});
    const std::pair<QvLong, QvLong> slots[] = {{7, 5}, {1, 9}, {7, -3}, {-2, 0}, {1, 8}, {7, 6}, {0, 0}, {7, 4}};
    std::vector<CPO_QV*> made;
    for (const auto& [first, second] : slots) {
        made.push_back(app->CreateOrGetChildLO(first, second, owner, 30010, "_global"));
        ASSERT_NE(made.back(), nullptr);
    }
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        EXPECT_EQ(app->CreateOrGetChildLO(slots[i].first, slots[i].second, owner, 30010, "_global"), made[i]) << i;
        EXPECT_EQ(app->SearchLObyGuid(made[i]->GetGUID()), made[i]) << i;
    }
    EXPECT_EQ(owner->GetChildCount(), static_cast<QvLong>(std::size(slots)));
    Host().DeleteObject(made[2]);
    CPO_QV* again = app->CreateOrGetChildLO(7, -3, owner, 30010, "_global");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(owner->GetChildCount(), static_cast<QvLong>(std::size(slots)));
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        EXPECT_EQ(app->CreateOrGetChildLO(slots[i].first, slots[i].second, owner, 30010, "_global"),
                  i == 2 ? again : made[i]) << i;
    }
}

TEST_F(TreeTest, SearchKeyFindsDescendantsDepthFirstWithinTheDepth) {
    CPO_QV* top = PlaceBox({});
    CPO_QV* a = PlaceBox({.parent = top});
    CPO_QV* a1 = PlaceBox({.parent = a});
    CPO_QV* a1x = PlaceBox({.parent = a1});
    CPO_QV* b = PlaceBox({.parent = top});
    for (CPO_QV* o : {top, a, a1, a1x, b}) o->AddKey(555);

    CSearchLOList list;
    list.SearchKey(top, 555, 16);
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{a, a1, a1x, b})) << "the root itself is not listed";
    list.SearchKey(top, 555, 2);
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{a, a1, b})) << "children are at depth 1";
    list.SearchKey(top, 555, 1);
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{a, b})) << "only the children";
    list.SearchKey(top, 555, 0);
    EXPECT_EQ(list.GetLOCount(), 0);
    list.SearchKeyRecursivDown(555, top);
    EXPECT_EQ(list.GetLOCount(), 4);
    EXPECT_TRUE(list.IsLoInListByGuid(a1x->GetGUID()));
    EXPECT_EQ(list.GetLO(4), nullptr);

    top->AddKey(0);
    a->AddKey(0);
    list.SearchKey(top, 0, 16);
    EXPECT_EQ(list.GetLOCount(), 0) << "keys of 0 and below are never found";
}

// A search below an object asks the key index whether anyone holds the key at all: the index must follow every change
// of the holders, inside and outside the searched subtree.
TEST_F(TreeTest, SubtreeKeySearchesFollowTheHoldersOfTheKey) {
    CPO_QV* top = PlaceBox({});
    CPO_QV* a = PlaceBox({.parent = top});
    CPO_QV* a1 = PlaceBox({.parent = a});
    CPO_QV* b = PlaceBox({.parent = top});
    CPO_QV* outside = PlaceBox({});
    CSearchLOList list;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<CPO_QV*> found;
    };
    const std::vector<Step> steps = {
        {"nobody holds the key", [] {}, {}},
        {"only an object outside holds it", [&] { outside->AddKey(557); }, {}},
        {"a grandchild takes it", [&] { a1->AddKey(557); }, {a1}},
        {"the root itself takes it", [&] { top->AddKey(557); }, {a1}},
        {"a child takes it and another key", [&] { b->AddKey(558); b->AddKey(557); }, {a1, b}},
        {"the last holders give it up", [&] { top->DelKey(557); outside->DelKey(557); a1->DelKey(557); b->DelKey(557); }, {}},
        {"the grandchild takes it again", [&] { a1->AddKey(557); }, {a1}},
        {"the grandchild is deleted", [&] { Host().DeleteObject(a1); }, {}},
    };
    for (const Step& step : steps) {
        step.change();
        list.SearchKey(top, 557, 16);
        EXPECT_EQ(Found(list), step.found) << step.what;
    }
    CPO_QV* late = PlaceBox({.parent = a});
    late->AddKey(557);
    list.SearchKey(top, 557, 16);
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{late})) << "a new child takes it";

    // An object that took a key before it joined brings it along: searches from every level above it find it.
    auto holding = std::make_unique<CPO_QV>();
    holding->AddKey(559);
    list.SearchKey(top, 559, 16);
    EXPECT_TRUE(Found(list).empty());
    CPO_QV* joined = Place(std::move(holding), {.parent = late});
    for (CPO_QV* from : {late, a, top}) {
        list.SearchKey(from, 559, 16);
        EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{joined})) << "an object that held the key when it joined";
    }
}

// An object holding many keys, some given up again: a search below its parent finds it for every key it still holds
// and for none it gave up, however the keys share the object's quick test; the keys it still holds keep the order
// given, and a holder that took the place of one that gave a key up gives it up in its turn.
TEST_F(TreeTest, SubtreeKeySearchesTellEachOfManyKeysAnObjectHolds) {
    CPO_QV* top = PlaceBox({});
    CPO_QV* holder = PlaceBox({.parent = top});
    CPO_QV* other = PlaceBox({.parent = top});
    std::vector<QvLong> kept = KeysOf(holder);  // the host's keys, given when it joined the scene
    for (QvLong key = 1000; key < 1200; ++key) holder->AddKey(key);
    other->AddKey(1000);
    for (QvLong key = 1000; key < 1200; key += 2) holder->DelKey(key);
    for (QvLong key = 1001; key < 1200; key += 2) kept.push_back(key);
    EXPECT_EQ(KeysOf(holder), kept);
    CSearchLOList list;
    for (QvLong key = 999; key <= 1200; ++key) {
        list.SearchKey(top, key, 16);
        std::vector<CPO_QV*> expected;
        if (key >= 1000 && key < 1200 && key % 2 == 1) expected.push_back(holder);
        if (key == 1000) expected.push_back(other);
        EXPECT_EQ(Found(list), expected) << "key " << key;
    }
    other->DelKey(1000);
    EXPECT_FALSE(other->IfIsKey(1000));
    list.SearchKey(top, 1000, 16);
    EXPECT_TRUE(Found(list).empty());
}

// Searches from the scene root are answered from the key index; they must give what the walk gives.
TEST_F(TreeTest, SceneKeySearchesFollowKeysInsertionsAndDeletionsInWalkOrder) {
    for (int i = 0; i < 50; ++i) PlaceBox({});  // the key stays rare, so the index answers
    CPO_QV* first = PlaceBox({});
    CPO_QV* child = PlaceBox({.parent = first});
    CPO_QV* grandchild = PlaceBox({.parent = child});
    CPO_QV* second = PlaceBox({});
    for (CPO_QV* o : {second, grandchild, child, first}) o->AddKey(555);
    CSearchLOList list;
    auto scene = [&](QvLong depth) {
        list.SearchKey(Scene(), 555, depth);
        return Found(list);
    };
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, child, grandchild, second}));
    EXPECT_EQ(scene(2), (std::vector<CPO_QV*>{first, child, second}));
    EXPECT_TRUE(scene(0).empty());

    CPO_QV* late = PlaceBox({.parent = first});
    late->AddKey(555);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, child, grandchild, late, second})) << "walk order";
    child->DelKey(555);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, grandchild, late, second}));
    Host().DeleteObject(child);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, late, second})) << "a deleted subtree is gone";
    Host().DeleteObject(first);
    list.SearchKeyRecursivDown(555, Scene());
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{second}));
}

// A key nearly every object holds is answered from the scene in walk order, which deletions keep without a walk.
TEST_F(TreeTest, SceneSearchesForACommonKeyFollowKeysInsertionsAndDeletionsInWalkOrder) {
    CPO_QV* first = PlaceBox({});
    CPO_QV* child = PlaceBox({.parent = first});
    CPO_QV* grandchild = PlaceBox({.parent = child});
    CPO_QV* second = PlaceBox({});
    CPO_QV* secondChild = PlaceBox({.parent = second});
    CPO_QV* third = PlaceBox({});
    for (CPO_QV* o : {third, secondChild, second, grandchild, child, first}) o->AddKey(556);
    CSearchLOList list;
    auto scene = [&](QvLong depth) {
        list.SearchKey(Scene(), 556, depth);
        return Found(list);
    };
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, child, grandchild, second, secondChild, third}));
    EXPECT_EQ(scene(2), (std::vector<CPO_QV*>{first, child, second, secondChild, third}));
    EXPECT_TRUE(scene(0).empty());

    second->DelKey(556);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, child, grandchild, secondChild, third})) << "a key taken away";
    list.SearchKeyRecursivDown(556, Scene());
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{first, child, grandchild, secondChild, third}))
        << "no depth limit still leaves out an object without the key";
    second->AddKey(556);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, child, grandchild, second, secondChild, third}));
    list.SearchKey(Scene(), 20100, 16);
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{first, child, grandchild, second, secondChild, third}))
        << "another common key";
    Host().DeleteObject(child);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, second, secondChild, third})) << "a deleted subtree is gone";
    list.SearchKeyRecursivDown(556, Scene());
    EXPECT_EQ(Found(list), (std::vector<CPO_QV*>{first, second, secondChild, third})) << "gone without a depth limit";
    CPO_QV* late = PlaceBox({.parent = first});
    late->AddKey(556);
    EXPECT_EQ(scene(16), (std::vector<CPO_QV*>{first, late, second, secondChild, third})) << "a new leaf in its place";
    Host().DeleteObject(second);
    EXPECT_EQ(scene(1), (std::vector<CPO_QV*>{first, third}));
}

// The index keeps each key's holders without order and moves one holder into the place another leaves: objects
// holding several keys, taken away and given again in a mixed order and destroyed, must be found as a walk finds them,
// for keys few objects hold and for keys most hold.
TEST_F(TreeTest, SceneKeySearchesStayRightWhileHoldersOfSeveralKeysComeAndGo) {
    std::vector<CPO_QV*> boxes;
    for (int i = 0; i < 64; ++i) boxes.push_back(PlaceBox({}));
    // key 901 held by all, 902 by every second, 903 by every fifth, 904 by three objects.
    const std::vector<QvLong> keys = {901, 902, 903, 904};
    const auto holds = [](int i, QvLong key) {
        return key == 901 || (key == 902 && i % 2 == 0) || (key == 903 && i % 5 == 0) || (key == 904 && i % 21 == 1);
    };
    for (int i = 0; i < 64; ++i) {
        for (const QvLong key : keys) {
            if (holds(i, key)) boxes[i]->AddKey(key);
        }
    }
    CSearchLOList list;
    const auto check = [&](const char* step) {
        for (const QvLong key : keys) {
            std::vector<CPO_QV*> walk;
            for (CPO_QV* o : boxes) {
                if (o && o->IfIsKey(key)) walk.push_back(o);
            }
            list.SearchKey(Scene(), key, 16);
            EXPECT_EQ(Found(list), walk) << step << ", key " << key;
        }
    };
    check("as made");
    // A fixed mixed order: keys taken away, some given back, objects destroyed while holding keys.
    for (int round = 0; round < 64; ++round) {
        const int i = (round * 37) % 64;
        const QvLong key = keys[static_cast<std::size_t>(round) % keys.size()];
        if (!boxes[i]) continue;
        if (round % 3 == 2) {
            Host().DeleteObject(boxes[i]);
            boxes[i] = nullptr;
        } else if (boxes[i]->IfIsKey(key)) {
            boxes[i]->DelKey(key);
        } else {
            boxes[i]->AddKey(key);
        }
        check(round % 3 == 2 ? "after a deletion" : "after a key change");
    }
}

// A leaf that joins the scene takes its place in the walk between its neighbours at once: the objects numbered
// before keep their numbering, so the look-ups between the joins of an evaluation never walk the whole scene.
TEST_F(TreeTest, LeavesJoiningTheSceneKeepTheWalkNumberingOfTheOthers) {
    CPO_QV* first = PlaceBox({});
    CPO_QV* child = PlaceBox({.parent = first});
    CPO_QV* second = PlaceBox({});
    Host().GeneratedPartsContainer();
    for (CPO_QV* o : {first, child, second}) o->AddKey(558);
    CSearchLOList list;
    list.SearchKey(Scene(), 558, 16);  // numbers the walk
    const auto stampOf = [](const CPO_QV* o) { return o->StandInData()->walkStamp; };
    const auto posOf = [](const CPO_QV* o) { return o->StandInData()->walkPos; };
    const std::uint64_t stamp = stampOf(first);
    ASSERT_NE(stamp, 0u);

    // Appended under a product, in front of the generated-parts container, under a new leaf, and many after one
    // another at the same place.
    CPO_QV* underFirst = PlaceBox({.parent = first});
    CPO_QV* atTheRoot = PlaceBox({});
    CPO_QV* nested = PlaceBox({.parent = underFirst});
    std::vector<CPO_QV*> row;
    for (int i = 0; i < 40; ++i) row.push_back(PlaceBox({.parent = child}));
    std::vector<CPO_QV*> walk = {first, child};
    walk.insert(walk.end(), row.begin(), row.end());
    walk.insert(walk.end(), {underFirst, nested, second, atTheRoot});
    for (CPO_QV* o : walk) o->AddKey(558);
    list.SearchKey(Scene(), 558, 16);
    EXPECT_EQ(Found(list), walk);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        EXPECT_EQ(stampOf(walk[i]), stamp) << "entry " << i << " was numbered again";
        if (i > 0) {
            EXPECT_LT(posOf(walk[i - 1]), posOf(walk[i])) << "entry " << i;
        }
    }
    EXPECT_LT(posOf(atTheRoot), posOf(Host().GeneratedPartsContainer()));
}

TEST_F(TreeTest, SceneSearchesDoNotReachTheManagementObject) {
    CPO_QV* group = Host().CreateObject(100020, Host().Management());
    group->AddKey(777);
    EXPECT_EQ(ClTools::PointerGetVerwaltungsObjekt(), Host().Management());
    EXPECT_EQ(Host().Management()->GetParentLO(), nullptr);
    CSearchLOList list;
    list.SearchKey(Scene(), 777, 16);
    EXPECT_EQ(list.GetLOCount(), 0);
    list.SearchKey(Host().Management(), 777, 16);
    EXPECT_EQ(list.GetLOCount(), 1);
}

TEST_F(TreeTest, GeneratedPartsContainerIsMadeOnDemandAndStaysTheLastChild) {
    CQvMc* app = Host().App();
    CPO_QV* first = PlaceBox({});
    EXPECT_EQ(app->PointerGetGenerierteileContainerPointer(), nullptr);
    CPO_QV* container = Host().GeneratedPartsContainer();
    EXPECT_EQ(app->PointerGetGenerierteileContainerPointer(), container);
    EXPECT_EQ(container->GetTypeText(), "GENERIERTEILE");
    CPO_QV* later = PlaceBox({});
    ASSERT_EQ(Scene()->GetChildCount(), 3);
    EXPECT_EQ(Scene()->GetChild(0), first);
    EXPECT_EQ(Scene()->GetChild(1), later);
    EXPECT_EQ(Scene()->GetChild(2), container);
    EXPECT_TRUE(KeysOf(container).empty());
}

TEST_F(TreeTest, HighestPlanningObjectIsTheTopmostMasterBelowTheRoot) {
    CPO_QV* combination = PlaceBox({.classId = 30012});
    ScriptedMaster* element = Place(std::make_unique<ScriptedMaster>(), {.parent = combination});
    CPO_QV* part = PlaceBox({.classId = 30000, .parent = element});
    EXPECT_EQ(ClTools::SearchHighestPo(part), combination);
    EXPECT_EQ(ClTools::SearchHighestPo(element), combination);
    ScriptedMaster* alone = Place(std::make_unique<ScriptedMaster>());
    EXPECT_EQ(ClTools::SearchHighestPo(alone), alone);
    CPO_QV* plain = PlaceBox({});
    EXPECT_EQ(ClTools::SearchHighestPo(PlaceBox({.classId = 30000, .parent = plain})), nullptr);
    EXPECT_EQ(ClTools::SearchHighestPo(Scene()), nullptr);
    EXPECT_EQ(part->GetPOFromLO(), element);
    EXPECT_EQ(combination->GetPOFromLO(), Scene());
}

TEST_F(TreeTest, ManufacturerMemberWinsOverTheInheritedString) {
    CPO_QV* obj = PlaceBox({});
    Scene()->AddString(10499, "zelvaro");
    EXPECT_EQ(ClTools::GetManufacturerFromLo(obj, 0), "zelvaro");
    obj->SetManufacturerName("other");
    EXPECT_EQ(ClTools::GetManufacturerFromLo(obj, 0), "other");
    EXPECT_EQ(obj->GetStringGlobal(10499, ""), "zelvaro") << "the member writes no string 10499";
    EXPECT_EQ(ClTools::GetManufacturerFromLo(nullptr, 0), "");
}

TEST_F(TreeTest, ApplicationObjectStoreIsSharedByBothSetters) {
    CQvMc* before = GetQvMc();
    _SetQvMc(nullptr);
    EXPECT_EQ(GetQvMc(), nullptr);
    CPO_QV::_SetQvMcIntern(Host().App());
    EXPECT_EQ(GetQvMc(), Host().App());
    _SetQvMc(before);
}

}  // namespace
}  // namespace atrivo::test
