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

#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "tests/frame/PluginAccess.h"
#include "tests/support/StandInFixture.h"

inline void PrintTo(const QvPoint3& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }

namespace drag_test {

using atrivo::DragSpec;
using atrivo::DragStep;

// The four panel-type carcasses.
inline constexpr QvLong kBlendenkorpus = 7900112;
inline constexpr QvLong kKorpusOffen = 7900114;
inline constexpr QvLong kKorpusMetall = 7900129;
inline constexpr QvLong kVitrine = 7900130;

// Neighbour tables of the left, right, top and bottom face.
inline constexpr QvLong kSeiten = 0x1 | 0x2;
inline constexpr QvLong kObenUnten = 0x4 | 0x8;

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

class DragTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
    }

    // A product object of the class with the box's geometry, the body box of contact type 10 and program KORP.
    static CPO_QV* Carcass(QvLong classId, QvPoint3 dim, QvPoint3 pos) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        if (obj == nullptr) return nullptr;
        obj->AddString(10500, kProgramm);
        CClPolygonHelper::MakeContactpolyQuader11(obj, 0, 0, 0, dim.x, dim.y, dim.z, 10, 63, true, false);
        return obj;
    }

    // The neighbour tables of the faces in the mask, filled by the neighbour detection from the contacts.
    static void Neighbours(CPO_QV* obj, QvLong mask) { GetZelvaroUtil()->CheckNeighboursAndWriteToTable(obj, mask); }

    // Writes a row of a neighbour table by hand, as the detection would have written it.
    static void WriteRow(CPO_QV* obj, const std::string& table, const std::string& guid,
                         const std::vector<double>& extents) {
        CQxStringDataTable* t = obj->GetTableContainer()->GetTablePointer(table);
        const QvLong row = t->GetRowCount();
        t->Set(0, row, guid);
        for (std::size_t i = 0; i < extents.size(); ++i) t->Set(static_cast<QvLong>(i) + 2, row, extents[i]);
    }

    // How often the object's host base evaluation ran (once per Run of a carcass).
    static int Runs(const CPO_QV* obj) {
        int count = 0;
        for (const atrivo::RecordedCall& call : Host().RecordedCalls()) {
            if (call.function == "CPO_MASTERPO::Run" && call.guid == obj->GetGUID()) ++count;
        }
        return count;
    }

    static int Calls(const std::string& function) {
        int count = 0;
        for (const atrivo::RecordedCall& call : Host().RecordedCalls()) count += call.function == function ? 1 : 0;
        return count;
    }

};

MATCHER_P(NearPoint, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-6 && std::abs(arg.y - expected.y) < 1e-6 &&
           std::abs(arg.z - expected.z) < 1e-6;
}

}  // namespace drag_test
