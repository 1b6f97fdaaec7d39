#include "products/veska_falve/C_ZELVARO_VESKA_PO_GESTELL.h"

#include "frame/ClassTable.h"

C_ZELVARO_VESKA_PO_GESTELL::C_ZELVARO_VESKA_PO_GESTELL() { InitProductObject(*this, 7900162); }

C_ZELVARO_VESKA_PO_GESTELL::~C_ZELVARO_VESKA_PO_GESTELL() = default;

void C_ZELVARO_VESKA_PO_GESTELL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
