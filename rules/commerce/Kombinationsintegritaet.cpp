// A pre-configured combination is sold as one article while the dealer keeps its elements as delivered. The
// elements note the values of the options the combination fixes; a value changed after they were noted dissolves
// the combination into single elements. And the article number at the top of a stack of elements.
#include <set>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "rules/kit/RuleSupport.h"

using namespace zelvaro_rules;

namespace {

// The element's notes: one row per watched option, its property id in column 0 and its value in column 1.
constexpr char kNotizen[] = "VZGENUINECHECK";
// The neighbours standing on the element, the last row the one the stack continues with.

}  // namespace

void ZelvaroUtil::CheckIfVZGenuine(CPO_QV* object, QvLong key) {
    if (!IsCombinationMaster(object->GetPOFromLO())) return;
    CQxStringDataTable* notizen = TableOf(object, kNotizen);
    if (notizen == nullptr) return;
    // The first evaluation after loading or creating: values noted in an earlier session are not trusted.
    if (object->RunCounterGetRunCounterThisSession() <= 1) {
        notizen->Reset();
        return;
    }
    bool notiert = false;
    for (QvLong row = 0; row < notizen->GetRowCount(); ++row) {
        if (notizen->GetLong(0, row, 0) != key) continue;
        notiert = true;
        if (notizen->GetString(1, row, "") != object->GetStringLocal(key, "")) {
            ClTools::VzDelete(object, "", 0, false, false);
            return;
        }
    }
    if (notiert) return;
    const QvLong row = notizen->GetRowCount();
    notizen->SetLong(0, row, key);
    notizen->SetString(1, row, object->GetStringLocal(key, ""));
}

std::string ZelvaroUtil::GetItemNoFromHighestPO(CPO_QV* object) {
    std::string artikel = object->GetStringLocal(HOST_ID_ARTICLE, "");
    // A GUID that no longer resolves, or one met before (a stack that closes on itself), ends the walk with the
    // number found so far.
    std::set<std::string> besucht = {object->GetGUID()};
    for (CPO_QV* element = object;;) {
        CTableContainerString* tabellen = element->GetTableContainer();
        if (tabellen == nullptr || !tabellen->ExistsTable(Nachbarn_oben)) return artikel;
        const CQxStringDataTable* oben = tabellen->GetTablePointer(Nachbarn_oben);
        if (RowsOf(oben) == 0) return artikel;
        CPO_QV* darueber = LebendesObjekt(oben, RowsOf(oben) - 1);
        if (darueber == nullptr || !besucht.insert(darueber->GetGUID()).second) return artikel;
        element = darueber;
        artikel = element->GetStringLocal(HOST_ID_ARTICLE, "");
    }
}
