/*
 * Sets the wall up under id 7900195 and evaluates C_ZELVARO_MASTERPO before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_POS_WALL.h"

#include "frame/ClassTable.h"

C_ZELVARO_POS_WALL::C_ZELVARO_POS_WALL() { InitProductObject(*this, 7900195); }

C_ZELVARO_POS_WALL::~C_ZELVARO_POS_WALL() = default;

void C_ZELVARO_POS_WALL::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
