#include "products/carcass/C_ZELVARO_DECKPLATTE.h"

#include "frame/ClassTable.h"

C_ZELVARO_DECKPLATTE::C_ZELVARO_DECKPLATTE() { InitProductObject(*this, 7900116); }

C_ZELVARO_DECKPLATTE::~C_ZELVARO_DECKPLATTE() = default;
