/*
 * Sets the part up under 7900229, as in its kClass, and evaluates base before children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_FRONT.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_FRONT::C_ZELVARO_FALVE_FRONT() { InitProductObject(*this, 7900229); }

C_ZELVARO_FALVE_FRONT::~C_ZELVARO_FALVE_FRONT() = default;

void C_ZELVARO_FALVE_FRONT::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
