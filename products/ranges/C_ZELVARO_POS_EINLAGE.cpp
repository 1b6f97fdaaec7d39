/*
 * Sets the inlay up under id 7900197 and evaluates C_ZELVARO_CL before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_POS_EINLAGE.h"

#include "frame/ClassTable.h"

C_ZELVARO_POS_EINLAGE::C_ZELVARO_POS_EINLAGE() { InitProductObject(*this, 7900197); }

C_ZELVARO_POS_EINLAGE::~C_ZELVARO_POS_EINLAGE() = default;

void C_ZELVARO_POS_EINLAGE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
