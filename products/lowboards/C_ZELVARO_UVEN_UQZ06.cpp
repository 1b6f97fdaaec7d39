/*
 * Sets UQZ06 up under id 7900186; Run completes the C_ZELVARO_CL pass before the children.
 */
#include "products/lowboards/C_ZELVARO_UVEN_UQZ06.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_UQZ06::C_ZELVARO_UVEN_UQZ06() { InitProductObject(*this, 7900186); }

C_ZELVARO_UVEN_UQZ06::~C_ZELVARO_UVEN_UQZ06() = default;

void C_ZELVARO_UVEN_UQZ06::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
