/*
 * Sets the sideboard up under id 7900228 and evaluates the master part first, then the children.
 */
#include "products/veska_falve/C_ZELVARO_FALVE_PO_SIDEBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_FALVE_PO_SIDEBOARD::C_ZELVARO_FALVE_PO_SIDEBOARD() { InitProductObject(*this, 7900228); }

C_ZELVARO_FALVE_PO_SIDEBOARD::~C_ZELVARO_FALVE_PO_SIDEBOARD() = default;

void C_ZELVARO_FALVE_PO_SIDEBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
