// The host's XML node writer (CSimpleXMLNodeWriter, on pugixml) and its conversion of numeric character
// references (QvUnicodeNCRStringToUTF8String).
//
// Where the host leaves the behaviour open:
// - WriteToFile replaces the file: UTF-8 without byte-order mark, the pre-text verbatim on the first line, then the
//   tree, one element per line, indented by tabs, an element with text only on one line, texts escaped, "\n" line
//   ends. A file that cannot be written gives false and a report in the trace log (so does every write while the
//   test switch SetXmlWriteFails is on). The quote text and the append flag are not used.
// - An element name is written as given; AddChildNode with an empty name gives null and adds nothing.
// - The conversion decodes each reference "&#<decimal>;" or "&#x<hex>;" of a code point from 1 to 0x10FFFF
//   (surrogates excepted) once into UTF-8 and copies everything else, malformed references included; a second
//   pass decodes what the first one produced ("&#38;#65;" gives "&#65;", then "A"). The flags are not used.
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "host/SimpleXML.h"
#include "standin/Internal.h"
#include "standin/OrderInternal.h"

namespace {

void Build(const CSimpleXMLNodeWriter& writer, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(writer.Name().c_str());
    if (!writer.Text().empty()) node.append_child(pugi::node_pcdata).set_value(writer.Text().c_str());
    for (const auto& child : writer.Children()) Build(*child, node);
}

void AppendUtf8(std::string& out, unsigned long cp) {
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

// The code point of the reference at text[at] ("&#...;") and its length; 0 when there is none.
std::size_t ReadReference(const std::string& text, std::size_t at, unsigned long& cp) {
    if (text.compare(at, 2, "&#") != 0) return 0;
    std::size_t i = at + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t digitsStart = i;
    unsigned long value = 0;
    for (; i < text.size() && i - digitsStart < 8; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) break;
        value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    if (i == digitsStart || i >= text.size() || text[i] != ';') return 0;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    cp = value;
    return i + 1 - at;
}

}  // namespace

CSimpleXMLNodeWriter::CSimpleXMLNodeWriter(const std::string& name, QvLong) : m_name(name) {}
CSimpleXMLNodeWriter::~CSimpleXMLNodeWriter() = default;

void CSimpleXMLNodeWriter::SetPreText(const std::string& text) { m_preText = text; }
void CSimpleXMLNodeWriter::SetNodeText(const std::string& text) { m_text = text; }

CSimpleXMLNodeWriter* CSimpleXMLNodeWriter::AddChildNode(const std::string& name) {
    if (name.empty()) return nullptr;
    m_children.push_back(std::make_unique<CSimpleXMLNodeWriter>(name, -1));
    return m_children.back().get();
}

bool CSimpleXMLNodeWriter::WriteToFile(const std::string& path, const std::string&, bool) {
    if (atrivo::detail::XmlWritesFail()) {
        atrivo::detail::TraceReport("CSimpleXMLNodeWriter::WriteToFile", "cannot write " + path + " (test switch)");
        return false;
    }
    pugi::xml_document doc;
    Build(*this, doc);
    std::ostringstream text;
    if (!m_preText.empty()) text << m_preText << "\n";
    doc.save(text, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << text.str();
    if (!file || !file.flush()) {
        atrivo::detail::TraceReport("CSimpleXMLNodeWriter::WriteToFile", "cannot write " + path);
        return false;
    }
    atrivo::detail::NoteWrittenXmlFile(path);
    return true;
}

bool QvUnicodeNCRStringToUTF8String(const std::string& in, std::string& out, bool, bool, bool) {
    std::string result;
    result.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        unsigned long cp = 0;
        const std::size_t length = in[i] == '&' ? ReadReference(in, i, cp) : 0;
        if (length > 0) {
            AppendUtf8(result, cp);
            i += length;
        } else {
            result += in[i++];
        }
    }
    out = std::move(result);
    return true;
}
