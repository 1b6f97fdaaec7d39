// Values by feature name: an object's own features, the plan's assembly overrides and a model's assembly record.
// Feature names are long and share long prefixes ("FN_ZELVARO_..."), and a read looks a name up on the object, its
// assembly record and every parent: comparing names in a binary search costs a string compare per step. The map
// keeps an index of the names' hashes: a look-up hashes the name once, searches the hashes and reads a name only
// where its hash matches. A second index keeps the name order, the order every walk of the features sees; adding or
// removing a value moves indices, not values.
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

    // A name's hash as the map keeps it: eight bytes at a time, so that a long name costs a few steps.
    static std::uint32_t Hash(std::string_view name) {
        std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ name.size();
        const char* p = name.data();
        std::size_t left = name.size();
        for (; left >= 8; p += 8, left -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            h = (h ^ word) * 0xff51afd7ed558ccdULL;
            h ^= h >> 32;
        }
        if (left > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, left);
            h = (h ^ word) * 0xc4ceb9fe1a85ec53ULL;
        }
        h ^= h >> 29;
        return static_cast<std::uint32_t>(h);
    }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_byName.size()); }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }

    // The value of a name whose hash the caller made once for several maps; null when the map has no such name.
    const TaggedValue* Find(std::string_view name, std::uint32_t hash) const {
        const std::size_t at = IndexOf(name, hash);
        return at == kNone ? nullptr : &m_items[at].second;
    }
    const TaggedValue* Find(std::string_view name) const { return Find(name, Hash(name)); }
    bool Contains(std::string_view name) const { return IndexOf(name, Hash(name)) != kNone; }

    // The value of the name, inserted as an empty text when the map has none.
    TaggedValue& operator[](std::string_view name) {
        const std::uint32_t hash = Hash(name);
        if (const std::size_t at = IndexOf(name, hash); at != kNone) return m_items[at].second;
        if (m_items.capacity() == 0) {
            // Room for a few values at the first one, rather than a new block at each doubling.
            m_items.reserve(kFirstRoom);
            m_byName.reserve(kFirstRoom);
            m_byHash.reserve(kFirstRoom);
        }
        const auto item = static_cast<std::uint32_t>(m_items.size());
        m_items.emplace_back(Intern(name, hash), TaggedValue());
        const auto named = std::lower_bound(m_byName.begin(), m_byName.end(), name,
                                            [this](std::uint32_t i, std::string_view n) { return m_items[i].first < n; });
        m_byName.insert(named, item);
        m_byHash.insert(HashLowerBound(hash), Entry(hash, item));
        return m_items.back().second;
    }

    // Removes the name's value; false when the map has none. The last value takes the removed one's place.
    bool Erase(std::string_view name) {
        const auto entry = EntryOf(name, Hash(name));
        if (entry == m_byHash.end()) return false;
        const std::uint32_t item = ItemOf(*entry);
        m_byHash.erase(entry);
        m_byName.erase(std::find(m_byName.begin(), m_byName.end(), item));
        const auto last = static_cast<std::uint32_t>(m_items.size() - 1);
        if (item != last) {
            m_items[item] = std::move(m_items[last]);
            *std::find(m_byName.begin(), m_byName.end(), last) = item;
            for (std::uint64_t& e : m_byHash) {
                if (ItemOf(e) == last) {
                    e = Entry(HashOf(e), item);
                    break;
                }
            }
        }
        m_items.pop_back();
        return true;
    }

private:
    // The text kept for a name: every name a map has held, once for the life of the process (feature names come from
    // the rules, the catalogues and the plans, a few hundred of them). Looked up by the name's hash.
    static std::string_view Intern(std::string_view name, std::uint32_t hash) {
        struct Pool {
            std::vector<std::pair<std::uint32_t, const std::string*>> slots =
                std::vector<std::pair<std::uint32_t, const std::string*>>(1024);
            std::size_t used = 0;
            std::deque<std::string> texts;  // a text keeps its place as others join
        };
        static Pool& pool = *new Pool();  // never destroyed: maps of static objects may outlive any order of exit
        const auto slotOf = [](const std::vector<std::pair<std::uint32_t, const std::string*>>& slots,
                               std::uint32_t h, std::string_view n) {
            const std::size_t mask = slots.size() - 1;
            std::size_t at = h & mask;
            while (slots[at].second != nullptr && (slots[at].first != h || *slots[at].second != n)) at = (at + 1) & mask;
            return at;
        };
        std::size_t at = slotOf(pool.slots, hash, name);
        if (pool.slots[at].second != nullptr) return *pool.slots[at].second;
        if (2 * (pool.used + 1) > pool.slots.size()) {
            std::vector<std::pair<std::uint32_t, const std::string*>> grown(2 * pool.slots.size());
            for (const auto& slot : pool.slots) {
                if (slot.second != nullptr) grown[slotOf(grown, slot.first, *slot.second)] = slot;
            }
            pool.slots.swap(grown);
            at = slotOf(pool.slots, hash, name);
        }
        pool.slots[at] = {hash, &pool.texts.emplace_back(name)};
        ++pool.used;
        return *pool.slots[at].second;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kFirstRoom = 8;

    static std::uint64_t Entry(std::uint32_t hash, std::uint32_t item) { return std::uint64_t{hash} << 32 | item; }
    static std::uint32_t HashOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
    static std::uint32_t ItemOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry); }

    std::vector<std::uint64_t>::const_iterator HashLowerBound(std::uint32_t hash) const {
        return std::lower_bound(m_byHash.begin(), m_byHash.end(), hash,
                                [](std::uint64_t e, std::uint32_t h) { return HashOf(e) < h; });
    }

    // The hash index's entry of the name, or the index's end.
    std::vector<std::uint64_t>::const_iterator EntryOf(std::string_view name, std::uint32_t hash) const {
        for (auto e = HashLowerBound(hash); e != m_byHash.end() && HashOf(*e) == hash; ++e) {
            if (m_items[ItemOf(*e)].first == name) return e;
        }
        return m_byHash.end();
    }

    std::size_t IndexOf(std::string_view name, std::uint32_t hash) const {
        const auto e = EntryOf(name, hash);
        return e == m_byHash.end() ? kNone : ItemOf(*e);
    }

    std::vector<value_type> m_items;      // in no particular order
    std::vector<std::uint32_t> m_byName;  // the items' indices in name order
    std::vector<std::uint64_t> m_byHash;  // each item's name hash and index, in hash order
};

}  // namespace atrivo::detail
