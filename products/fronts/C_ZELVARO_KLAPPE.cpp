/*
 * Resets front messages in the destructor body, before the base parts go.
 */
#include "products/fronts/C_ZELVARO_KLAPPE.h"

#include "frame/ZelvaroUtil.h"

C_ZELVARO_KLAPPE::~C_ZELVARO_KLAPPE() { GetZelvaroUtil()->ResetFrontMessages(this); }
