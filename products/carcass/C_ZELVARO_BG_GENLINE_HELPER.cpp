/*
 * Sets up the object under number 7900134 on construction, and in a run completes the base part
 * before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_BG_GENLINE_HELPER.h"

#include "frame/ClassTable.h"

C_ZELVARO_BG_GENLINE_HELPER::C_ZELVARO_BG_GENLINE_HELPER() { InitProductObject(*this, 7900134); }

C_ZELVARO_BG_GENLINE_HELPER::~C_ZELVARO_BG_GENLINE_HELPER() = default;

void C_ZELVARO_BG_GENLINE_HELPER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
