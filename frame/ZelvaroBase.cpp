// The two base classes: their constructors (the manufacturer name and the host's manufacturer string on every
// object of the maker, and on masters the two host longs 13270 and 13271) and the component's base Run. The
// master's base evaluation is the base step of the product tables (rules/pipelines/core/Basis.cpp).
#include "frame/ZelvaroBase.h"

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"

namespace {

void MarkAsMakersObject(CPO_QV& obj) {
    obj.SetManufacturerName(MANUFACTURER_ZELVARO);
    obj.AddString(HOST_ID_MANUFACTURER, MANUFACTURER_ZELVARO, true);
}

}  // namespace

C_ZELVARO_CL::C_ZELVARO_CL() { MarkAsMakersObject(*this); }

C_ZELVARO_CL::~C_ZELVARO_CL() = default;

void C_ZELVARO_CL::Run() {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_CL::Run")
        CPO_CL::Run();
    ZELVARO_GUARD_END
}

C_ZELVARO_MASTERPO::C_ZELVARO_MASTERPO() {
    MarkAsMakersObject(*this);
    AddLong(HOST_ID_MASTER_13270, 1, true);
    AddLong(HOST_ID_MASTER_13271, 1, true);
}

C_ZELVARO_MASTERPO::~C_ZELVARO_MASTERPO() = default;
