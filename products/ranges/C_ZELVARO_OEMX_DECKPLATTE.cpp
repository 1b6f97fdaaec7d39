/*
 * Sets the object up under id 7900263; its run goes through C_ZELVARO_CL, then ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_OEMX_DECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_OEMX_DECKPLATTE::C_ZELVARO_OEMX_DECKPLATTE() { InitProductObject(*this, 7900263); }

C_ZELVARO_OEMX_DECKPLATTE::~C_ZELVARO_OEMX_DECKPLATTE() = default;

void C_ZELVARO_OEMX_DECKPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
