/*
 * Sets UQZ04 up under id 7900185; Run completes the C_ZELVARO_CL pass before the children.
 */
#include "products/lowboards/C_ZELVARO_UVEN_UQZ04.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_UQZ04::C_ZELVARO_UVEN_UQZ04() { InitProductObject(*this, 7900185); }

C_ZELVARO_UVEN_UQZ04::~C_ZELVARO_UVEN_UQZ04() = default;

void C_ZELVARO_UVEN_UQZ04::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
