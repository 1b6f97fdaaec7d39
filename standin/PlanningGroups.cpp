/*
 * Finds the planning groups that count a given GUID as a member, using one hash map kept for the
 * whole process. Change notices only set a flag; the next lookup refills the map from the
 * management object's children, and the search appends the groups found to the caller's list.
 */
#include "PlanningGroups.h"

#include <cstdint>
#include <unordered_map>

#include "../host/ObjKitDll.h"
#include "Internal.h"

namespace atrivo::detail {

namespace {

// Member count and first member GUID of a host planning group.
constexpr QvLong kIdGroupMembers = 2000;

struct GroupIndex {
    std::unordered_map<std::string, std::vector<CPO_QV*>> byMember;
    bool stale = true;
};

GroupIndex& TheIndex() {
    static auto* index = new GroupIndex();  // lives as long as the process, like the host state
    return *index;
}

// The local value (ordinary, else temporary) of each id from first on, in id order, while within(id) holds.
template <class Within, class Visit>
void ForEachLocalString(const CPO_QV_Data& d, QvLong first, Within&& within, Visit&& visit) {
    auto ord = d.strings.lower_bound(first);
    auto tmp = d.stringsTemp.lower_bound(first);
    for (;;) {
        const bool ordIn = ord != d.strings.end() && within(ord->first);
        const bool tmpIn = tmp != d.stringsTemp.end() && within(tmp->first);
        if (!ordIn && !tmpIn) return;
        // On equal ids the ordinary value wins and the temporary one is skipped: ordinary 2000,
        // 2002 and temporary 2000, 2001 visit ordinary 2000, temporary 2001, ordinary 2002.
        if (ordIn && (!tmpIn || ord->first <= tmp->first)) {
            if (tmpIn && tmp->first == ord->first) ++tmp;
            visit(ord->second);
            ++ord;
        } else {
            visit(tmp->second);
            ++tmp;
        }
    }
}

void IndexGroup(GroupIndex& index, CPO_QV* group) {
    const std::int64_t count = group->GetLongLocal(kIdGroupMembers, 0);
    // A count of 3 admits ids 2000 to 2002; zero or less admits none.
    const auto counted = [count](QvLong id) { return std::int64_t{id} - kIdGroupMembers < count; };
    ForEachLocalString(Data(group), kIdGroupMembers, counted, [&](const std::string& guid) {
        std::vector<CPO_QV*>& groups = index.byMember[guid];
        // A group is indexed in one go, so a GUID it repeats can only find it at the back.
        if (groups.empty() || groups.back() != group) groups.push_back(group);
    });
}

void Rebuild(GroupIndex& index) {
    index.byMember.clear();
    if (CPO_QV* management = AppData().management) {
        for (CPO_QV* child : Data(management).children) {
            if (child->m_lClassID == kKindPlanningGroup) IndexGroup(index, child);
        }
    }
    // Cleared last, so that a rebuild ended by an exception is started over by the next lookup.
    index.stale = false;
}

}  // namespace

void PlanningGroupsChanged() { TheIndex().stale = true; }

void NoteIfPlanningGroup(const CPO_QV* obj) {
    if (obj->m_lClassID == kKindPlanningGroup) PlanningGroupsChanged();
}

// The reference points into the index and holds only until the next rebuild.
const std::vector<CPO_QV*>& PlanningGroupsListing(const std::string& guid) {
    static const std::vector<CPO_QV*> none;
    GroupIndex& index = TheIndex();
    if (index.stale) Rebuild(index);
    const auto it = index.byMember.find(guid);
    return it == index.byMember.end() ? none : it->second;
}

}  // namespace atrivo::detail

void ClTools::SearchPlanungsgruppenMitMitglied(const std::string& guid, CSearchLOList& out) {
    out.Clear();
    for (CPO_QV* group : atrivo::detail::PlanningGroupsListing(guid)) out.Append(group);
}
