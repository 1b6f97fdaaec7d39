// A text's edge words: what the stand-in's name look-ups read of a name before (or instead of) hashing or comparing
// it whole. Names of one kind share long prefixes and differ in their size or near their ends nearly always.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace atrivo::detail {

struct TextEdges {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
};

// The first and last eight bytes of a text; four and four for a text of four to seven bytes; the first, middle and
// last byte packed into the head for a shorter one. Two texts of the same size up to sixteen bytes are equal exactly
// when their edge words are.
inline TextEdges EdgeWords(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    TextEdges edges;
    if (n >= 8) {
        std::memcpy(&edges.head, p, 8);
        std::memcpy(&edges.tail, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        edges.head = first;
        edges.tail = last;
    } else if (n > 0) {
        edges.head = std::uint64_t{static_cast<unsigned char>(p[0])} << 16 |
                     std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 | static_cast<unsigned char>(p[n - 1]);
    }
    return edges;
}

}  // namespace atrivo::detail
