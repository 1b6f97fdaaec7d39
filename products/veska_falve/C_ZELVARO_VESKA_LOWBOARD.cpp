/*
 * Sets the lowboard up under id 7900155 and evaluates the master part first, then the children.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_VESKA_LOWBOARD::C_ZELVARO_VESKA_LOWBOARD() { InitProductObject(*this, 7900155); }

C_ZELVARO_VESKA_LOWBOARD::~C_ZELVARO_VESKA_LOWBOARD() = default;

void C_ZELVARO_VESKA_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
