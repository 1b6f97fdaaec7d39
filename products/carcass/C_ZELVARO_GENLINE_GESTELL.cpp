/*
 * Sets the Genline frame up as 7900109; unlike C_ZELVARO_GESTELL, Run goes through C_ZELVARO_CL
 * before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_GENLINE_GESTELL.h"

#include "frame/ClassTable.h"

C_ZELVARO_GENLINE_GESTELL::C_ZELVARO_GENLINE_GESTELL() { InitProductObject(*this, 7900109); }

C_ZELVARO_GENLINE_GESTELL::~C_ZELVARO_GENLINE_GESTELL() = default;

void C_ZELVARO_GENLINE_GESTELL::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
