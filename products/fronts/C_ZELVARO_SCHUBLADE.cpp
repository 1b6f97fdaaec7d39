/*
 * Resets front messages on destruction, while the drawer's base parts still exist.
 */
#include "products/fronts/C_ZELVARO_SCHUBLADE.h"

#include "frame/ZelvaroUtil.h"

C_ZELVARO_SCHUBLADE::~C_ZELVARO_SCHUBLADE() { GetZelvaroUtil()->ResetFrontMessages(this); }
