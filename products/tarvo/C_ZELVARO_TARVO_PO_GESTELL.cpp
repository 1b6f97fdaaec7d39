#include "products/tarvo/C_ZELVARO_TARVO_PO_GESTELL.h"

#include "frame/ClassTable.h"

C_ZELVARO_TARVO_PO_GESTELL::C_ZELVARO_TARVO_PO_GESTELL() { InitProductObject(*this, 7900149); }

C_ZELVARO_TARVO_PO_GESTELL::~C_ZELVARO_TARVO_PO_GESTELL() = default;
