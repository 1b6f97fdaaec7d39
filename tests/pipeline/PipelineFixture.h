// Fixture of the pipeline tests: a fresh stand-in host with the product library loaded the way the host loads
// it, objects made through the library's exported factory, and the library's one toolbox instance.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

// Class ids used by the tests: a plain carcass and a panel carcass (masters), a drawer (component), the
// cable-drilling property object (component), a TARVO wall unit (master).
inline constexpr QvLong kCarcass = klasse::KORPUS;
inline constexpr QvLong kPanelCarcass = klasse::BLENDENKORPUS;
inline constexpr QvLong kDrawer = klasse::SCHUBLADE;
inline constexpr QvLong kDrillingProperty = klasse::EIGENSCH_DURCHLASSBOHRUNG;
inline constexpr QvLong kWallUnit = klasse::TARVO_HAENGEELEMENT;
// Host kinds: geometry child, combination master, hint marker, planning group.
inline constexpr QvLong kGeometryChild = 30000;
inline constexpr QvLong kCombination = 30012;
inline constexpr QvLong kHintMarker = 30013;
inline constexpr QvLong kPlanningGroup = 100020;

class PipelineTest : public atrivo::test::SceneTest {
protected:
    static ZelvaroUtil& Toolbox() { return Util(); }

    // An object of the class (a product class through the plug-in's factory, a host kind otherwise) under parent
    // (null = the scene), with the program code and size given.
    static CPO_QV* Make(QvLong classId, CPO_QV* parent = nullptr, const std::string& program = "",
                        QvPoint3 dim = {600, 400, 500}) {
        atrivo::test::Element obj = Place(classId, parent);
        if (!program.empty()) obj.Program(program);
        return obj.Dim(dim);
    }

    // The object's own text feature, or "(none)" when it has none.
    static std::string OwnText(const CPO_QV* obj, const std::string& key) {
        return obj->FeatureExistsFeatureLocal(key) ? obj->F_GS(key, "") : "(none)";
    }
};

}  // namespace pipeline_test
