// Texts for the sales-order XML file: every element name and text passes through ToXmlText, and every element is
// added through XmlElement, which refuses a name no XML parser would read.
#pragma once

#include <string>
#include <vector>

class CSimpleXMLNodeWriter;

namespace zelvaro_init {

// The text with its numeric character references ("&#228;") and its characters as UTF-8 (the host's conversion,
// once; its success flag plays no part). What no XML 1.0 document may hold is mended: a byte that is no part of a
// valid UTF-8 sequence becomes U+FFFD, and a character XML forbids (control characters other than tab, line feed
// and carriage return, U+FFFE, U+FFFF) is dropped, also when it came from a reference ("&#1;").
std::string ToXmlText(const std::string& text);

// Whether the text is an XML element name without namespace prefix: a letter, "_" or a name character beyond
// ASCII first, then also digits, "-", "." and the combining characters.
bool IsXmlName(const std::string& name);

// A new last child of parent named ToXmlText(name). A name that is no XML name adds nothing: it is traced,
// noted for TakeSkippedNames and the result is null.
CSimpleXMLNodeWriter* XmlElement(CSimpleXMLNodeWriter* parent, const std::string& name);
// The names XmlElement skipped since the last call, each once in the order met; the list starts empty again.
std::vector<std::string> TakeSkippedNames();

}  // namespace zelvaro_init
