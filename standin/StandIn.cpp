// The driver side of the stand-in host.
#include <dlfcn.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "host/CQvLevelOneCore.h"
#include "standin/HeapPages.h"
#include "standin/InputFile.h"
#include "standin/Internal.h"
#include "standin/JsonCheck.h"
#include "standin/OrderInternal.h"

namespace atrivo::detail {

HostState::HostState() {
    PrepareHeapForScenes();
    app = std::make_unique<CQvMc>();
}

bool RecordingCalls() {
    const HostState& st = State();
    return st.recordedCalls.size() < st.recordedCallLimit;
}

void RecordCall(std::string_view function, const CPO_QV* obj, std::vector<std::string> args) {
    if (!RecordingCalls()) return;
    State().recordedCalls.push_back(RecordedCall{std::string(function), obj ? obj->GetGUID() : "", std::move(args)});
}

}  // namespace atrivo::detail

namespace atrivo {

using namespace detail;

namespace {

template <class T>
T SymbolOf(void* handle, const char* name) {
    return reinterpret_cast<T>(dlsym(handle, name));
}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscape(std::string& out, const char* prefix, unsigned char byte) {
    out += prefix;
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// Length of the well-formed UTF-8 sequence starting at i (1 to 4), 0 when the bytes there form none.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string PrintableText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(out, "\\x", byte);
            ++i;
        } else if (byte < 0x80) {
            out += text[i++];
        } else if (const std::size_t length = Utf8Length(text, i); length == 0) {
            AppendEscape(out, "\\x", byte);
            ++i;
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            AppendEscape(out, "\\u00", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::string LoadError::ToString() const {
    return PrintableText(place.empty() ? file + ": " + message : file + ": " + place + ": " + message);
}

StandIn::StandIn() = default;
StandIn::~StandIn() = default;

StandIn& StandIn::Instance() {
    static auto* instance = new StandIn();
    return *instance;
}

void SceneDriver::Reset() {
    ResetScene();
    StandIn::Instance().ForgetPlan();
    State().catalogues.clear();
    CatalogueBindingsChanged();
    State().environment = HostEnvironment{};
    State().resultShowsDrawing = false;
    ResetRegistry();
}

void SceneDriver::ResetScene() {
    HostState& st = State();
    DeleteAllObjects();
    CQvMc_Data& app = AppData();
    ResetRootState(app.scene);
    ResetRootState(app.management);
    app.guidCounter = 0;
    app.markedList.Clear();
    app.moveRotSelection.Clear();
    app.lineStyles.clear();
    st.dispatchStack.clear();
    st.runSerial = 0;
    st.childRunSerial = 0;
    st.lastCyclePartial = false;
    st.dragRotationStep = 0.0;
    st.recordedCalls.clear();
    st.prints.clear();
    st.snapshots.clear();
    ResetPickAndDropState();
    ResetDragState();
    ResetTraceState();
    ResetCommerceState();
    ResetOrderProduction();
}

bool CatalogueDriver::LoadPlugin(const std::string& path, std::string* error) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        SetError(error, "cannot load " + path + ": " + (why ? why : "unknown error"));
        return false;
    }
    for (const LoadedPlugin& p : State().plugins) {
        if (p.handle == handle) {
            dlclose(handle);  // already loaded: drop the extra reference
            return true;
        }
    }
    LoadedPlugin plugin;
    plugin.path = path;
    plugin.handle = handle;
    plugin.setQvMc = SymbolOf<SetQvMcFn>(handle, "SetQvMcPointer");
    plugin.create = SymbolOf<FactoryFn>(handle, "CreateInstanceLO");
    plugin.destroy = SymbolOf<PluginDeleter>(handle, "DeleteInstanceLO");
    if (!plugin.setQvMc || (plugin.create != nullptr) != (plugin.destroy != nullptr)) {
        SetError(error, path +
                            " does not export SetQvMcPointer, or exports only one of CreateInstanceLO and "
                            "DeleteInstanceLO");
        dlclose(handle);
        return false;
    }
    State().plugins.push_back(plugin);
    NotePluginLoaded(handle);
    plugin.setQvMc(StandIn::Instance().App());
    return true;
}

void CatalogueDriver::UnloadPlugins() {
    DeleteAllObjects();
    auto& plugins = State().plugins;
    for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) it->setQvMc(nullptr);
    ForgetPlugins();
    for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) dlclose(it->handle);
    plugins.clear();
    ForgetFunctionCalls();
}

bool CatalogueDriver::HasFactory() const {
    for (const LoadedPlugin& p : State().plugins) {
        if (p.create) return true;
    }
    return false;
}

bool CatalogueDriver::LoadCatalogueFile(const std::string& path, LoadError* error) {
    std::string text;
    std::string why;
    if (!ReadInputFile(path, text, why)) {
        if (error) *error = LoadError{path, "", why};
        return false;
    }
    return LoadCatalogueText(text, path, error);
}

bool CatalogueDriver::LoadCatalogueText(const std::string& json, const std::string& sourceName, LoadError* error) {
    HostEnvironment env = State().environment;
    std::unique_ptr<Catalogue> cat;
    try {
        cat = ParseCatalogue(json, env);
    } catch (const JsonError& e) {
        if (error) *error = LoadError{sourceName, e.place, e.message};
        return false;
    }
    cat->sourceName = sourceName;
    State().environment = env;
    State().catalogues[Lower(cat->manufacturer)] = std::move(cat);
    CatalogueBindingsChanged();
    return true;
}

