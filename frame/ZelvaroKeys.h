// Key catalogue: every key text by which the host addresses named values (features of planning objects,
// catalogue tables, assembly and article data, program settings, per-object string tables), one global
// constant each, in two groups: the maker's keys and the host's shared key list.
//
// Each constant is named by its own text and holds exactly that text. Keys are case-sensitive:
// Nachbarn_unten (maker table) and Nachbarn_Unten (host table) name two different tables of the same object.
// Where a text makes no usable identifier, the constant has a chosen name and its text stands beside it:
//   - in colour codes and the merchandise-system name a hyphen or dot becomes an underscore (NCS_S0300_N,
//     SIKKENS_ON_00_90, logic_graphics);
//   - other texts with hyphens or dots get a KEY_ name in capitals; the leading hyphen of a table-name suffix
//     becomes the ending _SUFFIX, and the second constant holding "-idm-typenschluessel" ends in _2;
//   - the numbers are KEY_NUM_6410 to KEY_NUM_6419, the empty texts KEY_EMPTY_1 to KEY_EMPTY_3, the 62 digits
//     and letters KEY_DIGITS_AND_LETTERS;
//   - texts starting with an underscore (such names are reserved at global scope) get the prefix KEY, in
//     capitals: "_cat_def" is KEY_CAT_DEF, "_" alone KEY_UNDERSCORE;
//   - single letters and the words LINE, FREE and TABLE get the prefix KEY_SHORT_, and NCAD is KEY_CNC_NCAD, so
//     that no macro can capture them;
//   - the manufacturer word, the host's name and the two inner-depth ids are named after their role:
//     MANUFACTURER_ZELVARO, HOST_NAME_ATRIVO, INNENTIEFE_ID_38, INNENTIEFE_ID_52.
//
// The list itself is ZelvaroKeys.def, one row per key; this header declares a constant per row. The pair
// ZelvaroKeys.h/.cpp depends on nothing but the host's containers and is compiled into each plug-in library that
// uses it; with hidden visibility every library holds its own instance with the same texts. The constants are
// built when the library loads, ahead of every other static object of the library, and never change afterwards,
// so that the static initialisation of any other file may read them.
//
// Rules pass a constant by reference. Only the two numbered families (front type and surface per height unit,
// front data of a FALVE sideboard) are addressed by names composed at run time, whose texts equal the
// constants of those families.
#pragma once

#include <string>
#include <string_view>

#include "frame/ZelvaroExport.h"
#include "host/CQvLevelOneCore.h"

// Height-unit code of a front: "HE" and the unit number as text, a single character getting a "0" in front
// ("3" gives "HE03", "12" gives "HE12"; a longer or fractional text stays as it is).
std::string ZelvaroHeCode(const std::string& unitText);

// Feature key of one height unit of an element for the ERP output: "FN_ZELVARO_ERP_", the height-unit code and the
// suffix "_TYP_S" (front type) or "_OBERFLAECHE_S" (surface). Every code makes a key, the empty one included
// ("FN_ZELVARO_ERP__TYP_S"); by number, the unit is written as its code (7 gives "FN_ZELVARO_ERP_HE07_TYP_S").
std::string ZelvaroErpHeKey(const std::string& heightUnitCode, const std::string& suffix);
std::string ZelvaroErpHeKey(int heightUnit, const std::string& suffix);

// Feature key of front n of a FALVE sideboard: "FN_ZELVARO_FRONT_", the front number in decimal without a
// leading zero and the suffix "_FUNKTION_S", "_BODEN_OFFSET_D", "_FACH_OFFSET_D" or "_INNENBELEUCHTUNG_SUFFIX_S".
std::string ZelvaroFrontKey(int front, const std::string& suffix);

// A key constant: its text, usable wherever a text is asked for, and as a view (the host's feature calls take
// one) of the literal it was made from. The view's bytes lie in the library's read-only data, where they cannot
// change while the library is loaded, so the host can know the name by the view's address alone. A key is never
// copied as a key: a copy is an ordinary text (so that changing a copy cannot leave its view behind).
class ZelvaroKey : public std::string {
public:
    explicit ZelvaroKey(std::string_view literal) : std::string(literal), m_literal(literal) {}
    ZelvaroKey(const ZelvaroKey&) = delete;
    ZelvaroKey& operator=(const ZelvaroKey&) = delete;

    // The literal itself, in the library's read-only data (the text's own view would give its heap copy).
    operator std::string_view() const noexcept { return m_literal; }

private:
    std::string_view m_literal;
};

// ========================================
// The keys, one constant per row of ZelvaroKeys.def
// ========================================

#define ZELVARO_MAKER_KEY(name) extern const ZelvaroKey name;
#define ZELVARO_MAKER_KEY_TEXT(name, text) extern const ZelvaroKey name;
#define ZELVARO_HOST_KEY(name) extern const ZelvaroKey name;
#define ZELVARO_HOST_KEY_TEXT(name, text) extern const ZelvaroKey name;
#include "frame/ZelvaroKeys.def"
#undef ZELVARO_MAKER_KEY
#undef ZELVARO_MAKER_KEY_TEXT
#undef ZELVARO_HOST_KEY
#undef ZELVARO_HOST_KEY_TEXT

// ========================================
// Further globals of the catalogue
// ========================================

// Accessory-position list that the initialisation library passes to every automatic accessory-position entry
// of the host: one list, held by the product library and reached by both libraries through this accessor; empty
// at load.
ZELVARO_EXPORT CQvVectorString& ZelvaroSharedAccessoryList();

// The section sign in UTF-8: exactly the two bytes 0xC2 0xA7.
extern const std::string KEY_SECTION_SIGN;
