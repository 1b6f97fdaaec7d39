/*
 * Sets the MIRAL lowboard up under id 7900207; Run completes the C_ZELVARO_MASTERPO pass before
 * the children.
 */
#include "products/lowboards/C_ZELVARO_MIRAL_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_MIRAL_LOWBOARD::C_ZELVARO_MIRAL_LOWBOARD() { InitProductObject(*this, 7900207); }

C_ZELVARO_MIRAL_LOWBOARD::~C_ZELVARO_MIRAL_LOWBOARD() = default;

void C_ZELVARO_MIRAL_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
