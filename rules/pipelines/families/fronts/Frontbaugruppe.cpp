// The helpers the front assemblies of the lines share.
#include "rules/pipelines/families/fronts/Frontbaugruppe.h"

#include <string>

#include "frame/ZelvaroKeys.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_pipelines::front {

CPO_QV* Herkunft(CPO_QV& front, RunContext& context) {
    context.manufacturer = zelvaro_rules::ManufacturerOf(&front);
    context.program = zelvaro_rules::ProgramOf(&front);
    return ClTools::SearchHighestPo(&front, 1, false, false, false);
}

// A missing entry and a stored 0 both come back as 0, so callers cannot tell them apart.
QvLong Baugruppenwert(CPO_QV& front, const std::string& key) {
    return CQvInfoCenter::BgApDataTableGetInfoValue(&front, key, QvLong{0}, 0);
}

std::string Suffix(const CPO_QV& front) { return front.F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""); }

// An absent request reads as 0, so wert must be nonzero. Any suffix already set is cleared, even
// one other than art: with art "L", "" becomes "L", while "L" or "R" becomes "".
void Wechsel(CPO_QV& front, QvLong anfrage, QvLong wert, const std::string& art) {
    if (front.GetLongLocal(anfrage, 0) != wert) return;
    front.F_SS(FN_ZELVARO_FRONTSUFFIX_S, Suffix(front).empty() ? art : "");
    // Left at wert, the request would toggle the suffix back on the next call.
    front.AddLong(anfrage, 0, true);
}

void Wechselbar(CPO_QV& front, QvLong id) {
    front.AddKey(id);
    zelvaro_rules::KontaktboxUeberElement(&front, id);
}

}  // namespace zelvaro_pipelines::front
