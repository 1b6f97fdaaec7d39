// The feature store: values by name, found by their hash, walked in name order, after any mix of writes and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "standin/FeatureMap.h"
#include "standin/LastingTexts.h"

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
    // Names that share long prefixes, differ in their last byte or only in length, the empty name, a NUL byte and
    // bytes above 0x7F (which order after every ASCII byte).
    std::vector<std::string> names = {"", "A", "FN_ZELVARO_DPL_MAXLENGTH_D", "FN_ZELVARO_DPL_MAXLENGTH_E",
                                      "FN_ZELVARO_DPL_MAXLENGTH", "FN_ZELVARO_DPL_MAXLENGTH_D_", "fn_zelvaro_dpl_maxlength_d",
                                      std::string("FN\0X", 4), std::string("FN\0Y", 4), "12345678", "123456789",
                                      "FN_\xC3\xA4", "FN_\x7F", "FN_\xFF"};
    for (int i = 0; i < 40; ++i) names.push_back("FN_ZELVARO_GENERATED_NAME_" + std::to_string(i * 7919 % 100));
    // Every length up to three blocks of the hash, each name also with its last byte and its middle byte changed:
    // the hash reads a name in blocks and overlapping words, whose edges lie at these lengths.
    for (std::size_t length = 1; length <= 48; ++length) {
        std::string name(length, 'N');
        for (std::size_t i = 0; i < length; ++i) name[i] = static_cast<char>('A' + i % 26);
        names.push_back(name);
        std::string last = name;
        last.back() = '#';
        names.push_back(last);
        std::string middle = name;
        middle[length / 2] = '#';
        if (middle != last) names.push_back(middle);
    }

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

TEST(FeatureMapTest, NamesFirstKeptInLongRisingAndFallingRunsWalkInNameOrder) {
    // Names kept for the first time in long runs, each above (or below) the last ones or each just after the same
    // name: the walk after them sees all the names in name order.
    const auto numbered = [](const char* prefix, int i) {
        const std::string digits = std::to_string(i);
        return prefix + std::string(3 - digits.size(), '0') + digits;
    };
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) names.push_back(numbered("FN_RUN_UP_", i));
    for (int i = 199; i >= 0; --i) names.push_back(numbered("FN_RUN_DOWN_", i));
    std::string after = "FN_RUN_AFTER_";
    for (int i = 0; i < 100; ++i) names.push_back(after += 'A');  // each the last one and a letter more
    std::string before = "FN_RUN_BEFORE_Z";
    for (int i = 0; i < 100; ++i) names.push_back(before.insert(before.size() - 1, "A"));  // between two kept ones

    FeatureMap map;
    std::map<std::string, TaggedValue> reference;
    for (std::size_t i = 0; i < names.size(); ++i) {
        map[names[i]] = static_cast<QvLong>(i);
        reference[names[i]] = static_cast<QvLong>(i);
    }
    ExpectSame(map, reference, names);
}

TEST(FeatureMapTest, EveryNameAMapHasHeldIsOneAMapMayHoldAfterItsRemoval) {
    // A read skips every map for a name no map may hold: a name once written never counts as such, even after the
    // map that held it removed it or went. Names of a fresh spelling, so that no other test wrote them before.
    std::vector<std::string> written;
    for (int i = 0; i < 300; ++i) written.push_back("FN_HELD_ONCE_BY_A_MAP_" + std::to_string(i * 104729));
    {
        FeatureMap map;
        for (const std::string& name : written) map[name] = static_cast<QvLong>(name.size());
        for (std::size_t i = 0; i < written.size(); i += 2) EXPECT_TRUE(map.Erase(written[i]));
    }
    for (const std::string& name : written) EXPECT_NE(FeatureMap::Know(name).kept, nullptr) << name;
}

TEST(FeatureMapTest, ANameIsKnownByItsBytesWhateverBufferAsksAndWhenever) {
    // Names are remembered by the address of the caller's bytes: a buffer that holds another name of the same size by
    // the next read, and a name asked for before any map held it and then written through another buffer, must be
    // read as what they are now.
    FeatureMap map;
    map["FN_BUFFER_HELD_A"] = static_cast<QvLong>(1);
    std::string buffer = "FN_BUFFER_HELD_A";
    EXPECT_TRUE(map.Contains(buffer));
    ASSERT_NE(map.Find(buffer), nullptr);
    EXPECT_EQ(*map.Find(buffer), TaggedValue(static_cast<QvLong>(1)));
    buffer.back() = 'B';  // the same address and size, another name
    EXPECT_EQ(map.Find(buffer), nullptr);
    EXPECT_FALSE(map.Contains(buffer));
    EXPECT_FALSE(map.Erase(buffer));
    map[buffer] = static_cast<QvLong>(2);
    EXPECT_EQ(map.size(), 2u);
    buffer.back() = 'A';
    EXPECT_TRUE(map.Contains(buffer));
    EXPECT_EQ(*map.Find(buffer), TaggedValue(static_cast<QvLong>(1)));

    const std::string asked = "FN_BUFFER_ASKED_BEFORE_ANY_MAP_HELD_IT";
    EXPECT_EQ(map.Find(asked), nullptr);
    EXPECT_FALSE(map.Contains(asked));
    EXPECT_EQ(FeatureMap::Know(asked).kept, nullptr);
    FeatureMap other;
    other[std::string(asked)] = 2.5;  // written through another buffer
    EXPECT_EQ(map.Find(asked), nullptr);
    ASSERT_NE(other.Find(asked), nullptr);
    EXPECT_EQ(*other.Find(asked), TaggedValue(2.5));
    EXPECT_TRUE(other.Contains(asked));
    EXPECT_TRUE(other.Erase(asked));
    EXPECT_EQ(other.Find(asked), nullptr);
}

