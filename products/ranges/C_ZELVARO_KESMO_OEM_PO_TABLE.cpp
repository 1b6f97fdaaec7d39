/*
 * Sets the table up under id 7900272 and evaluates the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_KESMO_OEM_PO_TABLE.h"

#include "frame/ClassTable.h"

C_ZELVARO_KESMO_OEM_PO_TABLE::C_ZELVARO_KESMO_OEM_PO_TABLE() { InitProductObject(*this, 7900272); }

C_ZELVARO_KESMO_OEM_PO_TABLE::~C_ZELVARO_KESMO_OEM_PO_TABLE() = default;

void C_ZELVARO_KESMO_OEM_PO_TABLE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
