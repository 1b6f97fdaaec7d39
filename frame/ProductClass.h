// What makes a product class: its class data (id, name, object keys, initial values), written once in the class,
// and the base every product class derives from. The base's constructor writes the class data onto the new object
// after the host's base constructor; its Run walks the steps of the class's product line in order. A constructor
// runs no rule, creates no child and reads no catalogue data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/ObjKitDll.h"
#include "host/QvBase.h"

// The class ids of the maker: 178 numbers, of which 160 are bound to a product class.
inline constexpr QvLong kFirstProductClassId = 7900100;
inline constexpr QvLong kLastProductClassId = 7900277;
inline constexpr std::size_t kProductClassIdCount =
    static_cast<std::size_t>(kLastProductClassId - kFirstProductClassId) + 1;

// Initial values a constructor writes, in the order they are written: B (host string 21210 = "B"),
// R (no room divider, "_OHNE"), P (panel-type carcass, long 7900666 = 1).
enum ProductInitialValue : unsigned {
    kInitNone = 0,
    kInitB = 1u << 0,
    kInitR = 1u << 1,
    kInitP = 1u << 2,
};

inline constexpr std::size_t kMaxFurtherKeys = 4;

// The data a product class writes onto each of its objects. Stored plans carry the class id, so a class keeps its
// id; the name is the class's own name (the class table checks it against the class) and its type text unless the
// class has another.
struct ProductClassData {
    QvLong classId = 0;
    const char* className = "";
    bool ownIdAsKey = false;
    QvLong furtherKeys[kMaxFurtherKeys] = {};  // in the order they are added; unused places hold 0
    unsigned initialValues = kInitNone;        // ProductInitialValue flags
    const char* typeText = nullptr;            // null: the class name

    constexpr const char* TypeText() const { return typeText != nullptr ? typeText : className; }
};

// Writes what a product constructor writes after its base: class id field, type text, own id as key, further
// keys, initial values.
void InitProductObject(CPO_QV& obj, const ProductClassData& data);

// One named step of a product's evaluation; a product line's Run is a fixed sequence of them.
template <class Obj>
struct RunStep {
    const char* name;
    void (*run)(Obj& obj);
};

template <class Obj>
using RunSteps = std::span<const RunStep<Obj>>;

// The base of every product class. Derived gives its class data (kClass); Base is the maker's master or component
// base; Line is the product line whose step sequence the Run walks (Line::Steps<Base>()).
template <class Derived, class Base, class Line>
class ZelvaroProduct : public Base {
public:
    using ProductLine = Line;

    ZelvaroProduct() { InitProductObject(*this, Derived::kClass); }

    void Run() override {
        for (const RunStep<Base>& step : Line::template Steps<Base>()) step.run(*this);
    }
};
