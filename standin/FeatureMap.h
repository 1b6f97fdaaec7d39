// Values by feature name: an object's own features, the plan's assembly overrides and a model's assembly record.
// Feature names are long and share long prefixes ("FN_ZELVARO_..."), and a read looks a name up on the object, its
// assembly record and every parent: comparing names in a binary search costs a string compare per step. The map
// keeps an index of the names' hashes, an open-addressed table of at most half load: a look-up knows the name once
// (its hash and the one text kept for it, remembered by the address of the caller's bytes, see Know), visits a slot
// or two and compares the kept text's address where the hash matches. The name order, the order every walk of the
// features sees, is made when a walk asks for it after a change (the result is written once; the rules add and remove
// values in every cycle and never walk them), by the kept names' ranks in name order rather than by comparing their
// bytes; adding or removing a value moves no other value. The index and the values lie in one block, blocks of the
// usual sizes from pools: a map costs one block, and a map whose caller knows the room that maps of its kind came to
// takes that room at once, so that its values never move.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "standin/HeapPages.h"
#include "standin/LastingTexts.h"
#include "standin/TextEdges.h"
#include "standin/Values.h"

namespace atrivo::detail {

// A feature name the maps found at the address of a caller's bytes: its kept text and hash (see FeatureMap::Know).
// A table of a few thousand, so that the few hundred names of the rules seldom share an entry.
struct RecentFeatureName {
    const char* data = nullptr;
    const char* kept = nullptr;       // the name's kept text, held by a map or only asked for
    std::uint32_t size = UINT32_MAX;  // no name's: an unused entry matches none
    std::uint32_t hash = 0;
    // kHeldFeatureName for a name some map has held; else the count of held names when no map had held it, the
    // answer standing while no name joins them.
    std::uint32_t held = 0;
    // The caller's bytes lie where they cannot change (LiesInLastingReadOnlyData): the address names the text.
    bool lasting = false;
};
inline constexpr std::uint32_t kHeldFeatureName = UINT32_MAX;
inline RecentFeatureName g_recentFeatureNames[8192];
// How many names maps have held (see FeatureMap::Intern).
inline std::uint32_t g_heldFeatureNames = 0;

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
        reference operator*() const { return m_map->Items()[m_map->m_byName[m_at]]; }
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

    // A name's hash as the map keeps it: the stand-in's text hash (HashText), its halves laid over each other.
    static std::uint32_t Hash(std::string_view name) {
        const std::uint64_t h = HashText(name);
        return static_cast<std::uint32_t>(h ^ h >> 32);
    }

    // A name as the maps know it: its hash and the text kept for it (see Intern), null when no map has ever held the
    // name, so that none holds it. Every map's name views the one text kept for it, so a known name is found in a map
    // by the kept text's address: no map compares the name's bytes.
    struct KnownName {
        const char* kept;
        std::uint32_t hash;
    };

    // The rules name their features with texts that live as long as their library: the name's kept text is
    // remembered by the address and size of the caller's bytes, for a few hundred addresses, and found again without
    // hashing the name. The caller's bytes are compared with the kept text all the same, since a buffer may hold
    // another name of the same size by then, unless they lie in read-only data that stays loaded (the rules' key
    // constants), where they cannot change.
    static KnownName Know(std::string_view name) {
        const RecentName& recent = g_recentFeatureNames[RecentSlot(name.data())];
        if (recent.data == name.data() && recent.size == name.size() &&
            (recent.lasting || SameBytes(recent.kept, name.data(), name.size()))) [[likely]] {
            if (recent.held == kHeldFeatureName) return {recent.kept, recent.hash};
            if (recent.held == g_heldFeatureNames) return {nullptr, recent.hash};
        }
        return KnowAnew(name);
    }

    // Forgets every name remembered by its caller's address (the parts holding some of them are being unloaded).
    static void ForgetNamesByAddress() {
        for (RecentName& recent : g_recentFeatureNames) recent = RecentName{};
    }

