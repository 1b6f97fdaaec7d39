// Product objects made through the loaded plug-in's exported factory and destroyed through its counterpart.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/QvMcInterfaces.h"
#include "standin/ObjectData.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// Loads the real plug-in before each test and creates objects by class id, so that the product
// classes come from its factory while the host adds its own keys, parent and GUID index. The tests
// follow an object from creation, at the top level or as a child in a slot, to its deletion, and
// also cover an id for which no object is made. A fatal failure in SetUp keeps the test body from
// running, so the tests can rely on a factory being there.
class PluginFactoryTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        std::string error;
        ASSERT_TRUE(Host().LoadPlugin(ZELVARO_DA_PATH, &error)) << error;
        ASSERT_TRUE(Host().LoadPlugin(ZELVARO_DA_PATH, &error)) << "loading twice is harmless";
        ASSERT_TRUE(Host().HasFactory());
    }
};

// Keys keep the order in which the list gives them. The count is capped at the list's size, so a
// list shorter than n comes back whole instead of the iterator running before its start.
std::vector<QvLong> LastKeys(const CPO_QV* obj, std::size_t n) {
    const std::vector<QvLong> keys = obj->StandInData()->KeyList();
    return {keys.end() - static_cast<std::ptrdiff_t>(std::min(n, keys.size())), keys.end()};
}

TEST_F(PluginFactoryTest, ProductObjectsComeFromTheFactoryAndGetTheHostKeysAfterTheirOwn) {
    CPO_QV* master = Host().CreateObject(7900141);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetClassID(), 7900141);
    EXPECT_EQ(master->GetParentLO(), Scene());
    // Only the tail is compared, because the plug-in's own keys come before it. The component
    // under the master ends in 20100 as well, but does not get 20000.
    EXPECT_EQ(LastKeys(master, 3), (std::vector<QvLong>{20100, 20000, 10004}));
    CPO_QV* component = Host().CreateObject(7900140, master);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(LastKeys(component, 1), (std::vector<QvLong>{20100}));
    EXPECT_FALSE(component->IfIsKey(20000));
    EXPECT_EQ(Host().App()->SearchLObyGuid(component->GetGUID()), component);
}

TEST_F(PluginFactoryTest, ChildrenOfProductClassesAreMadeThroughTheFactoryOncePerSlot) {
    CPO_QV* master = Host().CreateObject(7900141);
    ASSERT_NE(master, nullptr);
    CPO_QV* child = Host().App()->CreateOrGetChildLO(3, -17, master, 7900140, "_global");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetClassID(), 7900140);
    EXPECT_EQ(Host().App()->CreateOrGetChildLO(3, -17, master, 7900140, "_global"), child);
    // Copied before the deletion: the child goes with its master, and its pointer must not be used
    // afterwards.
    const std::string guid = child->GetGUID();
    Host().DeleteObject(master);
    EXPECT_EQ(Host().App()->SearchLObyGuid(guid), nullptr);
    EXPECT_EQ(Scene()->GetChildCount(), 0);
}

TEST_F(PluginFactoryTest, AProductIdTheFactoryRefusesGivesNoObject) {
    constexpr QvLong kGapInTheClassRange = 7900169;
    EXPECT_EQ(Host().CreateObject(kGapInTheClassRange), nullptr);
    EXPECT_EQ(Host().App()->CreateOrGetChildLO(1, 1, Scene(), kGapInTheClassRange, "_global"), nullptr);
    // Neither refused attempt may leave a half-made child in the scene.
    EXPECT_EQ(Scene()->GetChildCount(), 0);
}

}  // namespace
}  // namespace atrivo::test
