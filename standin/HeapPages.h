// The stand-in host keeps its scene on the C library's heap. A plan of a few thousand products makes tens of
// megabytes of small blocks in its first evaluation, and each fresh 4 KiB page of the heap costs a page fault when it
// is first written; on virtual machines such faults cost more than the evaluation's own work. The host therefore
// lets the heap grow in large steps and asks the kernel for huge pages on what it grew (a fault per 2 MiB).
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace atrivo::detail {

// Blocks of one size for what a scene makes by the thousand (the state of every planning object, the host's own
// objects): handed out in order from large slabs and, once given back, handed out again, the last given back first.
// A block costs no search of the heap's bins, and the blocks of a scene lie side by side. The slabs are kept until
// the pool goes; the stand-in's pools live as long as the process, so a scene deleted leaves its blocks to the next.
class BlockPool {
public:
    // Blocks of at least the given size, aligned for any object.
    explicit BlockPool(std::size_t blockSize)
        : m_blockSize((blockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                      alignof(std::max_align_t)) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Take() {
        if (m_free != nullptr) {
            FreeBlock* block = m_free;
            m_free = block->next;
            return block;
        }
        if (m_next == m_end) NewSlab();
        void* block = m_next;
        m_next += m_blockSize;
        return block;
    }
    void Give(void* block) {
        auto* freed = ::new (block) FreeBlock{m_free};
        m_free = freed;
    }
    std::size_t BlockSize() const { return m_blockSize; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // Slabs start on a cache line, so that a block whose size is whole lines (an object's state) begins on one and
    // its fields lie in the lines its layout puts them in.
    struct alignas(64) SlabLine {
        std::byte bytes[64];
    };
    // A slab holds this many blocks.
    static constexpr std::size_t kBlocksPerSlab = 256;

    void NewSlab() {
        const std::size_t lines = (kBlocksPerSlab * m_blockSize + sizeof(SlabLine) - 1) / sizeof(SlabLine);
        m_slabs.push_back(std::make_unique_for_overwrite<SlabLine[]>(lines));
        m_next = m_slabs.back()[0].bytes;
        m_end = m_next + kBlocksPerSlab * m_blockSize;
    }

    std::size_t m_blockSize;
    FreeBlock* m_free = nullptr;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    std::vector<std::unique_ptr<SlabLine[]>> m_slabs;
};

// Whether objects take their blocks from pools: not under the address sanitizer, which watches each block of the
// heap for a use after its object is gone.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooledObjects = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooledObjects = false;
#else
inline constexpr bool kPooledObjects = true;
#endif
#else
inline constexpr bool kPooledObjects = true;
#endif

// The pool of the objects of type T, for its class's own operators new and delete: a block of T's size from the
// pool, any other size (a derived type) from the heap.
template <class T>
BlockPool& PoolOf() {
    static auto* pool = new BlockPool(sizeof(T));  // lives as long as the process, like the host state
    return *pool;
}
template <class T>
void* TakeBlockOf(std::size_t size) {
    if (!kPooledObjects || size != sizeof(T)) return ::operator new(size);
    return PoolOf<T>().Take();
}
template <class T>
void GiveBlockOf(void* block, std::size_t size) {
    if (!kPooledObjects || size != sizeof(T)) {
        ::operator delete(block);
        return;
    }
    PoolOf<T>().Give(block);
}

// Once per process, before the scene is built: the heap grows in steps of a hundred megabytes and more, the first
// taken and marked at once.
void PrepareHeapForScenes();
// Where objects are made: the part of the heap grown since the last call is marked for huge pages. Cheap when the
// heap did not grow.
void MarkGrownHeap();

}  // namespace atrivo::detail
