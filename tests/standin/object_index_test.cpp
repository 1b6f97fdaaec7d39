// The index of live objects by a key: every entered object is found under its key, and a walk of the index gives
// each once, after any mix of entries and removals (one at a time or by a predicate), also when many keys share a
// slot and runs of slots wrap round the end of the table; the hash of short texts spreads GUIDs over the table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "standin/ObjectIndex.h"

namespace atrivo::test {
namespace {

// Stand-ins for objects: the index only hands them to the traits, which read each one's key from this table.
std::array<char, 64> g_objects;
std::array<std::uint64_t, 64> g_keyOf;

CPO_QV* Object(std::size_t i) { return reinterpret_cast<CPO_QV*>(&g_objects[i]); }

// Keys of the same eighth share their home slot, and the homes lie near the end of the table at every size it
// grows to, so that runs of slots wrap round to its start.
struct CrowdedKeys {
    using Key = std::uint64_t;
    static Key Of(const CPO_QV* obj) {
        return g_keyOf[static_cast<std::size_t>(reinterpret_cast<const char*>(obj) - g_objects.data())];
    }
    static std::uint64_t Hash(Key key) { return key / 8 + 120; }
};

TEST(ObjectIndexTest, EntriesAndRemovalsInAnyOrderKeepEveryObjectFoundUnderItsKey) {
    std::mt19937 random(7);
    detail::ObjectIndex<CrowdedKeys> index;
    std::map<std::uint64_t, CPO_QV*> reference;
    for (int step = 0; step < 20000; ++step) {
        const std::uint64_t key = random() % 48;
        const unsigned what = random() % 30;
        if (what == 0) {
            // Removing by a predicate moves the entries of the runs it breaks, as single removals do.
            const std::uint64_t residue = key % 3;
            index.EraseIf([residue](const CPO_QV* obj) { return CrowdedKeys::Of(obj) % 3 == residue; });
            std::erase_if(reference, [residue](const auto& entry) { return entry.first % 3 == residue; });
        } else if (what < 10) {
            index.Erase(key);
            reference.erase(key);
        } else {
            // An object not entered now; under a key already entered, it takes the place of the object there.
            const std::size_t obj = random() % g_objects.size();
            const auto entered = reference.find(g_keyOf[obj]);
            if (entered != reference.end() && entered->second == Object(obj)) continue;
            g_keyOf[obj] = key;
            index.Insert(Object(obj));
            reference[key] = Object(obj);
        }
        ASSERT_EQ(index.size(), reference.size()) << "step " << step;
        for (std::uint64_t k = 0; k < 48; ++k) {
            const auto it = reference.find(k);
            ASSERT_EQ(index.Find(k), it == reference.end() ? nullptr : it->second) << "step " << step << " key " << k;
        }
        // Walking the index gives every entered object once.
        std::multiset<const CPO_QV*> walked;
        for (const CPO_QV* obj : index) walked.insert(obj);
        std::multiset<const CPO_QV*> entered;
        for (const auto& [k, obj] : reference) entered.insert(obj);
        ASSERT_EQ(walked, entered) << "step " << step;
    }
}

// The index takes its slot from the low bits of the hash: texts that differ only in a few bytes (GUIDs of the
// counter differ in their last digits) must still spread over the table, whatever their length and wherever the
// bytes that differ lie.
TEST(ObjectIndexTest, ShortTextHashesSpreadTextsThatDifferInAFewBytes) {
    struct Family {
        const char* what;
        std::function<std::string(unsigned)> text;
    };
    const auto digits = [](unsigned n, std::size_t width) {
        std::string text(width, '0');
        for (std::size_t i = width; i-- > 0; n /= 16) text[i] = "0123456789ABCDEF"[n % 16];
        return text;
    };
    const Family families[] = {
        {"GUIDs of the counter", [&](unsigned n) { return "{00000000-0000-0000-0000-" + digits(n, 12) + "}"; }},
        {"texts shorter than a word", [&](unsigned n) { return digits(n, 3); }},
        {"one byte over a word, last bytes differ", [&](unsigned n) { return "abcdef" + digits(n, 3); }},
        {"two words, first bytes differ", [&](unsigned n) { return digits(n, 3) + "-klmnopqrstuv"; }},
        {"the word before the overlapping last one", [&](unsigned n) { return "abcdefgh" + digits(n, 3) + "ijklmnopqr"; }},
        {"four to seven bytes", [&](unsigned n) { return digits(n, 3) + "xy"; }},
        {"a middle block of a long text",
         [&](unsigned n) { return "abcdefghijklmnop" + digits(n, 3) + "qrstuvwxyzABCDEFGHIJ"; }},
    };
    constexpr unsigned kTexts = 1024;
    for (const Family& family : families) {
        std::set<std::uint64_t> slots;
        std::set<std::string> texts;
        for (unsigned n = 0; n < kTexts; ++n) {
            const std::string text = family.text(n);
            texts.insert(text);
            slots.insert(detail::HashText(text) % kTexts);
        }
        ASSERT_EQ(texts.size(), kTexts) << family.what;
        // Random slots would leave about 1 - 1/e of them used (647).
        EXPECT_GT(slots.size(), 560u) << family.what;
    }
}

}  // namespace
}  // namespace atrivo::test
