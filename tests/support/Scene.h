// The one scene builder of the test suites: a fresh stand-in host with the product library loaded the way the host
// loads it, elements placed through the library's exported factory (host objects for other class ids), their
// properties, body boxes and neighbour tables, the drop and drag events, and what a test reads back (hints, runs,
// pose, table rows).
//
//     CPO_QV* korpus = Place(klasse::KORPUS).Dim({600, 400, 500}).At({1000, 0, 0}).Body().Program("KORP");
//     Neighbours(korpus, kAlleSeiten);
//     EXPECT_EQ(HintsOf(korpus), (std::vector<std::string>{"33"}));
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "ClassIds.h"
#include "StandInFixture.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

inline void PrintTo(const QvPoint3& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }

namespace atrivo::test {

// Contact type of element bodies: the box every product pipeline gives an element.
inline constexpr QvLong kKontaktTypKorper = 10;

// Neighbour tables by face, as the neighbour detection takes them.
inline constexpr QvLong kSeiteLinks = 0x1;
inline constexpr QvLong kSeiteRechts = 0x2;
inline constexpr QvLong kSeiteOben = 0x4;
inline constexpr QvLong kSeiteUnten = 0x8;
inline constexpr QvLong kAlleSeiten = kSeiteLinks | kSeiteRechts | kSeiteOben | kSeiteUnten;

// Drop sides of the host's drop event.
inline constexpr QvLong kDropLinks = 4;
inline constexpr QvLong kDropRechts = 8;
inline constexpr QvLong kDropOben = 16;
inline constexpr QvLong kDropUnten = 32;

// Host values the scenes set: program code (string 10500) and placer type (long 10520) of a dropped element.
inline constexpr QvLong kProgrammId = 10500;
inline constexpr QvLong kPlacerTypeId = 10520;

// An element being placed: made at once, shaped by the calls that follow, handed over as the object.
class Element {
public:
    explicit Element(CPO_QV* obj) : m_obj(obj) {}

    Element& Dim(QvPoint3 dim);
    Element& At(QvPoint3 pos);
    Element& RotZ(double degrees);
    // The body box of contact type 10 over the element's current dimensions.
    Element& Body();
    Element& Program(const std::string& program);
    Element& PlacerType(QvLong type);
    Element& Long(QvLong id, QvLong value);
    Element& Double(QvLong id, double value);
    Element& String(QvLong id, const std::string& value);
    Element& Feature(const std::string& key, const std::string& value);

    CPO_QV* Get() const { return m_obj; }
    operator CPO_QV*() const { return m_obj; }  // NOLINT: the element is the object once placed

private:
    CPO_QV* m_obj;
};

// Where an element stands: its world corner P1, its z rotation and its height.
struct Pose {
    QvPoint3 p1w;
    double rotZ = 0.0;
    double dimZ = 0.0;
};

Pose PoseOf(const CPO_QV* obj);
void ExpectPose(const CPO_QV* obj, const Pose& expected);
// The element's world corner P1 and z rotation.
void ExpectAt(const CPO_QV* obj, QvPoint3 p1w, double rotZ);

class SceneTest : public StandInTest {
protected:
    // Fresh host, product library loaded (once per process, through the stand-in).
    void SetUp() override;

    static ZelvaroUtil& Util();

    // An element of the class under parent (null = the scene): a product class through the library's factory, a
    // host object otherwise. The test fails when none could be made.
    static Element Place(QvLong classId, CPO_QV* parent = nullptr);
    // An object of a test's own class, linked under parent and given the box's geometry.
    using StandInTest::Place;

    // The neighbour tables of the faces in the mask, filled by the neighbour detection from the contacts.
    static void Neighbours(CPO_QV* obj, QvLong mask = kAlleSeiten);
    // Appends a row to the object's table as the host or the neighbour detection writes it: the GUID in column 0,
    // the second column as given (left unwritten when empty), the extents from column 2 on.
    static void WriteRow(CPO_QV* obj, const std::string& table, const std::string& guid,
                         const std::vector<double>& extents, const std::string& second = "");
    static CQxStringDataTable* Table(CPO_QV* obj, const std::string& name);

    // The drop state a mouse event leaves for the dropped element's drop handler (hit, drop side, pick point).
    static void SetDrop(CPO_QV* hit, QvLong side, QvPoint3 pick);
    static void Viewer(bool on);

    // Hint codes on the object, in the order raised.
    static std::vector<std::string> HintsOf(const CPO_QV* obj);
    // How often the host dispatched the object in this session.
    static QvLong Runs(const CPO_QV* obj);
    // How often the object's host base evaluation ran (once per Run of a product class).
    static int BaseRuns(const CPO_QV* obj);
    // How often the host call was recorded.
    static int Calls(const std::string& function);
};

// A contact row of a neighbour table as the rules read it: the neighbour's GUID and the contact along the face's
// two edges.
struct ContactRow {
    std::string guid;
    double firstMin = 0.0;
    double firstMax = 0.0;
    double secondMin = 0.0;
    double secondMax = 0.0;
    bool operator==(const ContactRow&) const = default;
};

void PrintTo(const ContactRow& r, std::ostream* os);

// Scenes of elements that touch: each element carries the body box a product pipeline gives it, so that the
// neighbour detection finds its contacts.
class ContactSceneTest : public SceneTest {
protected:
    static void GiveBodyBox(CPO_QV* obj) { atrivo::test::Element(obj).Body(); }

    // An element of the class with the box's geometry and a body box.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Body();
    }

    // A plain host box (class 0) with a body box.
    static CPO_QV* Box(QvPoint3 dim, QvPoint3 pos) { return Element(0, dim, pos); }

    // The rows of the object's contact table.
    static std::vector<ContactRow> Rows(CPO_QV* obj, const std::string& name);

    // Writes a contact row by hand, as the host would have written it.
    static void WriteRow(CPO_QV* obj, const std::string& name, const ContactRow& row) {
        SceneTest::WriteRow(obj, name, row.guid, {row.firstMin, row.firstMax, row.secondMin, row.secondMax}, "0");
    }
    using SceneTest::WriteRow;

    // Refreshes left, right, top and bottom tables of every object given.
    static void RefreshSides(std::initializer_list<CPO_QV*> objects) {
        for (CPO_QV* obj : objects) Neighbours(obj, kAlleSeiten);
    }
};

}  // namespace atrivo::test
