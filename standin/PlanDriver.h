// Driver interface of the stand-in host, plan side: plans loaded in place of the scene, their events replayed, the
// evaluated scene written, and the plan data the host keeps with an object.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/QvBase.h"
#include "host/QvMcDLL.h"
#include "standin/CatalogueDriver.h"

namespace atrivo {

// What a written result holds, gathered while it is written: the objects of the scene tree and of the management
// object by class id and type text, the hint codes raised on them and on the scene root, the warnings, and the
// features written on the objects.
struct ResultDigest {
    std::size_t objects = 0;
    std::map<std::pair<QvLong, std::string>, std::size_t> perClass;
    std::map<std::string, std::size_t> hintCodes;
    std::vector<IQV_DAInfo::Warning> warnings;
    std::size_t features = 0;
    std::size_t featureCarriers = 0;
};

class ATRIVO_API PlanDriver {
public:
    // Plans (JSON, docs/plan-format.md): load a plan in place of the scene, replay its events, write the result.
    // A plan replaces the scene: loading starts from an empty scene, and a plan that fails to load leaves the scene
    // empty. The plan's events are kept until the next plan is loaded or ForgetPlan is called.
    bool LoadPlanFile(const std::string& path, LoadError* error);
    bool LoadPlanText(const std::string& json, const std::string& sourceName, LoadError* error);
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
    // The evaluated scene as JSON text (properties, features, keys, tables, children, hint codes); digest, when
    // given, receives what the text holds.
    std::string SceneToJson(ResultDigest* digest = nullptr) const;
    // The same text handed to sink in pieces as it is written (about a megabyte each, the last one shorter), so
    // that a large plan's result never stands whole in memory. Stops at the first piece the sink refuses (returns
    // false) and gives false.
    using ResultSink = std::function<bool(std::string_view piece)>;
    bool WriteSceneJson(const ResultSink& sink, ResultDigest* digest = nullptr) const;
    // With the drawing on, the result shows what the rules drew: per object its "drawing" (contact polygons, outline,
    // drawn texts) and every printed element in full (all points, line style, the adding object's matrix). It holds
    // for snapshots taken while it is on; off until set, and Reset turns it off.
    void SetResultShowsDrawing(bool on);

    // Plan data the host keeps with an object.
    // Run count stored with the object (plan "runCount" or its stored long 10541): added to this session's count.
    void SetStoredRunCount(CPO_QV* obj, QvLong count);
    // The plan's "linked" flag (LinkedPO_IsThisPOLinked).
    void SetLinked(CPO_QV* obj, bool on);
    // The plan's refused slot: CQvMc::CreateOrGetChildLO makes no new child of parent in the slot (first, second) and
    // returns null; a child already there is still returned.
    void RefuseChildSlot(CPO_QV* parent, QvLong first, QvLong second);
    // The plan's override of one value of the object's catalogue assembly record.
    void SetAssemblyValue(CPO_QV* obj, const std::string& key, const std::string& value);
    void SetAssemblyValue(CPO_QV* obj, const std::string& key, QvLong value);
    void SetAssemblyValue(CPO_QV* obj, const std::string& key, double value);

protected:
    PlanDriver() = default;
    ~PlanDriver() = default;
};

}  // namespace atrivo
