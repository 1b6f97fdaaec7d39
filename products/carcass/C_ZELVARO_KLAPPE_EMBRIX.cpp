/*
 * Initialises this flap as 7900138 and runs C_ZELVARO_CL before ChildRun(0); its destructor adds
 * no step, unlike C_ZELVARO_KLAPPE's.
 */
#include "products/carcass/C_ZELVARO_KLAPPE_EMBRIX.h"

#include "frame/ClassTable.h"

C_ZELVARO_KLAPPE_EMBRIX::C_ZELVARO_KLAPPE_EMBRIX() { InitProductObject(*this, 7900138); }

C_ZELVARO_KLAPPE_EMBRIX::~C_ZELVARO_KLAPPE_EMBRIX() = default;

void C_ZELVARO_KLAPPE_EMBRIX::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
