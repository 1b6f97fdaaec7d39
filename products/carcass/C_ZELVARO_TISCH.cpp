/*
 * Initialises the table as 7900111; Run goes through C_ZELVARO_MASTERPO before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_TISCH.h"

#include "frame/ClassTable.h"

C_ZELVARO_TISCH::C_ZELVARO_TISCH() { InitProductObject(*this, 7900111); }

C_ZELVARO_TISCH::~C_ZELVARO_TISCH() = default;

void C_ZELVARO_TISCH::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
