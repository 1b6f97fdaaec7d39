// Building blocks the top-plate rules of the product lines share: the line parameters an element writes before it
// asks for a generated top plate, whether the plate of the previous generation ran on beyond the element, the
// maximum piece length the plate pieces recorded in the scene, and the seeding of the line's initial composite
// table.
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// Scene table in which the plate pieces record, per owning element, the maximum piece length (column 1) and the
// plate thickness (column 2).
inline const std::string kGenlineMaxLengthsTable = "ZelvaroGenlineMaxLengths";
// Maximum piece length when the scene table has nothing for the element.
inline constexpr double kDefaultGenlineMaxLength = 3000.0;

// The row of the element's GUID in the scene table "ZelvaroGenlineMaxLengths"; -1 when the table has no rows or no
// row for the element. The table is set when a row was found.
QvLong GenlineMaxLengthRow(CPO_QV* element, CQxStringDataTable** table);
// Records the maximum piece length and the plate thickness of the element's line in the scene table: the
// element's row, appended when it has none.
void SchreibeGenlineMaxLength(const std::string& elementGuid, double length, double thickness);

// The order text of a machining of a plate, in the maker's "-global" texts: "<machined> (<kind's text "BEARB_" +
// kind>), <from the left> <place> mm".
std::string BearbeitungsText(const std::string& manufacturer, const std::string& art, const std::string& lage);

// A plate at least as long as the program's limit for large mounting ("DPL_GRENZWERT_MONTAGE_LARGE", tolerance
// 0.001 mm) is ordered as mounted large: key 7900862 on its surcharge position, taken away otherwise. Without a
// limit no plate is large.
void GrossmontageSchluessel(CPO_QV* element, CPO_QV* position, double laenge);

// The element's own stretch [left, right] along its width (mm from its left edge) for the next line request.
void SchreibeDeckplattenVersatz(CPO_QV* element, double left, double right);

// "N" when the element owns at least one generated piece of the class and none of them is wider than the element
// by more than 0.001 mm; "J" otherwise (no piece yet, or the plate runs on beyond the element). Pieces whose GUID
// no longer resolves play no part.
std::string DeckplatteVerbundFlag(CPO_QV* element, QvLong pieceClass);

// Seeds the line's initial composite table of the genline key from the catalogue table "genline_data" (column 0
// the key, column 4 the name of the element table): once per width, row 0 becomes one piece of the whole width
// (width, 1) and the width is kept under 7900828. A key without a row in "genline_data" seeds nothing.
void SeedeVerbundTabelle(CPO_QV* element, const CQxStringDataTable* genlineData, const std::string& key);

// The element's generated lines anew: its earlier requests go and one line of the key is requested.
void FordereDeckplattenLinieAn(CPO_QV* element, const std::string& key, const std::string& value);

}  // namespace zelvaro_rules
