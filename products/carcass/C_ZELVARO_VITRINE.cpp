#include "products/carcass/C_ZELVARO_VITRINE.h"

#include "frame/ClassTable.h"

C_ZELVARO_VITRINE::C_ZELVARO_VITRINE() { InitProductObject(*this, 7900130); }

C_ZELVARO_VITRINE::~C_ZELVARO_VITRINE() = default;

void C_ZELVARO_VITRINE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
