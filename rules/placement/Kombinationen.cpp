// Pre-configured combinations: a set of planning objects sold under one article number and kept under a
// combination master of the host. The combination master gets its height limits and initial height from the
// article table; a planning object outside any combination dissolves the host's planning groups that list it and
// saves its world height, which it gets back, less the combination's initial height, once it is placed in a
// combination. None of these rules is traced: a failure reaches the guard of the master base Run.
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/Kombinationen.h"

using zelvaro_rules::IsCombinationMaster;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::ProgramOf;
using zelvaro_rules::ProgramSettingLong;

namespace {

constexpr const char* kAufloesungPlanungsgruppeName = "ZelvaroUtil::AufloesungPlanungsgruppe";

// Upper height limit of a combination whose article table gives a height.
constexpr double kCombinationUpperHeightLimit = 3000.0;
// Height limit mode written on a combination master whose article table gives a height.
constexpr QvLong kHeightLimitModeGiven = 3;
// Run count of the combination master after which its initial height is no longer forced.
constexpr QvLong kInitialPlacementRuns = 3;

// A height of the combination's article (the master's string 10501) from the article table, for the object's
// manufacturer and program; 0 when the table has none.
double CombinationHeight(const CPO_QV* object, const CPO_QV* combination, const std::string& key) {
    const std::string article = combination->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    return GetQvInfoCenter()->ApTableGetInfoValue(ManufacturerOf(object), ProgramOf(object), article, "", key, 0.0,
                                                  5, 0, nullptr, "", -1);
}

// The initial height is forced on every pass until one in which the host's run counter of the combination has
// passed its first runs; that pass applies it once more and freezes it.
void ApplyInitialHeight(CPO_QV* combination, double initial) {
    if (initial <= 0.0 || combination->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0) != 0) return;
    combination->SetPosZ(initial);
    if (combination->GetLongLocal(HOST_ID_RUN_COUNTER, 0) > kInitialPlacementRuns) {
        combination->AddLong(PID_INITIAL_PLACEMENT_DONE, 1, true);
    }
}

// Flags every planning group under the management object that lists the GUID among its counted members.
void FlagGroupsListing(const CPO_QV* management, const std::string& guid) {
    const QvLong children = management->GetChildCount();
    for (QvLong i = 0; i < children; ++i) {
        CPO_QV* group = management->GetChild(i);
        if (group->GetClassID() != HOST_CLASS_PLANNING_GROUP) continue;
        const QvLong members = group->GetLongLocal(HOST_ID_GROUP_MEMBER_COUNT, 0);
        for (QvLong j = 0; j < members; ++j) {
            if (group->GetStringLocal(HOST_ID_GROUP_FIRST_MEMBER + j, "") == guid) {
                group->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
                break;
            }
        }
    }
}

// The host's planning groups by member GUID: the host offers no search by member. The first object of an
// evaluation cycle walks the groups directly, as a single event needs nothing more; the second builds a lookup
// by member that serves the rest of the cycle. A temporary mark on the management object counts the reads of this
// cycle (the host clears it when the next cycle starts, and a new scene's management object lacks it); a change
// of the management object's child count within a cycle (groups deleted at its end) starts the count again.
// A member's groups are kept in child order, each once, so both ways flag the same groups in the same order.
class GroupsByMember {
public:
    void Flag(CPO_QV* management, const std::string& guid) {
        const QvLong reads = management->GetLongLocalTemp(PID_PLANNING_GROUPS_READ, 0);
        const bool sameGroups = management == m_management && management->GetChildCount() == m_childCount;
        if (reads == 0 || !sameGroups) {
            // Let go of the buckets as well: a lookup of a large plan would be swept by every later first read.
            m_groups = std::unordered_map<std::string, std::vector<CPO_QV*>>();
            m_management = management;
            m_childCount = management->GetChildCount();
            management->AddLongTemp(PID_PLANNING_GROUPS_READ, kWalkedOnce);
            FlagGroupsListing(management, guid);
            return;
        }
        if (reads == kWalkedOnce) Read(management);
        const auto found = m_groups.find(guid);
        if (found == m_groups.end()) return;
        for (CPO_QV* group : found->second) group->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    }

private:
    static constexpr QvLong kWalkedOnce = 1;
    static constexpr QvLong kLookupBuilt = 2;

