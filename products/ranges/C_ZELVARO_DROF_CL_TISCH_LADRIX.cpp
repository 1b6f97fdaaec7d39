/*
 * Sets the object up under id 7900202; a run evaluates the C_ZELVARO_CL part, then calls
 * ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_DROF_CL_TISCH_LADRIX.h"

#include "frame/ClassTable.h"

C_ZELVARO_DROF_CL_TISCH_LADRIX::C_ZELVARO_DROF_CL_TISCH_LADRIX() { InitProductObject(*this, 7900202); }

C_ZELVARO_DROF_CL_TISCH_LADRIX::~C_ZELVARO_DROF_CL_TISCH_LADRIX() = default;

void C_ZELVARO_DROF_CL_TISCH_LADRIX::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
