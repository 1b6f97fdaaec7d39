/*
 * Gives the plate over the insert its own id, 7900137; Run keeps the plain top plate's order,
 * C_ZELVARO_CL, then ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_DECKPLATTE_EMBRIX.h"

#include "frame/ClassTable.h"

C_ZELVARO_DECKPLATTE_EMBRIX::C_ZELVARO_DECKPLATTE_EMBRIX() { InitProductObject(*this, 7900137); }

C_ZELVARO_DECKPLATTE_EMBRIX::~C_ZELVARO_DECKPLATTE_EMBRIX() = default;

void C_ZELVARO_DECKPLATTE_EMBRIX::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
