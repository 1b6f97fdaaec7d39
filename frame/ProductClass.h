// What makes a product class: its row in the class list (frame/ProductClasses.def: name, id, kind, step table,
// traced, print body) and its class data (object keys, initial values), written once in the class. The
// constructor of a product writes both onto the new object after the host's base constructor; it runs no rule,
// creates no child and reads no catalogue data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "frame/ProductClassIds.h"
#include "host/ObjKitDll.h"
#include "host/QvBase.h"

// The class ids of the maker: 178 numbers, of which 160 are bound to a product class.
inline constexpr QvLong kFirstProductClassId = 7900100;
inline constexpr QvLong kLastProductClassId = 7900277;
inline constexpr std::size_t kProductClassIdCount =
    static_cast<std::size_t>(kLastProductClassId - kFirstProductClassId) + 1;


// Planning object (master) or component.
enum class ProductKind { Master, Bauteil };

// What a class adds to a printed view before the host's own print: HostDruck nothing; the others their texts (the
// position number of a carcass, a lowboard or a FALVE element, a front's function or finish, the hinge side of a
// door, a TV holder's position and article, the power strip).
enum class PrintBody {
    HostDruck,
    Tuer,
    KorpusPosition,
    LowboardPosition,
    FalvePosition,
    PravelFront,
    VeskaFront,
    TarvoFront,
    FalveFront,
    TVHalterMitMassen,
    TVHalter,
    Steckdosenleiste,
};

// A class's row of the class list as the frame sees it.
struct ProductClassInfo {
    QvLong classId;
    const char* className;
    ProductKind kind;
    bool traced;
    PrintBody print;
};

inline constexpr ProductClassInfo kProductClassInfos[] = {
#define ZELVARO_PRODUCT_CLASS(name, folder, id, kind, table, traced, print) \
    {id, "C_ZELVARO_" #name, ProductKind::kind, traced, PrintBody::print},
#include "frame/ProductClasses.def"
#undef ZELVARO_PRODUCT_CLASS
};
inline constexpr std::size_t kProductClassCount = std::size(kProductClassInfos);

namespace zelvaro_class_detail {

constexpr bool AlleIdsImBereich() {
    for (const ProductClassInfo& info : kProductClassInfos) {
        if (info.classId < kFirstProductClassId || info.classId > kLastProductClassId) return false;
    }
    return true;
}
static_assert(AlleIdsImBereich(), "a product class's id lies outside the maker's range");

// For each id of the maker's range, the first row of the class list bound to it; kProductClassCount for none.
// Every contact a neighbour probe finds asks for its class's row: a look-up instead of a walk of the list.
constexpr std::array<std::uint16_t, kProductClassIdCount> ZeilenNachId() {
    std::array<std::uint16_t, kProductClassIdCount> zeilen{};
    zeilen.fill(static_cast<std::uint16_t>(kProductClassCount));
    for (std::size_t row = kProductClassCount; row-- > 0;) {
        zeilen[static_cast<std::size_t>(kProductClassInfos[row].classId - kFirstProductClassId)] =
            static_cast<std::uint16_t>(row);
    }
    return zeilen;
}
inline constexpr std::array<std::uint16_t, kProductClassIdCount> kZeileNachId = ZeilenNachId();

}  // namespace zelvaro_class_detail

// The row of the class id; null when no class is bound to it.
constexpr const ProductClassInfo* FindProductClassInfo(QvLong classId) {
    if (classId < kFirstProductClassId || classId > kLastProductClassId) return nullptr;
    const std::uint16_t row =
        zelvaro_class_detail::kZeileNachId[static_cast<std::size_t>(classId - kFirstProductClassId)];
    return row < kProductClassCount ? &kProductClassInfos[row] : nullptr;
}

// Initial values a constructor writes, in the order they are written: B (host string 21210 = "B"),
// R (no room divider, "_OHNE"), P (panel-type carcass, long 7900666 = 1).
enum ProductInitialValue : unsigned {
    kInitNone = 0,
    kInitB = 1u << 0,
    kInitR = 1u << 1,
    kInitP = 1u << 2,
};

inline constexpr std::size_t kMaxFurtherKeys = 4;

// The data a product class writes onto each of its objects besides its id: a class without data of its own
// writes only its id and type text.
struct ProductClassData {
    bool ownIdAsKey = false;
    QvLong furtherKeys[kMaxFurtherKeys] = {};  // in the order they are added; unused places hold 0
    unsigned initialValues = kInitNone;        // ProductInitialValue flags
    const char* typeText = nullptr;            // null: the class name
};

// Writes what a product constructor writes after its base: class id field, type text, own id as key, further
// keys, initial values.
void InitProductObject(CPO_QV& obj, const ProductClassInfo& info, const ProductClassData& data);
