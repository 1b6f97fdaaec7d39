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
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace media_test {

// A child's box as the rules lay it.
struct Box {
    QvPoint3 dim;
    QvPoint3 pos;
};

class MediaTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    }

    // An object of the class (a product class through the library's factory, else a host object) with the box.
    static CPO_QV* Make(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos);
    }

    // A piece of equipment under its carcass (no size of its own needed).
    static CPO_QV* Part(QvLong classId, CPO_QV* parent, QvPoint3 pos = {}) {
        return Make(classId, {50, 50, 50}, pos, parent);
    }

    // A plain host box with the body contact box elements find each other by.
    static CPO_QV* Body(QvPoint3 dim, QvPoint3 pos, QvLong contactType = atrivo::test::kKontaktTypKorper) {
        CPO_QV* obj = Make(0, dim, pos);
        CClPolygonHelper::MakeContactpolyQuader11(obj, 0, 0, 0, dim.x, dim.y, dim.z, contactType, 63, true, false);
        return obj;
    }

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
