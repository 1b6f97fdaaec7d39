// Initial dimensions: every product of the catalogue has an initial width, depth and height (the features
// FN_ZELVARO_INIT_DX_D, _DY_D, _DZ_D). They are applied once per object and axis when the object is first
// evaluated; the flag feature of the axis (the program setting's key text, written as a feature) records that,
// so that a dealer's later resize survives every evaluation and the stored plan. The rules ask whether a dealer
// shortened or changed a size. Not traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/InitialDimensions.h"

using zelvaro_rules::IsCombinationMaster;
using zelvaro_rules::kToleranz;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::ProgramOf;

namespace {

// One axis: its letter, the program setting that switches initial sizes on for it (its key text is also the flag
// feature on the object), the initial-size feature and the getter and setter of the dimension.
struct InitialAxis {
    const char* name;
    const ZelvaroKey& setting;
    const ZelvaroKey& initialSize;
    double (CPO_QV::*dimension)() const;
    void (CPO_QV::*setDimension)(double);
};

// Width, depth and height, in that order.
const InitialAxis* Axes() {
    static const InitialAxis axes[] = {
        {"X", PROGINFO_ZELVARO_INIT_DX_L, FN_ZELVARO_INIT_DX_D, &CPO_QV::GetDimX, &CPO_QV::SetDimX},
        {"Y", PROGINFO_ZELVARO_INIT_DY_L, FN_ZELVARO_INIT_DY_D, &CPO_QV::GetDimY, &CPO_QV::SetDimY},
        {"Z", PROGINFO_ZELVARO_INIT_DZ_L, FN_ZELVARO_INIT_DZ_D, &CPO_QV::GetDimZ, &CPO_QV::SetDimZ},
    };
    return axes;
}
constexpr int kAxisCount = 3;

// The axis of that exact letter; null for any other text.
const InitialAxis* AxisNamed(const std::string& name) {
    for (int i = 0; i < kAxisCount; ++i) {
        if (name == Axes()[i].name) return &Axes()[i];
    }
    return nullptr;
}

double InitialSize(const CPO_QV& obj, const InitialAxis& axis) {
    return obj.F_GD(axis.initialSize, 0.0, 0, false, false);
}

// The object's size on the axis differs from its initial size beyond the tolerance.
bool DiffersFromInitial(const CPO_QV& obj, const InitialAxis& axis) {
    return !CQvMath3D::Equal((obj.*axis.dimension)(), InitialSize(obj, axis), kToleranz);
}

// Sets the dimension to the initial size and raises the axis's flag.
void ApplyInitialSize(CPO_QV& obj, const InitialAxis& axis, double size) {
    (obj.*axis.setDimension)(size);
    obj.F_SL(axis.setting, 1);
}

// Path (a): the program switches initial sizes on and the object has neither flag nor initial size of its own;
// the catalogue's value is applied unless the flag reads as set. Path (b): an initial size of the object's own
// is applied once, whatever the program says. A flag of the object's own (an axis already applied) takes neither
// path, so nothing more is asked then. A size of 0 or below (the catalogue gives none) is no size: the dimension
// stays as it is on both paths, so the paths are asked only for a size; the program's switch only where path (a)
// needs it.
void ApplyInitialAxis(CPO_QV& obj, const InitialAxis& axis, const std::string& manufacturer,
                      const std::string& program) {
    if (obj.FeatureExistsFeatureLocal(axis.setting)) return;
    const double size = InitialSize(obj, axis);
    if (!(size > 0.0)) return;
    if (obj.FeatureExistsFeatureLocal(axis.initialSize) ||
        (zelvaro_rules::ProgramSettingLong(manufacturer, program, axis.setting) > 0 &&
         obj.F_GL(axis.setting, 0, 0, false, false) == 0)) {
        ApplyInitialSize(obj, axis, size);
    }
}

}  // namespace

void ZelvaroUtil::SetDefaultInitValues(CPO_QV* object) {
    zelvaro_rules::Anfangsmasse(object, ManufacturerOf(object), ProgramOf(object));
}

void zelvaro_rules::Anfangsmasse(CPO_QV* object, const std::string& manufacturer, const std::string& program) {
    // Objects inside a pre-configured combination keep the sizes the combination gives them.
    if (IsCombinationMaster(ClTools::SearchHighestPo(object, 1, 0, 0, false))) return;
    for (int i = 0; i < kAxisCount; ++i) ApplyInitialAxis(*object, Axes()[i], manufacturer, program);
}

bool ZelvaroUtil::KorpusGekuerztDim(std::string axis, CPO_QV* object) {
    const InitialAxis* found = AxisNamed(axis);
    return found != nullptr && InitialSize(*object, *found) > (object->*found->dimension)();
}

bool ZelvaroUtil::KorpusSonderDim(std::string axis, CPO_QV* object) {
    const InitialAxis* found = AxisNamed(axis);
    return found != nullptr && DiffersFromInitial(*object, *found);
}

bool zelvaro_rules::SonderDimEinerAchse(const CPO_QV* object) {
    for (int i = 0; i < kAxisCount; ++i) {
        if (DiffersFromInitial(*object, Axes()[i])) return true;
    }
    return false;
}