    void Read(CPO_QV* management) {
        m_groups.clear();
        for (QvLong i = 0; i < m_childCount; ++i) {
            CPO_QV* group = management->GetChild(i);
            if (group->GetClassID() != HOST_CLASS_PLANNING_GROUP) continue;
            const QvLong members = group->GetLongLocal(HOST_ID_GROUP_MEMBER_COUNT, 0);
            for (QvLong j = 0; j < members; ++j) {
                std::vector<CPO_QV*>& groups = m_groups[group->GetStringLocal(HOST_ID_GROUP_FIRST_MEMBER + j, "")];
                if (groups.empty() || groups.back() != group) groups.push_back(group);
            }
        }
        management->AddLongTemp(PID_PLANNING_GROUPS_READ, kLookupBuilt);
    }

    const CPO_QV* m_management = nullptr;
    QvLong m_childCount = 0;
    std::unordered_map<std::string, std::vector<CPO_QV*>> m_groups;
};

GroupsByMember& PlanningGroups() {
    static GroupsByMember groups;
    return groups;
}

bool VzRestoreSwitchedOn(const CPO_QV* object) {
    return ProgramSettingLong(object, PROGINFO_ZELVARO_USE_VZ_RESTORE_L) != 0;
}

}  // namespace

void ZelvaroUtil::SetzeKombinationsEigenschaften(CPO_QV* object) {
    CPO_QV* combination = object->GetPOFromLO();
    if (!IsCombinationMaster(combination)) return;
    double lower = 0.0;
    double upper = 0.0;
    const double minimum = CombinationHeight(object, combination, FN_ZELVARO_MINDESTHOEHE_VZ_D);
    const double initial = CombinationHeight(object, combination, FN_ZELVARO_INITHOEHE_VZ_D);
    if (minimum > 0.0 || initial > 0.0) {
        combination->AddLong(HOST_ID_HEIGHT_LIMIT_MODE, kHeightLimitModeGiven, true);
        if (minimum > 0.0) lower = minimum;
        upper = kCombinationUpperHeightLimit;
        ApplyInitialHeight(combination, initial);
        if (lower > combination->GetP1w().z) combination->SetPosZ(lower);
    }
    combination->AddDouble(HOST_ID_HEIGHT_LIMIT_LOWER, lower, true);
    combination->AddDouble(HOST_ID_HEIGHT_LIMIT_UPPER, upper, true);
}

void ZelvaroUtil::AufloesungPlanungsgruppe(CPO_QV* object) {
    if (IsCombinationMaster(object->GetPOFromLO())) return;
    CPO_QV* management = ClTools::PointerGetVerwaltungsObjekt();
    if (management == nullptr) return;
    ZELVARO_TRACE_MARK(kAufloesungPlanungsgruppeName);
    PlanningGroups().Flag(management, object->GetGUID());
}

namespace {

// The world height saved, unless the object says not to or stands in a combination.
void VzSichern(CPO_QV* object) {
    if (object->GetStringLocal(HOST_ID_NO_WORLD_Z_SAVE, "").empty() && !IsCombinationMaster(object->GetPOFromLO())) {
        object->AddDouble(PID_PRESET_WORLD_Z, object->GetP1w().z, true);
    }
}

// In a combination, the saved world height less the combination's initial height.
void VzWiederherstellen(CPO_QV* object) {
    const CPO_QV* combination = object->GetPOFromLO();
    if (!IsCombinationMaster(combination)) return;
    const double initial = CombinationHeight(object, combination, FN_ZELVARO_INITHOEHE_VZ_D);
    const double saved = object->GetDoubleGlobal(PID_PRESET_WORLD_Z, -1.0, 0);
    if (saved < 0.0) return;
    object->SetPosZ(saved - initial);
}

}  // namespace

void ZelvaroUtil::SetVzRestoreInformation(CPO_QV* object) {
    if (VzRestoreSwitchedOn(object)) VzSichern(object);
}

void ZelvaroUtil::VzRestoreInformation(CPO_QV* object) {
    if (VzRestoreSwitchedOn(object)) VzWiederherstellen(object);
}

// Saving the height writes no program setting: the switch reads the same for both.
void zelvaro_rules::VzSichernUndWiederherstellen(CPO_QV* object) {
    if (!VzRestoreSwitchedOn(object)) return;
    VzSichern(object);
    VzWiederherstellen(object);
}
