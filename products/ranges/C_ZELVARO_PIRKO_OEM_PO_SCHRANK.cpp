#include "products/ranges/C_ZELVARO_PIRKO_OEM_PO_SCHRANK.h"

#include "frame/ClassTable.h"

C_ZELVARO_PIRKO_OEM_PO_SCHRANK::C_ZELVARO_PIRKO_OEM_PO_SCHRANK() { InitProductObject(*this, 7900270); }

C_ZELVARO_PIRKO_OEM_PO_SCHRANK::~C_ZELVARO_PIRKO_OEM_PO_SCHRANK() = default;

void C_ZELVARO_PIRKO_OEM_PO_SCHRANK::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
