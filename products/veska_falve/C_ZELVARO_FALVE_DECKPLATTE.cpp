/*
 * Sets the part up under 7900231, the id its kClass also carries, and evaluates base before
 * children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_DECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_DECKPLATTE::C_ZELVARO_FALVE_DECKPLATTE() { InitProductObject(*this, 7900231); }

C_ZELVARO_FALVE_DECKPLATTE::~C_ZELVARO_FALVE_DECKPLATTE() = default;

void C_ZELVARO_FALVE_DECKPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
