/*
 * Sets the GRENT lowboard up under id 7900179; Run completes the C_ZELVARO_MASTERPO pass before
 * the children.
 */
#include "products/lowboards/C_ZELVARO_GRENT_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_GRENT_LOWBOARD::C_ZELVARO_GRENT_LOWBOARD() { InitProductObject(*this, 7900179); }

C_ZELVARO_GRENT_LOWBOARD::~C_ZELVARO_GRENT_LOWBOARD() = default;

void C_ZELVARO_GRENT_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
