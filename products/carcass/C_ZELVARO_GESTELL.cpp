/*
 * Initialises the frame as 7900102; Run goes through C_ZELVARO_MASTERPO, not C_ZELVARO_CL, before
 * ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_GESTELL.h"

#include "frame/ClassTable.h"

C_ZELVARO_GESTELL::C_ZELVARO_GESTELL() { InitProductObject(*this, 7900102); }

C_ZELVARO_GESTELL::~C_ZELVARO_GESTELL() = default;

void C_ZELVARO_GESTELL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