    FeatureMap() = default;
    FeatureMap(const FeatureMap& other) { CopyFrom(other); }
    FeatureMap(FeatureMap&& other) noexcept { TakeFrom(other); }
    FeatureMap& operator=(const FeatureMap& other) {
        if (this != &other) {
            Release();
            CopyFrom(other);
        }
        return *this;
    }
    FeatureMap& operator=(FeatureMap&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~FeatureMap() { Release(); }

    const_iterator begin() const {
        if (!m_byNameKnown) SortByName();
        return const_iterator(this, 0);
    }
    const_iterator end() const { return const_iterator(this, m_size); }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    // Asks memory for the first values and their name order ahead of a walk over them.
    void Prefetch() const {
        if (m_block == nullptr) return;
        __builtin_prefetch(Items());
        __builtin_prefetch(m_byName.get());
    }

    // The value of a name whose hash the caller made once for several maps; null when the map has no such name.
    const TaggedValue* Find(std::string_view name, std::uint32_t hash) const {
        const std::size_t slot = SlotOf(name, hash);
        return slot == kNone ? nullptr : &ValueOf(Items(), m_block[slot])->second;
    }
    const TaggedValue* Find(std::string_view name) const { return Find(name, Hash(name)); }
    // The value of a name some map has held (its kept text not null); null when this map has none.
    const TaggedValue* Find(KnownName known) const {
        const std::size_t slot = SlotOfKept(known);
        return slot == kNone ? nullptr : &ValueOf(Items(), m_block[slot])->second;
    }
    bool Contains(std::string_view name) const { return Contains(Know(name)); }
    bool Contains(KnownName known) const { return known.kept != nullptr && SlotOfKept(known) != kNone; }

    // The value of the name, inserted as an empty text when the map has none.
    TaggedValue& operator[](std::string_view name) {
        bool added = false;
        return Emplace(name, added);
    }
    // The same, telling whether the value was inserted (added) or was there already.
    TaggedValue& Emplace(std::string_view name, bool& added) {
        std::uint32_t noKind = 0;
        return Emplace(name, added, [&noKind]() -> std::uint32_t& { return noKind; });
    }
    // The same for a map of a kind whose maps came to roomOfKind() values (asked only when a value is added): a map's
    // first value takes that room (at least the first room), and a map that grows past it raises it for the maps of
    // its kind made later.
    template <class RoomOfKind>
    TaggedValue& Emplace(std::string_view name, bool& added, const RoomOfKind& roomOfKind) {
        const KnownName known = Know(name);
        if (known.kept != nullptr) {
            if (const std::size_t slot = SlotOfKept(known); slot != kNone) return ValueOf(Items(), m_block[slot])->second;
        }
        added = true;
        return Insert(name, known, roomOfKind());
    }

    // Removes the name's value; false when the map has none. The last value takes the removed one's place.
    bool Erase(std::string_view name) {
        const KnownName known = Know(name);
        if (known.kept == nullptr) return false;
        const std::size_t slot = SlotOfKept(known);
        if (slot == kNone) return false;
        std::uint64_t* slots = m_block;
        value_type* items = Items();
        const std::uint32_t item = ItemOf(slots[slot]);
        EmptySlot(slot);
        const std::uint32_t last = m_size - 1;
        if (item != last) {
            const std::string_view moved = items[last].first;
            const std::uint32_t movedHash = Hash(moved);
            slots[SlotOf(moved, movedHash)] = Entry(movedHash, item);
            items[item] = std::move(items[last]);
        }
        items[last].~value_type();
        --m_size;
        m_byNameKnown = false;
        return true;
    }

private:
    using RecentName = RecentFeatureName;
    // The name's place among the recent names: the top bits of the address times a large odd number (the rules'
    // names lie a few dozen bytes apart).
    static std::size_t RecentSlot(const char* data) {
        const auto address = reinterpret_cast<std::uintptr_t>(data);
        return (address * 0x9E3779B97F4A7C15ULL) >> 51;
    }
    // The name hashed and looked up among the kept texts, and remembered at its address. A name no map has held is
    // kept as asked for (while the pool holds fewer than kMostAsked names), so that its bytes can be compared later.
    [[gnu::noinline]] static KnownName KnowAnew(std::string_view name) {
        const std::uint32_t hash = Hash(name);
        Pool& pool = ThePool();
        std::size_t at = SlotInPool(pool.slots, hash, name);
        if (pool.slots[at].text == nullptr) {
            if (pool.used >= kMostAsked) return {nullptr, hash};
            at = Keep(name, hash, at);
        }
        const Slot& slot = pool.slots[at];
        const std::uint32_t held = slot.held ? kHeldFeatureName : g_heldFeatureNames;
        g_recentFeatureNames[RecentSlot(name.data())] =
            RecentName{name.data(), slot.text, static_cast<std::uint32_t>(name.size()), hash, held,
                       LiesInLastingReadOnlyData(name.data(), name.size())};
        return {slot.held ? slot.text : nullptr, hash};
    }
    static constexpr std::size_t kMostAsked = std::size_t{1} << 16;

    // Inserts an empty text under a name the map does not hold; kept out of the look-up that finds the name.
    [[gnu::noinline]] TaggedValue& Insert(std::string_view name, KnownName known, std::uint32_t& roomOfKind) {
        const std::uint32_t hash = known.hash;
        if (m_size == m_room) {
            // Room for a few values at the first one, or the room the maps of its kind came to, rather than a new
            // block at each doubling; a map that outgrows the first room is an object's with many features (a product
            // holds a few dozen): room for four times as many at once, so that its values move once.
            MoveToRoom(m_room == 0 ? std::max(kFirstRoom, roomOfKind) : NextRoom(m_room));
            roomOfKind = std::max(roomOfKind, m_room);
        }
        const std::uint32_t item = m_size;
        const std::string_view kept =
            known.kept != nullptr ? std::string_view(known.kept, name.size()) : Intern(name, hash);
        value_type* at = ::new (Items() + item)
            value_type(std::piecewise_construct, std::forward_as_tuple(kept), std::forward_as_tuple());
        ++m_size;
        m_byNameKnown = false;
        m_block[FreeSlot(hash)] = Entry(hash, item);
        return at->second;
    }

    // The text kept for a name: every name a map has held or a read has asked for, once for the life of the process
    // (feature names come from the rules, the catalogues and the plans, a few hundred of them), looked up by the
    // name's hash.
    struct Slot {
        std::uint32_t hash = 0;
        bool held = false;  // some map has held the name
        const char* text = nullptr;  // the kept text (see KeptView)
    };
    struct Pool {
        std::vector<Slot> slots = std::vector<Slot>(1024);
        std::size_t used = 0;
        // Each kept name's block: its rank among the kept names in name order and its size, then its bytes and a
        // NUL. A block keeps its place as others join.
        std::vector<std::unique_ptr<char[]>> texts;
        bool ranked = true;  // every kept name's rank stands (none joined since the names were ranked)
    };
    // A kept text's block begins this many bytes before the text: the name's rank, then its size.
    static constexpr std::size_t kKeptHead = 2 * sizeof(std::uint32_t);
    static std::uint32_t KeptWord(const char* kept, std::size_t word) {
        std::uint32_t value;
        std::memcpy(&value, kept - kKeptHead + word * sizeof(value), sizeof(value));
        return value;
    }
    static std::string_view KeptView(const char* kept) { return {kept, KeptWord(kept, 1)}; }
    static std::uint32_t RankOf(const char* kept) { return KeptWord(kept, 0); }
    static Pool& ThePool() {
        static Pool& pool = *new Pool();  // never destroyed: maps of static objects may outlive any order of exit
        return pool;
    }
    // The slot of the name in the pool's slots, or the free slot where it would go.
    static std::size_t SlotInPool(const std::vector<Slot>& slots, std::uint32_t h, std::string_view n) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = h & mask;
        while (slots[at].text != nullptr && (slots[at].hash != h || !SameView(KeptView(slots[at].text), n))) {
            at = (at + 1) & mask;
        }
        return at;
    }
    // The kept text of a name a map takes, marked held.
    static std::string_view Intern(std::string_view name, std::uint32_t hash) {
        Pool& pool = ThePool();
        std::size_t at = SlotInPool(pool.slots, hash, name);
        if (pool.slots[at].text == nullptr) at = Keep(name, hash, at);
        Slot& slot = pool.slots[at];
        if (!slot.held) Hold(slot);
        return KeptView(slot.text);
    }
    // A name kept for the first time, at its free slot at of the pool (its slot returned): kept out of the look-up of
    // the names kept before (nearly every one), which so stays short.
    [[gnu::noinline]] static std::size_t Keep(std::string_view name, std::uint32_t hash, std::size_t at) {
        Pool& pool = ThePool();
        if (2 * (pool.used + 1) > pool.slots.size()) {
            std::vector<Slot> grown(2 * pool.slots.size());
            for (const auto& slot : pool.slots) {
                if (slot.text != nullptr) grown[SlotInPool(grown, slot.hash, KeptView(slot.text))] = slot;
            }
            pool.slots.swap(grown);
            at = SlotInPool(pool.slots, hash, name);
        }
        if (name.size() > UINT32_MAX) throw std::length_error("feature name too long");
        char* const block =
            pool.texts.emplace_back(std::make_unique_for_overwrite<char[]>(kKeptHead + name.size() + 1)).get();
        const std::uint32_t head[2] = {0, static_cast<std::uint32_t>(name.size())};
        std::memcpy(block, head, kKeptHead);
        std::memcpy(block + kKeptHead, name.data(), name.size());
        block[kKeptHead + name.size()] = '\0';
        pool.slots[at] = Slot{hash, false, block + kKeptHead};
        pool.ranked = false;
        ++pool.used;
        return at;
    }
    // Gives every kept name its rank in name order, once names joined since the last ranking: a few hundred names,
    // ranked before the first walk of a process's maps.
    [[gnu::noinline]] static void RankNames(Pool& pool) {
        std::vector<const char*> byName;
        byName.reserve(pool.texts.size());
        for (const auto& block : pool.texts) byName.push_back(block.get() + kKeptHead);
        std::sort(byName.begin(), byName.end(), [](const char* a, const char* b) { return KeptView(a) < KeptView(b); });
        for (std::uint32_t rank = 0; rank < byName.size(); ++rank) {
            std::memcpy(const_cast<char*>(byName[rank]) - kKeptHead, &rank, sizeof(rank));
        }
        pool.ranked = true;
    }
    // A kept name a map holds for the first time: the names asked for and remembered as held by none are asked again.
    [[gnu::noinline]] static void Hold(Slot& slot) {
        slot.held = true;
        ++g_heldFeatureNames;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::uint32_t kFirstRoom = 8;

    // A slot holds the name's hash and where the item lies: the end of the item, in bytes from the first item, so
    // that a look-up reaches the item with one addition (and 0 is an empty slot).
    static std::uint64_t Entry(std::uint32_t hash, std::uint32_t item) {
        return std::uint64_t{hash} << 32 | (std::uint64_t{item} + 1) * sizeof(value_type);
    }
    static std::uint32_t HashOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
    static std::uint32_t ItemOf(std::uint64_t entry) {
        return static_cast<std::uint32_t>(static_cast<std::uint32_t>(entry) / sizeof(value_type) - 1);
    }
    static value_type* ValueOf(value_type* items, std::uint64_t entry) {
        return reinterpret_cast<value_type*>(reinterpret_cast<char*>(items) + static_cast<std::uint32_t>(entry)) - 1;
    }
    // The most items a block holds: the end of each item in bytes fits a slot's lower half.
    static constexpr std::uint32_t kMostRoom = UINT32_MAX / sizeof(value_type);

    // The slot of the name, or kNone.
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const {
        if (m_block == nullptr) return kNone;
        const std::size_t mask = SlotMask();
        value_type* items = Items();
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t e = m_block[at];
            if (e == 0) return kNone;
            if (HashOf(e) == hash && SameView(ValueOf(items, e)->first, name)) return at;
        }
    }

