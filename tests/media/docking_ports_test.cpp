// Docking ports in cable-duct inserts: hint "10" beside the centred TV holder of a 945 mm carcass, hint "9" for
// more than one docking port in a carcass up to 945 mm wide.
#include <string>
#include <vector>

#include "tests/support/Scene.h"

namespace media_test {

using namespace atrivo::test;
using MediaTest = MakerSceneTest;
namespace {

struct Insert {
    const char* code;
    double x;
};

class DockingPortsTest : public MediaTest {
protected:
    // A carcass of the width with the inserts; each insert runs both checks, as its own evaluation does. The hints
    // of each insert in order.
    static std::vector<std::vector<std::string>> Check(double width, const std::vector<Insert>& inserts) {
        CPO_QV* carcass = Make(klasse::BLENDENKORPUS, {width, 500, 600});
        std::vector<CPO_QV*> made;
        for (const Insert& i : inserts) {
            CPO_QV* insert = Part(klasse::EIGENSCH_KABELKANAL_INSERT, carcass, {i.x, 0, 0});
            insert->AddString(PID_DUCT_INSERT_CODE, i.code, true);
            made.push_back(insert);
        }
        std::vector<std::vector<std::string>> hints;
        for (CPO_QV* insert : made) {
            Util().PruefeDockingPortTV945(insert);
            Util().PruefeDockingPortsInElement(insert);
            hints.push_back(HintsOf(insert));
        }
        return hints;
    }
};

using PerInsert = std::vector<std::vector<std::string>>;

TEST_F(DockingPortsTest, DockingPortBesideCentredTvHolderOf945Carcass) {
    EXPECT_EQ(Check(945, {{"TVHALTER#R", 447.5}, {"iP5|iP5", 100}}), (PerInsert{{}, {"10"}}));
    EXPECT_EQ(Check(945, {{"TVHALTER#R", 447.4}, {"iP5|iP5", 100}}), (PerInsert{{}, {}}));
    EXPECT_EQ(Check(945.0005, {{"TVHALTER", 447.5005}, {"iP5", 100}}), (PerInsert{{}, {"10"}}));
    EXPECT_EQ(Check(946, {{"TVHALTER#L", 447.5}, {"iP5", 100}}), (PerInsert{{}, {}}));
}

TEST_F(DockingPortsTest, MoreThanOneDockingPortUpTo945) {
    EXPECT_EQ(Check(600, {{"iP5", 0}, {"iP5", 300}, {"LEER", 500}}), (PerInsert{{"9"}, {"9"}, {}}));
    EXPECT_EQ(Check(945, {{"iP5|iP5", 0}, {"iP5", 300}}), (PerInsert{{"9"}, {"9"}}));
    EXPECT_EQ(Check(946, {{"iP5", 0}, {"iP5", 300}}), (PerInsert{{}, {}}));
    // One insert serving two devices counts once.
    EXPECT_EQ(Check(600, {{"iP5|iP5", 0}}), (PerInsert{{}}));
}

TEST_F(DockingPortsTest, CodesAreComparedExactly) {
    EXPECT_EQ(Check(600, {{"ip5", 0}, {"iP5 ", 300}, {"iP5", 400}}), (PerInsert{{}, {}, {}}));
    EXPECT_EQ(Check(945, {{"tvhalter", 447.5}, {"iP5", 100}}), (PerInsert{{}, {}}));
}

}  // namespace
}  // namespace media_test
