/*
 * Sets the part up under 7900235, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_GESTELL_FRAME.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_GESTELL_FRAME::C_ZELVARO_FALVE_GESTELL_FRAME() { InitProductObject(*this, 7900235); }

C_ZELVARO_FALVE_GESTELL_FRAME::~C_ZELVARO_FALVE_GESTELL_FRAME() = default;

void C_ZELVARO_FALVE_GESTELL_FRAME::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
