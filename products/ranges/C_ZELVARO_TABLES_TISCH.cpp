#include "products/ranges/C_ZELVARO_TABLES_TISCH.h"

#include "frame/ClassTable.h"

C_ZELVARO_TABLES_TISCH::C_ZELVARO_TABLES_TISCH() { InitProductObject(*this, 7900174); }

C_ZELVARO_TABLES_TISCH::~C_ZELVARO_TABLES_TISCH() = default;

void C_ZELVARO_TABLES_TISCH::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
