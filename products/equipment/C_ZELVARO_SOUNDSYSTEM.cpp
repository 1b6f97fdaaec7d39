#include "products/equipment/C_ZELVARO_SOUNDSYSTEM.h"

#include "frame/ClassTable.h"

C_ZELVARO_SOUNDSYSTEM::C_ZELVARO_SOUNDSYSTEM() { InitProductObject(*this, 7900123); }

C_ZELVARO_SOUNDSYSTEM::~C_ZELVARO_SOUNDSYSTEM() = default;

void C_ZELVARO_SOUNDSYSTEM::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
