// An object's string properties: a handful of short texts per object (names, codes, a GUID), read far more often than
// written, and the temporary ones emptied every cycle. One block holds all of them: the entries, sorted by id, from its
// front and the texts' bytes from its back, so that a text costs no block of its own and an object with a few strings
// takes one small block. A text rewritten no longer than before stays where it is; a longer one, or a new entry, takes
// the free room between the entries and the texts, and when that is too small the store moves to a block large enough
// for its live texts and the new one. Blocks of the usual sizes come from pools (HeapPages.h).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "host/QvBase.h"
#include "standin/HeapPages.h"

namespace atrivo::detail {

class TextsById {
public:
    // An id's entry: where its text lies in the block and how long it is.
    struct Entry {
        QvLong id;
        std::uint32_t offset;
        std::uint32_t size;
    };

    using value_type = std::pair<QvLong, std::string_view>;

    // Walks the texts in id order; each step gives the id and a view of its text.
    class const_iterator {
    public:
        using value_type = TextsById::value_type;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        const_iterator(const char* block, const Entry* at) : m_block(block), m_at(at) {}
        value_type operator*() const { return {m_at->id, std::string_view(m_block + m_at->offset, m_at->size)}; }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        const char* m_block = nullptr;
        const Entry* m_at = nullptr;
    };

