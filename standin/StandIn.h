// Driver side of the stand-in host: what the runner and the tests use to play the host's part.
//
// The stand-in owns one application object (CQvMc) with three roots: the scene root (class 0, type "SCENE"), the
// generated-parts container (class 0, type "GENERIERTEILE", made with the first generated line and kept as the
// scene root's last child) and the management object (class 0, type "VERWALTUNG", outside the scene tree). The
// roots have fixed GUIDs ({00000000-0000-0000-0001-000000000000}, ...-0002-..., ...-0003-... in that order);
// every other object gets the GUID it is given or the next free one of a counter that starts at
// {00000000-0000-0000-0000-000000000001} after each Reset. Plug-in libraries are loaded with dlopen; objects of
// maker class ids (1,000,000 and above) are made only through the loaded library's exported CreateInstanceLO,
// looked up by name, as the real host does, and the factory alone knows which of them are its classes; the stand-in
// links them into the tree after the factory returns.
//
// Decisions where host behaviour is open:
// - Host keys: host kinds 30000, 30010, 30012, 30013 and 30016 carry their kind as key; every object linked into
//   the scene tree carries 20100, except the roots and walls; objects derived from CPO_MASTERPO carry 20000 and
//   10004 as well. The stand-in adds them after the object's own constructor, so they follow its keys.
// - Evaluation: a dispatch counts the run, writes long 10541 := total count, withdraws the hints the object raised
//   before, then calls Run. An object already running is marked and run once more right after its current Run
//   returns (at most 64 such re-runs per object and cycle); more than 64 nested dispatches are refused; objects
//   flagged for deletion or being deleted never run. An exception that leaves a Run is caught and reported to the
//   trace log, and the cycle goes on.
// - Cycles: the start clears every temporary value of every object; the end deletes the flagged objects, again
//   while destructors flag more, at most 16 rounds. A driver delete deletes at once, inside a partial cycle.
// - Deletion: every object of a deleted subtree is marked "being deleted" and leaves the GUID index, the marked
//   list and the move/rotate selection before any destructor runs; then each is unlinked from its parent (child
//   list and slot map) and destroyed, children before parents, so a parent is alive during its children's
//   destructors. No object is created under an object being deleted. An object leaves the tree before its own
//   destructor runs, so inside it neither a GUID lookup nor a key search finds it, and it is never dispatched
//   again. A destructor that raises still frees its object; the failure is reported to the trace log and the
//   deletion goes on. Objects a destructor flags for deletion go in the next round of the same cycle end.
// - Hints: each records its author, the object whose dispatched Run is innermost (the target itself outside any
//   Run); an author's earlier hints are withdrawn at its next dispatch. Hints of a deleted author stay.
// - Catalogues: one per manufacturer; loading a file of a manufacturer already loaded replaces its catalogue.
//   An object's catalogue is the one named by its inherited string 10499 (without regard to case).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "../host/QvBase.h"
#include "../host/QvMcDLL.h"

