// Handle drag of the host: the pick state a drag adds to the drop's (face under the pointer, selected object, pick
// ray, camera, drag points, grab offset, mouse gear), the mouse-down point of a master, the marked objects carried
// along, the world grid of a program, the raster object, and the driver's drag event.
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcInterfaces.h"
#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

// Where the camera looks from and at until the driver sets it.
const QvPoint3 kDefaultEye(0.0, -5000.0, 5000.0);
const QvPoint3 kDefaultTarget(0.0, 0.0, 0.0);
// Positions of a raster count as reached within this tolerance.
constexpr double kRasterTolerance = 0.001;
// Warning of a raster walk refused because its steps no longer move the position.
constexpr QvLong kWarningRasterRefused = 189;

// A marked object's place relative to the object its relation was saved for.
struct MarkedRelation {
    std::uint64_t serial = 0;
    QvPoint3 originInReference;  // its origin in the reference object's frame
    double rotZOffset = 0.0;     // its rotation about Z less the reference object's
};

struct DragHostState {
    bool hasFace = false;
    CPickPoly face;
    std::uint64_t selected = 0;
    QvPoint3 rayFirst = kDefaultEye;
    QvPoint3 raySecond = kDefaultTarget;
    QvPoint3 cameraEye = kDefaultEye;
    QvPoint3 cameraTarget = kDefaultTarget;
    double gearFirst = 1.0;
    double gearSecond = 1.0;
    std::map<std::uint64_t, std::vector<MarkedRelation>> relations;  // by the reference object's serial
};

DragHostState& DragState() {
    static auto* state = new DragHostState();
    return *state;
}

QvPoint3 Plus(const QvPoint3& a, const QvPoint3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
QvPoint3 Minus(const QvPoint3& a, const QvPoint3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

bool IsDescendantOf(const CPO_QV* obj, const CPO_QV* ancestor) {
    for (const CPO_QV* p = Data(obj).parent; p != nullptr; p = Data(p).parent) {
        if (p == ancestor) return true;
    }
    return false;
}

// Puts the object's origin at a world point (its position is kept in its parent's frame).
void SetWorldOrigin(CPO_QV* obj, const QvPoint3& world) {
    const CPO_QV* parent = Data(obj).parent;
    obj->SetPos(parent ? CQvMath3D::MatMulPunktInverse(parent->m_Matrix, world) : world);
}

// The other marked objects of a carry: alive, not the reference object and not below it.
std::vector<CPO_QV*> OtherMarked(const CPO_QV* reference) {
    std::vector<CPO_QV*> others;
    const CSearchLOList& marked = AppData().markedList;
    for (QvLong i = 0; i < marked.GetLOCount(); ++i) {
        CPO_QV* o = marked.GetLO(i);
        if (o == reference || Data(o).beingDeleted || IsDescendantOf(o, reference)) continue;
        others.push_back(o);
    }
    return others;
}

}  // namespace

void ResetDragState() {
    DragState() = DragHostState();
    CQvMc* app = State().app.get();
    app->m_DragStartPoint = QvPoint3();
    app->m_DragCurrentPoint = QvPoint3();
    GetClTools()->m_GrabOffset = QvPoint3();
}

}  // namespace atrivo::detail

using namespace atrivo::detail;

// ---- polylines ---------------------------------------------------------------------------------------------------

void CPolyline::AddVertex(const QvPoint3& p, double, bool, double, const void*) { m_vertices.push_back(p); }

QvPoint3 CPolyline::GetVertex(QvLong i) const {
    if (i < 0 || i >= GetVertexCount()) return QvPoint3();
    return m_vertices[static_cast<std::size_t>(i)];
}

QvPoint3 CPolyline::CalcNormal() const {
    if (m_vertices.size() < 3) return QvPoint3();
    const QvPoint3 a = Minus(m_vertices[1], m_vertices[0]);
    const QvPoint3 b = Minus(m_vertices[2], m_vertices[0]);
    const QvPoint3 n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    const double length = CQvMath3D::Betrag(n);
    if (length < 1e-12) return QvPoint3();
    return QvPoint3(n.x / length, n.y / length, n.z / length);
}

// ---- CQvMc drag queries ------------------------------------------------------------------------------------------

CPickPoly* CQvMc::PickCurrentHitPolyline() { return DragState().hasFace ? &DragState().face : nullptr; }

CPO_QV* CQvMc::PickSelectedPO() { return LiveObjectBySerial(DragState().selected); }

QvPoint3 CQvMc::GetWorldPickPoint1() { return DragState().rayFirst; }

QvPoint3 CQvMc::GetWorldPickPoint2() { return DragState().raySecond; }

QvPoint3* CQvMc::GetCamEyePointPointer() { return &DragState().cameraEye; }

QvPoint3* CQvMc::GetCamDestPointer() { return &DragState().cameraTarget; }

// ---- mouse-down point of a master --------------------------------------------------------------------------------

