// What every product constructor writes onto its new object after the base constructor: identity, object keys
// and initial values, all from the class data.
#include "frame/ProductClass.h"

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"

namespace {

const std::string kNoRoomDivider = "_OHNE";

void AddObjectKeys(CPO_QV& obj, QvLong classId, const ProductClassData& data) {
    if (data.ownIdAsKey) obj.AddKey(classId);
    for (QvLong key : data.furtherKeys) {
        if (key != 0) obj.AddKey(key);
    }
}

void WriteInitialValues(CPO_QV& obj, unsigned initialValues) {
    if (initialValues & kInitB) obj.AddString(HOST_ID_INITIAL_B, "B", true);
    if (initialValues & kInitR) obj.F_SS(FN_ZELVARO_RAUMTEILER_S, kNoRoomDivider);
    if (initialValues & kInitP) obj.AddLong(PID_PANEL_CARCASS, 1, true);
}

}  // namespace

void InitProductObject(CPO_QV& obj, const ProductClassInfo& info, const ProductClassData& data) {
    obj.m_lClassID = info.classId;
    obj.SetTypeText(data.typeText != nullptr ? data.typeText : info.className);
    AddObjectKeys(obj, info.classId, data);
    WriteInitialValues(obj, data.initialValues);
}
