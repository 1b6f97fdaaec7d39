/*
 * Sets the object up under id 7900146 and evaluates C_ZELVARO_CL before ChildRun(0).
 */
#include "products/tarvo/C_ZELVARO_TARVO_CL_GESTELL.h"

#include "frame/ClassTable.h"

C_ZELVARO_TARVO_CL_GESTELL::C_ZELVARO_TARVO_CL_GESTELL() { InitProductObject(*this, 7900146); }

C_ZELVARO_TARVO_CL_GESTELL::~C_ZELVARO_TARVO_CL_GESTELL() = default;

void C_ZELVARO_TARVO_CL_GESTELL::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