void CPO_MASTERPO::OnMouseLButtonDown() {
    CQvMc* app = State().app.get();
    const CPO_QV* hit = app->PickCurrentHitPO();
    const QvPoint3 local = app->PickGetPickPointLocal();
    const QvPoint3 world = hit ? CQvMath3D::MatMulPunkt(hit->m_Matrix, local) : local;
    m_MouseDownPick = CQvMath3D::MatMulPunktInverse(m_Matrix, world);
}

// ---- ClTools drag tools ------------------------------------------------------------------------------------------

void ClTools::CalcMouseGear(CPO_QV*, double& first, double& second) {
    first = DragState().gearFirst;
    second = DragState().gearSecond;
}

void ClTools::MoveMarkedPOs(CPO_QV* obj, double dX, double dY, double dZ, double dRotZ) {
    for (CPO_QV* other : OtherMarked(obj)) {
        SetWorldOrigin(other, Plus(other->GetP1w(), QvPoint3(dX, dY, dZ)));
        other->SetRotZ(other->GetRotZ() + dRotZ);
    }
}

void ClTools::SaveMarkedPOsRelation(CPO_QV* obj) {
    if (!obj) return;
    std::vector<MarkedRelation> relations;
    for (CPO_QV* other : OtherMarked(obj)) {
        relations.push_back({Data(other).serial, CQvMath3D::MatMulPunktInverse(obj->m_Matrix, other->GetP1w()),
                             other->GetRotZ() - obj->GetRotZ()});
    }
    DragState().relations[Data(obj).serial] = std::move(relations);
}

void ClTools::LoadMarkedPOsRelation(CPO_QV* obj) {
    if (!obj) return;
    const auto it = DragState().relations.find(Data(obj).serial);
    if (it == DragState().relations.end()) return;
    for (const MarkedRelation& r : it->second) {
        CPO_QV* other = LiveObjectBySerial(r.serial);
        if (!other) continue;
        SetWorldOrigin(other, CQvMath3D::MatMulPunkt(obj->m_Matrix, r.originInReference));
        other->SetRotZ(obj->GetRotZ() + r.rotZOffset);
    }
}

bool ClTools::GetGridValue_fromProgInfoTable_basedOnWorldCoordinates(CPO_QV* obj, double& v, bool,
                                                                     CQxStringDataTable*) {
    if (!obj) return false;
    const TaggedValue* setting =
        FindProgramSetting(GetManufacturerFromLo(obj, 0), obj->GetStringGlobal(kIdProgram, ""), "GRID_Z_WORLD");
    const double step = setting ? ValueAsDouble(*setting) : 0.0;
    if (step <= 0.0) return false;
    v = CQvMath3D::RoundRaster(v, step);
    return true;
}

// ---- CClPolygonHelper pick test ----------------------------------------------------------------------------------

bool CClPolygonHelper::ClPickCurrentHitPO(CPO_QV* obj, double[4][4], QvPoint3& out, bool) {
    CQvMc* app = State().app.get();
    const CPO_QV* hit = app->PickCurrentHitPO();
    if (!hit || hit == obj) return false;
    out = app->PickGetPickPointLocal();
    return true;
}

// ---- raster ------------------------------------------------------------------------------------------------------

CQvRaster::CQvRaster() = default;
CQvRaster::~CQvRaster() = default;

void CQvRaster::AddValue(double step) { m_steps.push_back(step); }

double CQvRaster::GetLowest(double from, double to, double v, double& out) {
    out = to;
    const double wanted = v - kRasterTolerance;
    double cycle = 0.0;
    for (double s : m_steps) cycle += s;
    if (cycle <= 0.0) {
        if (from <= to && from >= wanted) out = from;
        return out;
    }
    // Whole rounds of the steps below the wanted value are skipped at once; what is left lies within a round, so
    // two rounds of steps always reach it. Steps so small that adding one no longer moves the position would never
    // reach it: the walk is refused with a warning instead.
    double position = from;
    if (wanted > from) position += std::floor((wanted - from) / cycle) * cycle;
    const std::size_t mostSteps = 2 * m_steps.size() + 1;
    for (std::size_t n = 0; position <= to; ++n) {
        if (position >= wanted) {
            out = position;
            return out;
        }
        if (n == mostSteps) {
            GetQvDaInfo()->InfoAddWarning(kWarningRasterRefused, "CQvRaster::GetLowest",
                                          "raster steps too small to reach %g from %g: %g taken", v, from, to);
            return out;
        }
        position += m_steps[n % m_steps.size()];
    }
    return out;
}

// ---- driver side -------------------------------------------------------------------------------------------------

