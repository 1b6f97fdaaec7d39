#include "products/ranges/C_ZELVARO_OEMX_PO_SIDEBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_OEMX_PO_SIDEBOARD::C_ZELVARO_OEMX_PO_SIDEBOARD() { InitProductObject(*this, 7900259); }

C_ZELVARO_OEMX_PO_SIDEBOARD::~C_ZELVARO_OEMX_PO_SIDEBOARD() = default;

void C_ZELVARO_OEMX_PO_SIDEBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
