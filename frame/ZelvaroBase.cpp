// Constructors of the two base classes: the manufacturer name and the host's manufacturer string on every
// object of the maker, and on masters the two host longs 13270 and 13271.
#include "frame/ZelvaroBase.h"

#include "frame/ZelvaroKeys.h"

namespace {

constexpr QvLong kStringManufacturer = 10499;
constexpr QvLong kLongMaster13270 = 13270;
constexpr QvLong kLongMaster13271 = 13271;

void MarkAsMakersObject(CPO_QV& obj) {
    obj.SetManufacturerName(MANUFACTURER_ZELVARO);
    obj.AddString(kStringManufacturer, MANUFACTURER_ZELVARO, true);
}

}  // namespace

C_ZELVARO_CL::C_ZELVARO_CL() { MarkAsMakersObject(*this); }

C_ZELVARO_CL::~C_ZELVARO_CL() = default;

C_ZELVARO_MASTERPO::C_ZELVARO_MASTERPO() {
    MarkAsMakersObject(*this);
    AddLong(kLongMaster13270, 1, true);
    AddLong(kLongMaster13271, 1, true);
}

C_ZELVARO_MASTERPO::~C_ZELVARO_MASTERPO() = default;
