/*
 * Initialises this flap as 7900121; Run does its C_ZELVARO_CL step ahead of ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_KLAPPE_SP.h"

#include "frame/ClassTable.h"

C_ZELVARO_KLAPPE_SP::C_ZELVARO_KLAPPE_SP() { InitProductObject(*this, 7900121); }

C_ZELVARO_KLAPPE_SP::~C_ZELVARO_KLAPPE_SP() = default;

void C_ZELVARO_KLAPPE_SP::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
