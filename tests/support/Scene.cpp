#include "Scene.h"

#include "PluginAccess.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"

namespace atrivo::test {

// Like the other setters, this does nothing on a null object, so a chain after a failed Place runs
// through without a crash and the failure Place reported stands.
Element& Element::Dim(QvPoint3 dim) {
    if (m_obj != nullptr) m_obj->SetDim(dim.x, dim.y, dim.z);
    return *this;
}

Element& Element::At(QvPoint3 pos) {
    if (m_obj != nullptr) m_obj->SetPos(pos);
    return *this;
}

Element& Element::RotZ(double degrees) {
    if (m_obj != nullptr) m_obj->SetRot(0, 0, degrees);
    return *this;
}

// The box takes the dimensions the object has at this call, so Dim belongs before Body in a chain.
Element& Element::Body(QvLong contactType) {
    if (m_obj != nullptr) {
        CClPolygonHelper::MakeContactpolyQuader11(m_obj, 0, 0, 0, m_obj->GetDimX(), m_obj->GetDimY(),
                                                  m_obj->GetDimZ(), contactType, 63, true, false);
    }
    return *this;
}

Element& Element::Program(const std::string& program) { return String(kProgrammId, program); }

Element& Element::Maker(const std::string& maker) { return String(HOST_ID_MANUFACTURER, maker); }

Element& Element::PlacerType(QvLong type) { return Long(kPlacerTypeId, type); }

Element& Element::Long(QvLong id, QvLong value) {
    if (m_obj != nullptr) m_obj->AddLong(id, value, true);
    return *this;
}

Element& Element::Double(QvLong id, double value) {
    if (m_obj != nullptr) m_obj->AddDouble(id, value, true);
    return *this;
}

Element& Element::String(QvLong id, const std::string& value) {
    if (m_obj != nullptr) m_obj->AddString(id, value);
    return *this;
}

Element& Element::Feature(const std::string& key, const std::string& value) {
    if (m_obj != nullptr) m_obj->F_SS(key, value);
    return *this;
}

// Cells may come in any order, and the last one given for a column wins. The row is as long as its
// highest column needs: {0, "A"} and {3, "B"} give "A", "", "", "B".
nlohmann::json TableRow(std::initializer_list<std::pair<int, std::string>> cells) {
    nlohmann::json row = nlohmann::json::array();
    for (const auto& [column, text] : cells) {
        while (static_cast<int>(row.size()) <= column) row.push_back("");
        row[column] = text;
    }
    return row;
}

Shape ShapeOf(const CPO_QV* obj) {
    if (obj == nullptr) {
        // The failure is not fatal: the test goes on with the empty shape, so a comparison after
        // it may fail as well.
        ADD_FAILURE() << "no such child";
        return {};
    }
    return {{obj->GetDimX(), obj->GetDimY(), obj->GetDimZ()}, {obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()}};
}

void ExpectShape(const Shape& actual, const Shape& expected, const std::string& what) {
    // Adds the caller's text to each failure below, which tells the shapes apart when one test
    // checks several.
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.dim.x, expected.dim.x, 1e-9);
    EXPECT_NEAR(actual.dim.y, expected.dim.y, 1e-9);
    EXPECT_NEAR(actual.dim.z, expected.dim.z, 1e-9);
    EXPECT_NEAR(actual.pos.x, expected.pos.x, 1e-9);
    EXPECT_NEAR(actual.pos.y, expected.pos.y, 1e-9);
    EXPECT_NEAR(actual.pos.z, expected.pos.z, 1e-9);
}

Pose PoseOf(const CPO_QV* obj) { return {obj->GetP1w(), obj->GetRotZ(), obj->GetDimZ()}; }

void ExpectPose(const CPO_QV* obj, const Pose& expected) {
    const Pose actual = PoseOf(obj);
    // The corner may be off by 1e-6, rotation and height only by 1e-9; the whole point is printed
    // whichever coordinate fails.
    EXPECT_NEAR(actual.p1w.x, expected.p1w.x, 1e-6) << "P1w " << ::testing::PrintToString(actual.p1w);
    EXPECT_NEAR(actual.p1w.y, expected.p1w.y, 1e-6) << "P1w " << ::testing::PrintToString(actual.p1w);
    EXPECT_NEAR(actual.p1w.z, expected.p1w.z, 1e-6) << "P1w " << ::testing::PrintToString(actual.p1w);
    EXPECT_NEAR(actual.rotZ, expected.rotZ, 1e-9);
    EXPECT_NEAR(actual.dimZ, expected.dimZ, 1e-9);
}

