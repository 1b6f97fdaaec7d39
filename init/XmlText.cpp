#include "init/XmlText.h"

#include "host/SimpleXML.h"

namespace zelvaro_init {

std::string ToXmlText(const std::string& text) {
    std::string result;
    QvUnicodeNCRStringToUTF8String(text, result, false, true, true);
    return result;
}

}  // namespace zelvaro_init
