// Scenes for the media-equipment rules: carcasses and their equipment made through the product library's factory,
// plain host boxes as bodies around them, and reads of the children, hints and order texts the rules leave.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "tests/frame/PluginAccess.h"
#include "tests/support/StandInFixture.h"

namespace media_test {

inline constexpr QvLong kPanelCarcass = 7900112;
inline constexpr QvLong kTarvoLowboard = 7900141;
inline constexpr QvLong kDrawer = 7900117;
inline constexpr QvLong kFlap = 7900118;
inline constexpr QvLong kFlapSp = 7900121;
inline constexpr QvLong kSoundSystem = 7900123;
inline constexpr QvLong kSoundSystemProperty = 7900110;
inline constexpr QvLong kTvHolder = 7900106;
inline constexpr QvLong kDuctInsert = 7900131;
inline constexpr QvLong kSubwooferOpening = 7900140;
inline constexpr QvLong kTarvoSubwooferOpening = 7900151;
inline constexpr QvLong kTarvoCableDuct = 7900152;
inline constexpr QvLong kTarvoTvHolder = 7900154;
inline constexpr QvLong kSoundbar = 7900221;
inline constexpr QvLong kSubwoofer = 7900222;
inline constexpr QvLong kAmp = 7900223;

// Contact type of element bodies.
inline constexpr QvLong kBodyType = 10;

// A child's box as the rules lay it.
struct Box {
    QvPoint3 dim;
    QvPoint3 pos;
};

class MediaTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    }

    static ZelvaroUtil& Util() { return *GetZelvaroUtil(); }

    // An object of the class (a product class through the library's factory, else a host object) with the box.
    static CPO_QV* Make(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos, .parent = parent});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        return obj;
    }

    // A piece of equipment under its carcass (no size of its own needed).
    static CPO_QV* Part(QvLong classId, CPO_QV* parent, QvPoint3 pos = {}) {
        return Make(classId, {50, 50, 50}, pos, parent);
    }

    // A plain host box with the body contact box elements find each other by.
    static CPO_QV* Body(QvPoint3 dim, QvPoint3 pos, QvLong contactType = kBodyType) {
        CPO_QV* obj = Make(0, dim, pos);
        CClPolygonHelper::MakeContactpolyQuader11(obj, 0, 0, 0, dim.x, dim.y, dim.z, contactType, 63, true, false);
        return obj;
    }

    static std::vector<std::string> Hints(const CPO_QV* obj) { return Host().Hints(obj); }
    static std::vector<std::string> ErpTexts(const CPO_QV* obj) { return Host().ErpTexts(obj); }

    // The children of the kind (a host kind or a class id), in child order.
    static std::vector<CPO_QV*> ChildrenOfKind(const CPO_QV* parent, QvLong kind) {
        std::vector<CPO_QV*> found;
        for (QvLong i = 0; i < parent->GetChildCount(); ++i) {
            if (parent->GetChild(i)->GetClassID() == kind) found.push_back(parent->GetChild(i));
        }
        return found;
    }

    // The child a rule made in the slot; null when there is none.
    static CPO_QV* Slot(const CPO_QV* parent, QvLong first, QvLong second) {
        return Host().ChildInSlot(parent, first, second);
    }

    static Box BoxOf(const CPO_QV* obj) {
        if (obj == nullptr) {
            ADD_FAILURE() << "no such child";
            return {};
        }
        return {{obj->GetDimX(), obj->GetDimY(), obj->GetDimZ()}, {obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()}};
    }
};

inline void ExpectBox(const Box& actual, const Box& expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.dim.x, expected.dim.x, 1e-9);
    EXPECT_NEAR(actual.dim.y, expected.dim.y, 1e-9);
    EXPECT_NEAR(actual.dim.z, expected.dim.z, 1e-9);
    EXPECT_NEAR(actual.pos.x, expected.pos.x, 1e-9);
    EXPECT_NEAR(actual.pos.y, expected.pos.y, 1e-9);
    EXPECT_NEAR(actual.pos.z, expected.pos.z, 1e-9);
}

}  // namespace media_test
