// Scenes for the placement rules: elements of the product library made through its factory, plain host boxes as
// neighbours, each with the body contact box a product pipeline gives it, and a readable form of the contact rows.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "tests/frame/PluginAccess.h"
#include "tests/support/StandInFixture.h"

namespace placement_test {

// Contact type of element bodies.
inline constexpr QvLong kBodyType = 10;

// A contact row as the rules read it: the neighbour's GUID and the contact along the face's two edges.
struct ContactRow {
    std::string guid;
    double firstMin = 0.0;
    double firstMax = 0.0;
    double secondMin = 0.0;
    double secondMax = 0.0;
    bool operator==(const ContactRow&) const = default;
};

inline void PrintTo(const ContactRow& r, std::ostream* os) {
    *os << "{" << r.guid << ", " << r.firstMin << ".." << r.firstMax << ", " << r.secondMin << ".." << r.secondMax
        << "}";
}

class PlacementTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
    }

    static ZelvaroUtil& Util() { return *GetZelvaroUtil(); }

    // Gives the object the body box of contact type 10 the product pipelines give every element.
    static void GiveBodyBox(CPO_QV* obj) {
        CClPolygonHelper::MakeContactpolyQuader11(obj, 0, 0, 0, obj->GetDimX(), obj->GetDimY(), obj->GetDimZ(),
                                                  kBodyType, 63, true, false);
    }

    // An object of the class (a product class through the library's factory, else a host object) with the box's
    // geometry and a body box.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos, .parent = parent});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        if (obj != nullptr) GiveBodyBox(obj);
        return obj;
    }

    // A plain host box (class 0) with a body box.
    static CPO_QV* Box(QvPoint3 dim, QvPoint3 pos) { return Element(0, dim, pos); }

    static CQxStringDataTable* Table(CPO_QV* obj, const std::string& name) {
        return obj->GetTableContainer()->GetTablePointer(name);
    }

    static std::vector<ContactRow> Rows(CPO_QV* obj, const std::string& name) {
        const CQxStringDataTable* table = Table(obj, name);
        std::vector<ContactRow> rows;
        for (QvLong r = 0; r < table->GetRowCount(); ++r) {
            rows.push_back({table->GetString(0, r, ""), table->GetDouble(2, r, -99), table->GetDouble(3, r, -99),
                            table->GetDouble(4, r, -99), table->GetDouble(5, r, -99)});
        }
        return rows;
    }

    // Writes a contact row by hand, as the host would have written it.
    static void WriteRow(CPO_QV* obj, const std::string& name, const ContactRow& row) {
        CQxStringDataTable* table = Table(obj, name);
        const QvLong r = table->GetRowCount();
        table->Set(0, r, row.guid);
        table->Set(1, r, "0");
        table->Set(2, r, row.firstMin);
        table->Set(3, r, row.firstMax);
        table->Set(4, r, row.secondMin);
        table->Set(5, r, row.secondMax);
    }

    // Refreshes left, right, top and bottom tables of every object given.
    static void RefreshSides(std::initializer_list<CPO_QV*> objects) {
        for (CPO_QV* obj : objects) Util().CheckNeighboursAndWriteToTable(obj, 0xF);
    }
};

}  // namespace placement_test
