/*
 * Ties construction to number 7900120 and keeps the run order of C_ZELVARO_CL first, ChildRun(0)
 * second.
 */
#include "products/carcass/C_ZELVARO_BG_TEST.h"

#include "frame/ClassTable.h"

C_ZELVARO_BG_TEST::C_ZELVARO_BG_TEST() { InitProductObject(*this, 7900120); }

C_ZELVARO_BG_TEST::~C_ZELVARO_BG_TEST() = default;

void C_ZELVARO_BG_TEST::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