TEST(FeatureMapTest, ANameInLastingReadOnlyDataIsKnownByItsAddressAnyOtherByItsBytes) {
    // A literal of the program lies where its bytes cannot change; a text on the heap or the stack does not, nor do
    // bytes running past the end of the literal's segment.
    static constexpr char kLiteral[] = "FN_LASTING_LITERAL_NAME";
    const std::string_view literal(kLiteral, sizeof kLiteral - 1);
    const std::string onHeap(literal);
    char onStack[sizeof kLiteral];
    std::copy(std::begin(kLiteral), std::end(kLiteral), onStack);
    EXPECT_TRUE(detail::LiesInLastingReadOnlyData(literal.data(), literal.size()));
    EXPECT_FALSE(detail::LiesInLastingReadOnlyData(onHeap.data(), onHeap.size()));
    EXPECT_FALSE(detail::LiesInLastingReadOnlyData(onStack, sizeof onStack));
    EXPECT_FALSE(detail::LiesInLastingReadOnlyData(literal.data(), std::size_t{1} << 40));

    // The map finds the literal's name again and again, and the same name asked through the other buffers.
    FeatureMap map;
    map[literal] = static_cast<QvLong>(7);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(map.Find(literal), nullptr);
        EXPECT_EQ(*map.Find(literal), TaggedValue(static_cast<QvLong>(7)));
        EXPECT_NE(map.Find(onHeap), nullptr);
        EXPECT_NE(map.Find(std::string_view(onStack, literal.size())), nullptr);
    }
    // Forgetting the names known by their address changes no answer.
    FeatureMap::ForgetNamesByAddress();
    EXPECT_TRUE(map.Contains(literal));
    onStack[0] = 'X';
    EXPECT_FALSE(map.Contains(std::string_view(onStack, literal.size())));
}

TEST(FeatureMapTest, CopiesAndMovesHoldWhatTheOriginalHeld) {
    // A map past its first room, with removals behind it (the last value moved into their places), and an empty one:
    // a copy has its own values, a move leaves the source empty and usable, an assignment drops what was there.
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("FN_ZELVARO_COPIED_" + std::to_string(i));
    FeatureMap map;
    std::map<std::string, TaggedValue> reference;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TaggedValue value = i % 3 == 0   ? TaggedValue(std::string(i, 'x'))
                                  : i % 3 == 1 ? TaggedValue(static_cast<QvLong>(i))
                                               : TaggedValue(i / 4.0);
        map[names[i]] = value;
        reference[names[i]] = value;
    }
    for (std::size_t i = 0; i < names.size(); i += 5) {
        EXPECT_TRUE(map.Erase(names[i]));
        reference.erase(names[i]);
    }

    FeatureMap copy(map);
    map["FN_ZELVARO_COPIED_1"] = std::string("changed after the copy");
    ExpectSame(copy, reference, names);

    FeatureMap assigned;
    assigned["FN_ZELVARO_DROPPED"] = static_cast<QvLong>(1);
    assigned = copy;
    ExpectSame(assigned, reference, names);
    EXPECT_FALSE(assigned.Contains("FN_ZELVARO_DROPPED"));

    FeatureMap moved(std::move(copy));
    ExpectSame(moved, reference, names);
    ExpectSame(copy, {}, names);  // NOLINT(bugprone-use-after-move): a moved-from map is empty
    copy["FN_ZELVARO_AFTER_MOVE"] = 2.5;
    EXPECT_EQ(copy.size(), 1u);

    FeatureMap empty;
    assigned = empty;
    ExpectSame(assigned, {}, names);
    assigned = std::move(moved);
    ExpectSame(assigned, reference, names);
}

TEST(FeatureMapTest, AReadWithTheHashOfAnotherNameFindsNothing) {
    FeatureMap map;
    map["FN_ONE"] = 1.5;
    EXPECT_NE(map.Find("FN_ONE", FeatureMap::Hash("FN_ONE")), nullptr);
    EXPECT_EQ(map.Find("FN_TWO", FeatureMap::Hash("FN_ONE")), nullptr);
}

}  // namespace
}  // namespace atrivo::test
