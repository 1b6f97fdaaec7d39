// Cable cuts that follow the lighting and the brush cable openings: a FALVE cable cut-out is cut for the LED cable
// while its element is lit, and a carcass with brush cable openings gets one execution text with a 0/1 slot per
// opening and the priced surcharge of the cut openings.
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;

namespace {

// Catalogue option of the LED mounting position; in the middle ("M") and on top ("O") the cable needs no cut.
constexpr QvLong kOptionLedPosition = 651;
// Catalogue option of the brush-cut execution: its property carries the slot text and the price.
constexpr QvLong kOptionBuerstenschnitt = 648;

bool BrauchtKeinenKabelschnitt(const std::string& position) { return position == "M" || position == "O"; }

// The price of one cut brush opening.
double PreisJeOeffnung(CPO_QV* po) {
    return zelvaro_rules::ArtikelPreis(zelvaro_rules::BuerstenschnittArtikel(po));
}

}  // namespace

void ZelvaroUtil::SetCableCutOnLED(CPO_QV* cut) {
    if (cut == nullptr) return;
    CPO_QV* element = ClTools::SearchHighestPo(cut, 1, false, false, false);
    if (element == nullptr) return;
    const QvLong option = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionLedPosition, false, false);
    const std::string position = zelvaro_rules::TextLokal(element, option, "");
    // Only the element that starts its row feeds the cable in.
    if (RowsOf(TableOf(element, Nachbarn_links)) != 0 || BrauchtKeinenKabelschnitt(position)) return;
    const QvLong licht = element->GetLongLocal(PID_GLIMRA, 0);
    if (licht == 1 && cut->GetLongLocal(PID_LED_CABLE_CUT_891, 0) == 0 &&
        cut->GetLongLocal(PID_LED_CABLE_CUT, 0) == 0) {
        cut->AddLong(PID_LED_CABLE_CUT_891, 1, true);
        cut->AddLong(PID_LED_CABLE_CUT, 1, true);
    } else if (licht == 0 && cut->GetLongLocal(PID_LED_CABLE_CUT_891, 0) == 1) {
        cut->DelLong(PID_LED_CABLE_CUT_891);
        cut->DelLong(PID_LED_CABLE_CUT);
    }
}

void ZelvaroUtil::SetCableCutWithBrush(CPO_QV* po, QvLong slots) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::SetCableCutWithBrush")
        if (po == nullptr) return;
        // One character per slot: "1" for a cut opening, "0" for the others.
        std::string slotText(static_cast<std::size_t>(slots > 0 ? slots : 0), '0');
        double total = 0.0;
        const QvLong option = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, kOptionBuerstenschnitt, false, false);
        double price = 0.0;
        bool cut = false;
        CSearchLOList openings;
        openings.SearchKey(po, CLASS_KABELOEFFNUNG_BUERSTE, kSuchtiefe);
        for (QvLong i = 0; i < openings.GetLOCount(); ++i) {
            const CPO_QV* opening = openings.GetLO(i);
            const QvLong slot = opening->GetLongLocal(PID_BRUSH_CUT, 0);
            if (opening->GetLongLocal(PID_BRUSH_CUT_DONE, 0) != 1 || slot < 1 || slot > slots) continue;
            // The price is asked at the first cut opening: most carcasses have none, and nothing before it
            // changes the catalogue's current article.
            if (!cut) price = PreisJeOeffnung(po);
            slotText[static_cast<std::size_t>(slot - 1)] = '1';
            total += price;
            cut = true;
        }
        if (cut) {
            if (option > 0) {
                zelvaro_rules::KeySetzen(po, option);
                zelvaro_rules::TextUnterId(po, option, slotText + zelvaro_rules::PreisText(total));
            }
            po->AddString(PID_BRUSH_CUT_TEXT, slotText, true);
        } else {
            if (option > 0) {
                zelvaro_rules::KeyEntfernen(po, option);
                zelvaro_rules::TextEntfernen(po, option);
            }
            po->DelString(PID_BRUSH_CUT_TEXT);
        }
    ZELVARO_GUARD_END
}
