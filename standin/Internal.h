// Internal state and operations of the stand-in host, shared by its source files (and by the plan loader).
#pragma once

#include <cstdarg>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/QvMcDLL.h"
#include "standin/Catalogue.h"
#include "standin/ObjectData.h"
#include "standin/StandIn.h"

namespace atrivo::detail {

// Limits of the evaluation.
constexpr std::size_t kMaxDispatchDepth = 64;
constexpr QvLong kMaxRerunsPerCycle = 64;
constexpr int kMaxDeletionRounds = 16;

// Maker class ids start here; every host kind lies below. Which of them are classes is the factory's answer.
constexpr QvLong kFirstMakerClassId = 1000000;
// The manufacturer text the stand-in hands the factory.
inline constexpr const char* kFactoryManufacturer = "zelvaro";

// Host kinds with a meaning of their own.
constexpr QvLong kKindGeometryChild = 30000;
constexpr QvLong kKindSurchargePosition = 30010;
constexpr QvLong kKindCombinationMaster = 30012;
constexpr QvLong kKindHintMarker = 30013;
constexpr QvLong kKindPlaceholder = 30016;
constexpr QvLong kKindPlanningGroup = 100020;
constexpr QvLong kClassDropRefused = 90013;

// Host keys.
constexpr QvLong kKeyPlanningObject = 20100;
constexpr QvLong kKeyMaster = 20000;
constexpr QvLong kKeyMasterSecond = 10004;

// Property ids the stand-in reads or writes.
constexpr QvLong kIdManufacturer = 10499;
constexpr QvLong kIdProgram = 10500;
constexpr QvLong kIdModel = 10501;
constexpr QvLong kIdRunCounter = 10541;

using FactoryFn = QvLong (*)(CPO_QV**, const char*, QvLong, const char*);
using SetQvMcFn = void (*)(CQvMc*);

struct LoadedPlugin {
    std::string path;
    void* handle = nullptr;
    SetQvMcFn setQvMc = nullptr;
    FactoryFn create = nullptr;
    PluginDeleter destroy = nullptr;
};

// A printed view of the scene (a print event): its kind and the elements each object added, with the object's GUID.
struct PrintedView {
    QvLong view = 0;
    std::vector<std::pair<std::string, CGraphicText>> texts;
    std::vector<std::pair<std::string, CGraphicDimLinear>> dimensions;
};

struct HostState {
    HostState();

    std::unique_ptr<CQvMc> app;
    std::vector<LoadedPlugin> plugins;
    CatalogueSet catalogues;
    HostEnvironment environment;

