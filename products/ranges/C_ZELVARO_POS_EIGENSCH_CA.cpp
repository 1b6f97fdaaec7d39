/*
 * Sets the object up under id 7900196 and evaluates C_ZELVARO_CL before ChildRun(0).
 */
#include "products/ranges/C_ZELVARO_POS_EIGENSCH_CA.h"

#include "frame/ClassTable.h"

C_ZELVARO_POS_EIGENSCH_CA::C_ZELVARO_POS_EIGENSCH_CA() { InitProductObject(*this, 7900196); }

C_ZELVARO_POS_EIGENSCH_CA::~C_ZELVARO_POS_EIGENSCH_CA() = default;

void C_ZELVARO_POS_EIGENSCH_CA::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
