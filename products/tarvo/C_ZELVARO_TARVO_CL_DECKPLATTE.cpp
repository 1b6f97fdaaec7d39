#include "products/tarvo/C_ZELVARO_TARVO_CL_DECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_TARVO_CL_DECKPLATTE::C_ZELVARO_TARVO_CL_DECKPLATTE() { InitProductObject(*this, 7900150); }

C_ZELVARO_TARVO_CL_DECKPLATTE::~C_ZELVARO_TARVO_CL_DECKPLATTE() = default;

void C_ZELVARO_TARVO_CL_DECKPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
