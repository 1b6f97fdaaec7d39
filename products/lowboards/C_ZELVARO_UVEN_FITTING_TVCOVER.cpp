/*
 * Sets the TV-cover fitting up under id 7900187; Run completes the C_ZELVARO_CL pass before any
 * child runs.
 */
#include "products/lowboards/C_ZELVARO_UVEN_FITTING_TVCOVER.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_FITTING_TVCOVER::C_ZELVARO_UVEN_FITTING_TVCOVER() { InitProductObject(*this, 7900187); }

C_ZELVARO_UVEN_FITTING_TVCOVER::~C_ZELVARO_UVEN_FITTING_TVCOVER() = default;

void C_ZELVARO_UVEN_FITTING_TVCOVER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
