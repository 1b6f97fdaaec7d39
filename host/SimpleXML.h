// The host's XML node writer and its text conversion.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QvBase.h"

// A node of an XML document: a name, a text and ordered children; the root carries the pre-text written before
// the document (the prologue). Child writers belong to their parent and live until the root writer is destroyed.
class ATRIVO_API CSimpleXMLNodeWriter {
public:
    CSimpleXMLNodeWriter(const std::string& name, QvLong mode);
    ~CSimpleXMLNodeWriter();
    CSimpleXMLNodeWriter(const CSimpleXMLNodeWriter&) = delete;
    CSimpleXMLNodeWriter& operator=(const CSimpleXMLNodeWriter&) = delete;

    void SetPreText(const std::string& text);
    void SetNodeText(const std::string& text);
    // A new last child of that name; null only for an empty name.
    CSimpleXMLNodeWriter* AddChildNode(const std::string& name);
    // Writes the pre-text and the tree to the file (replaced); false when the file cannot be written. The quote
    // text and the append flag are the host's.
    bool WriteToFile(const std::string& path, const std::string& quote, bool append);

    // Plain access for the stand-in and its driver.
    const std::string& Name() const { return m_name; }
    const std::string& Text() const { return m_text; }
    const std::vector<std::unique_ptr<CSimpleXMLNodeWriter>>& Children() const { return m_children; }

private:
    std::string m_name;
    std::string m_text;
    std::string m_preText;
    std::vector<std::unique_ptr<CSimpleXMLNodeWriter>> m_children;
};

// Decodes the numeric character references of the text ("&#228;", "&#xE4;") into UTF-8, once; every other
// character is copied. The flags are the host's. Result: true.
ATRIVO_API bool QvUnicodeNCRStringToUTF8String(const std::string& in, std::string& out, bool flag1, bool flag2,
                                               bool flag3);
