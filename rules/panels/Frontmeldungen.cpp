// Re-evaluation of the planning object a front part belongs to: when a flap, drawer, door container or sound
// system goes, its topmost planning object evaluates again, so that its front hints follow. Not traced.
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

void ZelvaroUtil::ResetFrontMessages(CPO_QV* po) {
    CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    if (top != nullptr) top->HSRun(0);
}
