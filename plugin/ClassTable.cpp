// The product class table: the 160 product classes of the maker, one row per row of the class list
// (frame/ProductClasses.def), each bound to its class. Stored plans carry the class ids, so a class keeps its id.
#include <array>

#include "plugin/ClassTable.h"
#include "rules/pipelines/Produktlinien.h"
#include "zelvaro_generated/ProductHeaders.h"

namespace {

template <class T>
constexpr ProductClassRow ProductRowOf() {
    return {&zelvaro_pipelines::ClassRow<T>::kInfo, kCreatorOf<T>, &T::StepNames};
}

constexpr ProductClassRow kProductClasses[] = {
#define ZELVARO_PRODUCT_CLASS(name, folder, id, kind, table, traced, print) ProductRowOf<C_ZELVARO_##name>(),
#include "frame/ProductClasses.def"
#undef ZELVARO_PRODUCT_CLASS
};

// Every row's id lies in the maker's range, ids rise strictly, and a class derives from the base its row's kind
// names.
constexpr bool TableIsConsistent() {
    QvLong previous = kFirstProductClassId - 1;
    for (const ProductClassRow& row : kProductClasses) {
        if (row.info->classId <= previous || row.info->classId > kLastProductClassId) return false;
        if (row.creator.derivesFromMaster != (row.info->kind == ProductKind::Master)) return false;
        previous = row.info->classId;
    }
    return true;
}
static_assert(std::size(kProductClasses) == 160, "the maker has 160 product classes");
static_assert(TableIsConsistent(), "class list out of order, or a class whose base is not its row's kind");

// The factory's view: one place per class id of the range, empty where no class is bound.
constexpr std::array<const ProductClassRow*, kProductClassIdCount> BuildIndex() {
    std::array<const ProductClassRow*, kProductClassIdCount> index{};
    for (const ProductClassRow& row : kProductClasses) {
        index[static_cast<std::size_t>(row.info->classId - kFirstProductClassId)] = &row;
    }
    return index;
}
constexpr std::array<const ProductClassRow*, kProductClassIdCount> kIndexByClassId = BuildIndex();

}  // namespace

std::span<const ProductClassRow> ProductClassRows() { return kProductClasses; }

const ProductClassRow* FindProductClass(QvLong classId) {
    const std::uint32_t index = static_cast<std::uint32_t>(classId) - static_cast<std::uint32_t>(kFirstProductClassId);
    if (index >= kIndexByClassId.size()) return nullptr;
    return kIndexByClassId[index];
}
