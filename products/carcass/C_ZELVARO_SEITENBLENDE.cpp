/*
 * Initialises the side panel as 7900115; Run does its C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_SEITENBLENDE.h"

#include "frame/ClassTable.h"

C_ZELVARO_SEITENBLENDE::C_ZELVARO_SEITENBLENDE() { InitProductObject(*this, 7900115); }

C_ZELVARO_SEITENBLENDE::~C_ZELVARO_SEITENBLENDE() = default;

void C_ZELVARO_SEITENBLENDE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
