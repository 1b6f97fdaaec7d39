/*
 * Initialises the back-wall container as 7900132; Run does its C_ZELVARO_CL step before
 * ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_RW_CONTAINER.h"

#include "frame/ClassTable.h"

C_ZELVARO_RW_CONTAINER::C_ZELVARO_RW_CONTAINER() { InitProductObject(*this, 7900132); }

C_ZELVARO_RW_CONTAINER::~C_ZELVARO_RW_CONTAINER() = default;

void C_ZELVARO_RW_CONTAINER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
