/*
 * Initialises the object with number 7900191, then on each run calls the C_ZELVARO_CL step ahead
 * of ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_BG_KABELBOHRUNG.h"

#include "frame/ClassTable.h"

C_ZELVARO_BG_KABELBOHRUNG::C_ZELVARO_BG_KABELBOHRUNG() { InitProductObject(*this, 7900191); }

C_ZELVARO_BG_KABELBOHRUNG::~C_ZELVARO_BG_KABELBOHRUNG() = default;

void C_ZELVARO_BG_KABELBOHRUNG::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
