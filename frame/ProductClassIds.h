// The class id of each product class, CLASS_ and its name without the C_ZELVARO_ prefix, from the class list.
#pragma once

#include "host/QvBase.h"

#define ZELVARO_PRODUCT_CLASS(name, folder, id, kind, table, traced, print) inline constexpr QvLong CLASS_##name = id;
#include "frame/ProductClasses.def"
#undef ZELVARO_PRODUCT_CLASS
