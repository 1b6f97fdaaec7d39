/*
 * Sets the stand up under id 7900213 and evaluates the master base before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_ZANTO_PO_STAND.h"

#include "frame/ClassTable.h"

C_ZELVARO_ZANTO_PO_STAND::C_ZELVARO_ZANTO_PO_STAND() { InitProductObject(*this, 7900213); }

C_ZELVARO_ZANTO_PO_STAND::~C_ZELVARO_ZANTO_PO_STAND() = default;

void C_ZELVARO_ZANTO_PO_STAND::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
