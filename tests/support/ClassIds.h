// The class ids of the product classes for tests that make objects through the plug-in's factory, from the class
// list. Each name is the class's name without its C_ZELVARO_ prefix.
#pragma once

#include "frame/ProductClass.h"
#include "frame/ZelvaroPropertyIds.h"

namespace klasse {

#define ZELVARO_PRODUCT_CLASS(name, folder, id, kind, table, traced, print) inline constexpr QvLong name = CLASS_##name;
#include "frame/ProductClasses.def"
#undef ZELVARO_PRODUCT_CLASS

}  // namespace klasse
