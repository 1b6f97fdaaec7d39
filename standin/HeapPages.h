// The stand-in host keeps its scene on the C library's heap. A plan of a few thousand products makes tens of
// megabytes of small blocks in its first evaluation, and each fresh 4 KiB page of the heap costs a page fault when it
// is first written; on virtual machines such faults cost more than the evaluation's own work. The host therefore
// lets the heap grow in large steps and asks the kernel for huge pages on what it grew (a fault per 2 MiB).
#pragma once

namespace atrivo::detail {

// Once per process, before the scene is built: the heap grows in steps of a hundred megabytes and more, the first
// taken and marked at once.
void PrepareHeapForScenes();
// Where objects are made: the part of the heap grown since the last call is marked for huge pages. Cheap when the
// heap did not grow.
void MarkGrownHeap();

}  // namespace atrivo::detail
