/*
 * Sets the part up under 7900234, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_CABLECUT.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_CABLECUT::C_ZELVARO_FALVE_CABLECUT() { InitProductObject(*this, 7900234); }

C_ZELVARO_FALVE_CABLECUT::~C_ZELVARO_FALVE_CABLECUT() = default;

void C_ZELVARO_FALVE_CABLECUT::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
