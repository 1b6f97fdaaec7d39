#include "products/carcass/C_ZELVARO_SOCKELPODEST.h"

#include "frame/ClassTable.h"

C_ZELVARO_SOCKELPODEST::C_ZELVARO_SOCKELPODEST() { InitProductObject(*this, 7900103); }

C_ZELVARO_SOCKELPODEST::~C_ZELVARO_SOCKELPODEST() = default;

void C_ZELVARO_SOCKELPODEST::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
