/*
 * Sets the part up under 7900232, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_FI_FACHBODEN.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_FI_FACHBODEN::C_ZELVARO_FALVE_FI_FACHBODEN() { InitProductObject(*this, 7900232); }

C_ZELVARO_FALVE_FI_FACHBODEN::~C_ZELVARO_FALVE_FI_FACHBODEN() = default;

void C_ZELVARO_FALVE_FI_FACHBODEN::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
