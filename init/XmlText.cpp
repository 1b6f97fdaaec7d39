/*
 * Makes text and element names fit for an XML file. Text is converted to UTF-8 and then checked
 * sequence by sequence, with broken bytes replaced and characters that XML forbids dropped.
 * Element names take the same path and must then also pass the name rules before a node is added.
 * Names that fail are collected in one list shared by all calls, which stays until it is taken and
 * thereby emptied.
 */
#include "init/XmlText.h"

#include <algorithm>
#include <cstdint>

#include "host/GrivetDLL.h"
#include "host/SimpleXML.h"

namespace zelvaro_init {

namespace {

constexpr char32_t kErsatzzeichen = 0xFFFD;

// Expects a valid code point and checks nothing itself. U+FFFD, for example, takes the three-byte
// branch and becomes EF BF BD.
void Utf8Anhaengen(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the UTF-8 sequence at text[at] and its length; length 0 when the bytes there are no valid
// sequence (a stray continuation byte, a cut sequence, an overlong form, a surrogate or a code point past
// U+10FFFF).
std::size_t Dekodieren(const std::string& text, std::size_t at, char32_t& cp) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // break the range checks below.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // Starting at C2 already shuts out the overlong two-byte forms that C0 and C1 would begin.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes past the lead.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each step appends six bits: E2 82 AC starts with 0x2, grows to 0x82 and ends as 0x20AC.
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 gives 0, below the minimum 0x800, and ED
    // A0 80 gives the surrogate 0xD800. On failure cp may hold a partial value, so callers test
    // the length first.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool IstXmlZeichen(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The colon is not accepted here or in IstNamenszeichen, so a prefixed name such as "a:b" fails.
bool IstNamensanfang(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '_' || (cp >= 0xC0 && cp <= 0xD6) ||
           (cp >= 0xD8 && cp <= 0xF6) || (cp >= 0xF8 && cp <= 0x2FF) || (cp >= 0x370 && cp <= 0x37D) ||
           (cp >= 0x37F && cp <= 0x1FFF) || (cp >= 0x200C && cp <= 0x200D) || (cp >= 0x2070 && cp <= 0x218F) ||
           (cp >= 0x2C00 && cp <= 0x2FEF) || (cp >= 0x3001 && cp <= 0xD7FF) || (cp >= 0xF900 && cp <= 0xFDCF) ||
           (cp >= 0xFDF0 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0xEFFFF);
}

bool IstNamenszeichen(char32_t cp) {
    return IstNamensanfang(cp) || cp == '-' || cp == '.' || (cp >= '0' && cp <= '9') || cp == 0xB7 ||
           (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x203F && cp <= 0x2040);
}

// Holds each skipped name once, in order of first appearance, until TakeSkippedNames empties it.
std::vector<std::string>& Uebersprungene() {
    static std::vector<std::string> namen;
    return namen;
}

}  // namespace

// Does not escape markup: "&" and "<" are permitted characters and stay in the result.
std::string ToXmlText(const std::string& text) {
    std::string converted;
    QvUnicodeNCRStringToUTF8String(text, converted, false, true, true);
    std::string result;
    result.reserve(converted.size());
    for (std::size_t i = 0; i < converted.size();) {
        char32_t cp = 0;
        const std::size_t length = Dekodieren(converted, i, cp);
        if (length == 0) {
            Utf8Anhaengen(result, kErsatzzeichen);
            // Moves on by one byte only, so that a valid character after a broken one is kept: E2
            // 82 followed by "A" yields two replacement characters and the "A".
            ++i;
            continue;
        }
        // A well-formed but forbidden character, such as 0x01, vanishes without a replacement.
        if (IstXmlZeichen(cp)) result.append(converted, i, length);
        i += length;
    }
    return result;
}

bool IsXmlName(const std::string& name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        const std::size_t length = Dekodieren(name, i, cp);
        // The first character has the stricter rule: "A1" passes, "1A" does not.
        if (length == 0 || !(i == 0 ? IstNamensanfang(cp) : IstNamenszeichen(cp))) return false;
        i += length;
    }
    return true;
}

// Returns null for a name that is no XML name, so callers have to check before adding content. The
// converted name is what gets tested, logged and written.
CSimpleXMLNodeWriter* XmlElement(CSimpleXMLNodeWriter* parent, const std::string& name) {
    const std::string xmlName = ToXmlText(name);
    if (IsXmlName(xmlName)) return parent->AddChildNode(xmlName);
    Grivet_File2(__LINE__, "XmlElement", "element name \"%s\" is no XML name: element skipped", xmlName.c_str());
    std::vector<std::string>& namen = Uebersprungene();
    if (std::find(namen.begin(), namen.end(), xmlName) == namen.end()) namen.push_back(xmlName);
    return nullptr;
}

std::vector<std::string> TakeSkippedNames() {
    std::vector<std::string> namen;
    // The swap hands over the names and leaves the shared list empty, so a second call returns
    // nothing until another name is skipped.
    namen.swap(Uebersprungene());
    return namen;
}

}  // namespace zelvaro_init
