// Values by feature name: an object's own features, the plan's assembly overrides and a model's assembly record.
// Feature names are long and share long prefixes ("FN_ZELVARO_..."), and a read looks a name up on the object, its
// assembly record and every parent: comparing names in a binary search costs a string compare per step. The map
// keeps an index of the names' hashes, an open-addressed table of at most half load: a look-up hashes the name once,
// visits a slot or two and reads a name only where its hash matches. The name order, the order every walk of the
// features sees, is made when a walk asks for it after a change (the result is written once; the rules add and remove
// values in every cycle and never walk them); adding or removing a value moves no other value.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/Values.h"

namespace atrivo::detail {

class FeatureMap {
public:
    // The name views the text kept for it once (see Intern): removing a value and writing it again, as the rules do
    // in every cycle, makes no new text.
    using value_type = std::pair<std::string_view, TaggedValue>;

    // Walks the values in name order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FeatureMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        const_iterator(const FeatureMap* map, std::size_t at) : m_map(map), m_at(at) {}
        reference operator*() const { return m_map->m_items[m_map->m_byName[m_at]]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        const FeatureMap* m_map = nullptr;
        std::size_t m_at = 0;
    };

    // A name's hash as the map keeps it, sixteen bytes at a time, so that a long name costs a step or two: each block
    // of two eight-byte words is folded into the state by one wide multiply (both halves of the product kept). The
    // last block is the name's last sixteen bytes (overlapping the one before); a shorter name is read in a fixed
    // number of loads (two overlapping eight- or four-byte words, or the first, middle and last byte), never byte by
    // byte. The size is mixed in.
    static std::uint32_t Hash(std::string_view name) {
        const char* p = name.data();
        const std::size_t size = name.size();
        std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ size;
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        if (size > 16) {
            for (std::size_t left = size; left > 16; p += 16, left -= 16) h = Fold(Word(p) ^ kFirst, Word(p + 8) ^ h);
            a = Word(name.data() + size - 16);
            b = Word(name.data() + size - 8);
        } else if (size >= 8) {
            a = Word(p);
            b = Word(p + size - 8);
        } else if (size >= 4) {
            a = HalfWord(p);
            b = HalfWord(p + size - 4);
        } else if (size > 0) {
            const auto byte = [p](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(p[at])}; };
            a = byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1);
        }
        h = Fold(a ^ kFirst, b ^ h);
        h = Fold(h ^ kSecond, h >> 29 ^ size);
        return static_cast<std::uint32_t>(h ^ h >> 32);
    }

    const_iterator begin() const {
        if (!m_byNameKnown) SortByName();
        return const_iterator(this, 0);
    }
    const_iterator end() const { return const_iterator(this, m_items.size()); }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }

    // The value of a name whose hash the caller made once for several maps; null when the map has no such name.
    const TaggedValue* Find(std::string_view name, std::uint32_t hash) const {
        const std::size_t at = IndexOf(name, hash);
        return at == kNone ? nullptr : &m_items[at].second;
    }
    const TaggedValue* Find(std::string_view name) const { return Find(name, Hash(name)); }
    bool Contains(std::string_view name) const { return IndexOf(name, Hash(name)) != kNone; }

    // False when no map has ever held a name of this hash: a read of a name that no object, assembly record or
    // override carries (most feature reads of the rules ask for such names) is answered without a look-up in any map.
    static bool AnyMapMayHold(std::uint32_t hash) {
        const std::uint32_t bit = hash >> (32 - kHeldBitsLog2);
        return (HeldNameBits()[bit / 64] >> (bit % 64) & 1) != 0;
    }

    // The value of the name, inserted as an empty text when the map has none.
    TaggedValue& operator[](std::string_view name) {
        bool added = false;
        return Emplace(name, added);
    }
    // The same, telling whether the value was inserted (added) or was there already.
    TaggedValue& Emplace(std::string_view name, bool& added) {
        const std::uint32_t hash = Hash(name);
        if (const std::size_t at = IndexOf(name, hash); at != kNone) return m_items[at].second;
        added = true;
        return Insert(name, hash);
    }

    // Removes the name's value; false when the map has none. The last value takes the removed one's place.
    bool Erase(std::string_view name) {
        const std::size_t slot = SlotOf(name, Hash(name));
        if (slot == kNone) return false;
        const std::uint32_t item = ItemOf(m_slots[slot]);
        EmptySlot(slot);
        const auto last = static_cast<std::uint32_t>(m_items.size() - 1);
        if (item != last) {
            const std::string_view moved = m_items[last].first;
            const std::uint32_t movedHash = Hash(moved);
            m_slots[SlotOf(moved, movedHash)] = Entry(movedHash, item);
            m_items[item] = std::move(m_items[last]);
        }
        m_items.pop_back();
        m_byNameKnown = false;
        return true;
    }

