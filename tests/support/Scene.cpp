#include "Scene.h"

#include "PluginAccess.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"

namespace atrivo::test {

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

Element& Element::Body() {
    if (m_obj != nullptr) {
        CClPolygonHelper::MakeContactpolyQuader11(m_obj, 0, 0, 0, m_obj->GetDimX(), m_obj->GetDimY(),
                                                  m_obj->GetDimZ(), kKontaktTypKorper, 63, true, false);
    }
    return *this;
}

Element& Element::Program(const std::string& program) { return String(kProgrammId, program); }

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

Pose PoseOf(const CPO_QV* obj) { return {obj->GetP1w(), obj->GetRotZ(), obj->GetDimZ()}; }

void ExpectPose(const CPO_QV* obj, const Pose& expected) {
    const Pose actual = PoseOf(obj);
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

void SceneTest::SetUp() {
    StandInTest::SetUp();
    ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
}

ZelvaroUtil& SceneTest::Util() { return *GetZelvaroUtil(); }

Element SceneTest::Place(QvLong classId, CPO_QV* parent) {
    CPO_QV* obj = Host().CreateObject(classId, parent);
    EXPECT_NE(obj, nullptr) << "class " << classId;
    return Element(obj);
}

void SceneTest::Neighbours(CPO_QV* obj, QvLong mask) { Util().CheckNeighboursAndWriteToTable(obj, mask); }

CQxStringDataTable* SceneTest::Table(CPO_QV* obj, const std::string& name) {
    return obj->GetTableContainer()->GetTablePointer(name);
}

void SceneTest::WriteRow(CPO_QV* obj, const std::string& table, const std::string& guid,
                         const std::vector<double>& extents, const std::string& second) {
    CQxStringDataTable* t = Table(obj, table);
    const QvLong row = t->GetRowCount();
    t->Set(0, row, guid);
    if (!second.empty()) t->Set(1, row, second);
    for (std::size_t i = 0; i < extents.size(); ++i) t->Set(static_cast<QvLong>(i) + 2, row, extents[i]);
}

void SceneTest::SetDrop(CPO_QV* hit, QvLong side, QvPoint3 pick) {
    Host().SetPickHit(hit);
    Host().SetDropSide(side);
    Host().SetPickPointLocal(pick);
}

void SceneTest::Viewer(bool on) { Host().SetEditionMode(on ? 1 : 0); }

std::vector<std::string> SceneTest::HintsOf(const CPO_QV* obj) { return Host().Hints(obj); }

QvLong SceneTest::Runs(const CPO_QV* obj) { return obj->RunCounterGetRunCounterThisSession(); }

int SceneTest::BaseRuns(const CPO_QV* obj) {
    int count = 0;
    for (const RecordedCall& call : Host().RecordedCalls()) {
        count += call.function == "CPO_MASTERPO::Run" && call.guid == obj->GetGUID() ? 1 : 0;
    }
    return count;
}

int SceneTest::Calls(const std::string& function) {
    int count = 0;
    for (const RecordedCall& call : Host().RecordedCalls()) count += call.function == function ? 1 : 0;
    return count;
}

void PrintTo(const ContactRow& r, std::ostream* os) {
    *os << "{" << r.guid << ", " << r.firstMin << ".." << r.firstMax << ", " << r.secondMin << ".." << r.secondMax
        << "}";
}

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
