/*
 * Passes plate data between the line rules, the host's line generator and the scene. A rule writes
 * its stretch and limits on the element first and requests the line last. Piece lengths and
 * thicknesses go into a scene table keyed by element GUID, and later passes read them back from
 * there. The pieces of the previous generation also decide the "J"/"N" flag, so the callers take
 * it before they request new lines.
 */
#include "rules/panels/DeckplattenGenline.h"

#include <cmath>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

namespace zelvaro_rules {

namespace {

constexpr double kWidthTolerance = 0.001;
constexpr QvLong kGenlineDataKeyColumn = 0;
constexpr QvLong kGenlineDataTableColumn = 4;

// The first row whose column 0 holds the text exactly; -1 when none. The host finds it by the text, not by a walk
// over the rows, so that every piece of a large scene finds its owners' rows at once.
QvLong RowOf(const CQxStringDataTable* table, const std::string& text) {
    return table->FindRow(kGenlineDataKeyColumn, text);
}

}  // namespace

QvLong GenlineMaxLengthRow(CPO_QV* element, CQxStringDataTable** table) {
    CQxStringDataTable* lengths = TableOf(GetQvMc()->PointerGetScenePointer(), kGenlineMaxLengthsTable);
    if (RowsOf(lengths) < 1) return -1;
    const QvLong row = RowOf(lengths, element->GetGUID());
    // On a miss the caller's pointer stays untouched, so it may be read only when the returned row
    // is not negative.
    if (row >= 0 && table != nullptr) *table = lengths;
    return row;
}

void SchreibeGenlineMaxLength(const std::string& elementGuid, double length, double thickness) {
    CQxStringDataTable* lengths = TableOf(GetQvMc()->PointerGetScenePointer(), kGenlineMaxLengthsTable);
    if (lengths == nullptr) return;
    QvLong row = RowOf(lengths, elementGuid);
    // Rows count from 0, so the row count is the first free index: with rows 0 to 2 filled, a new
    // element gets row 3.
    if (row < 0) row = lengths->GetRowCount();
    lengths->Set(0, row, elementGuid);
    lengths->Set(1, row, length);
    lengths->Set(2, row, thickness);
}

std::string BearbeitungsText(const std::string& manufacturer, const std::string& art, const std::string& lage) {
    return MakerGlobalText(manufacturer, "HINWEISAP_BEARBEITET") + " (" + MakerGlobalText(manufacturer, "BEARB_" + art) +
           "), " + MakerGlobalText(manufacturer, "HINWEISAP_VL") + " " + lage + " mm";
}

void GrossmontageSchluessel(CPO_QV* element, CPO_QV* position, double laenge) {
    if (position == nullptr) return;
    // Removed first, so a plate that has become shorter than the limit loses the key.
    position->DelKey(PID_TOP_PLATE_LARGE);
    const double grenze = zelvaro_rules::SchalterZahl(element, zelvaro_rules::kSchalterGrossmontage);
    if (grenze > 0.0 && CQvMath3D::GreaterOrEqual(laenge + kToleranz, grenze, 0.0)) position->AddKey(PID_TOP_PLATE_LARGE);
}

// Both values are positions, not overhangs: a 1200 mm element running on 20 mm at each side passes
// -20 and 1220.
void SchreibeDeckplattenVersatz(CPO_QV* element, double left, double right) {
    element->F_SD(FN_ZELVARO_DPL_OFFSET_LI_L, left);
    element->F_SD(FN_ZELVARO_DPL_OFFSET_RE_L, right);
}

std::string DeckplatteVerbundFlag(CPO_QV* element, QvLong pieceClass) {
    CQvVectorString pieces;
    ClTools::SearchIfIsGenlineOwnerQW(element, pieces, pieceClass);
    bool withinElement = true;
    for (QvLong i = 0; i < pieces.size(); ++i) {
        const CPO_QV* piece = GetQvMc()->SearchLObyGuid(pieces[i], -1);
        // Only a wider piece counts: on a 1200 mm element a 2400 mm piece gives "J", a 600 mm
        // piece does not.
        if (piece != nullptr && piece->GetDimX() - element->GetDimX() > kWidthTolerance) withinElement = false;
    }
    return pieces.size() > 0 && withinElement ? "N" : "J";
}

void SeedeVerbundTabelle(CPO_QV* element, const CQxStringDataTable* genlineData, const std::string& key) {
    const QvLong row = RowOf(genlineData, key);
    if (row < 0) return;
    CQxStringDataTable* composite = TableOf(element, genlineData->GetString(kGenlineDataTableColumn, row, ""));
    if (composite == nullptr) return;
    const double width = element->GetDimX();
    // An unchanged width leaves the composite table as it is. The width is recorded only once the
    // table has been found, so a failed attempt is repeated on the next call.
    if (std::fabs(element->GetDoubleLocal(PID_DPL_COMPOSITE_WIDTH, 0.0) - width) <= kWidthTolerance) return;
    element->AddDouble(PID_DPL_COMPOSITE_WIDTH, width, true);
    composite->SetDouble(0, 0, width);
    composite->SetLong(1, 0, 1);
}

void FordereDeckplattenLinieAn(CPO_QV* element, const std::string& key, const std::string& value) {
    // Each call drops the lines requested before it, so a rule with several stretches must reset
    // once and add its lines itself, as SetzeDeckplatteTarvo does.
    element->GetGenLines()->Reset();
    ClGenTools::AddGenlineByKey(element, key, value);
}

}  // namespace zelvaro_rules
