#include "products/ranges/C_ZELVARO_OEMX_PO_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_OEMX_PO_LOWBOARD::C_ZELVARO_OEMX_PO_LOWBOARD() { InitProductObject(*this, 7900260); }

C_ZELVARO_OEMX_PO_LOWBOARD::~C_ZELVARO_OEMX_PO_LOWBOARD() = default;

void C_ZELVARO_OEMX_PO_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
