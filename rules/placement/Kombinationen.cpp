// Pre-configured combinations: a set of planning objects sold under one article number and kept under a
// combination master of the host. The combination master gets its height limits and initial height from the
// article table; a planning object outside any combination dissolves the host's planning groups that list it and
// saves its world height, which it gets back, less the combination's initial height, once it is placed in a
// combination. None of these rules is traced: a failure reaches the guard of the master base Run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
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

// The combination's article (the master's string 10501) with the object's manufacturer and program: what the
// article table is asked by, read once for the heights asked in a row.
struct CombinationArticle {
    std::string article;
    std::string manufacturer;
    std::string program;
};

CombinationArticle ArticleOf(const CPO_QV* object, const CPO_QV* combination) {
    CombinationArticle a;
    a.article = combination->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    a.manufacturer = ManufacturerOf(object);
    a.program = ProgramOf(object);
    return a;
}

// A height of the combination's article from the article table; 0 when the table has none.
double CombinationHeight(const CombinationArticle& a, const std::string& key) {
    return GetQvInfoCenter()->ApTableGetInfoValue(a.manufacturer, a.program, a.article, "", key, 0.0, 5, 0, nullptr,
                                                  "", -1);
}

double CombinationHeight(const CPO_QV* object, const CPO_QV* combination, const std::string& key) {
    return CombinationHeight(ArticleOf(object, combination), key);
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

// The host's planning groups by member GUID: the host offers no search by member. The first object of an
// evaluation cycle walks the groups, flags those listing it and keeps a print of every counted member's GUID in
// child order; the next few objects compare with the prints instead of reading every member again, as a single
// event (a drop, a run) dissolves the groups of one or two elements; after them the prints are sorted for the rest
// of the cycle. A member whose print matches is read again to be sure. A temporary mark on the management object
// says how far the groups were read in this cycle (the host clears it when the next cycle starts, and a new scene's
// management object lacks it); a change of the management object's child count within a cycle (groups deleted at
// its end) starts again with a walk. A member's groups are flagged in child order, each once, so every way flags
// the same groups in the same order.
class GroupsByMember {
public:
    void Flag(CPO_QV* management, const std::string& guid) {
        const QvLong read = management->GetLongLocalTemp(PID_PLANNING_GROUPS_READ, 0);
        if (read == 0 || management != m_management || management->GetChildCount() != m_childCount) {
            management->AddLongTemp(PID_PLANNING_GROUPS_READ, kWalked);
            Walk(management, guid);
            return;
        }
        if (read == kWalked && m_comparisons < kComparisonsBeforeSorting) {
            ++m_comparisons;
            FlagMatching(m_members.begin(), m_members.end(), guid);
            return;
        }
        if (read == kWalked) {
            m_sorted.assign(m_members.begin(), m_members.end());
            std::sort(m_sorted.begin(), m_sorted.end(), [](const Member& a, const Member& b) {
                return a.print != b.print ? a.print < b.print : a.group < b.group;
            });
            management->AddLongTemp(PID_PLANNING_GROUPS_READ, kSorted);
        }
        const std::uint64_t print = PrintOf(guid);
        const auto first = std::lower_bound(m_sorted.begin(), m_sorted.end(), print,
                                            [](const Member& m, std::uint64_t p) { return m.print < p; });
        const auto last = std::find_if(first, m_sorted.end(), [print](const Member& m) { return m.print != print; });
        FlagMatching(first, last, guid);
    }

private:
    static constexpr QvLong kWalked = 1;
    static constexpr QvLong kSorted = 2;
    // Objects of a cycle that compare with every print before the prints are sorted: sorting costs about as much.
    static constexpr int kComparisonsBeforeSorting = 4;

    // A counted member of a group: the print of its GUID, the group's place in m_groups and the member's number.
    struct Member {
        std::uint64_t print;
        std::uint32_t group;
        std::uint32_t number;
    };

    // A print of a text from its length and its first and last eight characters: a GUID's random digits. Texts
    // with the same print are told apart by reading them.
    static std::uint64_t PrintOf(std::string_view text) {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (text.size() >= sizeof head) {
            std::memcpy(&head, text.data(), sizeof head);
            std::memcpy(&tail, text.data() + text.size() - sizeof tail, sizeof tail);
        } else {
            std::memcpy(&head, text.data(), text.size());
        }
        return (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ text.size();
    }

    static QvLong MemberId(std::uint32_t number) { return HOST_ID_GROUP_FIRST_MEMBER + static_cast<QvLong>(number); }

    // Reads every counted member of every planning group once, flagging the groups that list the GUID. The storage
    // of the last cycle is reused, so a cycle allocates nothing for it once the plan has been read.
    void Walk(CPO_QV* management, const std::string& guid) {
        m_management = management;
        m_childCount = management->GetChildCount();
        m_comparisons = 0;
        m_groups.clear();
        m_members.clear();
        const std::uint64_t print = PrintOf(guid);
        for (QvLong i = 0; i < m_childCount; ++i) {
            CPO_QV* group = management->GetChild(i);
            if (group->GetClassID() != HOST_CLASS_PLANNING_GROUP) continue;
            const QvLong members = group->GetLongLocal(HOST_ID_GROUP_MEMBER_COUNT, 0);
            if (members <= 0) continue;
            const auto index = static_cast<std::uint32_t>(m_groups.size());
            m_groups.push_back(group);
            bool listed = false;
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(members); ++j) {
                const std::string member = group->GetStringLocal(MemberId(j), "");
                const std::uint64_t memberPrint = PrintOf(member);
                m_members.push_back({memberPrint, index, j});
                listed = listed || (memberPrint == print && member == guid);
            }
            if (listed) group->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
        }
    }

    // Flags the groups of the members in the range, in child order, whose GUID is the one given.
    template <class It>
    void FlagMatching(It first, It last, const std::string& guid) const {
        const std::uint64_t print = PrintOf(guid);
        const CPO_QV* flagged = nullptr;
        for (It it = first; it != last; ++it) {
            if (it->print != print) continue;
            CPO_QV* group = m_groups[it->group];
            if (group == flagged || group->GetStringLocal(MemberId(it->number), "") != guid) continue;
            group->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
            flagged = group;
        }
    }

    const CPO_QV* m_management = nullptr;
    QvLong m_childCount = 0;
    int m_comparisons = 0;
    std::vector<CPO_QV*> m_groups;
    std::vector<Member> m_members;
    std::vector<Member> m_sorted;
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
    // Both heights are asked before anything is written.
    const CombinationArticle article = ArticleOf(object, combination);
    const double minimum = CombinationHeight(article, FN_ZELVARO_MINDESTHOEHE_VZ_D);
    const double initial = CombinationHeight(article, FN_ZELVARO_INITHOEHE_VZ_D);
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

CPO_QV* zelvaro_rules::GruppenverwaltungZurAufloesung(CPO_QV* object) {
    if (IsCombinationMaster(object->GetPOFromLO())) return nullptr;
    return ClTools::PointerGetVerwaltungsObjekt();
}

void zelvaro_rules::LoesePlanungsgruppenAuf(CPO_QV* management, const std::string& guid) {
    ZELVARO_TRACE_MARK(kAufloesungPlanungsgruppeName);
    PlanningGroups().Flag(management, guid);
}

void ZelvaroUtil::AufloesungPlanungsgruppe(CPO_QV* object) {
    if (CPO_QV* management = zelvaro_rules::GruppenverwaltungZurAufloesung(object)) {
        zelvaro_rules::LoesePlanungsgruppenAuf(management, object->GetGUID());
    }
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
    VzSichernUndWiederherstellen(object, ManufacturerOf(object), ProgramOf(object));
}

void zelvaro_rules::VzSichernUndWiederherstellen(CPO_QV* object, const std::string& manufacturer,
                                                 const std::string& program) {
    if (ProgramSettingLong(manufacturer, program, PROGINFO_ZELVARO_USE_VZ_RESTORE_L) == 0) return;
    VzSichern(object);
    VzWiederherstellen(object);
}
