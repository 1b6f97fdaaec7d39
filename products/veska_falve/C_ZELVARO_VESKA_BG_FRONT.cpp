/*
 * Sets the assembly up under id 7900156 and evaluates the base part first, then the children.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_BG_FRONT.h"

#include "frame/ClassTable.h"

C_ZELVARO_VESKA_BG_FRONT::C_ZELVARO_VESKA_BG_FRONT() { InitProductObject(*this, 7900156); }

C_ZELVARO_VESKA_BG_FRONT::~C_ZELVARO_VESKA_BG_FRONT() = default;

void C_ZELVARO_VESKA_BG_FRONT::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