namespace atrivo {

// An error in a catalogue or plan file: names the file, the place (JSON pointer) and what was expected.
struct ATRIVO_API LoadError {
    std::string file;
    std::string place;
    std::string message;
    // "<file>: <place>: <message>" ("<file>: <message>" for a fault of the whole file).
    std::string ToString() const;
};

// Values of the host environment; a catalogue's "environment" block sets those it names, the runner may
// override them.
struct HostEnvironment {
    std::string hostVersion;
    std::string language;
    std::string currency;
    std::string pricingRegion;
    QvLong branchId = 0;
    QvLong editionMode = 0;  // 1 = viewer edition
    QvLong actionMode = 0;
};

// A host call that has no effect in the stand-in but is kept for the driver and the tests.
struct RecordedCall {
    std::string function;
    std::string guid;  // of the object the call was about, "" when none
    std::vector<std::string> args;
};

// One mouse step of a handle drag: how the pointer moved and what lies under it.
struct DragStep {
    QvPoint3 move;             // the pointer's movement on the drag plane in this step, world millimetres
    double gearFirst = 1.0;    // the two mouse-gear values of the step (ClTools::CalcMouseGear)
    double gearSecond = 1.0;
    double rotation = 0.0;     // degrees the host's SetActionRotate turns by in this step
    CPO_QV* hit = nullptr;     // the object under the pointer (null = none)
    QvPoint3 pickPointLocal;   // the pick point on it, in its own frame
    bool hasFace = false;      // a face of the hit lies under the pointer ...
    QvLong faceCode = 0;       // ... with this polyline code
};

// What the host holds for a whole handle drag besides the steps.
struct DragSpec {
    QvLong pickCode = 3000;      // the dragged handle (CQvMc::PickGetPickCodeNormal and ...Current)
    bool flag = false;           // SetActionMove's second argument
    bool hasDownPoint = false;   // where the mouse went down, in the object's own frame; without one the middle
    QvPoint3 downPoint;          // of its front face (DimX / 2, 0, DimZ / 2)
    double travelMin = -100000.0;  // limits of the drag travel
    double travelMax = 100000.0;
    std::vector<CPO_QV*> marked;   // marked together with the dragged object
    CPO_QV* selected = nullptr;    // the selected object (CQvMc::PickSelectedPO)
    QvPoint3 cameraEye = {0.0, -5000.0, 5000.0};
    QvPoint3 cameraTarget = {0.0, 0.0, 0.0};
};

class ATRIVO_API StandIn {
public:
    static StandIn& Instance();

    // Forget the scene, the catalogue, the warning list, the trace state and every driver state; loaded
    // plug-ins stay loaded and keep the application object. The roots stay the same objects, emptied.
    void Reset();

    // Loads a plug-in library with dlopen, looks up its entry points by name and hands it the application
    // object through its SetQvMcPointer. Returns false and fills error on failure.
    bool LoadPlugin(const std::string& path, std::string* error);
    // Hands null to every plug-in's SetQvMcPointer and closes them (after deleting every object).
    void UnloadPlugins();
    bool HasFactory() const;

    // Catalogue data (JSON, docs/catalogue-format.md). Returns false and fills error on a malformed file;
    // the catalogue in force is then left unchanged.
    bool LoadCatalogueFile(const std::string& path, LoadError* error);
    bool LoadCatalogueText(const std::string& json, const std::string& sourceName, LoadError* error);

    // Objects. Maker class ids (1,000,000 and above) come from the plug-in factory (text1 = manufacturer
    // "zelvaro", text2 = ""); lower ids give host objects of that kind. Parent null = the scene root. Returns null when the factory
    // refuses the id, when the GUID is already in use or when the parent is being deleted.
    CPO_QV* CreateObject(QvLong classId, CPO_QV* parent = nullptr, const std::string& guid = "");
    // A host wall object (class 0, type "WALL") with a contact box of id 20 that follows its dimensions.
    CPO_QV* CreateWall(CPO_QV* parent = nullptr, const std::string& guid = "");
    // Links an object the driver made itself (a test's own class) under parent (null = scene root), gives it
    // a GUID and the host keys; the stand-in owns it from then on and deletes it with delete. Returns obj, or
    // null (obj deleted) when linking is refused.
    CPO_QV* AdoptObject(CPO_QV* obj, CPO_QV* parent = nullptr, const std::string& guid = "");
    // Driver "delete" event: deletes the object and its subtree at once (deepest first).
    void DeleteObject(CPO_QV* obj);

    // Evaluation cycles.
    void Recalculate();                  // full cycle: every top-level object of the scene in child order
    void RunEvent(CPO_QV* obj);          // partial cycle that dispatches one object
    void BeginCycle();                   // cycle start: clears temporaries, touch filter, table 20002
    void EndCycle();                     // generated lines, then deletion of flagged objects
    void Dispatch(CPO_QV* obj);          // the host's dispatch of one Run (counts, withdraws old outputs)
    bool LastCycleWasPartial() const;

    // Test switch: the host base evaluation (CPO_CL::Run / CPO_MASTERPO::Run) of this object throws.
    void SetBaseRunThrows(CPO_QV* obj, bool on);

