/*
 * Initialises the lighting as 7900175; Run does its C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/equipment/C_ZELVARO_GLIMRA.h"

#include "frame/ClassTable.h"

C_ZELVARO_GLIMRA::C_ZELVARO_GLIMRA() { InitProductObject(*this, 7900175); }

C_ZELVARO_GLIMRA::~C_ZELVARO_GLIMRA() = default;

void C_ZELVARO_GLIMRA::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
