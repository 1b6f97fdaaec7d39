// Counts the calls into the host's classes that come from outside the stand-in, for the benchmarks' figure of host
// calls per product. A stand-in built with ZELVARO_COUNT_HOST_CALLS has every function of its own instrumented
// (-finstrument-functions): a function entered from a return address outside the stand-in's code is a host call.
// Functions inlined into a host call are entered from the same return address and are not counted again. Other
// builds count nothing.
#include <cstdint>

#include "standin/StandIn.h"

#ifdef ZELVARO_COUNT_HOST_CALLS
#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace {

struct CallCounter {
    std::uint64_t calls = 0;
    std::uintptr_t codeFrom = 0;  // the stand-in's loaded code, [codeFrom, codeTo)
    std::uintptr_t codeTo = 0;
    bool located = false;
    // The return addresses of the instrumented functions entered and not left, innermost last; 0 for an entry from
    // inside the stand-in.
    static constexpr std::size_t kDepth = 4096;
    std::uintptr_t sites[kDepth] = {};
    std::size_t depth = 0;
};

CallCounter g_counter;

__attribute__((no_instrument_function)) int FindOwnCode(dl_phdr_info* info, std::size_t, void* data) {
    auto* counter = static_cast<CallCounter*>(data);
    const auto self = reinterpret_cast<std::uintptr_t>(&FindOwnCode);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || (ph.p_flags & PF_X) == 0) continue;
        const std::uintptr_t from = info->dlpi_addr + ph.p_vaddr;
        const std::uintptr_t to = from + ph.p_memsz;
        if (self >= from && self < to) {
            counter->codeFrom = from;
            counter->codeTo = to;
            return 1;
        }
    }
    return 0;
}

}  // namespace

extern "C" {

__attribute__((no_instrument_function, visibility("hidden"))) void __cyg_profile_func_enter(void*, void* site) {
    CallCounter& c = g_counter;
    if (!c.located) {
        c.located = true;
        dl_iterate_phdr(&FindOwnCode, &c);
    }
    const auto from = reinterpret_cast<std::uintptr_t>(site);
    const bool outside = from < c.codeFrom || from >= c.codeTo;
    std::uintptr_t mark = 0;
    if (outside) {
        mark = from;
        if (c.depth == 0 || c.depth > CallCounter::kDepth || c.sites[c.depth - 1] != from) ++c.calls;
    }
    if (c.depth < CallCounter::kDepth) c.sites[c.depth] = mark;
    ++c.depth;
}

__attribute__((no_instrument_function, visibility("hidden"))) void __cyg_profile_func_exit(void*, void*) {
    if (g_counter.depth > 0) --g_counter.depth;
}

}  // extern "C"

std::uint64_t atrivo::SceneDriver::HostCallCount() const { return g_counter.calls; }

#else

std::uint64_t atrivo::SceneDriver::HostCallCount() const { return 0; }

#endif
