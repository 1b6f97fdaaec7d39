#include "products/carcass/C_ZELVARO_KORPUS.h"

#include "frame/ClassTable.h"

C_ZELVARO_KORPUS::C_ZELVARO_KORPUS() { InitProductObject(*this, 7900100); }

C_ZELVARO_KORPUS::~C_ZELVARO_KORPUS() = default;

void C_ZELVARO_KORPUS::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
