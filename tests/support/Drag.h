// Handle drags on the one scene builder: carcasses with the body box a product pipeline gives them, drag gestures
// and their mouse steps replayed through the stand-in's drag event, and the pose read back.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Scene.h"

namespace atrivo::test {

using atrivo::DragGesture;
using atrivo::DragStep;

// A program without catalogue settings, so that the base evaluation leaves the carcasses' sizes alone.
inline constexpr const char* kDragProgramm = "KORP";

// A mouse step that moves the pointer by the offset on the drag plane.
inline DragStep Move(double dx, double dy, double dz) {
    DragStep step;
    step.move = {dx, dy, dz};
    return step;
}

// A mouse step that only sets the mouse gear.
inline DragStep Gear(double first, double second = 1.0) {
    DragStep step;
    step.gearFirst = first;
    step.gearSecond = second;
    return step;
}

inline std::vector<DragStep> Repeat(const DragStep& step, int count) { return std::vector<DragStep>(count, step); }

// A drag of the handle with the mouse pressed at a point of the object's own frame.
inline DragGesture Handle(QvLong pickCode, QvPoint3 down) {
    DragGesture motion;
    motion.pickCode = pickCode;
    motion.hasDownPoint = true;
    motion.downPoint = down;
    return motion;
}

// The object's position in its parent's frame.
inline QvPoint3 Pos(const CPO_QV* obj) { return {obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()}; }

MATCHER_P(NearPoint, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-6 && std::abs(arg.y - expected.y) < 1e-6 &&
           std::abs(arg.z - expected.z) < 1e-6;
}

class DragTest : public SceneTest {
protected:
    // A product object of the class with the box's geometry, the body box of contact type 10 and program KORP.
    static CPO_QV* Carcass(QvLong classId, QvPoint3 dim, QvPoint3 pos) {
        return Place(classId).Dim(dim).At(pos).Program(kDragProgramm).Body();
    }
};

}  // namespace atrivo::test
