// The toolbox instance and the toolbox's own members.
#include <gtest/gtest.h>

#include "frame/ZelvaroUtil.h"

namespace {

TEST(ToolboxInstance, GetZelvaroUtilReturnsTheSameInstanceEveryTime) {
    ZelvaroUtil* first = GetZelvaroUtil();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetZelvaroUtil(), first);
}

TEST(ToolboxInstance, AssignmentReturnsTheLeftHandToolbox) {
    ZelvaroUtil left;
    ZelvaroUtil& result = (left = *GetZelvaroUtil());
    EXPECT_EQ(&result, &left);
    left.Reset();
    // Assigns in the other direction, into the shared instance itself: its contents are replaced
    // but its address stays, so pointers obtained earlier still lead to it.
    EXPECT_EQ(&(*GetZelvaroUtil() = left), GetZelvaroUtil());
}

}  // namespace
