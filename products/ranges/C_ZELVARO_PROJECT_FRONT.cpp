/*
 * Sets the front up under id 7900277 and evaluates C_ZELVARO_CL before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_PROJECT_FRONT.h"

#include "frame/ClassTable.h"

C_ZELVARO_PROJECT_FRONT::C_ZELVARO_PROJECT_FRONT() { InitProductObject(*this, 7900277); }

C_ZELVARO_PROJECT_FRONT::~C_ZELVARO_PROJECT_FRONT() = default;

void C_ZELVARO_PROJECT_FRONT::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
