/*
 * Gives the light strip its own id, 7900176; Run does its C_ZELVARO_CL step before ChildRun(0).
 */
#include "products/equipment/C_ZELVARO_GLIMRA_LEISTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_GLIMRA_LEISTE::C_ZELVARO_GLIMRA_LEISTE() { InitProductObject(*this, 7900176); }

C_ZELVARO_GLIMRA_LEISTE::~C_ZELVARO_GLIMRA_LEISTE() = default;

void C_ZELVARO_GLIMRA_LEISTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
