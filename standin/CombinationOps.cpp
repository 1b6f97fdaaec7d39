// Dissolving a pre-configured combination.
//
// Where the host leaves the behaviour open:
// - VzDelete looks at the object's parent only: when it is a combination master (class 30012), every child of it
//   moves to the scene root with its world origin and its rotation (the master's added to its own), and the
//   master is flagged for deletion, so it goes at the end of the cycle. Any other object changes nothing.
// - The call is recorded ("ClTools::VzDelete", the object) whether or not it dissolved anything; the text, number
//   and flags are the host's and not used.
// - SetElementRelevantToPropTransfer only records the call ("ClTools::SetElementRelevantToPropTransfer", the
//   object, the id and the class as decimal texts): the stand-in replaces no elements.
#include <string>
#include <vector>

#include "host/CQvMath.h"
#include "standin/Internal.h"

using namespace atrivo::detail;

void ClTools::VzDelete(CPO_QV* obj, const std::string&, QvLong, bool, bool) {
    if (obj == nullptr) return;
    RecordCall("ClTools::VzDelete", obj, {});
    CPO_QV* master = Data(obj).parent;
    if (master == nullptr || master->GetClassID() != kKindCombinationMaster || Data(master).beingDeleted) return;
    CPO_QV* scene = AppData().scene;
    const std::vector<CPO_QV*> members = Data(master).children;
    for (CPO_QV* member : members) {
        const QvPoint3 origin = CQvMath3D::MatMulPunkt(member->m_Matrix, QvPoint3());
        const QvPoint3 rot(master->GetRotX() + member->GetRotX(), master->GetRotY() + member->GetRotY(),
                           master->GetRotZ() + member->GetRotZ());
        Relink(member, scene);
        member->SetRot(rot[0], rot[1], rot[2]);
        member->SetPos(origin[0], origin[1], origin[2]);
    }
    master->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
}

void ClTools::SetElementRelevantToPropTransfer(CPO_QV* obj, QvLong id, QvLong classId) {
    if (obj == nullptr || !RecordingCalls()) return;
    RecordCall("ClTools::SetElementRelevantToPropTransfer", obj, {std::to_string(id), std::to_string(classId)});
}
