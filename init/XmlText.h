// Texts for the sales-order XML file: every element name and text passes through ToXmlText.
#pragma once

#include <string>

namespace zelvaro_init {

// The text with its numeric character references ("&#228;") and its characters as UTF-8 (the host's conversion;
// its success flag plays no part).
std::string ToXmlText(const std::string& text);

}  // namespace zelvaro_init
