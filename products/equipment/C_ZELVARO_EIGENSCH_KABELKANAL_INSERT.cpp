/*
 * Signals a changed set of inserts from both ends of an object's life; the base parts exist during
 * either call.
 */
#include "products/equipment/C_ZELVARO_EIGENSCH_KABELKANAL_INSERT.h"

#include "rules/media/Steckdosenplaetze.h"

C_ZELVARO_EIGENSCH_KABELKANAL_INSERT::C_ZELVARO_EIGENSCH_KABELKANAL_INSERT() { zelvaro_rules::EinsaetzeGeaendert(); }

C_ZELVARO_EIGENSCH_KABELKANAL_INSERT::~C_ZELVARO_EIGENSCH_KABELKANAL_INSERT() { zelvaro_rules::EinsaetzeGeaendert(); }
