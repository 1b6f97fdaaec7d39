// Compile-time check of the lists of texts the frame keeps once (hint codes, program codes).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// True when no two entries of the list hold the same text.
consteval bool ZelvaroTexteVerschieden(std::span<const char* const> texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            if (std::string_view(texte[i]) == std::string_view(texte[j])) return false;
        }
    }
    return true;
}
