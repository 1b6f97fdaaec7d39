// Pick and drop state of the host's mouse events, the global temporary variables, the drop operations of
// CClAlignAndDrop (standard, wall-unit and align-table drop) and the driver's drop event.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <numbers>

#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

// Long the host gives an object while it is being dropped.
constexpr QvLong kIdBeingDropped = 21220;
// Global temporary long holding the drop side.
constexpr QvLong kVarDropSide = 50;

// Null becomes serial 0, the same value ResetPickAndDropState writes for no hit. The state here
// keeps serials rather than pointers, and readers look the object up again through
// LiveObjectBySerial and test the result.
std::uint64_t SerialOf(const CPO_QV* obj) { return obj ? Data(obj).serial : 0; }

// The dropped object's part of a drop: in the buffer and marked with long 21220 while it lasts.
class BeingDroppedScope {
public:
    // The object must not be null, since its data is read at once; both Drop overloads check that
    // before a scope is built.
    explicit BeingDroppedScope(CPO_QV* obj) : m_serial(Data(obj).serial) {
        AppData().dropInBuffer.push_back(m_serial);
        obj->AddLong(kIdBeingDropped, 1);
    }
    ~BeingDroppedScope() {
        std::erase(AppData().dropInBuffer, m_serial);
        // The object is looked up again by serial because the drop handler that ran within the
        // scope may have deleted it; the long is then left alone, while the buffer entry goes in
        // either case.
        if (CPO_QV* obj = LiveObjectBySerial(m_serial)) obj->DelLong(kIdBeingDropped);
    }
    // A copy would run the destructor a second time and end the mark while the drop still lasts.
    BeingDroppedScope(const BeingDroppedScope&) = delete;
    BeingDroppedScope& operator=(const BeingDroppedScope&) = delete;

private:
    std::uint64_t m_serial;
};

bool CallSetAlignByDrop(CPO_QV* dropped, QvLong code, const double release[4][4]) {
    // SetAlignByDrop takes a writable matrix, so it gets a copy and whatever a handler writes
    // there never reaches the caller's release matrix.
    double matrix[4][4];
    std::memcpy(matrix, release, sizeof matrix);
    // No exception of the handler leaves this function: it is reported and counts as not placed,
    // so DropWithMatrix still reaches EndCycle.
    try {
        return dropped->SetAlignByDrop(code, matrix);
    } catch (const std::exception& e) {
        TraceReport("StandIn::Drop", "SetAlignByDrop of " + Describe(dropped) + " failed: " + e.what());
    } catch (...) {
        TraceReport("StandIn::Drop", "SetAlignByDrop of " + Describe(dropped) + " failed with an unknown exception");
    }
    return false;
}

}  // namespace

void ResetPickAndDropState() {
    CQvMc_Data& app = AppData();
    app.pickHit = 0;
    app.pickPointLocal = QvPoint3();
    app.pickCodeNormal = 0;
    app.pickCodeCurrent = 0;
    app.dropInBuffer.clear();
    app.pickDragBuffer.clear();
    app.hostDropsRefuse = false;
    // The drop side is one of these variables (SetDropSide stores it there), so clearing them also
    // resets the side.
    State().globalVars.Clear();
}

}  // namespace atrivo::detail

using namespace atrivo::detail;

// ---- CQvMc pick queries ------------------------------------------------------------------------------------------

CPO_QV* CQvMc::PickCurrentHitPO() { return LiveObjectBySerial(m_pData->pickHit); }

QvPoint3 CQvMc::PickGetPickPointLocal() { return m_pData->pickPointLocal; }

QvLong CQvMc::PickGetPickCodeNormal() { return m_pData->pickCodeNormal; }

QvLong CQvMc::PickGetPickCodeCurrent() { return m_pData->pickCodeCurrent; }

// During a driver's drop this is true for the dropped object, because BeingDroppedScope holds its
// serial in the buffer while SetAlignByDrop runs.
bool CQvMc::IsLOinDropInBuffer(CPO_QV* obj) {
    if (!obj) return false;
    const auto& buffer = m_pData->dropInBuffer;
    return std::find(buffer.begin(), buffer.end(), Data(obj).serial) != buffer.end();
}

