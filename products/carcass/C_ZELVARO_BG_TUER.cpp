/*
 * Passes 7900101 to InitProductObject when built; Run lets C_ZELVARO_CL finish before it calls
 * ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_BG_TUER.h"

#include "frame/ClassTable.h"

C_ZELVARO_BG_TUER::C_ZELVARO_BG_TUER() { InitProductObject(*this, 7900101); }

C_ZELVARO_BG_TUER::~C_ZELVARO_BG_TUER() = default;

void C_ZELVARO_BG_TUER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
