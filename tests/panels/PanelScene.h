// Scenes for the panel rules: carcasses and lowboards made through the product library's factory, each with the
// body box a product pipeline gives it, their neighbour tables filled by the library's own neighbour detection, and
// a small catalogue with the options the rules read.
#pragma once

#include <string>

#include "tests/support/Scene.h"

namespace panels_test {

using atrivo::test::kSeiteLinks;
using atrivo::test::kSeiteRechts;

// Host kinds: geometry child, master of a pre-configured combination.
inline constexpr QvLong kGeometryChild = 30000;
inline constexpr QvLong kCombination = 30012;

// Property ids of the catalogue options below.
inline constexpr QvLong kFinishId = 7950500;
inline constexpr QvLong kUnderGlazingId = 7950514;
inline constexpr QvLong kSidePanelId = 7950533;
inline constexpr QvLong kNotBothPanelsId = 7950544;
inline constexpr QvLong kStackPositionId = 7950651;

// Panel carcasses and open carcasses are of program "ZBK", lowboards "VESKA", sideboards "FALVE".
inline const char* const kCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 6.0 } ],
    "CTP_ZELVARO_KABELKANAL_SUFFIX_S": [ { "keys": ["GLOBAL", "1"], "value": "_KK" } ]
  },
  "options": {
    "ZBK":   { "514": { "id": 7950514 } },
    "VESKA": { "533": { "id": 7950533 }, "544": { "id": 7950544 }, "500": { "id": 7950500 } },
    "FALVE": { "651": { "id": 7950651 } }
  }
})";

class PanelTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // An object of the class with the program, size and position given, with its body box.
    static CPO_QV* Element(QvLong classId, const std::string& program, QvPoint3 dim, QvPoint3 pos,
                           CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Body().Program(program);
    }

    // A carcass of the panel family (long 7900666 set).
    static CPO_QV* Carcass(QvLong classId, QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Body().Program("ZBK").Long(7900666, 1);
    }

    // The host dispatches the object's Run until its run counter of this session has reached the count.
    static void RunUntil(CPO_QV* obj, QvLong count) {
        while (Runs(obj) < count) Host().Dispatch(obj);
    }

    // The child in the slot, or null when the rule made none there (a child the question itself made is deleted
    // again).
    static CPO_QV* ChildInSlot(CPO_QV* parent, QvLong first, QvLong second) {
        const QvLong before = parent->GetChildCount();
        CPO_QV* child = GetQvMc()->CreateOrGetChildLO(first, second, parent, kGeometryChild, "_global");
        if (child == nullptr || parent->GetChildCount() == before) return child;
        Host().DeleteObject(child);
        return nullptr;
    }
};

}  // namespace panels_test
