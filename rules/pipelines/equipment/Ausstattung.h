// The equipment of an element that every lowboard line reads: the cable duct, the wireless charging pad and the
// subwoofer opening, offered only where the element allows them, removing each other (and the TV holder, whose
// states and exclusions are the TV-holder family's), priced. The front-assembly helpers the lines share are in
// families/fronts, each line's holder and front tables in its own folder.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"

namespace zelvaro_pipelines {

// The cable duct, the charging pad and the subwoofer opening of an element.
struct Kabelkanalablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Kabelkanalablauf::Steps<C_ZELVARO_CL>();

struct Ladrixablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Ladrixablauf::Steps<C_ZELVARO_CL>();

struct Subwooferoeffnungablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Subwooferoeffnungablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
