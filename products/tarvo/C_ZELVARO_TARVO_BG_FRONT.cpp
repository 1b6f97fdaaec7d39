/*
 * Sets the front up under id 7900190 and evaluates C_ZELVARO_CL before ChildRun(0).
 */
#include "products/tarvo/C_ZELVARO_TARVO_BG_FRONT.h"

#include "frame/ClassTable.h"

C_ZELVARO_TARVO_BG_FRONT::C_ZELVARO_TARVO_BG_FRONT() { InitProductObject(*this, 7900190); }

C_ZELVARO_TARVO_BG_FRONT::~C_ZELVARO_TARVO_BG_FRONT() = default;

void C_ZELVARO_TARVO_BG_FRONT::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
