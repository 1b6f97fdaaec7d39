// Scenes for the lighting and TV-holder rules on the shared scene builder: elements with body boxes, plain host
// parts under them carrying the keys the rules search for, and the children the rules lay.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Scene.h"

namespace licht_test {

// Host kinds the rules lay as children.
inline constexpr QvLong kCombinationMaster = 30012;
inline constexpr QvLong kGeometryChild = 30000;
inline constexpr QvLong kSurchargePosition = 30010;
inline constexpr QvLong kHintMarker = 30013;
// A plain host object for parts whose own evaluation does not matter here.
inline constexpr QvLong kHostPart = 5001;

class LichtTest : public atrivo::test::ContactSceneTest {
protected:
    using ContactSceneTest::Element;
    // An element of the class at the origin of the scene with a body box.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim) { return ContactSceneTest::Element(classId, dim, {}); }

    // A host part under the parent carrying the key.
    static CPO_QV* Part(CPO_QV* parent, QvLong key, QvPoint3 dim = {100, 100, 100}) {
        CPO_QV* part = Place(kHostPart, parent).Dim(dim);
        if (part != nullptr) part->AddKey(key);
        return part;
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
};

}  // namespace licht_test
