/*
 * Has only the left and right neighbours recalculated, before base destruction begins.
 */
#include "products/lumbra/C_ZELVARO_LUMBRA_LOWBOARD.h"

#include "rules/placement/NachbarnBeimLoeschen.h"

C_ZELVARO_LUMBRA_LOWBOARD::~C_ZELVARO_LUMBRA_LOWBOARD() {
    zelvaro_rules::NachbarnVorDemLoeschenNeuBerechnen(this, zelvaro_rules::NachbarSeiten::LinksRechts);
}
