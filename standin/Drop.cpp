// Pick and drop state of the host's mouse events, the global temporary variables, the drop operations of
// CClAlignAndDrop and the driver's drop event.
#include <algorithm>
#include <cstring>
#include <exception>

#include "../host/ObjKitDll.h"
#include "Internal.h"

namespace atrivo::detail {

namespace {

// Long the host gives an object while it is being dropped.
constexpr QvLong kIdBeingDropped = 21220;
// Global temporary long holding the drop side.
constexpr QvLong kVarDropSide = 50;

// A live object of the trees by serial, null when it is gone or being deleted.
CPO_QV* LiveBySerial(std::uint64_t serial) {
    if (serial == 0) return nullptr;
    const auto& live = AppData().bySerial;
    const auto it = live.find(serial);
    if (it == live.end() || Data(it->second).beingDeleted) return nullptr;
    return it->second;
}

std::uint64_t SerialOf(const CPO_QV* obj) { return obj ? Data(obj).serial : 0; }

// The dropped object's part of a drop: in the buffer and marked with long 21220 while it lasts.
class BeingDroppedScope {
public:
    explicit BeingDroppedScope(CPO_QV* obj) : m_serial(Data(obj).serial) {
        AppData().dropInBuffer.push_back(m_serial);
        obj->AddLong(kIdBeingDropped, 1);
    }
    ~BeingDroppedScope() {
        std::erase(AppData().dropInBuffer, m_serial);
        if (CPO_QV* obj = LiveBySerial(m_serial)) obj->DelLong(kIdBeingDropped);
    }
    BeingDroppedScope(const BeingDroppedScope&) = delete;
    BeingDroppedScope& operator=(const BeingDroppedScope&) = delete;

private:
    std::uint64_t m_serial;
};

bool CallSetAlignByDrop(CPO_QV* dropped, QvLong code) {
    double matrix[4][4];
    std::memcpy(matrix, dropped->m_Matrix, sizeof matrix);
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
    State().globalVars.Clear();
}

}  // namespace atrivo::detail

using namespace atrivo::detail;

// ---- CQvMc pick queries ------------------------------------------------------------------------------------------

CPO_QV* CQvMc::PickCurrentHitPO() { return LiveBySerial(m_pData->pickHit); }

QvPoint3 CQvMc::PickGetPickPointLocal() { return m_pData->pickPointLocal; }

QvLong CQvMc::PickGetPickCodeNormal() { return m_pData->pickCodeNormal; }

QvLong CQvMc::PickGetPickCodeCurrent() { return m_pData->pickCodeCurrent; }

bool CQvMc::IsLOinDropInBuffer(CPO_QV* obj) {
    if (!obj) return false;
    const auto& buffer = m_pData->dropInBuffer;
    return std::find(buffer.begin(), buffer.end(), Data(obj).serial) != buffer.end();
}

// ---- CClAlignAndDrop ---------------------------------------------------------------------------------------------

CPO_QV* CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(CPO_QV*) { return LiveBySerial(AppData().pickHit); }

CClAlignAndDrop* GetClAlignAndDrop() {
    static CClAlignAndDrop instance;
    return &instance;
}

// ---- CVars -------------------------------------------------------------------------------------------------------

namespace {

template <class Map, class V>
V ValueOr(const Map& store, QvLong id, const V& def) {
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

void StandIn::SetPickHit(CPO_QV* hit) { AppData().pickHit = SerialOf(hit); }

void StandIn::SetPickPointLocal(const QvPoint3& point) { AppData().pickPointLocal = point; }

void StandIn::SetPickCodes(QvLong normal, QvLong current) {
    AppData().pickCodeNormal = normal;
    AppData().pickCodeCurrent = current;
}

void StandIn::SetDropSide(QvLong side) { State().globalVars.SetLong(kVarDropSide, side); }

bool StandIn::Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code) {
    if (!dropped || !LiveBySerial(Data(dropped).serial)) return false;
    detail::BeginCycle();
    SetPickHit(hit);
    SetDropSide(side);
    SetPickPointLocal(pickPointLocal);
    bool placed = false;
    {
        BeingDroppedScope dropping(dropped);
        placed = CallSetAlignByDrop(dropped, code);
    }
    detail::EndCycle();
    State().lastCyclePartial = true;
    return placed;
}

}  // namespace atrivo
