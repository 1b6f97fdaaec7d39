// The sorted property store: with or without room inside, it holds what an ordered map holds, in key order, through
// writes, removals, emptying and moves of the whole store (an object's state is reset by moving a fresh one in).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <utility>

#include "standin/FlatMap.h"

namespace atrivo::test {
namespace {

using detail::FlatMap;

template <class Map>
void ExpectSame(const Map& map, const std::map<int, int>& reference) {
    ASSERT_EQ(map.size(), reference.size());
    EXPECT_EQ(map.empty(), reference.empty());
    auto expected = reference.begin();
    for (const auto& [key, value] : map) {
        ASSERT_EQ(key, expected->first);
        EXPECT_EQ(value, expected->second) << key;
        ++expected;
    }
    for (int key = -2; key < 24; ++key) {
        const auto it = map.find(key);
        const auto ref = reference.find(key);
        ASSERT_EQ(it != map.end(), ref != reference.end()) << key;
        if (it != map.end()) {
            EXPECT_EQ(it->second, ref->second) << key;
        }
    }
}

template <class Map>
class FlatMapTest : public ::testing::Test {};

// Room for two inside (the object's longs) and none (a plain array): both fill past their first block and their
// room inside, shrink back below it and are emptied in the same run.
using Stores = ::testing::Types<FlatMap<int, int, 2>, FlatMap<int, int>>;
TYPED_TEST_SUITE(FlatMapTest, Stores);

TYPED_TEST(FlatMapTest, WritesRemovalsAndEmptyingInAnyOrderKeepKeyOrderAndEveryLookUp) {
    std::mt19937 random(77);
    TypeParam map;
    std::map<int, int> reference;
    for (int step = 0; step < 4000; ++step) {
        // Few keys in the first steps, so that the store often holds one to three values, then up to twenty.
        const int key = static_cast<int>(random() % (step < 1000 ? 3 : 20));
        switch (random() % 8) {
            case 0:
            case 1:
            case 2:
                map[key] = step;
                reference[key] = step;
                break;
            case 3:
            case 4:
                EXPECT_EQ(map.erase(key), reference.erase(key));
                break;
            case 5:
                EXPECT_EQ(map.EraseIf([](const auto& item) { return item.second % 3 == 0; }),
                          std::erase_if(reference, [](const auto& item) { return item.second % 3 == 0; }));
                break;
            case 6:
                if (random() % 16 == 0) {
                    map.clear();
                    reference.clear();
                }
                break;
            default:
                if (const auto it = map.find(key); it != map.end()) map.erase(it);
                reference.erase(key);
                break;
        }
        ExpectSame(map, reference);
    }
}

TYPED_TEST(FlatMapTest, AStoreMovedInHoldsTheValuesAndTheOneMovedFromCanBeFilledAgain) {
    // Sizes inside, full inside, just moved out and on the heap, moved over a store inside and one on the heap.
    for (const auto& [count, targetCount] : {std::pair{0, 1}, {1, 1}, {2, 9}, {3, 1}, {9, 1}, {9, 9}}) {
        TypeParam source;
        std::map<int, int> reference;
        for (int i = 0; i < count; ++i) {
            source[10 - i] = i;
            reference[10 - i] = i;
        }
        TypeParam target;
        for (int i = 0; i < targetCount; ++i) target[20 + i] = 1;
        target = std::move(source);
        ExpectSame(target, reference);
        target[0] = 5;  // the moved store keeps working where it now keeps its values
        reference[0] = 5;
        ExpectSame(target, reference);

        source = TypeParam();
        ExpectSame(source, {});
        source[3] = 4;
        ExpectSame(source, {{3, 4}});
        ExpectSame(target, reference);

        TypeParam constructed(std::move(target));
        ExpectSame(constructed, reference);
    }
}

// A write tells whether it changed the store: a new key or other bits do, the value held does not (a zero of the
// other sign counts as another value and is stored).
TEST(FlatMapSetTest, TellsWhetherAWriteChangedTheStoreBitForBit) {
    struct Case {
        int key;
        double value;
        bool changed;
    };
    const Case cases[] = {{1, 0.0, true},  {1, 0.0, false},  {1, -0.0, true}, {1, -0.0, false},
                          {2, -0.0, true}, {1, 2.5, true},   {1, 2.5, false}, {0, 2.5, true}};
    FlatMap<int, double> map;
    for (const Case& c : cases) {
        EXPECT_EQ(map.Set(c.key, c.value), c.changed) << c.key << " " << c.value;
        const auto it = map.find(c.key);
        ASSERT_NE(it, map.end());
        EXPECT_EQ(std::memcmp(&it->second, &c.value, sizeof c.value), 0) << c.key << " " << c.value;
    }
    EXPECT_EQ(map.size(), 3U);
}

}  // namespace
}  // namespace atrivo::test
