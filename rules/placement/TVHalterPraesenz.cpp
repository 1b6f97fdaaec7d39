// Whether a TARVO TV holder is planned under a planning object, placed or in cable-opening mode: the holder
// property objects under the object's topmost planning object are asked for their state. Not traced.
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;

namespace {

constexpr QvLong kHalterPlatziert = 1;
constexpr QvLong kHalterKabeloeffnung = 2;

// True when a TARVO TV-holder property object under the object's topmost planning object is in the state.
bool HatTarvoTVHalterImZustand(CPO_QV* po, QvLong zustand) {
    CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    CSearchLOList holders;
    holders.SearchKey(top, CLASS_TARVO_EIGENSCH_TVHALTER, kSuchtiefe);
    for (QvLong i = 0; i < holders.GetLOCount(); ++i) {
        if (holders.GetLO(i)->GetLongLocal(PID_TV_HOLDER_STATE, 0) == zustand) return true;
    }
    return false;
}

}  // namespace

bool ZelvaroUtil::HatTVHalter(CPO_QV* po) { return HatTarvoTVHalterImZustand(po, kHalterPlatziert); }

bool ZelvaroUtil::HatKabeloeffnung(CPO_QV* po) { return HatTarvoTVHalterImZustand(po, kHalterKabeloeffnung); }
