/*
 * Sets the UVEN lowboard up under id 7900181; Run completes the C_ZELVARO_MASTERPO pass before the
 * children.
 */
#include "products/lowboards/C_ZELVARO_UVEN_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_LOWBOARD::C_ZELVARO_UVEN_LOWBOARD() { InitProductObject(*this, 7900181); }

C_ZELVARO_UVEN_LOWBOARD::~C_ZELVARO_UVEN_LOWBOARD() = default;

void C_ZELVARO_UVEN_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
