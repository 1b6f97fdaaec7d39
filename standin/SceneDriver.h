// Driver interface of the stand-in host, scene side: the objects of the scene, the evaluation cycles, the host
// environment and the outputs the host records per object.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/QvBase.h"
#include "host/QvMcDLL.h"

namespace atrivo {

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
    std::string applicationPath;  // the host's installation folder (sales-dimension files lie below it)
    std::string registryMasterFolder = "Software\\atrivo";  // the key path the host's registry keys start with
    QvLong manufacturerInternal = 0;  // 1 on a maker's own installation
    std::string debugPath;            // the host's debug folder
    std::string date;                 // today as "YYYYMMDD"; "" = the system's date
};

// Whether the text is a calendar date "YYYYMMDD" (eight digits, a month 01 to 12 and a day of that month).
ATRIVO_API bool IsHostDate(const std::string& text);

// A host call that has no effect in the stand-in but is kept for the driver and the tests.
struct RecordedCall {
    std::string function;
    std::string guid;  // of the object the call was about, "" when none
    std::vector<std::string> args;
};

// A line pushed onto the host's line tracer, as the trace record keeps it (SceneDriver::RecordTrace): the tracer's
// line, name and level, and the Run it was pushed in.
struct TraceRecordLine {
    QvLong line = 0;
    std::string name;
    short level = 0;
    std::string guid;     // the object whose Run (or animation call) was innermost, "" outside any Run
    QvLong dispatch = 0;  // the serial of that object's last dispatch (RII of its Run), 0 outside any Run
};

class ATRIVO_API SceneDriver {
public:
    // Forget the scene, the catalogue, the warning list, the trace state and every driver state; loaded
    // plug-ins stay loaded and keep the application object. The roots stay the same objects, emptied.
    void Reset();
    // Forgets the scene as Reset does (every object of the three trees, the roots' own values, recorded outputs,
    // warnings, trace and driver state; the GUID counter restarts) but keeps the catalogue, the environment and
    // the loaded plug-ins.
    void ResetScene();

    // Objects. Maker class ids (1,000,000 and above) come from the plug-in factory (text1 = manufacturer
    // "zelvaro", text2 = ""); lower ids give host objects of that kind. Parent null = the scene root. Returns null
    // when the factory refuses the id, when the GUID is already in use or when the parent is being deleted.
    CPO_QV* CreateObject(QvLong classId, CPO_QV* parent = nullptr, const std::string& guid = "");
    // A host wall object (class 0, type "WALL") with a contact box of id 20 that follows its dimensions.
    CPO_QV* CreateWall(CPO_QV* parent = nullptr, const std::string& guid = "");
    // Links an object the driver made itself (a test's own class) under parent (null = scene root), gives it
    // a GUID and the host keys; the stand-in owns it from then on and deletes it with delete. Returns obj, or
    // null (obj deleted) when linking is refused.
    CPO_QV* AdoptObject(CPO_QV* obj, CPO_QV* parent = nullptr, const std::string& guid = "");
    // Driver "delete" event: deletes the object and its subtree at once (deepest first).
    void DeleteObject(CPO_QV* obj);

    CQvMc* App();
    CPO_QV* Scene();
    CPO_QV* Management();
    // The generated-parts container, made (as the scene root's last child) when missing.
    CPO_QV* GeneratedPartsContainer();
    // Every object of the scene tree in walk order (depth first, child order), without the scene root.
    std::vector<CPO_QV*> AllObjects() const;

    // Evaluation cycles.
    void Recalculate();                  // full cycle: every top-level object of the scene in child order
    void RunEvent(CPO_QV* obj);          // partial cycle that dispatches one object
    // Partial cycle in which the host tells the object that its animation changed state (1, 2: running).
    void AnimationStateChanged(CPO_QV* obj, QvLong state);
    void BeginCycle();                   // cycle start: clears temporaries and the touch filter
    void EndCycle();                     // generated lines, then deletion of flagged objects
    void Dispatch(CPO_QV* obj);          // the host's dispatch of one Run (counts, withdraws old outputs)
    bool LastCycleWasPartial() const;

    // The order: collects it from the scene (ClTools::ErpPelmarCollectAll); SettleOrder is what print, order
    // production and the final output are preceded by: collection, a full recalculation, collection again, so that
    // every Run has seen the position numbers of the current plan.
    void CollectOrder();
    void SettleOrder();

    // Viewer edition switch (CQvMc::GetEditionMode).
    void SetEditionMode(QvLong mode);
    const HostEnvironment& Environment() const;
    void SetEnvironment(const HostEnvironment& env);

    // Outputs recorded per object.
    std::vector<std::string> Hints(const CPO_QV* obj) const;
    bool IsFlaggedForDeletion(const CPO_QV* obj) const;
    // Host calls kept without effect, in call order: ApTable_WriteInfoValuesToVariableIndex and the host base
    // evaluation ("CPO_CL::Run", "CPO_MASTERPO::Run", recorded before the test switch throws), among others.
    // Only recorded while the driver asks for it (RecordCalls).
    const std::vector<RecordedCall>& RecordedCalls() const;
    // Keeps the first `limit` such calls from now on and after each reset of the scene; 0 (the default) keeps none,
    // so that long sessions do not grow.
    void RecordCalls(std::size_t limit);
    // The trace record: beside the line tracer's ring of its last 64 lines, the first `limit` lines pushed onto the
    // tracer from now on, each with the Run it was pushed in, so that the whole trace of an event can be read
    // however long it is. Starting a record empties the old one; the tracer's Clear and every reset of the scene
    // empty it too and keep the limit. 0 (the default) keeps none.
    void RecordTrace(std::size_t limit);
    const std::vector<TraceRecordLine>& RecordedTrace() const;
    // The lines pushed since the record was last emptied that the limit left out of it (0: the record is whole).
    std::size_t TraceLinesLeftOut() const;
    // ERP additional article text lines of the object, in the order added (ClTools::ErpPelmarPutAdditonalArticleText).
    std::vector<std::string> ErpTexts(const CPO_QV* obj) const;
    // The texts drawn on the object's own drawing (CGraphicObject::AddText) since its last Reset, in order.
    std::vector<std::string> DrawnTexts(const CPO_QV* obj) const;
    // The ids of the object's contact polygons with the host call that laid each ("PPQuader11", "MOQuader02", ...),
    // in the order laid.
    std::vector<std::pair<QvLong, std::string>> ContactPolygons(const CPO_QV* obj) const;
    // Percentage surcharges on the object's own price, in the order set
    // (ClTools::ErpPelmarProzentualerAufschlagSet), withdrawn like the ERP text lines.
    std::vector<double> PercentSurcharges(const CPO_QV* obj) const;
    // The child the host made in that slot of the parent (CQvMc::CreateOrGetChildLO), null when there is none.
    CPO_QV* ChildInSlot(const CPO_QV* parent, QvLong first, QvLong second) const;
    // The current article of the information centre (CQvInfoCenter::SetArtikel), "" before the first.
    std::string CurrentArticle() const;
    // Calls into the host's classes from outside the stand-in (the plug-in's calls, a driver's) since the process
    // started. Counted only by a stand-in built with ZELVARO_COUNT_HOST_CALLS (for the benchmarks); 0 otherwise.
    std::uint64_t HostCallCount() const;

protected:
    SceneDriver() = default;
    ~SceneDriver() = default;
};

}  // namespace atrivo
