/*
 * Triggers recalculation of left, right, upper and lower neighbours before the sideboard's base
 * parts are destroyed.
 */
#include "products/falve/C_ZELVARO_FALVE_PO_SIDEBOARD.h"

#include "rules/placement/NachbarnBeimLoeschen.h"

C_ZELVARO_FALVE_PO_SIDEBOARD::~C_ZELVARO_FALVE_PO_SIDEBOARD() {
    zelvaro_rules::NachbarnVorDemLoeschenNeuBerechnen(this, zelvaro_rules::NachbarSeiten::LinksRechtsObenUnten);
}
