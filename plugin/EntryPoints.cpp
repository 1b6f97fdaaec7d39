// The entry points of the product library: the object factory over the product class table, its counterpart
// that destroys product objects, the hand-over of the host's application object, and what a validator host reads
// of the class table (the classes, the step names of each). None of them is traced:
// whatever a constructor or destructor raises reaches the host.
#include "plugin/EntryPoints.h"

#include <new>

#include "plugin/ClassTable.h"
#include "host/QvMcDLL.h"
#include "host/QvMcInterfaces.h"

namespace {

constexpr const char* kFactoryName = "CreateInstanceLO";
constexpr QvLong kWarningCouldNotCreate = 188;
constexpr QvLong kWarningMemoryFailed = 192;

// A text of the host as a warning prints it; a null text shows as "(null)".
const char* Shown(const char* text) { return text != nullptr ? text : "(null)"; }

// Runs the class's constructor on the allocated memory; when the constructor raises, the memory is given back
// before the exception passes on.
CPO_QV* ConstructOrRelease(const ProductCreator& creator, void* memory) {
    try {
        return creator.construct(memory);
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
}

// Runs the object's destructor chain and gives the memory back; when a destructor raises (a re-evaluation it
// started failed), the memory is given back all the same before the exception passes on.
void DestroyAndRelease(CPO_QV* object, void* memory) {
    try {
        object->~CPO_QV();
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
    ::operator delete(memory);
}

}  // namespace

extern "C" {

QvLong CreateInstanceLO(CPO_QV** slot, const char* text1, QvLong classId, const char* text2) {
    if (slot == nullptr) return 0;  // nowhere to hand the object over: nothing is made
    const ProductClassRow* row = FindProductClass(classId);
    if (row == nullptr) {
        GetQvDaInfo()->InfoAddWarning(kWarningCouldNotCreate, kFactoryName, "Could not create [%s|%d] [%s]",
                                      Shown(text1), classId, Shown(text2));
        return 0;
    }
    void* memory = ::operator new(row->creator.objectSize, std::nothrow);
    if (memory == nullptr) {
        *slot = nullptr;
        GetQvDaInfo()->InfoAddWarning(kWarningMemoryFailed, kFactoryName, "memory failed [%s|%d] [%s]", Shown(text1),
                                      classId, Shown(text2));
        return 2;
    }
    *slot = ConstructOrRelease(row->creator, memory);
    return 1;
}

void DeleteInstanceLO(CPO_QV* object) {
    if (object == nullptr) return;
    void* memory = dynamic_cast<void*>(object);  // start of the complete object, as allocated
    DestroyAndRelease(object, memory);
}

QvLong ZelvaroRunStepNames(QvLong classId, const char** names, QvLong capacity) {
    const ProductClassRow* row = FindProductClass(classId);
    if (row == nullptr) return -1;
    const std::size_t room = names != nullptr && capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    return static_cast<QvLong>(row->stepNames(names, room));
}

QvLong ZelvaroClassTable(ZelvaroClassEntry* entries, QvLong capacity) {
    const std::span<const ProductClassRow> rows = ProductClassRows();
    const std::size_t room = entries != nullptr && capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    for (std::size_t i = 0; i < rows.size() && i < room; ++i) {
        const ProductClassInfo& info = *rows[i].info;
        entries[i] = ZelvaroClassEntry{info.classId, info.className, info.kind == ProductKind::Master ? 1 : 0,
                                       info.traced ? 1 : 0};
    }
    return static_cast<QvLong>(rows.size());
}

void SetQvMcPointer(CQvMc* application) {
    _SetQvMc(application);
    if (application != nullptr) CPO_QV::_SetQvMcIntern(application);
}

}