    std::vector<CPO_QV*> dispatchStack;  // objects whose dispatched Run is in progress, innermost last
    QvLong runSerial = 0;                // serial of the last Run dispatch (RII)
    QvLong childRunSerial = 0;           // serial of the last ChildRun (CRII)
    bool lastCyclePartial = false;
    double dragRotationStep = 0.0;
    std::vector<RecordedCall> recordedCalls;
    std::size_t recordedCallLimit = 0;  // the driver's bound; 0 = nothing is recorded
    std::vector<TraceRecordLine> traceRecord;  // the trace record (SceneDriver::RecordTrace)
    std::size_t traceRecordLimit = 0;          // the driver's bound; 0 = nothing is recorded
    std::size_t traceLinesLeftOut = 0;         // lines pushed while the record was full
    CVars globalVars;  // GetVarGlobalTemp
    CTableContainer globalTables;  // GetVarGlobalTableContainer (table 20002)
    CTableContainer erpCollect;    // the collected order (CQvInfoCenter::GetErpCollectTableContainer)
    std::vector<PrintedView> prints;  // the views printed by print events, in order
    std::vector<std::string> snapshots;  // the snapshots of snapshot events, in order, each as its result text
    bool resultShowsDrawing = false;     // the driver asked for the drawing in the result
};

// The host state, made at the first use and kept for the process (objects may outlive static teardown). Inline:
// nearly every host operation reads it.
inline HostState& State() {
    static auto* state = new HostState();
    return *state;
}
CQvMc_Data& AppData();

// True while the driver keeps a trace record (HostState::traceRecordLimit above 0), so that a trace line outside a
// record passes without looking at the host state.
inline bool traceRecording = false;

// The key of a look-up by a pair of texts (a directory and a key, a manufacturer and a program, ...): the first
// text's length, then both texts, so that no two pairs share it. The key lives in one buffer until the next call
// (the stand-in is driven from one thread, as the host drives its plug-ins; its other look-up buffers are shared
// the same way).
inline const std::string& PairKey(std::string_view first, std::string_view second) {
    static std::string key;
    const std::size_t length = first.size();
    key.assign(reinterpret_cast<const char*>(&length), sizeof length);
    key.append(first);
    key.append(second);
    return key;
}

inline CPO_QV_Data& Data(const CPO_QV* obj) { return *obj->StandInData(); }

// The text an inherited read of the string id finds from obj up, without a copy (a view without data when no level
// holds the id); valid until a string of that level changes.
std::string_view InheritedText(const CPO_QV* obj, QvLong id);

// Asks memory for the whole state of an object whose turn comes soon: in a large plan it is no longer in the caches,
// and a walk that reads much of it would otherwise wait for its lines one after another.
inline void PrefetchState(const CPO_QV* obj) {
    const auto* state = reinterpret_cast<const char*>(&Data(obj));
    for (std::size_t at = 0; at < sizeof(CPO_QV_Data); at += 64) __builtin_prefetch(state + at);
}

// A live object of the trees by its serial; null for 0, for an object that is gone and for one being deleted.
CPO_QV* LiveObjectBySerial(std::uint64_t serial);

// ---- objects and trees (Application.cpp) ----------------------------------------------------------------------

// A maker class id: an object of it comes only from the loaded plug-in's factory, which may refuse it.
bool IsMakerClassId(QvLong classId);
// Makes an object of the class: product classes through the plug-in's factory, others as host objects of that
// kind. Links it under parent (null = scene root); null when the class cannot be made or linking is refused.
CPO_QV* MakeObject(QvLong classId, CPO_QV* parent, const std::string& guid);
// Links an object made elsewhere under parent with the given GUID (a new one when empty) and gives it the host
// keys. Refused (false) for a parent being deleted or a GUID already in use.
bool Link(CPO_QV* obj, CPO_QV* parent, const std::string& guid);
// Room in the indexes of live objects (by GUID, by serial) for this many more, so that a plan being loaded fills
// them without growing them step by step.
void ReserveObjectIndex(std::size_t more);
// Moves a linked object under another parent; its position and rotation stay as numbers in the new parent's
// frame (the caller sets its pose). It leaves the old parent's children and slots.
void Relink(CPO_QV* obj, CPO_QV* parent);
// Destroys one object the way it was made (the plug-in's DeleteInstanceLO or delete).
void Destroy(CPO_QV* obj);
CPO_QV* EnsureGeneratedPartsContainer();
bool IsInSceneTree(const CPO_QV* obj);
// Visits root and every descendant, depth first in child order.
void ForEachInTree(CPO_QV* root, const std::function<void(CPO_QV*)>& visit);
// Visits every object of the three trees.
void ForEachObject(const std::function<void(CPO_QV*)>& visit);
void ResetRootState(CPO_QV* root);

// ---- properties (PlanningObject.cpp) --------------------------------------------------------------------------

// Removes the object's temporary strings (the cycle start), keeping the count of their holders right.
void ClearTemporaryStrings(CPO_QV_Data& d);
// Empties the object's temporary longs.
void ClearTemporaryLongs(CPO_QV_Data& d);
// Removes all of the object's strings (an object destroyed, a root reset), keeping the count of their holders right.
void ForgetStrings(CPO_QV_Data& d);

// While it lives, every object but the roots is destroyed at once (a whole plan goes, the roots let go of their
// children): when no other object lives beside those going, the destroyed objects leave the count of string holders
// and, when the next expansion of generated lines expands everything, what that expansion watches, as they are. At
// the end both are made again for the objects left: the roots and any object made meanwhile. More holders counted
// than there are change no answer (the count only tells reads that no object holds a string), and an expansion of
// everything reads nothing the watch kept of the objects gone.
class WholePlanSweep {
public:
    explicit WholePlanSweep(std::size_t going);
    ~WholePlanSweep();
    WholePlanSweep(const WholePlanSweep&) = delete;
    WholePlanSweep& operator=(const WholePlanSweep&) = delete;

private:
    bool m_on = false;
};

// Whether the object goes with the whole plan being swept (WholePlanSweep): every object but the roots and those made
// since the sweep began.
bool SweptAway(const CPO_QV* obj);

// ---- the result (PlanResult.cpp) ----------------------------------------------------------------------------------

// Keeps the objects, each with its subtree, in the result's own form under the label for the result's snapshots.
void TakeSnapshot(const std::string& label, const std::vector<CPO_QV*>& objects);

// ---- geometry (Geometry.cpp) ----------------------------------------------------------------------------------

// Recomputes the object-to-world matrix of obj and of all its descendants.
void RefreshMatrices(CPO_QV* obj);
// The object's dimensions changed: its boxes are looked at again; the matrices stay (made now if never made).
void SizeChanged(CPO_QV* obj);

// ---- evaluation (Evaluation.cpp) ------------------------------------------------------------------------------

void Dispatch(CPO_QV* obj);
// The host tells the object that its animation changed state: a plain call, not counted as a run; the object
// counts as running while it lasts, so that a re-run it asks for waits until the call returns.
void NotifyAnimation(CPO_QV* obj, QvLong state);
// Dispatches each child once in child order (list re-read every step).
void DispatchChildren(CPO_QV* parent);
void BeginCycle();
void EndCycle();
// Deletes the subtrees of the given objects: every object in them is marked and leaves the index first, then
// each is unlinked and destroyed, children before parents.
void DeleteSubtrees(const std::vector<CPO_QV*>& tops);
void DeleteAllObjects();
// The object whose dispatched Run is innermost, else null.
CPO_QV* CurrentAuthor();
void AddHint(CPO_QV* target, const std::string& code);
// Removes every output obj authored before (on any object).
void WithdrawAuthoredOutputs(CPO_QV* author);
// Notes that author has put an output on target (for the withdrawal at author's next dispatch).
void NoteAuthorship(CPO_QV* author, CPO_QV* target);
// The host base evaluation of CPO_CL and CPO_MASTERPO: recorded under the caller's name, no other effect, unless
// the test switch makes it throw.
void HostBaseEvaluation(const char* function, CPO_QV* obj);

// ---- generated lines (GenLines.cpp) -----------------------------------------------------------------------------

// Turns the generated-line requests of the scene into line objects and pieces (end of every cycle).
void ExpandGeneratedLines();
// The object is destroyed: its line requests are no longer looked at.
void ForgetGenlineOwner(CPO_QV* obj);
// Whether the next expansion of generated lines expands every owner (and none writes now).
bool GenlineExpansionOfAll();
// Every object but those left is gone (see WholePlanSweep): the expansion's watch keeps only what it knew of them.
void ForgetGenlineOwnersBut(const std::vector<const CPO_QV*>& left);
bool IsGeneratedLine(const CPO_QV* obj);
// Rewrites the owner tables of a child of a generated line from the line's owners along the child's stretch.
void WriteGenlinePieceOwners(CPO_QV* child);
// The tree changed at the object `at`: `moved` (with its subtree) joined or left it. When that is inside the
// generated-parts container, the piece-owner look-up reads the moved pieces again before its next use.
void GeneratedPartsTreeChangedAt(const CPO_QV* at, const CPO_QV* moved);
// The piece-owner look-up reads the whole container afresh before its next use.
void PieceOwnersChanged();
// What the expansion reads may have changed since the last one (an expansion with nothing changed leaves the lines
// as they are): the object's own matrix, size, features, line requests or run;
void GenlineInputsChanged(const CPO_QV* obj);
// the object runs (a line the expansion runs, or a piece of it, counts only by what its pass changes);
void GenlineObjectRan(const CPO_QV* obj);
// the features the objects below it inherit;
void GenlineInheritedInputsChanged(const CPO_QV* obj);
// the tree at the object (it joined, left or changed its parent, or its deletion flag changed; joins: it joined);
void GenlineTreeChanged(const CPO_QV* obj, bool joins);
// anything: the next expansion looks at every owner and every line.
void GenlineExpansionNeedsAll();

// ---- pick and drop state (Drop.cpp) ---------------------------------------------------------------------------

// Forgets the hit, pick point, pick codes, drop-in buffer and the global temporary variables.
void ResetPickAndDropState();

// ---- drag state (Drag.cpp) ------------------------------------------------------------------------------------

// Forgets the face under the pointer, the selected object, the pick ray, the camera, the drag points, the grab
// offset, the mouse-gear values and the saved relations of the marked objects.
void ResetDragState();

// ---- articles and ERP texts (CommerceOps.cpp) ----------------------------------------------------------------

// Adds an ERP article text line to target, authored like a hint.
void AddErpText(CPO_QV* target, const std::string& text);
// The catalogue price of the article in the price group: in the object's inherited program first, else in the
// first program that lists it; 0.0 when none. Reads only (the current article stays).
double CataloguePrice(const CPO_QV* obj, const std::string& article, QvLong group);
// The same for a line without an object: the program of that manufacturer's catalogue first.
double CataloguePrice(const std::string& manufacturer, const std::string& program, const std::string& article,
                      QvLong group);
// Forgets the current article.
void ResetCommerceState();

// ---- collected order (ErpOrder.cpp) ---------------------------------------------------------------------------

// Rebuilds the collected order from the scene tree (ClTools::ErpPelmarCollectAll).
void CollectOrder();
// Removes row r of the scene's table 150 and its line of the collected order; false when there is no such row
// (AccessoryOps.cpp).
bool RemoveOrderPosition(QvLong row);

// ---- records and reports --------------------------------------------------------------------------------------

// True while the driver's record of host calls has room: a caller whose arguments cost texts builds them only then.
bool RecordingCalls();
void RecordCall(std::string_view function, const CPO_QV* obj, std::vector<std::string> args);
// Appends a report of the stand-in itself to the trace log.
void TraceReport(const char* name, const std::string& text);
void ResetTraceState();
// "<type text or class id> <GUID>" for reports.
std::string Describe(const CPO_QV* obj);
// Describe written into text, in the room it has.
void DescribeInto(const CPO_QV* obj, std::string& text);
// The description of an object of this type text, class id and GUID written into text.
void DescribeAs(std::string_view type, QvLong classId, std::string_view guid, std::string& text);

// printf-style formatting into a text (warnings, trace log, log stamps, Qv2StringFormat).
std::string FormatV(const char* fmt, va_list args);

// ---- test switches --------------------------------------------------------------------------------------------

// Throws when the driver switched the maker-text look-up of that key to fail (StandIn::SetMakerTextThrows).
void ThrowIfMakerTextFails(const std::string& key);
// True once the driver switched any maker text to fail: until then a maker-text look-up needs no search.
inline bool makerTextSwitchUsed = false;
// Throws when the driver switched trace lines of that name to fail (StandIn::SetTraceLineThrows).
void ThrowIfTraceLineFails(std::string_view name);
// True once the driver switched any trace line to fail: until then a trace line needs no look-up.
inline bool traceLineSwitchUsed = false;
// To be called whenever traceRecording or traceLineSwitchUsed changes: the line tracer reads both in one word.
void TraceWatchChanged();

}  // namespace atrivo::detail
