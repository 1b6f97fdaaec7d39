/*
 * Initialises the shelf as 7900225; Run finishes the C_ZELVARO_CL part before it starts
 * ChildRun(0).
 */
#include "products/carcass/C_ZELVARO_EINLEGEBODEN.h"

#include "frame/ClassTable.h"

C_ZELVARO_EINLEGEBODEN::C_ZELVARO_EINLEGEBODEN() { InitProductObject(*this, 7900225); }

C_ZELVARO_EINLEGEBODEN::~C_ZELVARO_EINLEGEBODEN() = default;

void C_ZELVARO_EINLEGEBODEN::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
