#include "products/carcass/C_ZELVARO_EINLEGEBODEN.h"

#include "frame/ClassTable.h"

C_ZELVARO_EINLEGEBODEN::C_ZELVARO_EINLEGEBODEN() { InitProductObject(*this, 7900225); }

C_ZELVARO_EINLEGEBODEN::~C_ZELVARO_EINLEGEBODEN() = default;
