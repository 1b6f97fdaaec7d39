/*
 * Has the neighbours on all four sides recalculated from the destructor body, while the base parts
 * still exist.
 */
#include "products/falve/C_ZELVARO_FALVE_PO_OFFENES_ELEMENT.h"

#include "rules/placement/NachbarnBeimLoeschen.h"

C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::~C_ZELVARO_FALVE_PO_OFFENES_ELEMENT() {
    zelvaro_rules::NachbarnVorDemLoeschenNeuBerechnen(this, zelvaro_rules::NachbarSeiten::LinksRechtsObenUnten);
}
