#include "products/carcass/C_ZELVARO_RW_CONTAINER.h"

#include "frame/ClassTable.h"

C_ZELVARO_RW_CONTAINER::C_ZELVARO_RW_CONTAINER() { InitProductObject(*this, 7900132); }

C_ZELVARO_RW_CONTAINER::~C_ZELVARO_RW_CONTAINER() = default;
