// Deleting a speaker stand releases its partner stand; deleting a panel carcass removes every electric-drawer
// connection kit "ZU1840" of the scene.
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "tests/support/Deletion.h"

namespace destructor_test {

using namespace atrivo::test;
namespace {

using atrivo::test::ScriptedMaster;

// ----- Speaker stand -------------------------------------------------------------------------------------------------

struct PartnerCase {
    // Also becomes the suffix of the generated test name, so it has to be unique and free of
    // blanks and punctuation.
    const char* name;
    std::string named;  // what the deleted stand's string 7900896 names: "partner", "deleted", "unknown", "self", ""
    // True when the partner must lose both pairing entries and run once; false when it must keep
    // both and nothing may run.
    bool released;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PartnerCase& c, std::ostream* os) { *os << c.name; }

class SpeakerStandTest : public DestructorTest, public ::testing::WithParamInterface<PartnerCase> {
protected:
    // Writes both entries that a release has to remove, and returns the stand so that the call can
    // wrap Witness directly.
    static ScriptedMaster* Paired(ScriptedMaster* stand, const CPO_QV* with) {
        stand->AddString(PID_SPEAKER_STAND_GUID, with->GetGUID());
        stand->AddLong(HOST_ID_NOT_PRICED, 1);
        return stand;
    }
    // True only while both entries are present. A false result would not tell whether one or both
    // are gone, so the released case checks each entry by itself.
    static bool KeepsPairing(const CPO_QV* stand) {
        return stand->ExistsStringLocal(PID_SPEAKER_STAND_GUID) && stand->ExistsLongLocal(HOST_ID_NOT_PRICED);
    }
};

// The partner and the bystander both point at the stand, but the stand names at most the partner.
// The release must therefore follow the string of the deleted stand, not every object that refers
// to it.
TEST_P(SpeakerStandTest, OnlyTheLivePartnerItNamesIsReleasedAndRunsAtOnce) {
    CPO_QV* stand = Make(klasse::SPKR_PO_STAND, "stand");
    // Copied before the deletion, because the callback and the checks need the GUID when the
    // pointer can no longer be used.
    const std::string guid = stand->GetGUID();
    ScriptedMaster* partner = Paired(Witness("partner"), stand);
    ScriptedMaster* bystander = Paired(Witness("bystander"), stand);
    // Both flags start as true, so the checks for false also fail if the partner never runs.
    bool pairingSeenDuringRun = true;
    bool standLiveDuringRun = true;
    partner->onRun = [&](ScriptedMaster* self) {
        journal_.push_back("partner");
        // Either entry still present sets the flag, so both have to be gone before the partner's
        // run begins, not merely after it.
        pairingSeenDuringRun = self->ExistsStringLocal(PID_SPEAKER_STAND_GUID) ||
                               self->ExistsLongLocal(HOST_ID_NOT_PRICED);
        standLiveDuringRun = IsLive(guid);
    };
    // Gives the "deleted" case a GUID that once belonged to a real stand, in contrast to
    // "unknown", which no object made here carries.
    CPO_QV* old = Make(klasse::SPKR_PO_STAND, "old stand");
    const std::map<std::string, std::string> guidOf = {{"partner", partner->GetGUID()},
                                                       {"deleted", old->GetGUID()},
                                                       {"unknown", "{12345678-0000-0000-0000-00000000ABCD}"},
                                                       {"self", guid},
                                                       {"", ""}};
    // Deleted only after the table has copied its GUID, and before the tested deletion, so that
    // the lookup of the partner finds nothing live.
    Host().DeleteObject(old);
    // The lookup with at() throws on a name missing from the table, so a mistyped case fails
    // instead of passing as an empty GUID.
    stand->AddString(PID_SPEAKER_STAND_GUID, guidOf.at(GetParam().named));

    Delete(stand);

    // Holds in every case, including the one where the partner is released.
    EXPECT_TRUE(KeepsPairing(bystander));
    if (GetParam().released) {
        EXPECT_EQ(journal_, std::vector<std::string>{"partner"});
        EXPECT_FALSE(pairingSeenDuringRun);
        EXPECT_FALSE(standLiveDuringRun) << "runs inside the stand's deletion";
        EXPECT_FALSE(partner->ExistsStringLocal(PID_SPEAKER_STAND_GUID));
        EXPECT_FALSE(partner->ExistsLongLocal(HOST_ID_NOT_PRICED));
    } else {
        EXPECT_EQ(journal_, std::vector<std::string>{});
        EXPECT_TRUE(KeepsPairing(partner));
    }
}

INSTANTIATE_TEST_SUITE_P(Partners, SpeakerStandTest,
                         ::testing::Values(PartnerCase{"LivePartner", "partner", true},
                                           PartnerCase{"Empty", "", false},
                                           PartnerCase{"DeletedStand", "deleted", false},
                                           PartnerCase{"UnknownGuid", "unknown", false},
                                           PartnerCase{"Itself", "self", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- Panel carcass and the electric-drawer connection kits ---------------------------------------------------------

TEST_F(DestructorTest, PanelCarcassRemovesEveryConnectionKitOfTheSceneWithinTheSameDeleteEvent) {
    CPO_QV* panel = Make(klasse::BLENDENKORPUS, "panel");
    // A kit below the panel itself, so the scene also holds one whose parent is the object being
    // deleted.
    Make(HOST_KIND_GEOMETRY_CHILD, "own kit", panel)->AddString(PID_ADDON_ARTICLE, "ZU1840");
    CPO_QV* carcass = Make(klasse::KORPUS, "carcass");
    // This kit hangs below another carcass and the next one has no parent: the removal covers the
    // scene and is not tied to the deleted panel.
    ScriptedMaster* kit = Witness("kit", carcass);
    kit->AddString(PID_ADDON_ARTICLE, "ZU1840");
    ScriptedMaster* looseKit = Witness("loose kit");
    looseKit->AddString(PID_ADDON_ARTICLE, "ZU1840");
    // Carries no article string of its own, yet has to disappear together with the loose kit above
    // it.
    CPO_QV* kitPart = Make(HOST_KIND_GEOMETRY_CHILD, "kit part", looseKit);
    std::vector<std::string> nearMisses;
    // A longer code, a trailing blank, lower case and an empty value: a prefix, trimmed or
    // case-blind comparison would remove at least one of them.
    for (const char* value : {"ZU18400", "ZU1840 ", "zu1840", ""}) {
        ScriptedMaster* other = Witness(std::string("other ") + value);
        other->AddString(PID_ADDON_ARTICLE, value);
        nearMisses.push_back(other->GetGUID());
    }
    CPO_QV* wall = Host().CreateWall();
    wall->AddString(PID_ADDON_ARTICLE, "ZU1840");
    bool kitDestroyed = false;
    kit->onDestroy = [&](ScriptedMaster*) { kitDestroyed = true; };
    // The GUIDs are collected before the deletion, since these three objects are expected to be
    // gone when they are checked.
    const std::vector<std::string> kits = {kit->GetGUID(), looseKit->GetGUID(), kitPart->GetGUID()};

    Delete(panel);

    EXPECT_TRUE(kitDestroyed);
    for (const std::string& guid : kits) EXPECT_FALSE(IsLive(guid)) << guid;
    for (const std::string& guid : nearMisses) EXPECT_TRUE(IsLive(guid)) << guid;
    // Losing the kit below it must not take the carcass along.
    EXPECT_TRUE(IsLive(carcass->GetGUID()));
    EXPECT_TRUE(IsLive(wall->GetGUID())) << "a wall is no planning object of the scene (no key 20100)";
    EXPECT_EQ(journal_, std::vector<std::string>{}) << "a kit flagged for deletion is not run again by the host";
}

struct KitCase {
    const char* name;
    std::string value;
    bool onHolder;  // the value stands on the object's parent and is inherited
    bool flagged;
};

void PrintTo(const KitCase& c, std::ostream* os) { *os << c.name; }

// Calls the kit search directly, without deleting a panel, so that the matching of the code is
// tested apart from the delete event.
class ConnectionKitTest : public DestructorTest, public ::testing::WithParamInterface<KitCase> {};

TEST_P(ConnectionKitTest, OnlyTheExactInheritedKitCodeIsFlaggedForDeletion) {
    CPO_QV* holder = Make(klasse::KORPUS, "holder");
    // Exactly one of the two objects gets the value. In the inherited case the object has no
    // string of its own and is matched through its parent.
    CPO_QV* object = Make(HOST_KIND_GEOMETRY_CHILD, "object", holder);
    (GetParam().onHolder ? holder : object)->AddString(PID_ADDON_ARTICLE, GetParam().value);

    GetZelvaroUtil()->ResetElektroSchubladen(nullptr);

    // Only the child is examined. It is flagged and not yet removed, which is why its pointer can
    // still be passed here.
    EXPECT_EQ(Host().IsFlaggedForDeletion(object), GetParam().flagged);
}

INSTANTIATE_TEST_SUITE_P(Values, ConnectionKitTest,
                         ::testing::Values(KitCase{"Exact", "ZU1840", false, true},
                                           KitCase{"InheritedFromItsHolder", "ZU1840", true, true},
                                           KitCase{"LongerCode", "ZU18400", false, false},
                                           KitCase{"TrailingBlank", "ZU1840 ", false, false},
                                           KitCase{"LowerCase", "zu1840", false, false},
                                           KitCase{"Empty", "", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destructor_test
