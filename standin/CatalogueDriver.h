// Driver interface of the stand-in host, catalogue side: the plug-in libraries and the catalogue data installed
// with the host.
#pragma once

#include <string>

#include "host/QvBase.h"

namespace atrivo {

// An error in a catalogue or plan file: names the file, the place (JSON pointer) and what was expected.
struct ATRIVO_API LoadError {
    std::string file;
    std::string place;
    std::string message;
    // "<file>: <place>: <message>" ("<file>: <message>" for a fault of the whole file).
    std::string ToString() const;
};

// The text with its control characters shown as escapes: C0 controls and DEL as "\xNN", C1 controls (U+0080 to
// U+009F) as "\u00NN", and a byte that is no part of well-formed UTF-8 as "\xNN"; so that a message cannot
// rewrite the user's terminal or fake further lines.
ATRIVO_API std::string PrintableText(const std::string& text);

class ATRIVO_API CatalogueDriver {
public:
    // Loads a plug-in library with dlopen, looks up its entry points by name and hands it the application
    // object through its SetQvMcPointer. Returns false and fills error on failure.
    bool LoadPlugin(const std::string& path, std::string* error);
    // Hands null to every plug-in's SetQvMcPointer and closes them (after deleting every object).
    void UnloadPlugins();
    bool HasFactory() const;

    // Catalogue data (JSON, docs/catalogue-format.md). Returns false and fills error on a malformed file;
    // the catalogue in force is then left unchanged.
    bool LoadCatalogueFile(const std::string& path, LoadError* error);
    bool LoadCatalogueText(const std::string& json, const std::string& sourceName, LoadError* error);

protected:
    CatalogueDriver() = default;
    ~CatalogueDriver() = default;
};

}  // namespace atrivo
