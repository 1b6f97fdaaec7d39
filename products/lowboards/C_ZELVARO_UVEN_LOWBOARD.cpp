#include "products/lowboards/C_ZELVARO_UVEN_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_LOWBOARD::C_ZELVARO_UVEN_LOWBOARD() { InitProductObject(*this, 7900181); }

C_ZELVARO_UVEN_LOWBOARD::~C_ZELVARO_UVEN_LOWBOARD() = default;
