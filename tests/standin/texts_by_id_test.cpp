// The store of an object's string properties: all texts in one block, entries by id from its front and texts from its
// back. Through any mix of new texts, longer and shorter rewrites, removals and emptying it holds what an ordered map
// of texts holds, in id order, and tells an empty text from a missing one.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "standin/TextsById.h"

namespace atrivo::test {
namespace {

using detail::TextsById;

void Write(TextsById& store, int id, const std::string& text) {
    const std::size_t at = store.LowerBound(id);
    if (store.HoldsAt(at, id)) {
        store.ReplaceAt(at, text);
    } else {
        store.InsertAt(at, id, text);
    }
}

bool Remove(TextsById& store, int id) {
    const std::size_t at = store.LowerBound(id);
    if (!store.HoldsAt(at, id)) return false;
    store.EraseAt(at);
    return true;
}

void ExpectSame(const TextsById& store, const std::map<int, std::string>& reference) {
    ASSERT_EQ(store.size(), reference.size());
    EXPECT_EQ(store.empty(), reference.empty());
    auto expected = reference.begin();
    for (const auto& [id, text] : store) {
        ASSERT_EQ(id, expected->first);
        EXPECT_EQ(text, expected->second) << id;
        ++expected;
    }
    for (int id = -2; id < 24; ++id) {
        const std::string_view found = store.Find(id);
        const auto ref = reference.find(id);
        // A missing text has no data; a held one, empty or not, has.
        ASSERT_EQ(found.data() != nullptr, ref != reference.end()) << id;
        if (ref != reference.end()) {
            EXPECT_EQ(found, ref->second) << id;
        }
    }
}

// A text of the given length whose bytes tell the step that wrote it, so that a text copied from the wrong place or
// overwritten by a neighbour shows.
std::string TextOf(std::size_t length, int step) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + (step + static_cast<int>(i)) % 26);
    return text;
}

TEST(TextsByIdTest, WritesRewritesRemovalsAndEmptyingKeepEveryTextInIdOrder) {
    std::mt19937 random(79);
    TextsById store;
    std::map<int, std::string> reference;
    // Lengths as objects hold them (empty, names, codes, GUIDs) and, seldom, a text larger than the pooled blocks.
    constexpr std::size_t kLengths[] = {0, 1, 5, 7, 13, 15, 16, 38, 38, 60, 700};
    for (int step = 0; step < 6000; ++step) {
        // Few ids in the first steps, so that the store often holds one to three texts, then up to twenty.
        const int id = static_cast<int>(random() % (step < 1500 ? 3 : 20));
        switch (random() % 8) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const std::size_t length = kLengths[random() % std::size(kLengths)];
                if (length == 700 && random() % 4 != 0) break;
                const std::string text = TextOf(length, step);
                Write(store, id, text);
                reference[id] = text;
                break;
            }
            case 4:
            case 5:
                EXPECT_EQ(Remove(store, id), reference.erase(id) == 1);
                break;
            case 6:
                if (random() % 24 == 0) {
                    store.clear();
                    reference.clear();
                }
                break;
            default:
                // The same text again, or one byte shorter: rewrites that stay in place.
                if (const auto it = reference.find(id); it != reference.end()) {
                    if (!it->second.empty() && random() % 2 == 0) it->second.pop_back();
                    Write(store, id, it->second);
                }
                break;
        }
        ExpectSame(store, reference);
    }
}

TEST(TextsByIdTest, AStoreMovedInHoldsTheTextsAndTheOneMovedFromCanBeFilledAgain) {
    for (const int count : {0, 1, 3, 12}) {
        TextsById source;
        std::map<int, std::string> reference;
        for (int i = 0; i < count; ++i) {
            Write(source, 10 - i, TextOf(static_cast<std::size_t>(i * 7), i));
            reference[10 - i] = TextOf(static_cast<std::size_t>(i * 7), i);
        }
        TextsById target;
        Write(target, 20, "held before");
        target = std::move(source);
        ExpectSame(target, reference);
        Write(target, 0, "added after the move");
        reference[0] = "added after the move";
        ExpectSame(target, reference);

        ExpectSame(source, {});
        Write(source, 3, "again");
        ExpectSame(source, {{3, "again"}});

        TextsById constructed(std::move(target));
        ExpectSame(constructed, reference);
        ExpectSame(target, {});
    }
}

}  // namespace
}  // namespace atrivo::test
