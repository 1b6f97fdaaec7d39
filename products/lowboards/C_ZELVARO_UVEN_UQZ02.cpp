/*
 * Sets UQZ02 up under id 7900182; Run completes the C_ZELVARO_CL pass before the children.
 */
#include "products/lowboards/C_ZELVARO_UVEN_UQZ02.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_UQZ02::C_ZELVARO_UVEN_UQZ02() { InitProductObject(*this, 7900182); }

C_ZELVARO_UVEN_UQZ02::~C_ZELVARO_UVEN_UQZ02() = default;

void C_ZELVARO_UVEN_UQZ02::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
