// The key catalogue has hidden visibility inside the product library; the sound-system tests write the chosen model
// under the same constant, so they compile their own instance from the same source file, as the initialisation
// library does.
#include "frame/ZelvaroKeys.cpp"
