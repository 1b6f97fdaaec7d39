/*
 * Sets the part up under 7900236, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_RAUMTEILER.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_RAUMTEILER::C_ZELVARO_FALVE_RAUMTEILER() { InitProductObject(*this, 7900236); }

C_ZELVARO_FALVE_RAUMTEILER::~C_ZELVARO_FALVE_RAUMTEILER() = default;

void C_ZELVARO_FALVE_RAUMTEILER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
