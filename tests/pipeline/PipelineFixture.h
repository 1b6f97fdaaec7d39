// Fixture of the pipeline tests: a fresh stand-in host with the product library loaded the way the host loads
// it, objects made through the library's exported factory, and the library's one toolbox instance.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "standin/StandIn.h"
#include "tests/support/StandInFixture.h"

namespace pipeline_test {

// Class ids used by the tests: a plain carcass and a panel carcass (masters), a drawer (component), the
// cable-drilling property object (component), a TARVO wall unit (master).
inline constexpr QvLong kCarcass = 7900100;
inline constexpr QvLong kPanelCarcass = 7900112;
inline constexpr QvLong kDrawer = 7900117;
inline constexpr QvLong kDrillingProperty = 7900128;
inline constexpr QvLong kWallUnit = 7900142;
// Host kinds: geometry child, combination master, hint marker, planning group.
inline constexpr QvLong kGeometryChild = 30000;
inline constexpr QvLong kCombination = 30012;
inline constexpr QvLong kHintMarker = 30013;
inline constexpr QvLong kPlanningGroup = 100020;

class PipelineTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        std::string error;
        ASSERT_TRUE(Host().LoadPlugin(ZELVARO_DA_PATH, &error)) << error;
    }

    static ZelvaroUtil& Toolbox() { return *GetZelvaroUtil(); }

    // An object of the class (a product class through the plug-in's factory, a host kind otherwise) under parent
    // (null = the scene), with the program code and size given.
    static CPO_QV* Make(QvLong classId, CPO_QV* parent = nullptr, const std::string& program = "",
                        QvPoint3 dim = {600, 400, 500}) {
        CPO_QV* obj = Host().CreateObject(classId, parent);
        EXPECT_NE(obj, nullptr) << "class " << classId;
        if (obj == nullptr) return nullptr;
        if (!program.empty()) obj->AddString(10500, program);
        obj->SetDim(dim.x, dim.y, dim.z);
        return obj;
    }

    // The object's own text feature, or "(none)" when it has none.
    static std::string OwnText(const CPO_QV* obj, const std::string& key) {
        return obj->FeatureExistsFeatureLocal(key) ? obj->F_GS(key, "") : "(none)";
    }
};

}  // namespace pipeline_test
