/*
 * Sets the object up under id 7900200 and runs the C_ZELVARO_CL evaluation ahead of ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_DROF_CL_TISCHPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_DROF_CL_TISCHPLATTE::C_ZELVARO_DROF_CL_TISCHPLATTE() { InitProductObject(*this, 7900200); }

C_ZELVARO_DROF_CL_TISCHPLATTE::~C_ZELVARO_DROF_CL_TISCHPLATTE() = default;

void C_ZELVARO_DROF_CL_TISCHPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
