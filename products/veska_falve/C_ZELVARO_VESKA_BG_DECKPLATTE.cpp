/*
 * Sets the assembly up under 7900158, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_BG_DECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_VESKA_BG_DECKPLATTE::C_ZELVARO_VESKA_BG_DECKPLATTE() { InitProductObject(*this, 7900158); }

C_ZELVARO_VESKA_BG_DECKPLATTE::~C_ZELVARO_VESKA_BG_DECKPLATTE() = default;

void C_ZELVARO_VESKA_BG_DECKPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
