/*
 * Sets the rack up under id 7900149 and evaluates the master part first, then the children.
 */
#include "products/tarvo/C_ZELVARO_TARVO_PO_GESTELL.h"

#include "frame/ClassTable.h"

C_ZELVARO_TARVO_PO_GESTELL::C_ZELVARO_TARVO_PO_GESTELL() { InitProductObject(*this, 7900149); }

C_ZELVARO_TARVO_PO_GESTELL::~C_ZELVARO_TARVO_PO_GESTELL() = default;

void C_ZELVARO_TARVO_PO_GESTELL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
