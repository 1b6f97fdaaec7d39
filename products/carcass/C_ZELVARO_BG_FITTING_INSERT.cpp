/*
 * Hands each new object to InitProductObject with number 7900105; a run finishes C_ZELVARO_CL::Run
 * before ChildRun(0) starts.
 */
#include "products/carcass/C_ZELVARO_BG_FITTING_INSERT.h"

#include "frame/ClassTable.h"

C_ZELVARO_BG_FITTING_INSERT::C_ZELVARO_BG_FITTING_INSERT() { InitProductObject(*this, 7900105); }

C_ZELVARO_BG_FITTING_INSERT::~C_ZELVARO_BG_FITTING_INSERT() = default;

void C_ZELVARO_BG_FITTING_INSERT::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
