// Key catalogue: the texts of all keys, built once at load ahead of the library's other static objects, in the
// order of the list (the key constants, then the section sign), and destroyed in reverse order at unload.
#include "frame/ZelvaroKeys.h"

#include <string_view>

namespace {

// The priority of the key constants' construction: the first a program may use, ahead of the default.
constexpr int kKeyInitPriority = 101;

}  // namespace

std::string ZelvaroHeCode(const std::string& unitText)
{
    std::string code = "HE" + unitText;
    if (code.size() == 3) code.insert(2, "0");
    return code;
}

std::string ZelvaroErpHeKey(const std::string& heightUnitCode, const std::string& suffix)
{
    // Made in one block: the prefix alone already needs one.
    static constexpr std::string_view kPrefix = "FN_ZELVARO_ERP_";
    std::string key;
    key.reserve(kPrefix.size() + heightUnitCode.size() + suffix.size());
    key.append(kPrefix).append(heightUnitCode).append(suffix);
    return key;
}

std::string ZelvaroErpHeKey(int heightUnit, const std::string& suffix)
{
    return ZelvaroErpHeKey(ZelvaroHeCode(std::to_string(heightUnit)), suffix);
}

std::string ZelvaroFrontKey(int front, const std::string& suffix)
{
    return "FN_ZELVARO_FRONT_" + std::to_string(front) + suffix;
}

// ========================================
// The keys, one constant per row of ZelvaroKeys.def
// ========================================

// Built ahead of the library's other static objects, so that their initialisers may read the keys.
#define ZELVARO_KEY_CONSTANT(name, text) \
    __attribute__((init_priority(kKeyInitPriority))) const ZelvaroKey name{std::string_view(text)};
#define ZELVARO_MAKER_KEY(name) ZELVARO_KEY_CONSTANT(name, #name)
#define ZELVARO_MAKER_KEY_TEXT(name, text) ZELVARO_KEY_CONSTANT(name, text)
#define ZELVARO_HOST_KEY(name) ZELVARO_KEY_CONSTANT(name, #name)
#define ZELVARO_HOST_KEY_TEXT(name, text) ZELVARO_KEY_CONSTANT(name, text)
#include "frame/ZelvaroKeys.def"
#undef ZELVARO_MAKER_KEY
#undef ZELVARO_MAKER_KEY_TEXT
#undef ZELVARO_HOST_KEY
#undef ZELVARO_HOST_KEY_TEXT
#undef ZELVARO_KEY_CONSTANT

// ========================================
// Further globals of the catalogue
// ========================================

__attribute__((init_priority(kKeyInitPriority))) const std::string KEY_SECTION_SIGN{static_cast<char>(0xC2),
                                                                                   static_cast<char>(0xA7)};
