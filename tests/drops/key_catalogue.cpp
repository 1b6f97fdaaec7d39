// The key catalogue has hidden visibility inside the product library; these tests name features by the same
// constants, so they compile their own instance from the same source file, as the initialisation library does.
#include "frame/ZelvaroKeys.cpp"
