/*
 * Sets the drawer up as 7900117, runs C_ZELVARO_CL before ChildRun(0) and resets front messages on
 * destruction.
 */
#include "products/carcass/C_ZELVARO_SCHUBLADE.h"

#include "frame/ClassTable.h"
#include "frame/ZelvaroUtil.h"

C_ZELVARO_SCHUBLADE::C_ZELVARO_SCHUBLADE() { InitProductObject(*this, 7900117); }

// Done in the body, while the base parts of the object still exist.
C_ZELVARO_SCHUBLADE::~C_ZELVARO_SCHUBLADE() { GetZelvaroUtil()->ResetFrontMessages(this); }

void C_ZELVARO_SCHUBLADE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
