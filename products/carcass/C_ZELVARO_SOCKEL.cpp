/*
 * Initialises the plinth as 7900122; Run does its C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_SOCKEL.h"

#include "frame/ClassTable.h"

C_ZELVARO_SOCKEL::C_ZELVARO_SOCKEL() { InitProductObject(*this, 7900122); }

C_ZELVARO_SOCKEL::~C_ZELVARO_SOCKEL() = default;

void C_ZELVARO_SOCKEL::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