    // Plan data the host keeps with an object.
    // Run count stored with the object (plan "runCount" or its stored long 10541): added to this session's count.
    void SetStoredRunCount(CPO_QV* obj, QvLong count);
    // The plan's "linked" flag (LinkedPO_IsThisPOLinked).
    void SetLinked(CPO_QV* obj, bool on);
    // The plan's override of one value of the object's catalogue assembly record.
    void SetAssemblyValue(CPO_QV* obj, const std::string& key, const std::string& value);
    void SetAssemblyValue(CPO_QV* obj, const std::string& key, QvLong value);
    void SetAssemblyValue(CPO_QV* obj, const std::string& key, double value);

    // Outputs recorded per object.
    std::vector<std::string> Hints(const CPO_QV* obj) const;
    bool IsFlaggedForDeletion(const CPO_QV* obj) const;
    // Host calls kept without effect, in call order: ApTable_WriteInfoValuesToVariableIndex and the host base
    // evaluation ("CPO_CL::Run", "CPO_MASTERPO::Run", recorded before the test switch throws), among others.
    const std::vector<RecordedCall>& RecordedCalls() const;

    // Viewer edition switch (CQvMc::GetEditionMode).
    void SetEditionMode(QvLong mode);
    const HostEnvironment& Environment() const;
    void SetEnvironment(const HostEnvironment& env);
    // Rotation (degrees) of the current rotate-drag step, applied by the host's SetActionRotate; default 0.
    void SetDragRotationStep(double degrees);

