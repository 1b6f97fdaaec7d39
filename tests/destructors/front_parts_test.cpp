// Deleting a flap, drawer, door container or sound system re-runs its topmost planning object; a split sound system
// first re-runs the other parts of its model in the scene, never the part being deleted.
#include "frame/ZelvaroKeys.h"
#include "tests/support/Deletion.h"

namespace destructor_test {

using namespace atrivo::test;
namespace {

// ----- Flap, drawer, door container --------------------------------------------------------------------------------

struct PartCase {
    // Ends up in the generated test name, where GoogleTest accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    QvLong classId;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the struct's
// namespace; without it a failure would print the raw bytes of the case.
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class FrontPartTest : public DestructorTest, public ::testing::WithParamInterface<PartCase> {};

// The tree is combination > carcass > {part, sibling}, with the bystander outside it. Re-running
// just the parent would leave the combination's counter at 0, and re-running both parent and top
// would list the carcass twice.
TEST_P(FrontPartTest, ReRunsTheTopmostPlanningObjectOnceNotJustTheParent) {
    CPO_QV* combination = Make(HOST_CLASS_COMBINATION_MASTER, "combination");
    CPO_QV* carcass = Make(klasse::KORPUS, "carcass", combination);
    CPO_QV* part = Make(GetParam().classId, "part", carcass);
    Make(klasse::KLAPPE_SP, "sibling", carcass);
    CPO_QV* bystander = Make(klasse::KORPUS, "bystander");
    // Taken once the scene stands, so that the run list compared below starts with the deletion.
    const std::size_t mark = Mark();

    Delete(part);

    EXPECT_EQ(combination->RunCounterGetRunCounterThisSession(), 1);
    // The combination is checked by its counter because its run does not appear in this list. The
    // absence of "part" shows that the deleted object did not run with its former siblings.
    EXPECT_EQ(BaseRunsSince(mark), (std::vector<std::string>{"carcass", "sibling"}));
    EXPECT_EQ(bystander->RunCounterGetRunCounterThisSession(), 0);
}

TEST_P(FrontPartTest, WithoutAPlanningObjectAboveNothingElseRuns) {
    CPO_QV* part = Make(GetParam().classId, "part");
    Make(klasse::KORPUS, "bystander");
    // Copied before the deletion, because the pointer must not be used afterwards.
    const std::string guid = part->GetGUID();
    const std::size_t mark = Mark();

    Delete(part);

    EXPECT_EQ(BaseRunsSince(mark), std::vector<std::string>{});
    EXPECT_FALSE(IsLive(guid));
}

INSTANTIATE_TEST_SUITE_P(Classes, FrontPartTest,
                         ::testing::Values(PartCase{"Drawer", klasse::SCHUBLADE}, PartCase{"Flap", klasse::KLAPPE},
                                           PartCase{"DoorContainer", klasse::TUERCONTAINER}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- Sound systems -------------------------------------------------------------------------------------------------

// A scene of split and single sound systems: carcass C2 holds S2 "QOA2", S4 "QOA3", S6 "QOP1"; carcass C3 holds
// S3 "QOA2", S5 "QOA3", S7 "Soundsystem_QOA_L".
class SoundSystemTest : public DestructorTest {
protected:
    // The name is what the run lists report, while the chosen string is what decides which parts
    // belong together. A null parent leaves the part loose in the scene.
    CPO_QV* SoundSystem(const std::string& name, const std::string& chosen, CPO_QV* parent) {
        CPO_QV* system = Make(klasse::SOUNDSYSTEM, name, parent);
        system->F_SS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, chosen);
        return system;
    }
    // Equal models are spread over two carcasses, so a search that stayed within one carcass would
    // miss a partner. S2 precedes S3 and S4 precedes S5 both in creation order and in the tree.
    void BuildScene() {
        CPO_QV* c2 = Make(klasse::KORPUS, "C2");
        CPO_QV* c3 = Make(klasse::KORPUS, "C3");
        SoundSystem("S2", "QOA2", c2);
        SoundSystem("S4", "QOA3", c2);
        SoundSystem("S6", "QOP1", c2);
        SoundSystem("S3", "QOA2", c3);
        SoundSystem("S5", "QOA3", c3);
        SoundSystem("S7", "Soundsystem_QOA_L", c3);
    }
};

struct ChoiceCase {
    const char* name;
    std::string chosen;
    bool inCarcass;  // the deleted part stands in carcass C1, else loose in the scene
    // Names in run order: the parts of the same model first, the topmost object last.
    std::vector<std::string> expectedRuns;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SoundSystemChoiceTest : public SoundSystemTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SoundSystemChoiceTest, ReRunsTheSameSplitModelThenTheTopmostObjectNeverItself) {
    BuildScene();
    CPO_QV* c1 = GetParam().inCarcass ? Make(klasse::KORPUS, "C1") : nullptr;
    // Created after the scene, and under a name that no expected list contains, so a run of the
    // deleted part itself would fail the comparison.
    CPO_QV* deleted = SoundSystem("S1", GetParam().chosen, c1);
    const std::size_t mark = Mark();

    Delete(deleted);

    EXPECT_EQ(BaseRunsSince(mark), GetParam().expectedRuns);
}

// Qoa2 expects S2 from C2 and S3 from C3, then C1; their own carcasses do not run. An equal string
// is not enough: S6 also holds "QOP1" and S7 also holds "Soundsystem_QOA_L", yet those cases
// expect C1 alone.
INSTANTIATE_TEST_SUITE_P(
    Choices, SoundSystemChoiceTest,
    ::testing::Values(ChoiceCase{"Qoa2", "QOA2", true, {"S2", "S3", "C1"}},
                      ChoiceCase{"Qoa3", "QOA3", true, {"S4", "S5", "C1"}},
                      ChoiceCase{"Qoa3WithoutCarcass", "QOA3", false, {"S4", "S5"}},
                      ChoiceCase{"Qop1", "QOP1", true, {"C1"}}, ChoiceCase{"Qoa", "QOA", true, {"C1"}},
                      ChoiceCase{"PartName", "Soundsystem_QOA_L", true, {"C1"}},
                      ChoiceCase{"Empty", "", true, {"C1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting C1 takes both parts with it, and each of them re-runs S2 and S3, hence the pair appears
// twice. Neither the other deleted part nor C1, which is going itself, may show up in the list.
TEST_F(SoundSystemTest, PartsDeletedTogetherReRunOnlyThePartsThatStay) {
    BuildScene();
    CPO_QV* c1 = Make(klasse::KORPUS, "C1");
    SoundSystem("S1a", "QOA2", c1);
    SoundSystem("S1b", "QOA2", c1);
    const std::size_t mark = Mark();

    Delete(c1);

    EXPECT_EQ(BaseRunsSince(mark), (std::vector<std::string>{"S2", "S3", "S2", "S3"}));
}

}  // namespace
}  // namespace destructor_test
