// Scenes for the lighting and TV-holder rules: elements of the product library made through its factory with the
// body contact box a product pipeline gives them, neighbour tables filled by the library's own neighbour
// detection, host children and small catalogues.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "tests/frame/PluginAccess.h"
#include "tests/support/StandInFixture.h"

namespace licht_test {

// Lighting classes: panel carcass, TARVO lowboard and top unit, VESKA lowboard, FALVE sideboard.
inline constexpr QvLong kPanelCarcass = 7900112;
inline constexpr QvLong kTarvoLowboard = 7900141;
inline constexpr QvLong kTarvoTopUnit = 7900143;
inline constexpr QvLong kVeskaLowboard = 7900155;
inline constexpr QvLong kFalveSideboard = 7900228;
// A class outside the lighting list.
inline constexpr QvLong kPlainCarcass = 7900100;
inline constexpr QvLong kGlimraComponent = 7900175;
inline constexpr QvLong kCombinationMaster = 30012;
inline constexpr QvLong kGeometryChild = 30000;
inline constexpr QvLong kSurchargePosition = 30010;
inline constexpr QvLong kHintMarker = 30013;
// A plain host object for parts whose own evaluation does not matter here.
inline constexpr QvLong kHostPart = 5001;

class LichtTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
    }

    static ZelvaroUtil& Util() { return *GetZelvaroUtil(); }

    // An element of the class with the box's geometry and the body box of contact type 10.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos, .parent = parent});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        if (obj != nullptr) {
            CClPolygonHelper::MakeContactpolyQuader11(obj, 0, 0, 0, dim.x, dim.y, dim.z, 10, 63, true, false);
        }
        return obj;
    }

    // A host part under the parent carrying the key.
    static CPO_QV* Part(CPO_QV* parent, QvLong key, QvPoint3 dim = {100, 100, 100}) {
        CPO_QV* part = PlaceBox({.classId = kHostPart, .dim = dim, .parent = parent});
        EXPECT_NE(part, nullptr);
        if (part != nullptr) part->AddKey(key);
        return part;
    }

    // Left, right, top and bottom neighbour tables of every element, as the neighbour detection writes them.
    static void DetectNeighbours(std::initializer_list<CPO_QV*> elements) {
        for (CPO_QV* element : elements) Util().CheckNeighboursAndWriteToTable(element, 0xF);
    }

    static CQxStringDataTable* Table(CPO_QV* obj, const std::string& name) {
        return obj->GetTableContainer()->GetTablePointer(name);
    }

    // Writes a contact row by hand: GUID, then the contact along the face's first and second edge.
    static void WriteRow(CPO_QV* obj, const std::string& name, const std::string& guid, double a0, double a1,
                         double b0, double b1) {
        CQxStringDataTable* table = Table(obj, name);
        const QvLong r = table->GetRowCount();
        table->Set(0, r, guid);
        table->Set(2, r, a0);
        table->Set(3, r, a1);
        table->Set(4, r, b0);
        table->Set(5, r, b1);
    }

    // The first child of the kind, or null.
    static CPO_QV* ChildOfKind(const CPO_QV* parent, QvLong kind) {
        for (QvLong i = 0; i < parent->GetChildCount(); ++i) {
            if (parent->GetChild(i)->GetClassID() == kind) return parent->GetChild(i);
        }
        return nullptr;
    }

    static QvLong ChildrenOfKind(const CPO_QV* parent, QvLong kind) {
        QvLong count = 0;
        for (QvLong i = 0; i < parent->GetChildCount(); ++i) {
            if (parent->GetChild(i)->GetClassID() == kind) ++count;
        }
        return count;
    }

    static QvLong Runs(const CPO_QV* obj) { return obj->RunCounterGetRunCounterThisSession(); }
};

}  // namespace licht_test
