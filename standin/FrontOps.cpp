// The host's hinge change of a single front. The real host turns the front of a door or flap carcass to the side
// it is handed in string 10529 and reports back, in the object's own 10529, the side the front then hangs on. The
// stand-in keeps to the simplest rule that leaves a planned side stable: the front goes to the side handed over
// and the object's own 10529 reports that text unchanged ("" when nothing was handed over, which the plug-in's
// rules answer with their default side). Handing over the side the front already has changes nothing, so repeated
// evaluations keep the side. The number argument selects the host's front handling and is not used.
#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

constexpr QvLong kHandedSide = 10529;

}  // namespace

void ClTools::FrontAnschlagWechselEinzelFront(CPO_QV* obj, QvLong mode) {
    if (obj == nullptr) return;
    const std::string handed = obj->GetStringGlobal(kHandedSide, "", 0);
    RecordCall("ClTools::FrontAnschlagWechselEinzelFront", obj, {handed, std::to_string(mode)});
    obj->AddString(kHandedSide, handed, true);
}
