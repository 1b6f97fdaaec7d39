/*
 * Sets the holder up under id 7900264; a run evaluates C_ZELVARO_CL, then calls ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_OEMX_TVHALTER.h"

#include "frame/ClassTable.h"

C_ZELVARO_OEMX_TVHALTER::C_ZELVARO_OEMX_TVHALTER() { InitProductObject(*this, 7900264); }

C_ZELVARO_OEMX_TVHALTER::~C_ZELVARO_OEMX_TVHALTER() = default;

void C_ZELVARO_OEMX_TVHALTER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
