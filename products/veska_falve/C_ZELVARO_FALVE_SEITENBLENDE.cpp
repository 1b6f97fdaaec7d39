/*
 * Sets the panel up under id 7900230 and evaluates the base part first, then the children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_SEITENBLENDE.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_SEITENBLENDE::C_ZELVARO_FALVE_SEITENBLENDE() { InitProductObject(*this, 7900230); }

C_ZELVARO_FALVE_SEITENBLENDE::~C_ZELVARO_FALVE_SEITENBLENDE() = default;

void C_ZELVARO_FALVE_SEITENBLENDE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
