/*
 * Sets the podium up under id 7900194 and evaluates C_ZELVARO_MASTERPO before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_POS_PODEST.h"

#include "frame/ClassTable.h"

C_ZELVARO_POS_PODEST::C_ZELVARO_POS_PODEST() { InitProductObject(*this, 7900194); }

C_ZELVARO_POS_PODEST::~C_ZELVARO_POS_PODEST() = default;

void C_ZELVARO_POS_PODEST::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
