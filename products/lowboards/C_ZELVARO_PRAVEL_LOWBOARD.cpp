/*
 * Sets the PRAVEL lowboard up under id 7900178; Run completes the C_ZELVARO_MASTERPO pass before
 * the children.
 */
#include "products/lowboards/C_ZELVARO_PRAVEL_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_PRAVEL_LOWBOARD::C_ZELVARO_PRAVEL_LOWBOARD() { InitProductObject(*this, 7900178); }

C_ZELVARO_PRAVEL_LOWBOARD::~C_ZELVARO_PRAVEL_LOWBOARD() = default;

void C_ZELVARO_PRAVEL_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
