// The product class table: one row per product class, binding its class id to the class, its base, the type
// text, the object keys and the initial values its constructor writes. The frame declares the row type and the
// look-up; the rows themselves live with the product classes (products/ClassTable.cpp), since each row names
// the class it creates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "host/ObjKitDll.h"
#include "host/QvBase.h"

// The class ids of the maker: 178 numbers, of which 160 are bound to a product class.
inline constexpr QvLong kFirstProductClassId = 7900100;
inline constexpr QvLong kLastProductClassId = 7900277;
inline constexpr std::size_t kProductClassIdCount =
    static_cast<std::size_t>(kLastProductClassId - kFirstProductClassId) + 1;

enum class ProductBase : std::uint8_t { Master, Component };

// Initial values a constructor writes, in the order they are written: B (host string 21210 = "B"),
// R (no room divider, "_OHNE"), P (panel-type carcass, long 7900666 = 1).
enum ProductInitialValue : unsigned {
    kInitNone = 0,
    kInitB = 1u << 0,
    kInitR = 1u << 1,
    kInitP = 1u << 2,
};

inline constexpr std::size_t kMaxFurtherKeys = 4;

// How the factory makes an object of a class: the bytes to allocate and the constructor to run on them.
struct ProductCreator {
    std::size_t objectSize;
    CPO_QV* (*construct)(void* memory);
    bool derivesFromMaster;  // lets the table check its base column against the class
};

template <class T>
CPO_QV* ConstructProductObject(void* memory) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "product objects use the default alignment");
    return new (memory) T();
}

template <class T>
inline constexpr ProductCreator kCreatorOf{sizeof(T), &ConstructProductObject<T>, std::is_base_of_v<CPO_MASTERPO, T>};

struct ProductClassRow {
    QvLong classId;
    const char* className;
    const char* typeText;
    ProductBase base;
    bool ownIdAsKey;
    QvLong furtherKeys[kMaxFurtherKeys];  // in the order they are added; unused places hold 0
    unsigned initialValues;               // ProductInitialValue flags
    ProductCreator creator;
};

// The row bound to the class id, or null when the id lies outside the maker's range or its place is empty.
// The id is turned into a table index as an unsigned number, so ids below the range wrap to large indices.
const ProductClassRow* FindProductClass(QvLong classId);

// Writes what a product constructor writes after its base: class id field, type text, own id as key, further
// keys, initial values. Throws std::logic_error for a class id the table does not bind.
void InitProductObject(CPO_QV& obj, QvLong classId);
