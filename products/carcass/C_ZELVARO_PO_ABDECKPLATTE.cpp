/*
 * Initialises the cover plate as 7900135; Run goes through C_ZELVARO_MASTERPO before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_PO_ABDECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_PO_ABDECKPLATTE::C_ZELVARO_PO_ABDECKPLATTE() { InitProductObject(*this, 7900135); }

C_ZELVARO_PO_ABDECKPLATTE::~C_ZELVARO_PO_ABDECKPLATTE() = default;

void C_ZELVARO_PO_ABDECKPLATTE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
