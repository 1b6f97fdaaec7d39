// Scenes for the panel rules: carcasses and lowboards made through the product library's factory, each with the
// body box a product pipeline gives it, their neighbour tables filled by the library's own neighbour detection, and
// a small catalogue with the options the rules read.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "standin/StandIn.h"
#include "tests/support/StandInFixture.h"

// Points print as "(x, y, z)" in failure messages.
inline void PrintTo(const QvPoint3& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }

namespace panels_test {

inline constexpr QvLong kPanelCarcass = 7900112;
inline constexpr QvLong kOpenCarcass = 7900114;
inline constexpr QvLong kDisplayCabinet = 7900130;
inline constexpr QvLong kUnderGlazingPlate = 7900125;
inline constexpr QvLong kGenlineHelper = 7900134;
inline constexpr QvLong kVeskaLowboard = 7900155;
inline constexpr QvLong kFalveSideboard = 7900228;
inline constexpr QvLong kFalveSidePanel = 7900230;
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

class PanelTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        std::string error;
        ASSERT_TRUE(Host().LoadPlugin(ZELVARO_DA_PATH, &error)) << error;
        LoadCatalogue(kCatalogue);
    }

    static ZelvaroUtil& Util() { return *GetZelvaroUtil(); }

    // An object of the class with the program, size and position given, with the body box of contact type 10.
    static CPO_QV* Element(QvLong classId, const std::string& program, QvPoint3 dim, QvPoint3 pos,
                           CPO_QV* parent = nullptr) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos, .parent = parent});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        if (obj == nullptr) return nullptr;
        obj->AddString(10500, program);
        CClPolygonHelper::MakeContactpolyQuader11(obj, 0, 0, 0, dim.x, dim.y, dim.z, 10, 63, true, false);
        return obj;
    }

    // A carcass of the panel family (long 7900666 set).
    static CPO_QV* Carcass(QvLong classId, QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr) {
        CPO_QV* obj = Element(classId, "ZBK", dim, pos, parent);
        if (obj != nullptr) obj->AddLong(7900666, 1);
        return obj;
    }

    // Refreshes the left, right, top and bottom tables of every object given.
    static void RefreshSides(std::initializer_list<CPO_QV*> objects) {
        for (CPO_QV* obj : objects) Util().CheckNeighboursAndWriteToTable(obj, 0xF);
    }

    // The host dispatches the object's Run until its run counter of this session has reached the count.
    static void RunUntil(CPO_QV* obj, QvLong count) {
        while (obj->RunCounterGetRunCounterThisSession() < count) Host().Dispatch(obj);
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
