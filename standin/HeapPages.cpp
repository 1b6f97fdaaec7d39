#include "standin/HeapPages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace atrivo::detail {

namespace {

constexpr std::uintptr_t kPage = 4096;
// The kernel backs a part of the heap with a huge page only where a whole aligned huge page lies inside it.
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// The advice that makes the kernel put one huge page under a part at once, with what its small pages hold
// (Linux 6.1; refused by older kernels).
constexpr int kCollapseAdvice = 25;
// The heap grows by at least this much at a time, so that the kernel can back the new part with huge pages. The part
// grown is marked for huge pages only when the next object links; what the heap gives out before that (the plan's
// text and its parsing before the first object, the order collection and the result after the evaluation) lies on
// small pages, so the step is large enough that few such phases begin near the heap's end. The pages of a step are
// only taken when first written.
constexpr int kGrowthStep = 128 << 20;
// Blocks up to this size stay on the heap (the C library's own limit); above the default limit, each result piece
// or plan text would otherwise be mapped and unmapped afresh, as a fixed growth step stops the limit adapting.
constexpr int kMappedAbove = 32 << 20;

// Memory freed at the top of the heap (a scene deleted before the next plan loads) is kept up to this much rather
// than given back, so that the next scene is built on pages already there.
constexpr int kKeptWhenFreed = 1 << 30;

std::uintptr_t g_lastTop = 0;  // the heap's end at the last look (0: not prepared)

std::uintptr_t HeapTop() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

}  // namespace

void PrepareHeapForScenes() {
    if (g_lastTop != 0) return;
    mallopt(M_TOP_PAD, kGrowthStep);
    mallopt(M_MMAP_THRESHOLD, kMappedAbove);
    mallopt(M_TRIM_THRESHOLD, kKeptWhenFreed);
    // No fast bins: a deleted scene frees hundreds of thousands of small blocks, which fast bins would keep apart until
    // the next large request consolidates them all in one sweep over the heap; merged as they are freed, the next
    // scene is built on them at once.
    mallopt(M_MXFAST, 0);
    // The heap starts where the system placed it, seldom at a huge-page boundary; what it grows up to the first
    // boundary would lie on small pages, up to 512 of them, each written first by the catalogue and the plan. The
    // heap's end is moved to that boundary first: the C library takes the gap as memory it did not make and grows
    // from the boundary on. The gap costs address space only.
    const std::uintptr_t gap = (kHugePage - HeapTop() % kHugePage) % kHugePage;
    if (gap != 0 && sbrk(static_cast<std::intptr_t>(gap)) == reinterpret_cast<void*>(-1)) return;
    g_lastTop = HeapTop();
    // The first step is taken now (a block at the top, given back at once) and marked, so that the catalogue and plan
    // read before the first object links lie on huge pages too.
    void* volatile block = std::malloc(1 << 20);
    std::free(block);
    MarkGrownHeap();
}

void MarkGrownHeap() {
    if (g_lastTop == 0) return;
    const std::uintptr_t top = HeapTop();
    if (top == g_lastTop) return;
    if (top > g_lastTop) {
        // Advice only: where the kernel refuses it (huge pages switched off), the heap keeps its small pages.
        const std::uintptr_t from = g_lastTop & ~(kPage - 1);
        madvise(reinterpret_cast<void*>(from), top - from, MADV_HUGEPAGE);
        // The C library wrote its block headers at the start of what it grew before the advice was given; a huge
        // page already holding small pages is then filled with small pages, up to 512 faults. That first one is
        // made a huge page now.
        const std::uintptr_t first = (from + kHugePage - 1) & ~(kHugePage - 1);
        if (first + kHugePage <= top) madvise(reinterpret_cast<void*>(first), kHugePage, kCollapseAdvice);
    }
    g_lastTop = top;
}

}  // namespace atrivo::detail
