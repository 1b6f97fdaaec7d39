// The feature store: values by name, found by their hash, walked in name order, after any mix of writes and removals.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "standin/FeatureMap.h"

namespace atrivo::test {
namespace {

using detail::FeatureMap;
using detail::TaggedValue;

// The map holds exactly what the reference holds, in the same order, and finds each name (and no removed one).
void ExpectSame(const FeatureMap& map, const std::map<std::string, TaggedValue>& reference,
                const std::vector<std::string>& names) {
    ASSERT_EQ(map.size(), reference.size());
    auto expected = reference.begin();
    for (const auto& [name, value] : map) {
        ASSERT_EQ(name, expected->first);
        EXPECT_EQ(value, expected->second) << name;
        ++expected;
    }
    for (const std::string& name : names) {
        const auto it = reference.find(name);
        const TaggedValue* found = map.Find(name);
        EXPECT_EQ(map.Contains(name), it != reference.end()) << name;
        if (it == reference.end()) {
            EXPECT_EQ(found, nullptr) << name;
        } else {
            ASSERT_NE(found, nullptr) << name;
            EXPECT_EQ(*found, it->second) << name;
        }
    }
}

TEST(FeatureMapTest, WritesAndRemovalsInAnyOrderKeepNameOrderAndEveryLookUp) {
    // Names that share long prefixes, differ in their last byte or only in length, the empty name and a NUL byte.
    std::vector<std::string> names = {"", "A", "FN_ZELVARO_DPL_MAXLENGTH_D", "FN_ZELVARO_DPL_MAXLENGTH_E",
                                      "FN_ZELVARO_DPL_MAXLENGTH", "FN_ZELVARO_DPL_MAXLENGTH_D_", "fn_zelvaro_dpl_maxlength_d",
                                      std::string("FN\0X", 4), std::string("FN\0Y", 4), "12345678", "123456789"};
    for (int i = 0; i < 40; ++i) names.push_back("FN_ZELVARO_GENERATED_NAME_" + std::to_string(i * 7919 % 100));

    std::mt19937 random(54);
    FeatureMap map;
    std::map<std::string, TaggedValue> reference;
    for (int step = 0; step < 3000; ++step) {
        const std::string& name = names[random() % names.size()];
        switch (random() % 4) {
            case 0:
                map[name] = TaggedValue(std::string("text ") + std::to_string(step));
                reference[name] = TaggedValue(std::string("text ") + std::to_string(step));
                break;
            case 1:
                map[name] = static_cast<QvLong>(step);
                reference[name] = static_cast<QvLong>(step);
                break;
            default:
                EXPECT_EQ(map.Erase(name), reference.erase(name) == 1) << name;
                break;
        }
        if (step % 50 == 0) ExpectSame(map, reference, names);
    }
    ExpectSame(map, reference, names);
    while (!reference.empty()) {
        EXPECT_TRUE(map.Erase(reference.begin()->first));
        reference.erase(reference.begin());
    }
    ExpectSame(map, reference, names);
}

TEST(FeatureMapTest, AReadWithTheHashOfAnotherNameFindsNothing) {
    FeatureMap map;
    map["FN_ONE"] = 1.5;
    EXPECT_NE(map.Find("FN_ONE", FeatureMap::Hash("FN_ONE")), nullptr);
    EXPECT_EQ(map.Find("FN_TWO", FeatureMap::Hash("FN_ONE")), nullptr);
}

}  // namespace
}  // namespace atrivo::test
