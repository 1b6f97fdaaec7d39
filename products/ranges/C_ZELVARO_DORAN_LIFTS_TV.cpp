/*
 * Sets the object up under id 7900267; each run evaluates C_ZELVARO_CL before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_DORAN_LIFTS_TV.h"

#include "frame/ClassTable.h"

C_ZELVARO_DORAN_LIFTS_TV::C_ZELVARO_DORAN_LIFTS_TV() { InitProductObject(*this, 7900267); }

C_ZELVARO_DORAN_LIFTS_TV::~C_ZELVARO_DORAN_LIFTS_TV() = default;

void C_ZELVARO_DORAN_LIFTS_TV::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
