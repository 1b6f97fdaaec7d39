// Position bookkeeping: an element saves the world position of its origin corner at the start of its evaluation,
// so that later steps of the same pass can tell whether the element was moved (and skip checks that would act on
// a stale position). Not traced.
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"

void ZelvaroUtil::SaveCurrentWorldPosition(CPO_QV* object) {
    // Writing the saved values leaves the position as it is: the world position is read once.
    const QvPoint3 welt = object->GetP1w();
    object->AddDouble(PID_SAVED_WORLD_X, welt.x, true);
    object->AddDouble(PID_SAVED_WORLD_Y, welt.y, true);
    object->AddDouble(PID_SAVED_WORLD_Z, welt.z, true);
}

bool ZelvaroUtil::IsObjectMoved(CPO_QV* object) {
    const double saved[3] = {object->GetDoubleGlobal(PID_SAVED_WORLD_X, 0.0, 0),
                             object->GetDoubleGlobal(PID_SAVED_WORLD_Y, 0.0, 0),
                             object->GetDoubleGlobal(PID_SAVED_WORLD_Z, 0.0, 0)};
    const QvPoint3 current = object->GetP1w();
    for (int axis = 0; axis < 3; ++axis) {
        if (!CQvMath3D::Equal(saved[axis], current[axis], CQvMath3D::EpsilonMed)) return true;
    }
    return false;
}
