/*
 * Sets the top plate up under id 7900116; Run completes the C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_DECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_DECKPLATTE::C_ZELVARO_DECKPLATTE() { InitProductObject(*this, 7900116); }

C_ZELVARO_DECKPLATTE::~C_ZELVARO_DECKPLATTE() = default;

void C_ZELVARO_DECKPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
