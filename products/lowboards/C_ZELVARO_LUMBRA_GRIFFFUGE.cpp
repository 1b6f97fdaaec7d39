/*
 * Sets the handle groove up under id 7900193; Run completes the C_ZELVARO_CL pass before starting
 * the children.
 */
#include "products/lowboards/C_ZELVARO_LUMBRA_GRIFFFUGE.h"

#include "frame/ClassTable.h"

C_ZELVARO_LUMBRA_GRIFFFUGE::C_ZELVARO_LUMBRA_GRIFFFUGE() { InitProductObject(*this, 7900193); }

C_ZELVARO_LUMBRA_GRIFFFUGE::~C_ZELVARO_LUMBRA_GRIFFFUGE() = default;

void C_ZELVARO_LUMBRA_GRIFFFUGE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
