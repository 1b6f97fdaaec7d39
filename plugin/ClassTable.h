// The product class table the factory works from: one row per product class of the class list
// (frame/ProductClasses.def), bound to the class itself (its row, its class data and how to build it). The rows
// live in plugin/ClassTable.cpp.
#pragma once

#include <cstddef>
#include <new>
#include <span>
#include <type_traits>

#include "frame/ProductClass.h"
#include "host/ObjKitDll.h"
#include "host/QvBase.h"

// How the factory makes an object of a class: the bytes to allocate and the constructor to run on them.
struct ProductCreator {
    std::size_t objectSize;
    CPO_QV* (*construct)(void* memory);
    bool derivesFromMaster;
};

template <class T>
CPO_QV* ConstructProductObject(void* memory) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "product objects use the default alignment");
    return new (memory) T();
}

template <class T>
inline constexpr ProductCreator kCreatorOf{sizeof(T), &ConstructProductObject<T>, std::is_base_of_v<CPO_MASTERPO, T>};

struct ProductClassRow {
    const ProductClassInfo* info;
    ProductCreator creator;
    // The names of the class's steps in the order its Run walks them; as many as fit are written to names, the
    // count of all is returned.
    std::size_t (*stepNames)(const char** names, std::size_t capacity);
};

// Every row of the table, in rising id order.
std::span<const ProductClassRow> ProductClassRows();

// The row bound to the class id, or null when the id lies outside the maker's range or its place is empty.
// The id is turned into a table index as an unsigned number, so ids below the range wrap to large indices.
const ProductClassRow* FindProductClass(QvLong classId);
