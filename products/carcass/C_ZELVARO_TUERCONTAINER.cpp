/*
 * Sets the door container up as 7900119, runs C_ZELVARO_CL before ChildRun(0) and resets front
 * messages on destruction.
 */
#include "products/carcass/C_ZELVARO_TUERCONTAINER.h"

#include "frame/ClassTable.h"
#include "frame/ZelvaroUtil.h"

C_ZELVARO_TUERCONTAINER::C_ZELVARO_TUERCONTAINER() { InitProductObject(*this, 7900119); }

// Like the flap and the drawer, passes itself on before its base destructors run.
C_ZELVARO_TUERCONTAINER::~C_ZELVARO_TUERCONTAINER() { GetZelvaroUtil()->ResetFrontMessages(this); }

void C_ZELVARO_TUERCONTAINER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
