// The stand-in's indexes of its live objects by a key each object carries (its GUID, its serial). One flat array of
// slots with open addressing: an object costs the index no block of its own, entering and removing it touch no other
// object, and a look-up reads a slot or two and, where the stored hash matches, the object itself.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "standin/TextEdges.h"

class CPO_QV;

namespace atrivo::detail {

// Keys: the traits name the key type, read an object's key and hash a key (Traits::Key, Traits::Of(obj),
// Traits::Hash(key)).
template <class Traits>
class ObjectIndex {
public:
    using Key = typename Traits::Key;

    // The object entered under the key, or null.
    CPO_QV* Find(Key key) const { return Find(key, Traits::Hash(key)); }
    // The same with the key's hash (Traits::Hash(key)) known, so that a caller that goes on to enter an object under
    // the key hashes it once.
    CPO_QV* Find(Key key, std::uint64_t hash) const {
        if (m_size == 0) return nullptr;
        for (std::size_t at = Home(hash);; at = Next(at)) {
            const Slot& slot = m_slots[at];
            if (slot.obj == nullptr) return nullptr;
            if (slot.hash == hash && SameKey(Traits::Of(slot.obj), key)) return slot.obj;
        }
    }
    bool Contains(Key key) const { return Find(key) != nullptr; }
    // Asks memory for the slot where a look-up or removal of the key starts, ahead of it.
    void Prefetch(Key key) const {
        if (!m_slots.empty()) __builtin_prefetch(m_slots.data() + Home(Traits::Hash(key)), 1);
    }

    // Enters the object under its key; an object entered under the same key before gives way to it.
    void Insert(CPO_QV* obj) { Insert(obj, Traits::Hash(Traits::Of(obj))); }
    // The same with the hash of the object's key known.
    void Insert(CPO_QV* obj, std::uint64_t hash) {
        // A table grown by entering objects one at a time grows fourfold: an evaluation that creates a plan's parts
        // enters several times the loaded objects, and each growth clears a new table and enters every entry again.
        if ((m_size + 1) * 2 > m_slots.size()) Grow((m_size + 1) * 4);
        const Key key = Traits::Of(obj);
        std::size_t at = Home(hash);
        for (; m_slots[at].obj != nullptr; at = Next(at)) {
            if (m_slots[at].hash == hash && SameKey(Traits::Of(m_slots[at].obj), key)) {
                m_slots[at].obj = obj;
                return;
            }
        }
        m_slots[at] = Slot{hash, obj};
        ++m_size;
    }

    // Removes the entry under the key, when there is one. The entries after it in its run move up, so that no look-up
    // ever has to pass a hole.
    void Erase(Key key) {
        if (m_size == 0) return;
        const std::uint64_t hash = Traits::Hash(key);
        std::size_t hole = Home(hash);
        for (;; hole = Next(hole)) {
            const Slot& slot = m_slots[hole];
            if (slot.obj == nullptr) return;
            if (slot.hash == hash && SameKey(Traits::Of(slot.obj), key)) break;
        }
        for (std::size_t at = Next(hole);; at = Next(at)) {
            const Slot& slot = m_slots[at];
            if (slot.obj == nullptr) break;
            // An entry may fill the hole when its home does not lie in the cyclic range after the hole up to it.
            const std::size_t home = Home(slot.hash);
            const bool homeAfterHole = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (!homeAfterHole) {
                m_slots[hole] = slot;
                hole = at;
            }
        }
        m_slots[hole] = Slot{};
        --m_size;
    }

    std::size_t size() const { return m_size; }

private:
    struct Slot;

public:
    // The entered objects in no particular order, as a range for loops and walks.
    class Iterator {
    public:
        Iterator(const Slot* at, const Slot* end) : m_at(at), m_end(end) { Skip(); }
        CPO_QV* operator*() const { return m_at->obj; }
        Iterator& operator++() {
            ++m_at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        void Skip() {
            while (m_at != m_end && m_at->obj == nullptr) ++m_at;
        }
        const Slot* m_at;
        const Slot* m_end;
    };
    Iterator begin() const { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    Iterator end() const { return {m_slots.data() + m_slots.size(), m_slots.data() + m_slots.size()}; }

    // Removes every entry whose object the predicate names.
    template <class Predicate>
    void EraseIf(Predicate gone) {
        std::vector<CPO_QV*> leaving;
        for (CPO_QV* obj : *this) {
            if (gone(obj)) leaving.push_back(obj);
        }
        for (CPO_QV* obj : leaving) Erase(Traits::Of(obj));
    }

    // Keeps the entries whose object the predicate names and removes the rest: the table is emptied in one sweep and
    // the entries kept are entered again, so that when nearly every entry goes no removal searches its run.
    template <class Predicate>
    void KeepOnly(Predicate stays) {
        std::vector<CPO_QV*> kept;
        for (CPO_QV* obj : *this) {
            if (stays(obj)) kept.push_back(obj);
        }
        Clear();
        for (CPO_QV* obj : kept) Insert(obj);
    }

    // Removes every entry in one sweep; the table keeps its room.
    void Clear() {
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_size = 0;
    }

    // Room for this many entries without growing.
    void Reserve(std::size_t count) {
        if (count * 2 > m_slots.size()) Grow(count * 2);
    }

private:
    // Plain data, so that a new table of free slots is cleared in one sweep rather than slot by slot.
    struct Slot {
        std::uint64_t hash;
        CPO_QV* obj;  // null: free
    };

    // Keys compared where their hashes match: a text key (a GUID) in place, without a call.
    static bool SameKey(Key a, Key b) {
        if constexpr (std::is_same_v<Key, std::string_view>) {
            return SameView(a, b);
        } else {
            return a == b;
        }
    }

    std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (m_slots.size() - 1); }
    std::size_t Next(std::size_t at) const { return (at + 1) & (m_slots.size() - 1); }

    // A table of at least the given number of slots (a power of two), the entries entered again.
    void Grow(std::size_t slots) {
        std::size_t count = 16;
        while (count < slots) count *= 2;
        std::vector<Slot> old(count, Slot{0, nullptr});
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.obj == nullptr) continue;
            std::size_t at = Home(slot.hash);
            while (m_slots[at].obj != nullptr) at = Next(at);
            m_slots[at] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

}  // namespace atrivo::detail
