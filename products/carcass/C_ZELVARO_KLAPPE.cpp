/*
 * Sets the flap up as 7900118, runs it ahead of ChildRun(0) and resets front messages on
 * destruction.
 */
#include "products/carcass/C_ZELVARO_KLAPPE.h"

#include "frame/ClassTable.h"
#include "frame/ZelvaroUtil.h"

C_ZELVARO_KLAPPE::C_ZELVARO_KLAPPE() { InitProductObject(*this, 7900118); }

// The body runs before the base destructors, so the bases are still intact during the call.
C_ZELVARO_KLAPPE::~C_ZELVARO_KLAPPE() { GetZelvaroUtil()->ResetFrontMessages(this); }

void C_ZELVARO_KLAPPE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
