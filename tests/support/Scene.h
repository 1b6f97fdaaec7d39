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

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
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
inline constexpr QvLong kSeitenLinksRechts = kSeiteLinks | kSeiteRechts;
inline constexpr QvLong kSeitenObenUnten = kSeiteOben | kSeiteUnten;
inline constexpr QvLong kAlleSeiten = kSeitenLinksRechts | kSeitenObenUnten;

// Drop sides of the host's drop event.
inline constexpr QvLong kDropLinks = 4;
inline constexpr QvLong kDropRechts = 8;
inline constexpr QvLong kDropOben = 16;
inline constexpr QvLong kDropUnten = 32;
// A drop side the aligners do not know.
inline constexpr QvLong kDropUnbekannt = 2048;

// Hint codes as a test expects them, in the order raised.
using Hints = std::vector<std::string>;

// Whether the list holds the text.
inline bool Hat(const std::vector<std::string>& liste, const std::string& wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// A plain host object for parts whose own evaluation does not matter.
inline constexpr QvLong kHostPart = 5001;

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
    // A body box over the element's current dimensions, of contact type 10 unless told otherwise.
    Element& Body(QvLong contactType = kKontaktTypKorper);
    Element& Program(const std::string& program);
    // The maker whose catalogue the element reads (string 10499).
    Element& Maker(const std::string& maker);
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

// A box as a rule lays a child: its dimensions and its position in the parent's frame.
struct Shape {
    QvPoint3 dim;
    QvPoint3 pos;
};

// The shape of the object; an empty shape and a failure when there is no object.
Shape ShapeOf(const CPO_QV* obj);
void ExpectShape(const Shape& actual, const Shape& expected, const std::string& what);

// One row of a catalogue table: cells by column, the rest empty.
nlohmann::json TableRow(std::initializer_list<std::pair<int, std::string>> cells);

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
    // Loads a catalogue written as a JSON value.
    static void LoadCatalogueJson(const nlohmann::json& catalogue) { LoadCatalogue(catalogue.dump()); }

    // An element of the class under parent (null = the scene): a product class through the library's factory, a
    // host object otherwise. The test fails when none could be made.
    static Element Place(QvLong classId, CPO_QV* parent = nullptr);
    // An object of a test's own class, linked under parent and given the box's geometry.
    using StandInTest::Place;
    // An element of the class with the box's size and position in the parent's frame.
    static CPO_QV* Make(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos);
    }
    // An element of the class under parent with the program (none when empty), of a carcass's size unless told
    // otherwise.
    static CPO_QV* Programmed(QvLong classId, CPO_QV* parent = nullptr, const std::string& program = "",
                              QvPoint3 dim = {600, 400, 500});
    // A piece of equipment of the class under its carcass (no size of its own needed).
    static CPO_QV* Part(QvLong classId, CPO_QV* parent, QvPoint3 pos = {}) {
        return Make(classId, {50, 50, 50}, pos, parent);
    }
    // A property object of the class under the element, reading the program's catalogue, of the model when one is
    // given.
    static CPO_QV* Eigenschaft(QvLong classId, CPO_QV* element, const std::string& program,
                               const std::string& model = "");
    // A plain host part under the parent carrying the key.
    static CPO_QV* KeyedPart(CPO_QV* parent, QvLong key, QvPoint3 dim = {100, 100, 100});
    // A plain host box (class 0) with a body box, of contact type 10 unless told otherwise.
    static CPO_QV* Box(QvPoint3 dim, QvPoint3 pos, QvLong contactType = kKontaktTypKorper) {
        return Place(0).Dim(dim).At(pos).Body(contactType);
    }
    // How the dropped element docks (long 10520).
    static void SetPlacerType(CPO_QV* dropped, QvLong type) { Element(dropped).PlacerType(type); }
    // Both height limits the host gives an element (doubles 10509 and 10510).
    static void SetHeightLimits(CPO_QV* obj, double min, double max);

    // The neighbour tables of the faces in the mask, filled by the neighbour detection from the contacts.
    static void Neighbours(CPO_QV* obj, QvLong mask = kAlleSeiten);
    // Appends a row to the object's table as the host or the neighbour detection writes it: the GUID in column 0,
    // the second column as given (left unwritten when empty), the extents from column 2 on.
    static void WriteRow(CPO_QV* obj, const std::string& table, const std::string& guid,
                         const std::vector<double>& extents, const std::string& second = "");
    static CQxStringDataTable* Table(CPO_QV* obj, const std::string& name);
    static bool HasTable(CPO_QV* obj, const std::string& name);
    // Appends a contact row to the object's neighbour table as the neighbour detection writes it: the neighbour's
    // GUID and class, the contact along the face's two edges.
    static void Contact(CPO_QV* obj, const std::string& table, const CPO_QV* neighbour, double a0, double a1,
                        double b0, double b1);

    // The children of the kind (a host kind or a class id), in child order; the first of them, or null.
    static std::vector<CPO_QV*> ChildrenOfKind(const CPO_QV* parent, QvLong kind);
    static CPO_QV* ChildOfKind(const CPO_QV* parent, QvLong kind);
    // The child the host keeps in that slot of the parent; null when none was made.
    static CPO_QV* ChildInSlot(const CPO_QV* parent, QvLong first, QvLong second);
    // The object's own text feature, or "(none)" when it has none.
    static std::string OwnText(const CPO_QV* obj, const std::string& key);

    // The drop state a mouse event leaves for the dropped element's drop handler (hit, drop side, pick point).
    static void SetDrop(CPO_QV* hit, QvLong side, QvPoint3 pick);
    static void Viewer(bool on);

    // Hint codes on the object, in the order raised.
    static std::vector<std::string> HintsOf(const CPO_QV* obj);
    // ERP additional article texts of the object, in the order added.
    static std::vector<std::string> ErpTexts(const CPO_QV* obj);
    // The articles of the order as the host collects it from the plan, in the order listed.
    static std::vector<std::string> Auftragsartikel();
    // The host dispatches the object's Run until its run counter of this session has reached the count.
    static void RunUntil(CPO_QV* obj, QvLong count);
    // How often the host dispatched the object in this session.
    static QvLong Runs(const CPO_QV* obj);
    // How often the object's host base evaluation ran (once per Run of a product class).
    static int BaseRuns(const CPO_QV* obj);
    // How often the host call was recorded.
    static int Calls(const std::string& function);
    // Whether the collected order lists the object as a line (the order is collected first).
    static bool InOrder(const CPO_QV* obj);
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

// While it lives, the lowboard masters' own passes end at their first step (as a failing step ends them), so that a
// test of a rule or an aligner sees only what that rule does to the lowboards it moves or re-runs.
class OhneLowboardablauf {
public:
    OhneLowboardablauf() { StandIn::Instance().SetTraceLineThrows(kErsterSchritt, true); }
    ~OhneLowboardablauf() { StandIn::Instance().SetTraceLineThrows(kErsterSchritt, false); }
    OhneLowboardablauf(const OhneLowboardablauf&) = delete;
    OhneLowboardablauf& operator=(const OhneLowboardablauf&) = delete;

private:
    static constexpr const char* kErsterSchritt = "Weltposition";
};

// Scenes whose root names the maker "zelvaro", so that every element reads its catalogue.
class MakerSceneTest : public SceneTest {
protected:
    void SetUp() override;
};

// Scenes of elements that touch: each element carries the body box a product pipeline gives it, so that the
// neighbour detection finds its contacts.
class ContactSceneTest : public SceneTest {
protected:
    static void GiveBodyBox(CPO_QV* obj) { atrivo::test::Element(obj).Body(); }

    // An element of the class with the box's geometry and a body box.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Body();
    }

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
