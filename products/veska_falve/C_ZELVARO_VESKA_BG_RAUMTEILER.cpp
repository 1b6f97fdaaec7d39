/*
 * Sets the divider up under 7900159, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_BG_RAUMTEILER.h"

#include "frame/ClassTable.h"

C_ZELVARO_VESKA_BG_RAUMTEILER::C_ZELVARO_VESKA_BG_RAUMTEILER() { InitProductObject(*this, 7900159); }

C_ZELVARO_VESKA_BG_RAUMTEILER::~C_ZELVARO_VESKA_BG_RAUMTEILER() = default;

void C_ZELVARO_VESKA_BG_RAUMTEILER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
