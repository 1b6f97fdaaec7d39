/*
 * Initialises the bottom plate as 7900125 and runs it in two steps, C_ZELVARO_CL first,
 * ChildRun(0) second.
 */
#include "products/carcass/C_ZELVARO_DECKPLATTE_UNTEN.h"

#include "frame/ClassTable.h"

C_ZELVARO_DECKPLATTE_UNTEN::C_ZELVARO_DECKPLATTE_UNTEN() { InitProductObject(*this, 7900125); }

C_ZELVARO_DECKPLATTE_UNTEN::~C_ZELVARO_DECKPLATTE_UNTEN() = default;

void C_ZELVARO_DECKPLATTE_UNTEN::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
