#include "products/carcass/C_ZELVARO_BOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_BOARD::C_ZELVARO_BOARD() { InitProductObject(*this, 7900104); }

C_ZELVARO_BOARD::~C_ZELVARO_BOARD() = default;

void C_ZELVARO_BOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
