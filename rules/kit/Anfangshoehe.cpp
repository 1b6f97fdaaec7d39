/*
 * Pins an element at the height its article table gives, using a marker stored on the element to
 * stop once its run counter has passed the limit.
 */
#include "rules/kit/Anfangshoehe.h"

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

namespace zelvaro_rules {

namespace {

// The runs during which the element is held at its initial height.
constexpr QvLong kHaltelaeufe = 3;

}  // namespace

void AnfangshoeheHalten(CPO_QV* element) {
    const double hoehe = CQvInfoCenter::ApTableGetInfoValue(
        element->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0), element->GetStringGlobal(HOST_ID_PROGRAM, "", 0),
        element->GetStringGlobal(HOST_ID_ARTICLE, "", 0), "", FN_ZELVARO_INITHOEHE_VZ_D, 0.0, 5, 0, nullptr, "", -1);
    if (hoehe <= 0.0 || element->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0) != 0) return;
    element->SetPosZ(hoehe);
    // With a counter of 3 the marker stays unset and the next run sets the height again; at 4 it
    // is set one last time.
    if (element->GetLongLocal(HOST_ID_RUN_COUNTER, 0) > kHaltelaeufe) {
        element->AddLong(PID_INITIAL_PLACEMENT_DONE, 1, true);
    }
}

}  // namespace zelvaro_rules