CPO_QV* SceneDriver::CreateObject(QvLong classId, CPO_QV* parent, const std::string& guid) {
    return MakeObject(classId, parent, guid);
}

CPO_QV* SceneDriver::CreateWall(CPO_QV* parent, const std::string& guid) {
    auto* wall = new CPO_QV();
    CPO_QV_Data& d = Data(wall);
    d.typeText = "WALL";
    d.isWall = true;
    ContactPoly box;
    box.id = 20;
    box.kind = "box";
    box.wholeObject = true;
    d.contactPolys.push_back(box);
    return AdoptObject(wall, parent, guid);
}

CPO_QV* SceneDriver::AdoptObject(CPO_QV* obj, CPO_QV* parent, const std::string& guid) {
    if (!obj) return nullptr;
    if (Link(obj, parent, guid)) return obj;
    delete obj;
    return nullptr;
}

void SceneDriver::DeleteObject(CPO_QV* obj) {
    if (!obj || Data(obj).isRoot || Data(obj).beingDeleted) return;
    detail::BeginCycle();
    DeleteSubtrees({obj});
    detail::EndCycle();
    State().lastCyclePartial = true;
}

void SceneDriver::Recalculate() {
    detail::BeginCycle();
    DispatchChildren(Scene());
    detail::EndCycle();
    State().lastCyclePartial = false;
}

void SceneDriver::RunEvent(CPO_QV* obj) {
    detail::BeginCycle();
    detail::Dispatch(obj);
    detail::EndCycle();
    State().lastCyclePartial = true;
}

void SceneDriver::AnimationStateChanged(CPO_QV* obj, QvLong state) {
    detail::BeginCycle();
    detail::NotifyAnimation(obj, state);
    detail::EndCycle();
    State().lastCyclePartial = true;
}

void SceneDriver::BeginCycle() { detail::BeginCycle(); }
void SceneDriver::EndCycle() { detail::EndCycle(); }
void SceneDriver::Dispatch(CPO_QV* obj) { detail::Dispatch(obj); }
bool SceneDriver::LastCycleWasPartial() const { return State().lastCyclePartial; }

void TestSwitches::SetBaseRunThrows(CPO_QV* obj, bool on) { Data(obj).baseRunThrows = on; }
void PlanDriver::SetStoredRunCount(CPO_QV* obj, QvLong count) { Data(obj).storedRunCount = count; }
void PlanDriver::SetLinked(CPO_QV* obj, bool on) { Data(obj).linkedPO = on; }
void PlanDriver::RefuseChildSlot(CPO_QV* parent, QvLong first, QvLong second) {
    std::vector<std::pair<QvLong, QvLong>>& slots = Data(parent).Seldom().refusedSlots;
    if (std::find(slots.begin(), slots.end(), std::pair{first, second}) == slots.end()) {
        slots.emplace_back(first, second);
    }
}

void PlanDriver::SetAssemblyValue(CPO_QV* obj, const std::string& key, const std::string& value) {
    Data(obj).Seldom().assemblyOverride[key] = value;
    GenlineInheritedInputsChanged(obj);
}

void PlanDriver::SetAssemblyValue(CPO_QV* obj, const std::string& key, QvLong value) {
    Data(obj).Seldom().assemblyOverride[key] = value;
    GenlineInheritedInputsChanged(obj);
}

void PlanDriver::SetAssemblyValue(CPO_QV* obj, const std::string& key, double value) {
    Data(obj).Seldom().assemblyOverride[key] = value;
    GenlineInheritedInputsChanged(obj);
}

std::vector<std::string> SceneDriver::Hints(const CPO_QV* obj) const {
    std::vector<std::string> codes;
    for (const HintEntry& h : Data(obj).ReadOutputs().hints) codes.push_back(h.code);
    return codes;
}

bool SceneDriver::IsFlaggedForDeletion(const CPO_QV* obj) const { return Data(obj).flaggedForDeletion; }

const std::vector<RecordedCall>& SceneDriver::RecordedCalls() const { return State().recordedCalls; }
void SceneDriver::RecordCalls(std::size_t limit) { State().recordedCallLimit = limit; }

void SceneDriver::RecordTrace(std::size_t limit) {
    HostState& st = State();
    st.traceRecordLimit = limit;
    traceRecording = limit > 0;
    TraceWatchChanged();
    st.traceRecord.clear();
    st.traceLinesLeftOut = 0;
}
const std::vector<TraceRecordLine>& SceneDriver::RecordedTrace() const { return State().traceRecord; }
std::size_t SceneDriver::TraceLinesLeftOut() const { return State().traceLinesLeftOut; }

void SceneDriver::SetEditionMode(QvLong mode) { State().environment.editionMode = mode; }
const HostEnvironment& SceneDriver::Environment() const { return State().environment; }
void SceneDriver::SetEnvironment(const HostEnvironment& env) { State().environment = env; }
void PickDriver::SetDragRotationStep(double degrees) { State().dragRotationStep = degrees; }

CQvMc* SceneDriver::App() { return State().app.get(); }
CPO_QV* SceneDriver::Scene() { return AppData().scene; }
CPO_QV* SceneDriver::Management() { return AppData().management; }
CPO_QV* SceneDriver::GeneratedPartsContainer() { return EnsureGeneratedPartsContainer(); }

}  // namespace atrivo