    // The slot of a name some map has held, found by its kept text's address; kNone when this map has none.
    std::size_t SlotOfKept(KnownName known) const {
        if (m_block == nullptr) return kNone;
        const std::size_t mask = SlotMask();
        value_type* items = Items();
        for (std::size_t at = known.hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t e = m_block[at];
            if (e == 0) return kNone;
            if (HashOf(e) == known.hash && ValueOf(items, e)->first.data() == known.kept) return at;
        }
    }

    // The first empty slot on the hash's probe path (the table always has one).
    std::size_t FreeSlot(std::uint32_t hash) const {
        const std::size_t mask = SlotMask();
        std::size_t at = hash & mask;
        while (m_block[at] != 0) at = (at + 1) & mask;
        return at;
    }

    // The block: the index's slots, twice as many as the room for values (so at most half of them are used), then
    // the values in no particular order.
    std::size_t SlotMask() const { return 2 * std::size_t{m_room} - 1; }
    value_type* Items() const { return reinterpret_cast<value_type*>(m_block + 2 * std::size_t{m_room}); }
    static std::size_t BlockBytes(std::uint32_t room) {
        return 2 * std::size_t{room} * sizeof(std::uint64_t) + room * sizeof(value_type);
    }

    // Blocks for rooms of 8 to 64 values come from pools, one per room; larger ones from the heap.
    static constexpr unsigned kPooledRooms = 4;
    static unsigned PoolIndex(std::uint32_t room) {
        return static_cast<unsigned>(std::countr_zero(room) - std::countr_zero(kFirstRoom));
    }
    static bool Pooled(std::uint32_t room) { return kPooledObjects && room < (kFirstRoom << kPooledRooms); }
    static BlockPool& RoomPool(unsigned index) {
        // Live as long as the process, like the host state.
        static BlockPool* pools[kPooledRooms] = {new BlockPool(BlockBytes(kFirstRoom)),
                                                 new BlockPool(BlockBytes(kFirstRoom << 1)),
                                                 new BlockPool(BlockBytes(kFirstRoom << 2)),
                                                 new BlockPool(BlockBytes(kFirstRoom << 3))};
        return *pools[index];
    }
    static std::uint64_t* TakeBlock(std::uint32_t room) {
        void* block = Pooled(room) ? RoomPool(PoolIndex(room)).Take() : ::operator new(BlockBytes(room));
        return static_cast<std::uint64_t*>(block);
    }
    static void GiveBlock(std::uint64_t* block, std::uint32_t room) {
        if (Pooled(room)) {
            RoomPool(PoolIndex(room)).Give(block);
        } else {
            ::operator delete(block);
        }
    }

