// A map kept as one sorted array: the property stores of an object hold a few dozen values each, read far more often
// than written, and their temporary stores are emptied every cycle; an array serves both without a heap node per
// value and keeps its room when emptied. A store that most objects fill with one or two small values keeps room for
// them inside the map (kInline), so that those objects take no block for it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace atrivo::detail {

// An array with room for N items inside (the items of a FlatMap, an object's keys): a longer array moves to a block
// of its own, doubling. Items are shifted by assignment and let go of without destruction (hence items trivially
// copied and destroyed only); the room inside is written only as far as items are put there.
template <class T, std::size_t N>
class InlineItems {
    static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copy_constructible_v<T>);

public:
    using iterator = T*;
    using const_iterator = const T*;

    InlineItems() {}
    InlineItems(InlineItems&& other) noexcept { TakeFrom(other); }
    InlineItems& operator=(InlineItems&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    InlineItems(const InlineItems&) = delete;
    InlineItems& operator=(const InlineItems&) = delete;
    ~InlineItems() { Release(); }

    T* begin() { return Items(); }
    T* end() { return Items() + m_size; }
    const T* begin() const { return Items(); }
    const T* end() const { return Items() + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear() { m_size = 0; }

    const T& back() const { return Items()[m_size - 1]; }

    void push_back(const T& value) {
        if (m_size == m_capacity) Grow();
        Items()[m_size++] = value;
    }
    T* insert(T* at, T&& value) {
        const auto offset = at - Items();
        if (m_size == m_capacity) Grow();
        T* items = Items();
        std::move_backward(items + offset, items + m_size, items + m_size + 1);
        items[offset] = std::move(value);
        ++m_size;
        return items + offset;
    }
    // Makes an item of the arguments at the place.
    template <class... Args>
    T* emplace(T* at, Args&&... args) {
        return insert(at, T(std::forward<Args>(args)...));
    }
    void erase(T* first, T* last) {
        std::move(last, end(), first);
        m_size -= static_cast<std::uint32_t>(last - first);
    }
    // Removes the item; the others keep their order.
    void erase(T* at) { erase(at, at + 1); }

private:
    bool OnHeap() const { return m_capacity > N; }
    T* Inside() { return std::launder(reinterpret_cast<T*>(m_room)); }
    T* Items() { return m_items; }
    const T* Items() const { return m_items; }

    void Release() {
        if (OnHeap()) delete[] m_items;
    }

    // Room for eight items at least when the array first moves out, rather than a new block at each doubling.
    [[gnu::noinline]] void Grow() {
        const std::uint32_t capacity = std::max<std::uint32_t>(2 * m_capacity, 8);
        T* grown = new T[capacity]();
        std::move(begin(), end(), grown);
        Release();
        m_items = grown;
        m_capacity = capacity;
    }

    // Takes the other's items (its block, or a copy of the items inside); the other is left empty, its room inside.
    void TakeFrom(InlineItems& other) {
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        if (other.OnHeap()) {
            m_items = other.m_items;
        } else {
            if (m_size != 0) std::memcpy(m_room, other.m_room, m_size * sizeof(T));
            m_items = Inside();
        }
        other.m_items = other.Inside();
        other.m_size = 0;
        other.m_capacity = N;
    }

    T* m_items = Inside();  // the room inside, or the block the items moved to (owned when the capacity is above N)
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = N;
    alignas(T) unsigned char m_room[N * sizeof(T)];  // written only as far as items are put there
};

template <class K, class V, std::size_t kInline = 0>
class FlatMap {
public:
    using value_type = std::pair<K, V>;

private:
    using Items = std::conditional_t<kInline == 0, std::vector<value_type>, InlineItems<value_type, kInline>>;

public:
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

    const_iterator lower_bound(const K& key) const {
        return m_items.begin() + static_cast<std::ptrdiff_t>(LowerBound(std::to_address(m_items.begin()), size(), key));
    }
    iterator lower_bound(const K& key) {
        return m_items.begin() + static_cast<std::ptrdiff_t>(LowerBound(std::to_address(m_items.begin()), size(), key));
    }
    const_iterator find(const K& key) const {
        const auto it = lower_bound(key);
        return it != m_items.end() && it->first == key ? it : m_items.end();
    }
    iterator find(const K& key) {
        const auto it = lower_bound(key);
        return it != m_items.end() && it->first == key ? it : m_items.end();
    }
    std::size_t count(const K& key) const { return find(key) != m_items.end() ? 1 : 0; }

    V& operator[](const K& key) {
        auto it = lower_bound(key);
        if (it == m_items.end() || it->first != key) it = insert(it, key, V());
        return it->second;
    }
    // Writes the key's value: in place when the map holds the key (the usual write, which a property store gets again
    // in every cycle), else inserted out of line, so that the write in place saves no registers for the insertion.
    // False when the map held the key with the same value, bit for bit (a double's sign of zero counts): such a
    // write stores nothing, so that the line holding the value stays clean.
    bool Set(const K& key, const V& value) {
        const auto it = lower_bound(key);
        if (it != m_items.end() && it->first == key) {
            if (SameBits(it->second, value)) return false;
            it->second = value;
            return true;
        }
        InsertOutOfLine(it, key, value);
        return true;
    }
    // Inserts a value for a key the map does not hold at its lower bound (as lower_bound returned it).
    template <class Value>
    iterator insert(iterator at, const K& key, Value&& value) {
        if constexpr (kInline == 0) {
            if (m_items.capacity() == 0) {
                // Room for a few values at the first one, rather than a new block at each doubling.
                const auto offset = at - m_items.begin();
                m_items.reserve(kFirstRoom);
                at = m_items.begin() + offset;
            }
        }
        return m_items.emplace(at, key, std::forward<Value>(value));
    }
    std::size_t erase(const K& key) {
        const auto it = find(key);
        if (it == m_items.end()) return 0;
        erase(it);
        return 1;
    }
    void erase(iterator it) { m_items.erase(it, it + 1); }
    // Removes every value the predicate holds for (it is given the key and value pair); the rest keep their order.
    template <class Pred>
    std::size_t EraseIf(Pred pred) {
        const auto first = std::remove_if(m_items.begin(), m_items.end(), pred);
        const auto removed = static_cast<std::size_t>(m_items.end() - first);
        m_items.erase(first, m_items.end());
        return removed;
    }

private:
    // The place of the first of the count items whose key is not below key. A store holds a handful of values as a
    // rule: they are scanned two a step (when the second is below the key, so is the first), which costs fewer
    // instructions than halving; a long store is halved down to a few values first.
    static std::size_t LowerBound(const value_type* items, std::size_t count, const K& key) {
        std::size_t first = 0;
        while (count > kScanned) {
            const std::size_t half = count / 2;
            if (items[first + half].first < key) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        std::size_t at = 0;
        while (at + 2 <= count && items[first + at + 1].first < key) at += 2;
        if (at < count && items[first + at].first < key) ++at;
        return first + at;
    }
    static constexpr std::size_t kScanned = 8;

    // Whether two values are the same bits (numbers and pointers) or compare equal (other values).
    static bool SameBits(const V& a, const V& b) {
        if constexpr (std::is_trivially_copyable_v<V>) {
            return std::memcmp(&a, &b, sizeof(V)) == 0;
        } else {
            return a == b;
        }
    }

    [[gnu::noinline]] void InsertOutOfLine(iterator at, const K& key, const V& value) { insert(at, key, value); }

    // Most objects hold one or two values of a kind; a store of texts, whose values are large, takes less room first.
    static constexpr std::size_t kFirstRoom = sizeof(value_type) <= 16 ? 8 : 4;
    Items m_items;
};

}  // namespace atrivo::detail
