#include "products/equipment/C_ZELVARO_SOUNDSYSTEM.h"

#include "frame/ClassTable.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"

C_ZELVARO_SOUNDSYSTEM::C_ZELVARO_SOUNDSYSTEM() { InitProductObject(*this, 7900123); }

C_ZELVARO_SOUNDSYSTEM::~C_ZELVARO_SOUNDSYSTEM() {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->ResetQOAMessages(F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "", 0, false, false));
    util->ResetFrontMessages(this);
}

void C_ZELVARO_SOUNDSYSTEM::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
