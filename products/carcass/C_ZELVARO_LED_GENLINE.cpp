/*
 * Initialises the object as 7900258; Run does the C_ZELVARO_CL step, then ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_LED_GENLINE.h"

#include "frame/ClassTable.h"

C_ZELVARO_LED_GENLINE::C_ZELVARO_LED_GENLINE() { InitProductObject(*this, 7900258); }

C_ZELVARO_LED_GENLINE::~C_ZELVARO_LED_GENLINE() = default;

void C_ZELVARO_LED_GENLINE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
