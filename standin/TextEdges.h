// A text's edge words: what the stand-in's name look-ups read of a name before (or instead of) hashing or comparing
// it whole. Names of one kind share long prefixes and differ in their size or near their ends nearly always.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The two words multiplied to 128 bits and the halves of the product laid over each other: the high half, which
// nearly every bit of both words reaches, mixes the low one.
inline std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b) {
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A hash of a text for the stand-in's tables (feature names, GUIDs): sixteen bytes at a time, each pair of words
// folded into the state by one wide multiplication, so that a long name costs a step or two. The last block is the
// text's last sixteen bytes (overlapping the one before); a text of up to sixteen bytes is read as its edge words
// (EdgeWords: a fixed number of loads, never byte by byte). The size is folded in at the end, so that texts
// differing only in their last characters spread over the whole table.
inline std::uint64_t HashText(std::string_view text) {
    constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t kSecond = 0xD6E8FEB86659FD93ULL;
    constexpr std::uint64_t kThird = 0xA0761D6478BD642FULL;
    const auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    const std::size_t size = text.size();
    std::uint64_t h = kThird;
    TextEdges edges;
    if (size > 16) {
        const char* p = text.data();
        for (std::size_t left = size; left > 16; left -= 16, p += 16) {
            h = FoldedProduct(word(p) ^ kFirst, word(p + 8) ^ h);
        }
        edges.head = word(text.data() + size - 16);
        edges.tail = word(text.data() + size - 8);
    } else {
        edges = EdgeWords(text);
    }
    return FoldedProduct(kSecond ^ size, FoldedProduct(edges.head ^ kFirst, edges.tail ^ h));
}

// True when the n bytes at a and b are the same: read eight or sixteen bytes at a time, the last block overlapping
// the one before, so that comparing a short name, a GUID or a polygon's few points costs a few steps and no call.
inline bool SameBytes(const void* first, const void* second, std::size_t n) {
    const char* a = static_cast<const char*>(first);
    const char* b = static_cast<const char*>(second);
    const auto load8 = [](const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    };
    const auto load4 = [](const char* p) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        return word;
    };
    if (n >= 8) {
        if (n <= 16) return load8(a) == load8(b) && load8(a + n - 8) == load8(b + n - 8);
#if defined(__SSE2__)
        // Long names and GUIDs (38 bytes): blocks of sixteen bytes, each byte's equality kept as a mask.
        const auto same16 = [](const char* x, const char* y) {
            return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(x)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(y)));
        };
        const __m128i edges = _mm_and_si128(same16(a, b), same16(a + n - 16, b + n - 16));
        if (n <= 32) return _mm_movemask_epi8(edges) == 0xFFFF;
        if (n <= 48) return _mm_movemask_epi8(_mm_and_si128(edges, same16(a + 16, b + 16))) == 0xFFFF;
        for (std::size_t at = 0; at + 16 < n; at += 16) {
            if (_mm_movemask_epi8(same16(a + at, b + at)) != 0xFFFF) return false;
        }
        return _mm_movemask_epi8(same16(a + n - 16, b + n - 16)) == 0xFFFF;
#else
        // Most long names (tables, keys) are up to 32 bytes: their four words compared at once.
        if (n <= 32) {
            return ((load8(a) ^ load8(b)) | (load8(a + 8) ^ load8(b + 8)) | (load8(a + n - 16) ^ load8(b + n - 16)) |
                    (load8(a + n - 8) ^ load8(b + n - 8))) == 0;
        }
        for (std::size_t at = 0; at + 8 <= n; at += 8) {
            if (load8(a + at) != load8(b + at)) return false;
        }
        return load8(a + n - 8) == load8(b + n - 8);
#endif
    }
    if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    for (std::size_t at = 0; at < n; ++at) {
        if (a[at] != b[at]) return false;
    }
    return true;
}

// Two texts compared in place (a call to compare the bytes of a short text costs more than the comparison).
inline bool SameView(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

// A text as a new string. A text of up to fifteen bytes, which the string keeps inside itself (the host's texts are
// mostly codes and names that short), is copied at a length fixed for each size: a few moves instead of a call.
inline std::string CopyText(std::string_view text) {
    const char* p = text.data();
    switch (text.size()) {
        case 0: return std::string();
        case 1: return std::string(p, 1);
        case 2: return std::string(p, 2);
        case 3: return std::string(p, 3);
        case 4: return std::string(p, 4);
        case 5: return std::string(p, 5);
        case 6: return std::string(p, 6);
        case 7: return std::string(p, 7);
        case 8: return std::string(p, 8);
        case 9: return std::string(p, 9);
        case 10: return std::string(p, 10);
        case 11: return std::string(p, 11);
        case 12: return std::string(p, 12);
        case 13: return std::string(p, 13);
        case 14: return std::string(p, 14);
        case 15: return std::string(p, 15);
        default: return std::string(text);
    }
}

}  // namespace atrivo::detail
