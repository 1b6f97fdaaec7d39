// The small assemblies and components of the generic range: the fitting insert, the door assembly, the test
// assembly, the centre web and the shelf insert. Each draws its graphic child; the fitting insert books its own
// surcharge position, the centre web is shortened behind a full-height fabric front, and the shelf insert gives way
// to sound devices and fabric fronts or is raised over a VESKA drawer front.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

ZELVARO_BAUTEIL_TABELLE(Beschlageinsatzablauf)
ZELVARO_BAUTEIL_TABELLE(Tuerablauf)
ZELVARO_BAUTEIL_TABELLE(Testbaugruppenablauf)
ZELVARO_BAUTEIL_TABELLE(Mittelstegablauf)
ZELVARO_BAUTEIL_TABELLE(Einlegebodenablauf)

}  // namespace zelvaro_pipelines
