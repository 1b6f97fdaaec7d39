#include "products/carcass/C_ZELVARO_KORPUS_OFFEN.h"

#include "frame/ClassTable.h"

C_ZELVARO_KORPUS_OFFEN::C_ZELVARO_KORPUS_OFFEN() { InitProductObject(*this, 7900114); }

C_ZELVARO_KORPUS_OFFEN::~C_ZELVARO_KORPUS_OFFEN() = default;

void C_ZELVARO_KORPUS_OFFEN::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
