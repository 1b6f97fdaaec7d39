// The product lines and the step sequence each evaluates its products by. A product class names its line and so
// takes the line's sequence for its Run; a line that needs steps of its own gets its own Steps here, and every
// class of the line follows at once. Today every line evaluates a product by the maker's base evaluation of its
// kind (planning object or component) and then its children.
#pragma once

#include "frame/ProductClass.h"
#include "frame/ZelvaroBase.h"
#include "rules/panels/GenlineLinien.h"

namespace zelvaro_pipelines {

// The maker's base evaluation of the object's kind: C_ZELVARO_MASTERPO::Run or C_ZELVARO_CL::Run, called directly.
template <class Base>
void Basis(Base& obj) {
    obj.Base::Run();
}

// The children evaluate after their parent (ChildRun(0)).
template <class Base>
void Kinder(Base& obj) {
    obj.ChildRun(0);
}

template <class Base>
inline constexpr RunStep<Base> kGrundablauf[] = {
    {"Basis", &Basis<Base>},
    {"Kinder", &Kinder<Base>},
};

// The sequence every line starts from: base evaluation, then the children.
struct Grundablauf {
    template <class Base>
    static constexpr RunSteps<Base> Steps() {
        return kGrundablauf<Base>;
    }
};

// A frame assembly lays its base-frame line anew before its children evaluate.
template <class Base>
void Gestelllinie(Base& obj) {
    zelvaro_rules::BaueGestellLinie(&obj);
}

template <class Base>
inline constexpr RunStep<Base> kGestellablauf[] = {
    {"Basis", &Basis<Base>},
    {"Gestelllinie", &Gestelllinie<Base>},
    {"Kinder", &Kinder<Base>},
};

// The sequence of the frame assemblies: base evaluation, base-frame line, children.
struct Gestellablauf {
    template <class Base>
    static constexpr RunSteps<Base> Steps() {
        return kGestellablauf<Base>;
    }
};

}  // namespace zelvaro_pipelines

// The product lines, one per folder of products/.
namespace linie {

struct Korpus : zelvaro_pipelines::Grundablauf {};      // carcasses, fronts and their parts
struct Ausstattung : zelvaro_pipelines::Grundablauf {};  // property objects, lighting and sound equipment
struct Lowboards : zelvaro_pipelines::Grundablauf {};    // the LUMBRA, PRAVEL, GRENT, UVEN and MIRAL lowboards
struct Programme : zelvaro_pipelines::Grundablauf {};    // the further ranges: stands, tables, OEM and DORAN lines
struct Tarvo : zelvaro_pipelines::Grundablauf {};        // the TARVO line
struct VeskaFalve : zelvaro_pipelines::Grundablauf {};   // the VESKA and FALVE lines
struct Gestelle : zelvaro_pipelines::Gestellablauf {};   // the frame assemblies of the carcass and TARVO lines

}  // namespace linie

// A planning-object class and a component class of a product line.
template <class Derived, class Line>
using ZelvaroMaster = ZelvaroProduct<Derived, C_ZELVARO_MASTERPO, Line>;
template <class Derived, class Line>
using ZelvaroBauteil = ZelvaroProduct<Derived, C_ZELVARO_CL, Line>;
