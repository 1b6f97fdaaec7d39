#include "products/carcass/C_ZELVARO_KORPUS_METALL.h"

#include "frame/ClassTable.h"

C_ZELVARO_KORPUS_METALL::C_ZELVARO_KORPUS_METALL() { InitProductObject(*this, 7900129); }

C_ZELVARO_KORPUS_METALL::~C_ZELVARO_KORPUS_METALL() = default;

void C_ZELVARO_KORPUS_METALL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
