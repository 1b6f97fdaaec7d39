// Scenes for the handle drag: carcasses of the product library made through its factory, each with the body box a
// product pipeline gives it, their neighbour tables as the neighbour detection fills them, and drags replayed
// through the stand-in's drag event.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Scene.h"

namespace drag_test {

using atrivo::DragSpec;
using atrivo::DragStep;

// The four panel-type carcasses.
inline constexpr QvLong kBlendenkorpus = klasse::BLENDENKORPUS;
inline constexpr QvLong kKorpusOffen = klasse::KORPUS_OFFEN;
inline constexpr QvLong kKorpusMetall = klasse::KORPUS_METALL;
inline constexpr QvLong kVitrine = klasse::VITRINE;

// Neighbour tables of the left, right, top and bottom face.
inline constexpr QvLong kSeiten = atrivo::test::kSeiteLinks | atrivo::test::kSeiteRechts;
inline constexpr QvLong kObenUnten = atrivo::test::kSeiteOben | atrivo::test::kSeiteUnten;

// A program without catalogue settings, so that the base evaluation leaves the carcasses' sizes alone.
inline constexpr const char* kProgramm = "KORP";

inline DragStep Move(double dx, double dy, double dz) {
    DragStep step;
    step.move = {dx, dy, dz};
    return step;
}

inline DragStep Gear(double first, double second = 1.0) {
    DragStep step;
    step.gearFirst = first;
    step.gearSecond = second;
    return step;
}

inline QvPoint3 Pos(const CPO_QV* obj) { return {obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()}; }

// A drag of the handle with the mouse pressed at a point of the object's own frame.
inline DragSpec Handle(QvLong pickCode, QvPoint3 down) {
    DragSpec motion;
    motion.pickCode = pickCode;
    motion.hasDownPoint = true;
    motion.downPoint = down;
    return motion;
}

inline std::vector<DragStep> Repeat(const DragStep& step, int count) { return std::vector<DragStep>(count, step); }

class DragTest : public atrivo::test::SceneTest {
protected:
    // A product object of the class with the box's geometry, the body box of contact type 10 and program KORP.
    static CPO_QV* Carcass(QvLong classId, QvPoint3 dim, QvPoint3 pos) {
        CPO_QV* obj = Place(classId).Dim(dim).At(pos);
        if (obj == nullptr) return nullptr;
        return atrivo::test::Element(obj).Program(kProgramm).Body();
    }

    // How often the object's host base evaluation ran (once per Run of a carcass).
    static int Runs(const CPO_QV* obj) { return BaseRuns(obj); }
};

MATCHER_P(NearPoint, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-6 && std::abs(arg.y - expected.y) < 1e-6 &&
           std::abs(arg.z - expected.z) < 1e-6;
}

}  // namespace drag_test
