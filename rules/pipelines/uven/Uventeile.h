// The step tables of the UVEN components: the cover panel, whose label follows the boards beside its lowboard; the
// accessories UQZ02, UQZ03, UQZ04 and UQZ06 (one table, a row per class in Uvenzubehoer.def), each with its box and,
// while booked, its label and surcharge position; and the TV-cover fitting's label.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

ZELVARO_BAUTEIL_TABELLE(UvenAbdeckungablauf)
ZELVARO_BAUTEIL_TABELLE(UvenZubehoerablauf)
ZELVARO_BAUTEIL_TABELLE(UvenTVCoverablauf)

}  // namespace zelvaro_pipelines
