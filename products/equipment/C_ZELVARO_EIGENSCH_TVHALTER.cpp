/*
 * Initialises the TV holder as 7900106; Run does its C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/equipment/C_ZELVARO_EIGENSCH_TVHALTER.h"

#include "frame/ClassTable.h"

C_ZELVARO_EIGENSCH_TVHALTER::C_ZELVARO_EIGENSCH_TVHALTER() { InitProductObject(*this, 7900106); }

C_ZELVARO_EIGENSCH_TVHALTER::~C_ZELVARO_EIGENSCH_TVHALTER() = default;

void C_ZELVARO_EIGENSCH_TVHALTER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
