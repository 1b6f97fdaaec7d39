// The step tables of the UVEN components: the cover panel, whose label follows the boards beside its lowboard; the
// accessories UQZ02, UQZ03, UQZ04 and UQZ06 (a row per class with the steps it walks), each with its box and, while
// booked, its label and surcharge position; and the TV-cover fitting's label.
#pragma once

#include <optional>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

ZELVARO_BAUTEIL_TABELLE(UvenAbdeckungablauf)

// What one pass of an accessory keeps: its article code (local string 14099), the article it books and the code's
// price.
struct UvenZubehoerzustand {
    std::string code;
    std::string artikel;
    std::optional<double> preis;
};

// The step table of one accessory: its class's row, by its class id.
template <QvLong klasse>
struct UvenZubehoerablauf {
    using Zustand = UvenZubehoerzustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ02>::Steps<C_ZELVARO_CL>();
template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ03>::Steps<C_ZELVARO_CL>();
template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ04>::Steps<C_ZELVARO_CL>();
template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ06>::Steps<C_ZELVARO_CL>();

ZELVARO_BAUTEIL_TABELLE(UvenTVCoverablauf)

}  // namespace zelvaro_pipelines