    // The room after room: four times the first room at its first growth, then doubling (a power of two always).
    static std::uint32_t NextRoom(std::uint32_t room) { return room == kFirstRoom ? 4 * kFirstRoom : 2 * room; }

    // Moves the values to a block with room for room values (a power of two, at least the first room) and makes the
    // index again for it.
    [[gnu::noinline]] void MoveToRoom(std::uint32_t room) {
        if (room > kMostRoom) throw std::length_error("too many features in one map");
        std::uint64_t* const old = m_block;
        const std::uint32_t oldRoom = m_room;
        value_type* const oldItems = Items();
        m_block = TakeBlock(room);
        m_room = room;
        std::memset(m_block, 0, 2 * std::size_t{room} * sizeof(std::uint64_t));
        value_type* const items = Items();
        for (std::uint32_t i = 0; i < m_size; ++i) {
            ::new (items + i) value_type(std::move(oldItems[i]));
            oldItems[i].~value_type();
        }
        if (old == nullptr) return;
        for (std::size_t at = 0; at < 2 * std::size_t{oldRoom}; ++at) {
            if (old[at] != 0) m_block[FreeSlot(HashOf(old[at]))] = old[at];
        }
        GiveBlock(old, oldRoom);
    }

    void Release() {
        if (m_block == nullptr) return;
        value_type* const items = Items();
        for (std::uint32_t i = 0; i < m_size; ++i) items[i].~value_type();
        GiveBlock(m_block, m_room);
        m_block = nullptr;
        m_size = 0;
        m_room = 0;
    }
    // Takes a copy of the other's block: the same room, the same slots, copies of its values.
    void CopyFrom(const FeatureMap& other) {
        m_byNameKnown = false;
        if (other.m_block == nullptr) return;
        m_block = TakeBlock(other.m_room);
        m_room = other.m_room;
        std::memcpy(m_block, other.m_block, 2 * std::size_t{m_room} * sizeof(std::uint64_t));
        value_type* const items = Items();
        const value_type* const from = other.Items();
        for (; m_size < other.m_size; ++m_size) ::new (items + m_size) value_type(from[m_size]);
    }
    // Takes the other's block; the other is left empty, without one.
    void TakeFrom(FeatureMap& other) {
        m_block = std::exchange(other.m_block, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_room = std::exchange(other.m_room, 0);
        m_byName = std::move(other.m_byName);
        m_byNameRoom = std::exchange(other.m_byNameRoom, 0);
        m_byNameKnown = std::exchange(other.m_byNameKnown, true);
    }

    // Empties a slot and moves up the entries after it whose probe path passes it, so that every entry stays
    // reachable from its hash's slot without a marker left behind.
    void EmptySlot(std::size_t hole) {
        const std::size_t mask = SlotMask();
        std::uint64_t* const slots = m_block;
        for (std::size_t at = (hole + 1) & mask; slots[at] != 0; at = (at + 1) & mask) {
            const std::size_t home = HashOf(slots[at]) & mask;
            // The entry stays when its home lies cyclically after the hole and no later than its slot.
            const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (stays) continue;
            slots[hole] = slots[at];
            hole = at;
        }
        slots[hole] = 0;
    }

    static constexpr std::uint32_t kFewKeys = 64;
    // The items' indices in name order, made again by the first walk after a change.
    void SortByName() const {
        if (m_byNameRoom < m_size) {
            m_byName = std::make_unique_for_overwrite<std::uint32_t[]>(m_size);
            m_byNameRoom = m_size;
        }
        std::uint32_t* const byName = m_byName.get();
        const value_type* const items = Items();
        if (Pool& pool = ThePool(); !pool.ranked) RankNames(pool);
        // Each value's key: its name's rank above its index, so that the keys sort in name order and each name's
        // rank is read once. An object holds a few dozen values; a larger map takes room for its keys from the heap.
        std::uint64_t few[kFewKeys];
        std::unique_ptr<std::uint64_t[]> many;
        std::uint64_t* const keys =
            m_size <= kFewKeys ? few : (many = std::make_unique_for_overwrite<std::uint64_t[]>(m_size)).get();
        for (std::uint32_t i = 0; i < m_size; ++i) keys[i] = std::uint64_t{RankOf(items[i].first.data())} << 32 | i;
        std::sort(keys, keys + m_size);
        for (std::uint32_t i = 0; i < m_size; ++i) byName[i] = static_cast<std::uint32_t>(keys[i]);
#ifndef NDEBUG
        for (std::uint32_t i = 1; i < m_size; ++i) {
            if (!(items[byName[i - 1]].first < items[byName[i]].first)) {
                std::fprintf(stderr, "FeatureMap: names out of order by rank: '%.*s' before '%.*s'\n",
                             static_cast<int>(items[byName[i - 1]].first.size()), items[byName[i - 1]].first.data(),
                             static_cast<int>(items[byName[i]].first.size()), items[byName[i]].first.data());
                std::abort();
            }
        }
#endif
        m_byNameKnown = true;
    }

    std::uint64_t* m_block = nullptr;  // the index and the values; null before the first value
    std::uint32_t m_size = 0;          // values held
    std::uint32_t m_room = 0;          // values the block has room for
    // The items in name order while m_byNameKnown: the first m_size of a block with room for m_byNameRoom (most maps
    // are never walked and never take one).
    mutable std::unique_ptr<std::uint32_t[]> m_byName;
    mutable std::uint32_t m_byNameRoom = 0;
    mutable bool m_byNameKnown = true;
};

}  // namespace atrivo::detail
