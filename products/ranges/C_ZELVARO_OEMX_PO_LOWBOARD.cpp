/*
 * Triggers recalculation of the left and right neighbours when a lowboard is destroyed.
 */
#include "products/ranges/C_ZELVARO_OEMX_PO_LOWBOARD.h"

#include "rules/placement/NachbarnBeimLoeschen.h"

// The call sits in the destructor body because the base parts still exist there.
C_ZELVARO_OEMX_PO_LOWBOARD::~C_ZELVARO_OEMX_PO_LOWBOARD() {
    zelvaro_rules::NachbarnVorDemLoeschenNeuBerechnen(this, zelvaro_rules::NachbarSeiten::LinksRechts);
}
