#include "products/ranges/C_ZELVARO_OEMX_PO_TISCH.h"

#include "frame/ClassTable.h"

C_ZELVARO_OEMX_PO_TISCH::C_ZELVARO_OEMX_PO_TISCH() { InitProductObject(*this, 7900262); }

C_ZELVARO_OEMX_PO_TISCH::~C_ZELVARO_OEMX_PO_TISCH() = default;

void C_ZELVARO_OEMX_PO_TISCH::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
