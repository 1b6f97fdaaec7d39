/*
 * Sets UQZ03 up under id 7900184; Run completes the C_ZELVARO_CL pass before the children.
 */
#include "products/lowboards/C_ZELVARO_UVEN_UQZ03.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_UQZ03::C_ZELVARO_UVEN_UQZ03() { InitProductObject(*this, 7900184); }

C_ZELVARO_UVEN_UQZ03::~C_ZELVARO_UVEN_UQZ03() = default;

void C_ZELVARO_UVEN_UQZ03::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
