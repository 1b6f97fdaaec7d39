#include "products/lowboards/C_ZELVARO_UVEN_UVENBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_UVENBOARD::C_ZELVARO_UVEN_UVENBOARD() { InitProductObject(*this, 7900180); }

C_ZELVARO_UVEN_UVENBOARD::~C_ZELVARO_UVEN_UVENBOARD() = default;

void C_ZELVARO_UVEN_UVENBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
