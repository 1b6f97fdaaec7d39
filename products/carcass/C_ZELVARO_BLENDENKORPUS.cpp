/*
 * Calls ResetElektroSchubladen from the destructor body, while the object's bases still exist.
 */
#include "products/carcass/C_ZELVARO_BLENDENKORPUS.h"

#include "frame/ZelvaroUtil.h"

C_ZELVARO_BLENDENKORPUS::~C_ZELVARO_BLENDENKORPUS() { GetZelvaroUtil()->ResetElektroSchubladen(this); }
