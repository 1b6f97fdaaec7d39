/*
 * Gives InitProductObject the number 7900227 on construction and runs the C_ZELVARO_CL part before
 * ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_CL_RUECKWAND.h"

#include "frame/ClassTable.h"

C_ZELVARO_CL_RUECKWAND::C_ZELVARO_CL_RUECKWAND() { InitProductObject(*this, 7900227); }

C_ZELVARO_CL_RUECKWAND::~C_ZELVARO_CL_RUECKWAND() = default;

void C_ZELVARO_CL_RUECKWAND::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
