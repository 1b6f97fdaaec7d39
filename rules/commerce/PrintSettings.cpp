// Print settings the host's print reads after Run: which open elements are printed with a back view. Not traced.
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::ProgramSettingLong;

// Refreshed for the whole scene whenever a planning object of a program that prints back views is evaluated:
// an element that may need a back view gets one exactly while it carries a room divider.
void ZelvaroUtil::SetBackViewIfNecessary(CPO_QV* po) {
    if (ProgramSettingLong(po, PROGINFO_ZELVARO_PRINT_BACKVIEW_L) == 0) return;
    CSearchLOList candidates;
    candidates.SearchKey(GetQvMc()->PointerGetScenePointer(), PID_PRINT_BACK_VIEW, kSuchtiefe);
    for (QvLong i = 0; i < candidates.GetLOCount(); ++i) {
        CPO_QV* element = candidates.GetLO(i);
        if (element->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0) {
            element->AddLong(HOST_ID_PRINT_BACK_VIEW, 1, true);
        } else {
            element->DelLong(HOST_ID_PRINT_BACK_VIEW);
        }
    }
}