namespace atrivo {

namespace {

QvPoint3 DownPointOf(const CPO_QV* obj, const DragGesture& motion) {
    return motion.hasDownPoint ? motion.downPoint : QvPoint3(obj->GetDimX() / 2.0, 0.0, obj->GetDimZ() / 2.0);
}

void MarkForDrag(CPO_QV* obj, const std::vector<CPO_QV*>& others) {
    CSearchLOList& marked = AppData().markedList;
    marked.Clear();
    marked.Append(obj);
    for (CPO_QV* o : others) {
        if (o && o != obj && !marked.IsLoInListByGuid(Data(o).guid)) marked.Append(o);
    }
}

void ReportFailure(const std::string& what, CPO_QV* obj, const std::string& why) {
    TraceReport("StandIn::Drag", what + " of " + Describe(obj) + " failed" + why);
}

// The mouse goes down on the object: the host's state at the start of a drag, then the object's handler.
void PressMouse(StandIn& host, CPO_QV* obj, const DragGesture& motion) {
    const QvPoint3 down = DownPointOf(obj, motion);
    host.SetPickHit(obj);
    host.SetPickPointLocal(down);
    host.SetPickCodes(motion.pickCode, motion.pickCode);
    host.ClearPickFace();
    host.SetPickSelected(motion.selected);
    host.SetCamera(motion.cameraEye, motion.cameraTarget);
    MarkForDrag(obj, motion.marked);
    CQvMc* app = host.App();
    const QvPoint3 start = CQvMath3D::MatMulPunkt(obj->m_Matrix, down);
    app->m_DragStartPoint = start;
    app->m_DragCurrentPoint = start;
    host.SetPickRay(motion.cameraEye, start);
    GetClTools()->m_GrabOffset = Minus(start, QvPoint3(obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()));
    obj->m_dDragTravel = 0.0;
    obj->m_dDragTravelMin = motion.travelMin;
    obj->m_dDragTravelMax = motion.travelMax;
    try {
        obj->OnMouseLButtonDown();
    } catch (const std::exception& e) {
        ReportFailure("OnMouseLButtonDown", obj, std::string(": ") + e.what());
    } catch (...) {
        ReportFailure("OnMouseLButtonDown", obj, " with an unknown exception");
    }
}

// The pointer moves one step: where it is now and what lies under it.
void MovePointer(StandIn& host, const DragGesture& motion, const DragStep& step) {
    CQvMc* app = host.App();
    app->m_DragCurrentPoint = Plus(app->m_DragCurrentPoint, step.move);
    host.SetPickRay(motion.cameraEye, app->m_DragCurrentPoint);
    host.SetMouseGear(step.gearFirst, step.gearSecond);
    host.SetDragRotationStep(step.rotation);
    host.SetPickHit(step.hit);
    host.SetPickPointLocal(step.hit ? step.pickPointLocal : QvPoint3());
    if (step.hasFace) {
        host.SetPickFace(step.faceCode);
    } else {
        host.ClearPickFace();
    }
}

bool CallSetActionMove(CPO_QV* obj, const DragGesture& motion) {
    try {
        return obj->SetActionMove(motion.pickCode, motion.flag);
    } catch (const std::exception& e) {
        ReportFailure("SetActionMove", obj, std::string(": ") + e.what());
    } catch (...) {
        ReportFailure("SetActionMove", obj, " with an unknown exception");
    }
    return false;
}

}  // namespace

void PickDriver::SetPickFace(QvLong polyCode, const std::vector<QvPoint3>& vertices) {
    DragHostState& st = DragState();
    st.face.Reset();
    for (const QvPoint3& v : vertices) st.face.AddVertex(v);
    st.face.m_lPolyCode = polyCode;
    st.hasFace = true;
}

void PickDriver::ClearPickFace() {
    DragState().hasFace = false;
    DragState().face.Reset();
    DragState().face.m_lPolyCode = 0;
}

void PickDriver::SetPickSelected(CPO_QV* selected) { DragState().selected = selected ? Data(selected).serial : 0; }

void PickDriver::SetPickRay(const QvPoint3& first, const QvPoint3& second) {
    DragState().rayFirst = first;
    DragState().raySecond = second;
}

void PickDriver::SetCamera(const QvPoint3& eye, const QvPoint3& target) {
    DragState().cameraEye = eye;
    DragState().cameraTarget = target;
}

void PickDriver::SetMouseGear(double first, double second) {
    DragState().gearFirst = first;
    DragState().gearSecond = second;
}

std::vector<bool> PickDriver::Drag(CPO_QV* obj, const DragGesture& motion, const std::vector<DragStep>& steps) {
    std::vector<bool> results;
    if (!obj || !LiveObjectBySerial(Data(obj).serial)) return results;
    const std::uint64_t serial = Data(obj).serial;
    detail::BeginCycle();
    PressMouse(StandIn::Instance(), obj, motion);
    for (const DragStep& step : steps) {
        if (!LiveObjectBySerial(serial)) break;
        MovePointer(StandIn::Instance(), motion, step);
        results.push_back(CallSetActionMove(obj, motion));
    }
    detail::EndCycle();
    State().lastCyclePartial = true;
    return results;
}

std::vector<bool> PickDriver::Drag(CPO_QV* obj, QvLong pickCode, const std::vector<DragStep>& steps) {
    DragGesture motion;
    motion.pickCode = pickCode;
    return Drag(obj, motion, steps);
}

}  // namespace atrivo