    // Pick and drop state, as a mouse event leaves it (CQvMc::PickCurrentHitPO, PickGetPickPointLocal,
    // PickGetPickCodeNormal, PickGetPickCodeCurrent; CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo; the drop side
    // in global temporary long 50). Each stays until set again or the scene is reset.
    // The object under the mouse, also the hit of a drop (null = none).
    void SetPickHit(CPO_QV* hit);
    // The pick point in the hit's own frame.
    void SetPickPointLocal(const QvPoint3& point);
    void SetPickCodes(QvLong normal, QvLong current);
    // The drop side (4 left of the hit, 8 right of it, 16 on top of it, 32 below it).
    void SetDropSide(QvLong side);
    // The objects in the host's pick-drag buffer (CQvMc::IsPOinPickDrackPOBuffer); stays until set again or the
    // scene is reset.
    void SetPickDragBuffer(const std::vector<CPO_QV*>& objects);
    // Driver "drop" event, a partial cycle: sets hit, drop side and pick point as above, puts the dropped object
    // into the drop-in buffer and gives it long 21220 := 1, calls its SetAlignByDrop(code, matrix) with a copy of
    // its object-to-world matrix, then takes long 21220 and the buffer entry away again before the cycle ends.
    // Returns what SetAlignByDrop returned (false when it threw, which is reported to the trace log).
    bool Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code = 0);
    // The same with the element released at a world point, turned releaseRotZ degrees about Z: SetAlignByDrop gets
    // the matrix of that pose instead of the element's own (the host's standard drop puts the element there).
    bool Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code,
              const QvPoint3& releaseAt, double releaseRotZ);
    // Test switch: while on, the host's standard drop and wall-unit drop (CClAlignAndDrop::SetAlignByDrop_Masterpo,
    // SetAlignByDropHaengeelement) place nothing and report false. Off after a reset of the scene.
    void SetHostDropsRefuse(bool on);
    // Test switch: while on, GetLongLocal and GetLongGlobal of the long id called on this object throw
    // std::runtime_error (an inherited read that starts at a child and reaches this object does not).
    void SetLongReadThrows(CPO_QV* obj, QvLong id, bool on);

    // Pick state of a drag beyond the drop's (CQvMc::PickCurrentHitPolyline, PickSelectedPO, GetWorldPickPoint1
    // and 2, GetCamEyePointPointer, GetCamDestPointer; ClTools::CalcMouseGear). Each stays until set again or the
    // scene is reset.
    // The face of the hit under the pointer, with its polyline code and vertices (the hit's frame).
    void SetPickFace(QvLong polyCode, const std::vector<QvPoint3>& vertices = {});
    void ClearPickFace();
    void SetPickSelected(CPO_QV* selected);
    void SetPickRay(const QvPoint3& first, const QvPoint3& second);
    void SetCamera(const QvPoint3& eye, const QvPoint3& target);
    void SetMouseGear(double first, double second);
    // Driver "drag" event, a partial cycle. Mouse down: the object becomes the hit with the down point as pick
    // point, the pick codes are motion.pickCode, the marked list holds the object and motion.marked, the camera is
    // set, the drag start and current point are the down point in the world, the grab offset is the start point
    // less the object's position, the object's drag travel is 0 within the gesture's limits; then its
    // OnMouseLButtonDown. Each step: the current drag point moves by step.move, the pick ray runs from the
    // camera's eye through it, the step's mouse gear, rotation, hit, pick point and face are set (no hit and no
    // face unless the step names them); then SetActionMove(motion.pickCode, motion.flag). The steps stop when the
    // object is deleted. Returns SetActionMove's result per step (false when it threw, which is reported to the
    // trace log like an exception of OnMouseLButtonDown).
    std::vector<bool> Drag(CPO_QV* obj, const DragSpec& motion, const std::vector<DragStep>& steps);
    // The same with default settings for the handle of that pick code.
    std::vector<bool> Drag(CPO_QV* obj, QvLong pickCode, const std::vector<DragStep>& steps);

    CQvMc* App();
    CPO_QV* Scene();
    CPO_QV* Management();
    // The generated-parts container, made (as the scene root's last child) when missing.
    CPO_QV* GeneratedPartsContainer();

    // Plans (JSON, docs/plan-format.md): load a plan in place of the scene, replay its events, write the result.
    bool LoadPlanFile(const std::string& path, LoadError* error);
    bool LoadPlanText(const std::string& json, const std::string& sourceName, LoadError* error);
    // The evaluated scene as JSON text (properties, features, keys, tables, children, hint codes).
    std::string SceneToJson() const;

    // Every object of the scene tree in walk order (depth first, child order), without the scene root.
    std::vector<CPO_QV*> AllObjects() const;

    // Plan support (standin/PlanIO.cpp). A plan replaces the scene: loading starts from an empty scene, and a
    // plan that fails to load leaves the scene empty. The plan's events are kept until the next plan is loaded
    // or ForgetPlan is called.
    // Replays the events of the plan loaded last, each as its own cycle; a plan without events gets one full
    // recalculation; when the last cycle was partial, a full recalculation follows, so that the evaluated plan
    // is complete. Returns false and fills error when an event's object no longer exists.
    bool ReplayPlanEvents(LoadError* error);
    std::size_t PlanEventCount() const;
    // Listener told after every loaded object (stage "loading") and every replayed event (stage "replaying");
    // empty = none.
    using PlanProgress = std::function<void(const std::string& stage, std::size_t done, std::size_t total)>;
    void SetPlanProgress(PlanProgress progress);
    // Forgets the events of the plan loaded last.
    void ForgetPlan();
    // Forgets the scene as Reset does (every object of the three trees, the roots' own values, recorded outputs,
    // warnings, trace and driver state; the GUID counter restarts) but keeps the catalogue, the environment and
    // the loaded plug-ins.
    void ResetScene();

    // ERP additional article text lines of the object, in the order added (ClTools::ErpPelmarPutAdditonalArticleText).
    std::vector<std::string> ErpTexts(const CPO_QV* obj) const;
    // The child the host made in that slot of the parent (CQvMc::CreateOrGetChildLO), null when there is none.
    CPO_QV* ChildInSlot(const CPO_QV* parent, QvLong first, QvLong second) const;
    // The current article of the information centre (CQvInfoCenter::SetArtikel), "" before the first.
    std::string CurrentArticle() const;

    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    StandIn();
    ~StandIn();
};

}  // namespace atrivo
