// The small components of a FALVE carcass, each with its own step table: the side panel (single, or continuous over
// the elements stacked above), the room-divider back, a piece of the frame line the carcass stands on, an
// additional fitting shelf and the interior-lighting position of a display compartment.
#pragma once

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// A FALVE side panel: its side and colour, the continuous panel over a stack, its drawing and surcharges.
ZELVARO_BAUTEIL_TABELLE(Falveseitenblende)
// The finished back of a FALVE room divider: colour, drawing and surcharge while the carcass is a room divider.
ZELVARO_BAUTEIL_TABELLE(Falveraumteiler)
// A piece of a FALVE frame line: its runners and carrier; the first piece prices the whole frame.
ZELVARO_BAUTEIL_TABELLE(Falvegestellrahmen)
// An additional fitting shelf of a FALVE carcass, billed beyond the shelves the carcass includes.
ZELVARO_BAUTEIL_TABELLE(Falvefachboden)
// The interior-lighting position of a FALVE display compartment and the compartment's lighting features.
ZELVARO_BAUTEIL_TABELLE(Falvelichtposition)

}  // namespace zelvaro_pipelines
