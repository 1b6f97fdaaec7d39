// A map kept as one sorted array: the property stores of an object hold a few dozen values each, read far more often
// than written, and their temporary stores are emptied every cycle; an array serves both without a heap node per
// value and keeps its room when emptied.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace atrivo::detail {

template <class K, class V>
class FlatMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

    const_iterator lower_bound(const K& key) const {
        return std::lower_bound(m_items.begin(), m_items.end(), key,
                                [](const value_type& item, const K& k) { return item.first < k; });
    }
    iterator lower_bound(const K& key) {
        return std::lower_bound(m_items.begin(), m_items.end(), key,
                                [](const value_type& item, const K& k) { return item.first < k; });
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
    // Inserts a value for a key the map does not hold at its lower bound (as lower_bound returned it).
    template <class Value>
    iterator insert(iterator at, const K& key, Value&& value) {
        if (m_items.capacity() == 0) {
            // Room for a few values at the first one, rather than a new block at each doubling.
            const auto offset = at - m_items.begin();
            m_items.reserve(kFirstRoom);
            at = m_items.begin() + offset;
        }
        return m_items.insert(at, value_type(key, std::forward<Value>(value)));
    }
    std::size_t erase(const K& key) {
        const auto it = find(key);
        if (it == m_items.end()) return 0;
        m_items.erase(it);
        return 1;
    }
    void erase(iterator it) { m_items.erase(it); }
    // Removes every value the predicate holds for (it is given the key and value pair); the rest keep their order.
    template <class Pred>
    std::size_t EraseIf(Pred pred) {
        return std::erase_if(m_items, pred);
    }

private:
    // Most objects hold one or two values of a kind; a store of texts, whose values are large, takes less room first.
    static constexpr std::size_t kFirstRoom = sizeof(value_type) <= 16 ? 8 : 4;
    std::vector<value_type> m_items;
};

}  // namespace atrivo::detail
