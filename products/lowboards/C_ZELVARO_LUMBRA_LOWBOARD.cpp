/*
 * Sets the LUMBRA lowboard up under id 7900177; Run completes the C_ZELVARO_MASTERPO pass before
 * the children.
 */
#include "products/lowboards/C_ZELVARO_LUMBRA_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_LUMBRA_LOWBOARD::C_ZELVARO_LUMBRA_LOWBOARD() { InitProductObject(*this, 7900177); }

C_ZELVARO_LUMBRA_LOWBOARD::~C_ZELVARO_LUMBRA_LOWBOARD() = default;

void C_ZELVARO_LUMBRA_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