// A drop leaves this buffer as it is: it holds what SetPickDragBuffer last stored, until the next
// such call or a reset.
bool CQvMc::IsPOinPickDrackPOBuffer(CPO_QV* obj) {
    if (!obj) return false;
    const auto& buffer = m_pData->pickDragBuffer;
    return std::find(buffer.begin(), buffer.end(), Data(obj).serial) != buffer.end();
}

// ---- CClAlignAndDrop ---------------------------------------------------------------------------------------------

namespace {

// The rotation about Z of an object-to-world matrix, degrees.
double RotZOf(const double m[4][4]) { return std::atan2(m[1][0], m[0][0]) * 180.0 / std::numbers::pi; }

// Puts the object's origin at a world point and turns it about Z to a world angle; position and rotation are kept
// in its parent's frame.
void PlaceInWorld(CPO_QV* obj, const QvPoint3& origin, double worldRotZ) {
    const CPO_QV* parent = Data(obj).parent;
    obj->SetPos(parent ? CQvMath3D::MatMulPunktInverse(parent->m_Matrix, origin) : origin);
    // Only the parent's turn about Z is taken off: a world angle of 90 under a parent turned by 30
    // is stored as 60. An object without a parent gets the world values unchanged.
    obj->SetRotZ(worldRotZ - (parent ? RotZOf(parent->m_Matrix) : 0.0));
}

// The origin is in the fourth column, the layout in which Drop builds its release matrix.
QvPoint3 TranslationOf(const double m[4][4]) { return QvPoint3(m[0][3], m[1][3], m[2][3]); }

}  // namespace

CPO_QV* CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(CPO_QV*) { return LiveObjectBySerial(AppData().pickHit); }

// The object takes both origin and Z angle from the matrix. With hostDropsRefuse set it returns
// false before anything has moved.
bool CClAlignAndDrop::SetAlignByDrop_Masterpo(CPO_QV* dropped, QvLong, double m[4][4]) {
    if (!dropped || AppData().hostDropsRefuse) return false;
    PlaceInWorld(dropped, TranslationOf(m), RotZOf(m));
    return true;
}

bool CClAlignAndDrop::SetAlignByDropHaengeelement(CPO_QV* dropped, QvLong, double m[4][4]) {
    if (!dropped || AppData().hostDropsRefuse) return false;
    QvPoint3 origin = TranslationOf(m);
    // The height comes from the object and not from the matrix, so only x, y and the angle follow
    // the release. It has to be read before PlaceInWorld moves the object.
    origin.z = dropped->GetP1w().z;
    PlaceInWorld(dropped, origin, RotZOf(m));
    return true;
}

// The matrix passed in is not used: the place follows from the hit object and the table row found
// for its model. Without a hit or a row the object stays where it is.
bool CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(CPO_QV* dropped, QvLong, double[4][4], QvLong,
                                                               const std::string& table, const std::string&,
                                                               const std::string&, QvLong, QvLong) {
    CPO_QV* hit = SetAlignByDrop_GetCurrentHitPo(dropped);
    if (!dropped || !hit) return false;
    const AlignRow* row = FindAlignRow(dropped, table, hit->GetStringGlobal(kIdModel, ""));
    if (!row) return false;
    // The row's offset is in the hit object's frame and its angle adds to the hit's: a hit turned
    // by 90 with a row angle of 15 gives 105 in the world.
    PlaceInWorld(dropped, CQvMath3D::MatMulPunkt(hit->m_Matrix, row->offset), RotZOf(hit->m_Matrix) + row->rotZ);
    return true;
}

CClAlignAndDrop* GetClAlignAndDrop() {
    static CClAlignAndDrop instance;
    return &instance;
}

// ---- CVars -------------------------------------------------------------------------------------------------------

namespace {

template <class Map, class V>
V ValueOr(const Map& store, QvLong id, const V& def) {
    // Looking up with find keeps a read from creating an entry, which operator[] would do, and
    // lets the const getters use it.
    const auto it = store.find(id);
    return it == store.end() ? def : it->second;
}

}  // namespace

QvLong CVars::GetLong(QvLong id, QvLong def) const { return ValueOr(m_longs, id, def); }
double CVars::GetDouble(QvLong id, double def) const { return ValueOr(m_doubles, id, def); }
std::string CVars::GetString(QvLong id, const std::string& def) const { return ValueOr(m_strings, id, def); }
void CVars::SetLong(QvLong id, QvLong v) { m_longs[id] = v; }
void CVars::SetDouble(QvLong id, double v) { m_doubles[id] = v; }
void CVars::SetString(QvLong id, const std::string& v) { m_strings[id] = v; }

