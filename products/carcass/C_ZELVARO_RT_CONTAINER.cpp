/*
 * Initialises the panel container as 7900124; Run does its C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_RT_CONTAINER.h"

#include "frame/ClassTable.h"

C_ZELVARO_RT_CONTAINER::C_ZELVARO_RT_CONTAINER() { InitProductObject(*this, 7900124); }

C_ZELVARO_RT_CONTAINER::~C_ZELVARO_RT_CONTAINER() = default;

void C_ZELVARO_RT_CONTAINER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