private:
    // Inserts an empty text under a name the map does not hold; kept out of the look-up that finds the name.
    [[gnu::noinline]] TaggedValue& Insert(std::string_view name, std::uint32_t hash) {
        if (m_items.size() == m_items.capacity()) {
            // Room for a few values at the first one, rather than a new block at each doubling; a map that outgrows
            // them is an object's with many features (a product holds a few dozen): room for four times as many at
            // once, so that its values move once.
            m_items.reserve(NextRoom(m_items.size(), kFirstRoom));
        }
        const auto item = static_cast<std::uint32_t>(m_items.size());
        m_items.emplace_back(Intern(name, hash), TaggedValue());
        m_byNameKnown = false;
        if (2 * m_items.size() > m_slots.size()) Grow();
        m_slots[FreeSlot(hash)] = Entry(hash, item);
        return m_items.back().second;
    }

    static constexpr std::uint64_t kFirst = 0xa0761d6478bd642fULL;
    static constexpr std::uint64_t kSecond = 0xe7037ed1a0b428dbULL;
    static std::uint64_t Word(const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    }
    static std::uint64_t HalfWord(const char* p) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        return word;
    }
    // The 128-bit product of a and b, its two halves combined.
    static std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    // The text kept for a name: every name a map has held, once for the life of the process (feature names come from
    // the rules, the catalogues and the plans, a few hundred of them), looked up by the name's hash.
    using Slot = std::pair<std::uint32_t, const std::string*>;
    struct Pool {
        std::vector<Slot> slots = std::vector<Slot>(1024);
        std::size_t used = 0;
        std::deque<std::string> texts;  // a text keeps its place as others join
    };
    static Pool& ThePool() {
        static Pool& pool = *new Pool();  // never destroyed: maps of static objects may outlive any order of exit
        return pool;
    }
    // The slot of the name in the pool's slots, or the free slot where it would go.
    static std::size_t SlotInPool(const std::vector<Slot>& slots, std::uint32_t h, std::string_view n) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = h & mask;
        while (slots[at].second != nullptr && (slots[at].first != h || *slots[at].second != n)) at = (at + 1) & mask;
        return at;
    }
    static std::string_view Intern(std::string_view name, std::uint32_t hash) {
        const Pool& pool = ThePool();
        const std::size_t at = SlotInPool(pool.slots, hash, name);
        if (pool.slots[at].second != nullptr) return *pool.slots[at].second;
        return Keep(name, hash, at);
    }
    // A name kept for the first time, at its free slot at of the pool: kept out of the look-up of the names kept
    // before (nearly every one), which so stays short.
    [[gnu::noinline]] static std::string_view Keep(std::string_view name, std::uint32_t hash, std::size_t at) {
        Pool& pool = ThePool();
        if (2 * (pool.used + 1) > pool.slots.size()) {
            std::vector<Slot> grown(2 * pool.slots.size());
            for (const auto& slot : pool.slots) {
                if (slot.second != nullptr) grown[SlotInPool(grown, slot.first, *slot.second)] = slot;
            }
            pool.slots.swap(grown);
            at = SlotInPool(pool.slots, hash, name);
        }
        const std::string& kept = pool.texts.emplace_back(name);
        pool.slots[at] = {hash, &kept};
        ++pool.used;
        const std::uint32_t bit = hash >> (32 - kHeldBitsLog2);
        HeldNameBits()[bit / 64] |= std::uint64_t{1} << (bit % 64);
        return kept;
    }

    // A bit per group of name hashes (the hash's top bits): set once a name of the group is kept (Intern), never
    // cleared. A few hundred names leave nearly every bit clear.
    static constexpr unsigned kHeldBitsLog2 = 16;
    static std::uint64_t* HeldNameBits() {
        static std::uint64_t bits[(std::size_t{1} << kHeldBitsLog2) / 64] = {};
        return bits;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kFirstRoom = 8;

    static constexpr std::size_t kFirstSlots = 16;

    // A slot holds the name's hash and the item's index plus one; 0 is an empty slot.
    static std::uint64_t Entry(std::uint32_t hash, std::uint32_t item) {
        return std::uint64_t{hash} << 32 | (std::uint64_t{item} + 1);
    }
    static std::uint32_t HashOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
    static std::uint32_t ItemOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry) - 1; }

    // The slot of the name, or kNone.
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const {
        if (m_slots.empty()) return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t e = m_slots[at];
            if (e == 0) return kNone;
            if (HashOf(e) == hash && m_items[ItemOf(e)].first == name) return at;
        }
    }

    std::size_t IndexOf(std::string_view name, std::uint32_t hash) const {
        const std::size_t at = SlotOf(name, hash);
        return at == kNone ? kNone : ItemOf(m_slots[at]);
    }

    // The first empty slot on the hash's probe path (the table always has one).
    std::size_t FreeSlot(std::uint32_t hash) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = hash & mask;
        while (m_slots[at] != 0) at = (at + 1) & mask;
        return at;
    }

    // The room after room for size (values or index slots): first the first room, four times that at its first
    // growth, then doubling.
    static std::size_t NextRoom(std::size_t size, std::size_t first) {
        return size == 0 ? first : size == first ? 4 * first : 2 * size;
    }

    void Grow() {
        // The index grows with the values' room.
        std::vector<std::uint64_t> old(NextRoom(m_slots.size(), kFirstSlots), 0);
        old.swap(m_slots);
        for (const std::uint64_t e : old) {
            if (e != 0) m_slots[FreeSlot(HashOf(e))] = e;
        }
    }

    // Empties a slot and moves up the entries after it whose probe path passes it, so that every entry stays
    // reachable from its hash's slot without a marker left behind.
    void EmptySlot(std::size_t hole) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = (hole + 1) & mask; m_slots[at] != 0; at = (at + 1) & mask) {
            const std::size_t home = HashOf(m_slots[at]) & mask;
            // The entry stays when its home lies cyclically after the hole and no later than its slot.
            const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (stays) continue;
            m_slots[hole] = m_slots[at];
            hole = at;
        }
        m_slots[hole] = 0;
    }

    // The items' indices in name order, made again by the first walk after a change.
    void SortByName() const {
        m_byName.resize(m_items.size());
        for (std::uint32_t i = 0; i < m_byName.size(); ++i) m_byName[i] = i;
        std::sort(m_byName.begin(), m_byName.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return m_items[a].first < m_items[b].first; });
        m_byNameKnown = true;
    }

    std::vector<value_type> m_items;      // in no particular order
    mutable std::vector<std::uint32_t> m_byName;  // the items in name order while m_byNameKnown
    mutable bool m_byNameKnown = true;
    std::vector<std::uint64_t> m_slots;   // the hash index: a power of two of slots, at most half of them used
};

}  // namespace atrivo::detail
