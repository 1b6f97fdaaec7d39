/*
 * Initialises the object with number 7900206; its run calls ChildRun(0) only after
 * C_ZELVARO_CL::Run has returned.
 */
#include "products/carcass/C_ZELVARO_CL_MITTELSTEG.h"

#include "frame/ClassTable.h"

C_ZELVARO_CL_MITTELSTEG::C_ZELVARO_CL_MITTELSTEG() { InitProductObject(*this, 7900206); }

C_ZELVARO_CL_MITTELSTEG::~C_ZELVARO_CL_MITTELSTEG() = default;

void C_ZELVARO_CL_MITTELSTEG::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
