// What every product constructor writes onto its new object after the base constructor: identity, object keys
// and initial values, all taken from the product class table. A constructor runs no rule, creates no child and
// reads no catalogue data.
#include "frame/ClassTable.h"

#include <stdexcept>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"

namespace {

const std::string kNoRoomDivider = "_OHNE";

void AddObjectKeys(CPO_QV& obj, const ProductClassRow& row) {
    if (row.ownIdAsKey) obj.AddKey(row.classId);
    for (QvLong key : row.furtherKeys) {
        if (key != 0) obj.AddKey(key);
    }
}

void WriteInitialValues(CPO_QV& obj, unsigned initialValues) {
    if (initialValues & kInitB) obj.AddString(HOST_ID_INITIAL_B, "B", true);
    if (initialValues & kInitR) obj.F_SS(FN_ZELVARO_RAUMTEILER_S, kNoRoomDivider);
    if (initialValues & kInitP) obj.AddLong(PID_PANEL_CARCASS, 1, true);
}

}  // namespace

void InitProductObject(CPO_QV& obj, QvLong classId) {
    const ProductClassRow* row = FindProductClass(classId);
    if (row == nullptr) throw std::logic_error("InitProductObject: class id not bound in the product class table");
    obj.m_lClassID = row->classId;
    obj.SetTypeText(row->typeText);
    AddObjectKeys(obj, *row);
    WriteInitialValues(obj, row->initialValues);
}