    TextsById() = default;
    // Moving takes the other's block; the other is left empty, without one.
    TextsById(TextsById&& other) noexcept { TakeFrom(other); }
    TextsById& operator=(TextsById&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    TextsById(const TextsById&) = delete;
    TextsById& operator=(const TextsById&) = delete;
    ~TextsById() { Release(); }

    const_iterator begin() const { return const_iterator(m_block, Entries()); }
    const_iterator end() const { return const_iterator(m_block, Entries() + m_count); }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Asks memory for the entries and the first texts ahead of a walk over them.
    void Prefetch() const {
        if (m_block == nullptr) return;
        __builtin_prefetch(m_block);
        __builtin_prefetch(m_block + m_textStart);
    }
    // Empties the store; it keeps its block.
    void clear() {
        m_count = 0;
        m_textStart = m_blockSize;
    }

    // The place of the first entry whose id is not below id (size() when there is none). Stores hold a dozen entries
    // at most, mostly: a scan in order, two entries a step (when the second is below id, so is the first), costs
    // fewer instructions than a binary search would.
    std::size_t LowerBound(QvLong id) const {
        const Entry* const first = Entries();
        const Entry* const last = first + m_count;
        const Entry* at = first;
        while (last - at >= 2 && at[1].id < id) at += 2;
        if (at != last && at->id < id) ++at;
        return static_cast<std::size_t>(at - first);
    }
    bool HoldsAt(std::size_t at, QvLong id) const { return at < m_count && Entries()[at].id == id; }
    std::string_view TextAt(std::size_t at) const {
        const Entry& entry = Entries()[at];
        return {m_block + entry.offset, entry.size};
    }
    // The text of the id; a view without data (a null pointer) when the store holds none. A held text, empty ones
    // too, always points into the block.
    std::string_view Find(QvLong id) const {
        const std::size_t at = LowerBound(id);
        return HoldsAt(at, id) ? TextAt(at) : std::string_view();
    }

    // Puts a text under an id the store does not hold, at the id's place (as LowerBound gave it).
    void InsertAt(std::size_t at, QvLong id, std::string_view text) {
        const std::size_t size = text.size();
        if (FreeRoom() < sizeof(Entry) + size) MoveToRoomFor(sizeof(Entry) + size);
        Entry* entries = Entries();
        std::memmove(entries + at + 1, entries + at, (m_count - at) * sizeof(Entry));
        m_textStart -= static_cast<std::uint32_t>(size);
        if (size != 0) std::memcpy(m_block + m_textStart, text.data(), size);
        entries[at] = Entry{id, m_textStart, static_cast<std::uint32_t>(size)};
        ++m_count;
    }
    // Writes another text over the entry's at the place (the text must not lie in this store).
    void ReplaceAt(std::size_t at, std::string_view text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        Entry* entry = Entries() + at;
        if (size > entry->size) {
            entry->size = 0;  // the old text is left behind; a move takes only the live texts
            if (FreeRoom() < size) {
                MoveToRoomFor(size);
                entry = Entries() + at;
            }
            m_textStart -= size;
            entry->offset = m_textStart;
        }
        entry->size = size;
        if (size != 0) std::memcpy(m_block + entry->offset, text.data(), size);
    }
    // Removes the entry at the place; its text is left behind until the store next moves.
    void EraseAt(std::size_t at) {
        Entry* entries = Entries();
        std::memmove(entries + at, entries + at + 1, (m_count - at - 1) * sizeof(Entry));
        --m_count;
    }

private:
    // Block sizes served by pools: a power of two from the smallest up to the largest; larger blocks come from the
    // heap at their own size.
    static constexpr std::uint32_t kSmallestBlock = 32;
    static constexpr unsigned kPooledSizes = 5;  // 32 to 512 bytes
    static constexpr std::uint32_t kLargestPooled = kSmallestBlock << (kPooledSizes - 1);

    static unsigned PoolIndex(std::uint32_t blockSize) {
        return static_cast<unsigned>(std::countr_zero(blockSize) - std::countr_zero(kSmallestBlock));
    }
    static BlockPool& Pool(unsigned index) {
        // Live as long as the process, like the host state.
        static BlockPool* pools[kPooledSizes] = {new BlockPool(32), new BlockPool(64), new BlockPool(128),
                                                 new BlockPool(256), new BlockPool(512)};
        return *pools[index];
    }
    static char* TakeBlock(std::uint32_t blockSize) {
        if (kPooledObjects && blockSize <= kLargestPooled) return static_cast<char*>(Pool(PoolIndex(blockSize)).Take());
        return static_cast<char*>(::operator new(blockSize));
    }
    static void GiveBlock(char* block, std::uint32_t blockSize) {
        if (kPooledObjects && blockSize <= kLargestPooled) {
            Pool(PoolIndex(blockSize)).Give(block);
        } else {
            ::operator delete(block);
        }
    }

    void Release() {
        if (m_block != nullptr) GiveBlock(m_block, m_blockSize);
    }
    void TakeFrom(TextsById& other) {
        m_block = std::exchange(other.m_block, nullptr);
        m_count = std::exchange(other.m_count, 0);
        m_textStart = std::exchange(other.m_textStart, 0);
        m_blockSize = std::exchange(other.m_blockSize, 0);
    }

    Entry* Entries() { return reinterpret_cast<Entry*>(m_block); }
    const Entry* Entries() const { return reinterpret_cast<const Entry*>(m_block); }
    std::size_t FreeRoom() const { return m_textStart - m_count * sizeof(Entry); }

    // Moves the entries and the live texts to a block with room for extra more bytes: the smallest pooled size that
    // holds them, else a block half as large again. The texts are laid side by side from the new block's end.
    [[gnu::noinline]] void MoveToRoomFor(std::size_t extra) {
        std::size_t needed = m_count * sizeof(Entry) + extra;
        const Entry* entries = Entries();
        for (std::uint32_t i = 0; i < m_count; ++i) needed += entries[i].size;
        // A store that moves again grows or rewrites its texts: room for half as much again, so that it moves seldom.
        if (m_block != nullptr) needed += needed / 2;
        std::size_t blockSize = kSmallestBlock;
        while (blockSize < needed && blockSize < kLargestPooled) blockSize *= 2;
        if (blockSize < needed) blockSize = (needed + 63) / 64 * 64;
        if (blockSize > UINT32_MAX) throw std::length_error("string properties of an object too long");
        const auto size = static_cast<std::uint32_t>(blockSize);
        char* block = TakeBlock(size);
        auto* moved = reinterpret_cast<Entry*>(block);
        std::uint32_t textStart = size;
        for (std::uint32_t i = 0; i < m_count; ++i) {
            textStart -= entries[i].size;
            if (entries[i].size != 0) std::memcpy(block + textStart, m_block + entries[i].offset, entries[i].size);
            moved[i] = Entry{entries[i].id, textStart, entries[i].size};
        }
        Release();
        m_block = block;
        m_blockSize = size;
        m_textStart = textStart;
    }

    char* m_block = nullptr;        // entries from the front, texts from the back; null before the first text
    std::uint32_t m_count = 0;      // entries held
    std::uint32_t m_textStart = 0;  // where the texts begin: the room between the entries and here is free
    std::uint32_t m_blockSize = 0;
};

}  // namespace atrivo::detail
