#include "products/lowboards/C_ZELVARO_MIRAL_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_MIRAL_LOWBOARD::C_ZELVARO_MIRAL_LOWBOARD() { InitProductObject(*this, 7900207); }

C_ZELVARO_MIRAL_LOWBOARD::~C_ZELVARO_MIRAL_LOWBOARD() = default;
