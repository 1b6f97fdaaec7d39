// A destructor's search of the scene by a key most objects hold, while a deletion is under way: it finds only live
// objects, in scene-walk order, whenever the scene was last renumbered and whichever objects left before it.
#include <algorithm>
#include <vector>

#include "tests/support/Deletion.h"
#include "tests/support/Drag.h"

namespace destructor_test {

using namespace atrivo::test;
namespace {

// Every object of the scene holding the key, as a search for it under the scene root gives them.
std::vector<CPO_QV*> SceneObjects() {
    CSearchLOList found;
    found.SearchKey(atrivo::StandIn::Instance().Scene(), HOST_KEY_SCENE_OBJECT, 64);
    std::vector<CPO_QV*> out;
    for (QvLong i = 0; i < found.GetLOCount(); ++i) out.push_back(found.GetLO(i));
    return out;
}

// The scene walk's objects holding the key.
std::vector<CPO_QV*> WalkedSceneObjects() {
    std::vector<CPO_QV*> out = atrivo::StandIn::Instance().AllObjects();
    std::erase_if(out, [](const CPO_QV* obj) { return !obj->IfIsKey(HOST_KEY_SCENE_OBJECT); });
    return out;
}

TEST_F(DestructorTest, DeletingTwoPanelCarcassesAfterAWidthDragLeavesNoGoneObjectToTheirKeySearches) {
    // Two panel carcasses apart, each with a generated line of its own; an add-on article (not the connection kit)
    // makes the destructor's search read the string of every object it finds.
    const auto carcass = [](double x) -> CPO_QV* {
        return Place(klasse::BLENDENKORPUS).Dim({630, 450, 400}).At({x, 0, 0}).Program(kDragProgramm).Body().String(
            PID_ADDON_ARTICLE, "ZU0001");
    };
    CPO_QV* links = carcass(0);
    CPO_QV* rechts = carcass(1000);
    Host().Recalculate();
    Host().Drag(links, Handle(3004, {315, 0, 200}), Repeat(Gear(100), 2));

    // The first deletion empties the left carcass's part of the tree before its destructor searches the scene; the
    // second carcass's destructor searches once that carcass's parts and the left carcass's line are gone.
    Delete(links);
    Delete(rechts);

    EXPECT_EQ(SceneObjects(), WalkedSceneObjects());
    const std::vector<CPO_QV*> left = Host().AllObjects();
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const CPO_QV* obj) {
        return obj->GetClassID() == klasse::BLENDENKORPUS;
    }));
}

// Objects that join the scene between two searches, or leave it, or gain or lose the key, are found where the walk
// finds them, though the second search hands out the list the first one made.
TEST_F(DestructorTest, AKeySearchAfterObjectsJoinedOrLeftFindsWhatTheWalkFinds) {
    struct Case {
        const char* name;
        void (*change)(CPO_QV* first, CPO_QV* second);
    };
    const Case cases[] = {
        {"a leaf under a part of the first carcass",
         [](CPO_QV* first, CPO_QV*) { Host().CreateObject(HOST_KIND_GEOMETRY_CHILD, first->GetChild(0)); }},
        {"leaves under both carcasses and at the end of the scene root",
         [](CPO_QV* first, CPO_QV* second) {
             Host().CreateObject(HOST_KIND_GEOMETRY_CHILD, second);
             Host().CreateObject(HOST_KIND_GEOMETRY_CHILD, first);
             Host().CreateObject(HOST_KIND_GEOMETRY_CHILD, nullptr);
         }},
        {"a leaf that joins and goes again",
         [](CPO_QV* first, CPO_QV*) { Host().DeleteObject(Host().CreateObject(HOST_KIND_GEOMETRY_CHILD, first)); }},
        {"a carcass that loses the key and one that gets it back",
         [](CPO_QV* first, CPO_QV* second) {
             first->DelKey(HOST_KEY_SCENE_OBJECT);
             second->DelKey(HOST_KEY_SCENE_OBJECT);
             second->AddKey(HOST_KEY_SCENE_OBJECT);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* first = Place(klasse::BLENDENKORPUS).Dim({630, 450, 400}).At({0, 0, 0}).Program(kDragProgramm).Body();
        CPO_QV* second = Place(klasse::BLENDENKORPUS).Dim({630, 450, 400}).At({1000, 0, 0}).Program(kDragProgramm).Body();
        Host().Recalculate();
        ASSERT_GT(first->GetChildCount(), 0);
        EXPECT_EQ(SceneObjects(), WalkedSceneObjects());
        c.change(first, second);
        EXPECT_EQ(SceneObjects(), WalkedSceneObjects());
    }
}

}  // namespace
}  // namespace destructor_test
