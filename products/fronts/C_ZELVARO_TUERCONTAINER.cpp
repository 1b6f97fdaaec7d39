/*
 * Resets front messages from the destructor body, before base destruction begins.
 */
#include "products/fronts/C_ZELVARO_TUERCONTAINER.h"

#include "frame/ZelvaroUtil.h"

C_ZELVARO_TUERCONTAINER::~C_ZELVARO_TUERCONTAINER() { GetZelvaroUtil()->ResetFrontMessages(this); }
