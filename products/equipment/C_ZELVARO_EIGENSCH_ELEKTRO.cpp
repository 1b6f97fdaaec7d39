/*
 * Initialises the electrification property as 7900215; Run does its C_ZELVARO_CL step before
 * ChildRun(0).
 */
#include "products/equipment/C_ZELVARO_EIGENSCH_ELEKTRO.h"

#include "frame/ClassTable.h"

C_ZELVARO_EIGENSCH_ELEKTRO::C_ZELVARO_EIGENSCH_ELEKTRO() { InitProductObject(*this, 7900215); }

C_ZELVARO_EIGENSCH_ELEKTRO::~C_ZELVARO_EIGENSCH_ELEKTRO() = default;

void C_ZELVARO_EIGENSCH_ELEKTRO::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