// One id can hold a long, a double and a string side by side, as each kind has its own store;
// deleting the id drops all three.
void CVars::DelVar(QvLong id) {
    m_longs.erase(id);
    m_doubles.erase(id);
    m_strings.erase(id);
}

void CVars::Clear() {
    m_longs.clear();
    m_doubles.clear();
    m_strings.clear();
}

CVars* GetVarGlobalTemp() { return &State().globalVars; }

// ---- driver side -------------------------------------------------------------------------------------------------

namespace atrivo {

void PickDriver::SetPickHit(CPO_QV* hit) { AppData().pickHit = SerialOf(hit); }

void PickDriver::SetPickPointLocal(const QvPoint3& point) { AppData().pickPointLocal = point; }

void PickDriver::SetPickCodes(QvLong normal, QvLong current) {
    AppData().pickCodeNormal = normal;
    AppData().pickCodeCurrent = current;
}

// Handlers can read the side as long 50 of GetVarGlobalTemp(). It outlasts the drop, until it is
// set again, deleted or reset.
void PickDriver::SetDropSide(QvLong side) { State().globalVars.SetLong(kVarDropSide, side); }

// Replaces the earlier content; null entries are skipped, so no serial 0 gets into the buffer.
void PickDriver::SetPickDragBuffer(const std::vector<CPO_QV*>& objects) {
    AppData().pickDragBuffer.clear();
    for (CPO_QV* obj : objects) {
        if (obj) AppData().pickDragBuffer.push_back(SerialOf(obj));
    }
}

namespace {

// The drop event with the matrix handed to SetAlignByDrop.
bool DropWithMatrix(StandIn& host, CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal,
                    QvLong code, const double release[4][4]) {
    detail::BeginCycle();
    // Hit, side and pick point must be in place before SetAlignByDrop runs, because the handler
    // gets them by query and not as arguments.
    host.SetPickHit(hit);
    host.SetDropSide(side);
    host.SetPickPointLocal(pickPointLocal);
    bool placed = false;
    {
        // The inner block ends the scope before EndCycle, so the cycle end no longer finds the
        // object marked as being dropped.
        BeingDroppedScope dropping(dropped);
        placed = CallSetAlignByDrop(dropped, code, release);
    }
    detail::EndCycle();
    State().lastCyclePartial = true;
    return placed;
}

}  // namespace

bool PickDriver::Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code) {
    if (!dropped || !LiveObjectBySerial(Data(dropped).serial)) return false;
    double own[4][4];
    // Without a release point the object is released where it stands: its own matrix, copied
    // before the handler can move it.
    std::memcpy(own, dropped->m_Matrix, sizeof own);
    return DropWithMatrix(StandIn::Instance(), dropped, hit, side, pickPointLocal, code, own);
}

bool PickDriver::Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code,
                      const QvPoint3& releaseAt, double releaseRotZ) {
    if (!dropped || !LiveObjectBySerial(Data(dropped).serial)) return false;
    // An angle of 90 gives the first column (0, 1, 0), which RotZOf reads back as 90. Angles past
    // 180 come back in atan2's range, so 270 returns as -90.
    const double a = releaseRotZ * std::numbers::pi / 180.0;
    const double release[4][4] = {{std::cos(a), -std::sin(a), 0.0, releaseAt.x},
                                  {std::sin(a), std::cos(a), 0.0, releaseAt.y},
                                  {0.0, 0.0, 1.0, releaseAt.z},
                                  {0.0, 0.0, 0.0, 1.0}};
    return DropWithMatrix(StandIn::Instance(), dropped, hit, side, pickPointLocal, code, release);
}

void TestSwitches::SetHostDropsRefuse(bool on) { AppData().hostDropsRefuse = on; }

void TestSwitches::SetLongReadThrows(CPO_QV* obj, QvLong id, bool on) {
    auto& ids = Data(obj).Seldom().longReadsThrow;
    // Erasing first keeps each id in the list at most once, however often it is switched on, and
    // switching off an id that is not there does nothing.
    std::erase(ids, id);
    if (on) ids.push_back(id);
}

}  // namespace atrivo
