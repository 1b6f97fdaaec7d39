// Read-only parts of the loaded program parts, found through the loader's list of program headers.
#include "standin/LastingTexts.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "standin/FeatureMap.h"

namespace atrivo::detail {

namespace {

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool plugin = false;
};

// Never destroyed: objects torn down at exit may still read features, and so ask about their names.
std::vector<Range>& Ranges() {
    static std::vector<Range>& ranges = *new std::vector<Range>();
    return ranges;
}

// The read-only loaded segments of one program part.
void AddReadOnlySegments(const dl_phdr_info& info, bool plugin) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info.dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0 || header.p_memsz == 0) continue;
        const std::uintptr_t begin = info.dlpi_addr + header.p_vaddr;
        const Range range{begin, begin + header.p_memsz, plugin};
        std::vector<Range>& ranges = Ranges();
        ranges.insert(std::upper_bound(ranges.begin(), ranges.end(), range,
                                       [](const Range& a, const Range& b) { return a.begin < b.begin; }),
                      range);
    }
}

// The parts loaded when the stand-in starts: the program and the libraries it was started with. Each named one is
// kept loaded for the process (a library started with the program is anyway; one loaded before the stand-in by
// other means would otherwise be unloadable).
struct StartParts {
    StartParts() {
        std::vector<std::string> names;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                AddReadOnlySegments(*info, false);
                if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                    static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
                }
                return 0;
            },
            &names);
        for (const std::string& name : names) {
            // A part the loader does not know by that name (the kernel's shared page) is left as it is.
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
};
const StartParts g_startParts;

}  // namespace

bool LiesInLastingReadOnlyData(const void* at, std::size_t size) {
    // The ranges never overlap (each is a segment of one loaded part): the one starting last at or before the bytes.
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    const std::vector<Range>& ranges = Ranges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), begin,
                                        [](std::uintptr_t address, const Range& range) { return address < range.begin; });
    if (after == ranges.begin()) return false;
    const Range& range = *(after - 1);
    return begin <= range.end && size <= range.end - begin;
}

void NotePluginLoaded(void* handle) {
    link_map* map = nullptr;
    if (handle == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const auto* wanted = static_cast<const link_map*>(data);
            if (info->dlpi_addr != wanted->l_addr) return 0;
            AddReadOnlySegments(*info, true);
            return 1;
        },
        map);
}

void ForgetPlugins() {
    std::erase_if(Ranges(), [](const Range& range) { return range.plugin; });
    FeatureMap::ForgetNamesByAddress();
}

}  // namespace atrivo::detail