void ExpectAt(const CPO_QV* obj, QvPoint3 p1w, double rotZ) {
    const QvPoint3 at = obj->GetP1w();
    EXPECT_NEAR(at.x, p1w.x, 1e-6) << "P1w " << ::testing::PrintToString(at);
    EXPECT_NEAR(at.y, p1w.y, 1e-6) << "P1w " << ::testing::PrintToString(at);
    EXPECT_NEAR(at.z, p1w.z, 1e-6) << "P1w " << ::testing::PrintToString(at);
    EXPECT_NEAR(obj->GetRotZ(), rotZ, 1e-9);
}

// The base fixture goes first. Plugin() loads the library on its first call and returns the kept
// entry points after that; without the factory entry the assertion is fatal and the test body does
// not run.
void SceneTest::SetUp() {
    StandInTest::SetUp();
    ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
}

// The maker is written to the scene root, so this has to follow the base SetUp that provides the
// scene.
void MakerSceneTest::SetUp() {
    SceneTest::SetUp();
    Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
}

ZelvaroUtil& SceneTest::Util() { return *GetZelvaroUtil(); }

Element SceneTest::Place(QvLong classId, CPO_QV* parent) {
    CPO_QV* obj = Host().CreateObject(classId, parent);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_NE(obj, nullptr) << "class " << classId;
    return Element(obj);
}

// With an empty program the string is not written at all, so the object has no program of its own
// rather than an empty one.
CPO_QV* SceneTest::Programmed(QvLong classId, CPO_QV* parent, const std::string& program, QvPoint3 dim) {
    Element obj = Place(classId, parent);
    if (!program.empty()) obj.Program(program);
    return obj.Dim(dim);
}

CPO_QV* SceneTest::KeyedPart(CPO_QV* parent, QvLong key, QvPoint3 dim) {
    CPO_QV* part = Place(kHostPart, parent).Dim(dim);
    if (part != nullptr) part->AddKey(key);
    return part;
}

void SceneTest::SetHeightLimits(CPO_QV* obj, double min, double max) {
    obj->AddDouble(HOST_ID_HEIGHT_MIN, min, true);
    obj->AddDouble(HOST_ID_HEIGHT_MAX, max, true);
}

void SceneTest::Neighbours(CPO_QV* obj, QvLong mask) { Util().CheckNeighboursAndWriteToTable(obj, mask); }

CQxStringDataTable* SceneTest::Table(CPO_QV* obj, const std::string& name) {
    return obj->GetTableContainer()->GetTablePointer(name);
}

bool SceneTest::HasTable(CPO_QV* obj, const std::string& name) {
    return obj->GetTableContainer()->ExistsTable(name);
}

// The neighbour's class goes into column 1 as text, and a0, a1, b0, b1 land in columns 2 to 5.
void SceneTest::Contact(CPO_QV* obj, const std::string& table, const CPO_QV* neighbour, double a0, double a1,
                        double b0, double b1) {
    WriteRow(obj, table, neighbour->GetGUID(), {a0, a1, b0, b1}, std::to_string(neighbour->GetClassID()));
}

// Looks at direct children only and matches the class id exactly.
std::vector<CPO_QV*> SceneTest::ChildrenOfKind(const CPO_QV* parent, QvLong kind) {
    std::vector<CPO_QV*> found;
    for (QvLong i = 0; i < parent->GetChildCount(); ++i) {
        if (parent->GetChild(i)->GetClassID() == kind) found.push_back(parent->GetChild(i));
    }
    return found;
}

CPO_QV* SceneTest::ChildOfKind(const CPO_QV* parent, QvLong kind) {
    const std::vector<CPO_QV*> found = ChildrenOfKind(parent, kind);
    return found.empty() ? nullptr : found.front();
}

CPO_QV* SceneTest::ChildInSlot(const CPO_QV* parent, QvLong first, QvLong second) {
    return Host().ChildInSlot(parent, first, second);
}

// "(none)" keeps a missing feature apart from one that exists with an empty text, which gives "".
std::string SceneTest::OwnText(const CPO_QV* obj, const std::string& key) {
    return obj->FeatureExistsFeatureLocal(key) ? obj->F_GS(key, "") : "(none)";
}

void SceneTest::WriteRow(CPO_QV* obj, const std::string& table, const std::string& guid,
                         const std::vector<double>& extents, const std::string& second) {
    CQxStringDataTable* t = Table(obj, table);
    // Read once, before the first cell is written: the new row counts as soon as it has a cell,
    // and a second reading would put the remaining cells one row lower.
    const QvLong row = t->GetRowCount();
    t->Set(0, row, guid);
    if (!second.empty()) t->Set(1, row, second);
    for (std::size_t i = 0; i < extents.size(); ++i) t->Set(static_cast<QvLong>(i) + 2, row, extents[i]);
}

// Sets all three values together, so none is left over from an earlier drop in the same test.
void SceneTest::SetDrop(CPO_QV* hit, QvLong side, QvPoint3 pick) {
    Host().SetPickHit(hit);
    Host().SetDropSide(side);
    Host().SetPickPointLocal(pick);
}

