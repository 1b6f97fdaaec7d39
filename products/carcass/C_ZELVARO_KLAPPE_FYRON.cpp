/*
 * Initialises this flap as 7900136; Run does the C_ZELVARO_CL step, then ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_KLAPPE_FYRON.h"

#include "frame/ClassTable.h"

C_ZELVARO_KLAPPE_FYRON::C_ZELVARO_KLAPPE_FYRON() { InitProductObject(*this, 7900136); }

C_ZELVARO_KLAPPE_FYRON::~C_ZELVARO_KLAPPE_FYRON() = default;

void C_ZELVARO_KLAPPE_FYRON::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