void SceneTest::Viewer(bool on) { Host().SetEditionMode(on ? 1 : 0); }

std::vector<std::string> SceneTest::HintsOf(const CPO_QV* obj) { return Host().Hints(obj); }

std::vector<std::string> SceneTest::ErpTexts(const CPO_QV* obj) { return Host().ErpTexts(obj); }

// The program is written on the property object itself, not on the element it lies under; without
// a model the article string stays unset.
CPO_QV* SceneTest::Eigenschaft(QvLong classId, CPO_QV* element, const std::string& program,
                               const std::string& model) {
    CPO_QV* teil = Part(classId, element);
    teil->AddString(kProgrammId, program, true);
    if (!model.empty()) teil->AddString(HOST_ID_ARTICLE, model, true);
    return teil;
}

// Table 0 has one row per block and table n holds the lines of block n, so two rows lead to tables
// 1 and 2. A block without a table is passed over. Unlike InOrder, this does not collect the order
// first; it reads what the last collection left.
std::vector<std::string> SceneTest::Auftragsartikel() {
    std::vector<std::string> artikel;
    CTableContainer* auftrag = CQvInfoCenter::GetErpCollectTableContainer();
    const CQxStringDataTable* bloecke = auftrag->GetTable(0);
    const QvLong anzahl = bloecke != nullptr ? bloecke->GetRowCount() : 0;
    for (QvLong block = 1; block <= anzahl; ++block) {
        const CQxStringDataTable* zeilen = auftrag->GetTable(block);
        for (QvLong z = 0; zeilen != nullptr && z < zeilen->GetRowCount(); ++z) {
            artikel.push_back(zeilen->GetString(2, z, ""));
        }
    }
    return artikel;
}

// Returns at once when the count is already reached. Otherwise it ends only if dispatching raises
// the object's run counter: from 1 to a count of 3 takes two dispatches at one run each.
void SceneTest::RunUntil(CPO_QV* obj, QvLong count) {
    while (Runs(obj) < count) Host().Dispatch(obj);
}

QvLong SceneTest::Runs(const CPO_QV* obj) { return obj->RunCounterGetRunCounterThisSession(); }

int SceneTest::BaseRuns(const CPO_QV* obj) {
    int count = 0;
    for (const RecordedCall& call : Host().RecordedCalls()) {
        // The conditional binds more loosely than &&, so 1 is added only when both function and
        // GUID match.
        count += call.function == "CPO_MASTERPO::Run" && call.guid == obj->GetGUID() ? 1 : 0;
    }
    return count;
}

// Counts over all objects, by the exact recorded name; BaseRuns narrows its count to one object.
int SceneTest::Calls(const std::string& function) {
    int count = 0;
    for (const RecordedCall& call : Host().RecordedCalls()) count += call.function == function ? 1 : 0;
    return count;
}

bool SceneTest::InOrder(const CPO_QV* obj) {
    // Collected anew on each call, so changes to the scene since the last collection are taken
    // into account.
    Host().CollectOrder();
    CTableContainer* collect = CQvInfoCenter::GetErpCollectTableContainer();
    const CQxStringDataTable* bloecke = collect->GetTable(0);
    for (QvLong k = 0; bloecke != nullptr && k < bloecke->GetRowCount(); ++k) {
        const CQxStringDataTable* zeilen = collect->GetTable(k + 1);
        for (QvLong r = 0; zeilen != nullptr && r < zeilen->GetRowCount(); ++r) {
            // Column 1 is compared with the object's GUID; lines of row k in table 0 stand in
            // table k + 1.
            if (zeilen->GetString(1, r, "") == obj->GetGUID()) return true;
        }
    }
    return false;
}

void PrintTo(const ContactRow& r, std::ostream* os) {
    *os << "{" << r.guid << ", " << r.firstMin << ".." << r.firstMax << ", " << r.secondMin << ".." << r.secondMax
        << "}";
}

// Column 1, the neighbour's class, is left out, so comparing rows does not check it. The default
// of -99 makes an extent that is missing stand out instead of passing for a contact that starts at
// 0.
std::vector<ContactRow> ContactSceneTest::Rows(CPO_QV* obj, const std::string& name) {
    const CQxStringDataTable* table = Table(obj, name);
    std::vector<ContactRow> rows;
    for (QvLong r = 0; r < table->GetRowCount(); ++r) {
        rows.push_back({table->GetString(0, r, ""), table->GetDouble(2, r, -99), table->GetDouble(3, r, -99),
                        table->GetDouble(4, r, -99), table->GetDouble(5, r, -99)});
    }
    return rows;
}

}  // namespace atrivo::test
