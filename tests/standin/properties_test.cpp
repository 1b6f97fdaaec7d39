// Properties by id, features by key and object keys of the stand-in's planning objects.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

using PropertiesTest = StandInTest;

TEST_F(PropertiesTest, LocalReadFallsBackToTemporaryOfSameTypeAndId) {
    CPO_QV* obj = PlaceBox({});
    obj->AddLongTemp(7900700, 5);
    EXPECT_TRUE(obj->ExistsLongLocal(7900700));
    EXPECT_TRUE(obj->ExistsLong(7900700));
    EXPECT_EQ(obj->GetLongLocal(7900700, -1), 5);
    EXPECT_FALSE(obj->ExistsDoubleLocal(7900700));
    EXPECT_FALSE(obj->ExistsStringLocal(7900700));

    obj->AddLong(7900700, 9);
    EXPECT_EQ(obj->GetLongLocal(7900700, -1), 9);
    EXPECT_EQ(obj->GetLongLocalTemp(7900700, -1), 5) << "the temporary store is read alone";
    obj->DelLong(7900700);
    EXPECT_EQ(obj->GetLongLocal(7900700, -1), 5);
    obj->DelLongTemp(7900700);
    EXPECT_FALSE(obj->ExistsLong(7900700));
}

TEST_F(PropertiesTest, TypesAreSeparateStoresAndZeroOrNegativeIdsAreOrdinary) {
    CPO_QV* obj = PlaceBox({});
    obj->AddString(0, "zero");
    obj->AddLong(0, 7);
    obj->AddDouble(-6000, 1.5);
    obj->AddKey(0);
    obj->DelString(0);
    EXPECT_FALSE(obj->ExistsStringLocal(0));
    EXPECT_EQ(obj->GetLongLocal(0, -1), 7);
    EXPECT_DOUBLE_EQ(obj->GetDoubleLocal(-6000, 0.0), 1.5);
    EXPECT_TRUE(obj->IfIsKey(0));
    obj->DelKey(0);
    EXPECT_EQ(obj->GetLongLocal(0, -1), 7) << "deleting a key leaves the property of the same number";
}

TEST_F(PropertiesTest, ExistingEmptyStringIsFoundAndWinsTheInheritedRead) {
    CPO_QV* parent = PlaceBox({});
    CPO_QV* child = PlaceBox({.parent = parent});
    Scene()->AddString(10500, "TARVO");
    parent->AddString(10500, "");
    EXPECT_TRUE(parent->ExistsStringLocal(10500));
    EXPECT_EQ(child->GetStringGlobal(10500, "def"), "") << "the first holder wins even when empty";
    parent->DelString(10500);
    EXPECT_EQ(child->GetStringGlobal(10500, "def"), "TARVO") << "the climb reaches the scene root";
    EXPECT_EQ(child->GetStringLocal(10500, "def"), "def");
}

TEST_F(PropertiesTest, InheritedStringReadFindsAnIdWrittenAfterReadsThatFoundNone) {
    CPO_QV* parent = PlaceBox({});
    CPO_QV* child = PlaceBox({.parent = parent});
    constexpr QvLong kTemporary = 4711013;  // ids no other object of the process holds
    constexpr QvLong kOrdinary = 4711014;
    EXPECT_EQ(child->GetStringGlobal(kTemporary, "def"), "def");
    EXPECT_EQ(child->GetStringGlobal(kOrdinary, "def"), "def");
    parent->AddStringTemp(kTemporary, "temporary");
    Scene()->AddString(kOrdinary, "ordinary");
    EXPECT_EQ(child->GetStringGlobal(kTemporary, "def"), "temporary");
    EXPECT_EQ(child->GetStringGlobal(kOrdinary, "def"), "ordinary");
}

// An inherited read of an id no object holds ends without a walk; the count of holders behind it must follow every
// way a string comes and goes, or a read misses a value that is there. Each step below would drop the count to none
// while the keeper still holds its string if it let go of an entry that was not there or let go of one twice.
TEST_F(PropertiesTest, InheritedStringReadFollowsItsHoldersThroughRemovalsCycleStartsAndDeletions) {
    constexpr QvLong kId = 4711021;  // an id no other object of the process holds
    CPO_QV* keeper = PlaceBox({});
    CPO_QV* reader = PlaceBox({.parent = keeper});
    CPO_QV* other = PlaceBox({});
    CPO_QV* otherChild = PlaceBox({.parent = other});
    keeper->AddString(kId, "kept");
    keeper->AddStringTemp(kId, "temporary");
    other->AddString(kId, "other");
    other->AddString(kId, "other, written over");
    other->AddStringTemp(kId, "other temporary");
    otherChild->AddStringTemp(kId, "child temporary");
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "kept") << "the ordinary string wins over the temporary one";

    other->DelString(kId);
    reader->DelString(kId);
    reader->DelStringTemp(kId);
    EXPECT_EQ(otherChild->GetStringGlobal(kId, "def"), "child temporary");
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "kept") << "removing what an object does not hold";

    Host().Recalculate();
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "kept") << "the cycle start takes the temporaries alone";
    EXPECT_EQ(otherChild->GetStringGlobal(kId, "def"), "def");

    Host().DeleteObject(other);
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "kept") << "a deleted object whose temporaries went before";

    keeper->DelString(kId);
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "def");
    reader->AddStringTemp(kId, "again");
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "again") << "a holder after none";
}

// A whole plan going at once (a reset) counts the holders again from what is left instead of letting each
// destroyed object give up its strings: the roots' strings must stay counted until the roots let go of them, and the
// plan's must be gone, or a later read misses a string that is there.
TEST_F(PropertiesTest, InheritedStringReadFollowsItsHoldersThroughAWholePlanGoing) {
    constexpr QvLong kId = 4711082;  // an id no other object of the process holds
    Scene()->AddString(kId, "scene");
    Scene()->AddStringTemp(kId, "scene temporary");
    CPO_QV* parent = PlaceBox({});
    parent->AddString(kId, "plan");
    parent->AddStringTemp(kId, "plan temporary");
    PlaceBox({.parent = parent})->AddString(kId, "child");
    Host().ResetScene();

    CPO_QV* top = PlaceBox({});
    CPO_QV* reader = PlaceBox({.parent = top});
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "def") << "the reset roots hold nothing";
    Scene()->AddString(kId, "scene again");
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "scene again");
    top->AddStringTemp(kId, "top");
    Scene()->DelString(kId);
    EXPECT_EQ(reader->GetStringGlobal(kId, "def"), "top") << "a holder left after another went";
}

// Scene-wide scans read with the empty default, which is answered without a call while no object holds an id of the
// id's bucket: such a read must still find a string held above the reader, and give nothing once the last holder
// let it go.
TEST_F(PropertiesTest, InheritedStringReadWithTheEmptyDefaultFollowsItsHolders) {
    constexpr QvLong kId = 4711093;  // an id no other object of the process holds
    CPO_QV* top = PlaceBox({});
    CPO_QV* reader = PlaceBox({.parent = top});
    EXPECT_EQ(reader->GetStringGlobal(kId), "");
    top->AddStringTemp(kId, "temporary");
    EXPECT_EQ(reader->GetStringGlobal(kId), "temporary");
    top->AddString(kId, "ordinary");
    EXPECT_EQ(reader->GetStringGlobal(kId), "ordinary");
    Host().Recalculate();
    EXPECT_EQ(reader->GetStringGlobal(kId), "ordinary") << "the cycle start takes the temporary alone";
    top->DelString(kId);
    EXPECT_EQ(reader->GetStringGlobal(kId), "") << "the last holder gone";
}

// Each level of an inherited read is passed by a bit per id hash before its strings are looked at. The two ids share
// their bit: a level holding one of them must still be passed for the other, and the bit must stay while either is
// held, through a removal and a cycle start.
TEST_F(PropertiesTest, InheritedStringReadPassesLevelsHoldingAnotherIdOfTheSameBit) {
    constexpr QvLong kFirst = 4711036;
    constexpr QvLong kSecond = 4711070;
    CPO_QV* top = PlaceBox({});
    CPO_QV* middle = PlaceBox({.parent = top});
    CPO_QV* reader = PlaceBox({.parent = middle});
    top->AddString(kFirst, "top");
    middle->AddString(kSecond, "middle");
    middle->AddStringTemp(kFirst, "middle temporary");
    middle->DelStringTemp(kFirst);
    EXPECT_EQ(reader->GetStringGlobal(kFirst, "def"), "top") << "passes a level holding the other id";
    EXPECT_EQ(reader->GetStringGlobal(kSecond, "def"), "middle") << "the bit stays after the other id went";

    middle->DelString(kSecond);
    middle->AddStringTemp(kSecond, "middle temporary");
    top->AddStringTemp(kSecond, "top temporary");
    top->DelString(kFirst);
    EXPECT_EQ(reader->GetStringGlobal(kSecond, "def"), "middle temporary");
    Host().Recalculate();
    EXPECT_EQ(reader->GetStringGlobal(kSecond, "def"), "def");
    middle->AddString(kFirst, "middle again");
    EXPECT_EQ(reader->GetStringGlobal(kFirst, "def"), "middle again") << "a bit set again after the cycle start";
}

// Long reads pass a level by the same kind of bit (the two ids share theirs): a level holding one id is still looked
// at for the other, a removed long is gone though its bit may stay, and the cycle start, which empties the
// temporary longs and makes the bits again, leaves the ordinary longs readable.
TEST_F(PropertiesTest, LongReadsPassLevelsByTheirBitsThroughRemovalsAndCycleStarts) {
    constexpr QvLong kFirst = 4711036;
    constexpr QvLong kSecond = 4711070;
    CPO_QV* top = PlaceBox({});
    CPO_QV* reader = PlaceBox({.parent = top});
    top->AddLong(kFirst, 1);
    reader->AddLong(kSecond, 2);
    EXPECT_EQ(reader->GetLongGlobal(kFirst, -1), 1) << "passes a level holding the other id";
    EXPECT_EQ(reader->GetLongLocal(kFirst, -1), -1);
    reader->DelLong(kSecond);
    EXPECT_FALSE(reader->ExistsLongLocal(kSecond)) << "a removed long, its bit left";
    reader->AddLongTemp(kFirst, 3);
    top->AddLongTemp(kSecond, 4);
    EXPECT_EQ(reader->GetLongGlobal(kFirst, -1), 3);
    EXPECT_EQ(reader->GetLongGlobal(kSecond, -1), 4);

    Host().Recalculate();
    EXPECT_EQ(reader->GetLongGlobal(kFirst, -1), 1) << "the cycle start takes the temporaries alone";
    EXPECT_EQ(reader->GetLongGlobal(kSecond, -1), -1);
    EXPECT_EQ(top->GetLongLocal(kFirst, -1), 1);
    reader->AddLong(kSecond, 5);
    EXPECT_EQ(reader->GetLongLocal(kSecond, -1), 5) << "a bit set again after the cycle start";
}

// A write of the value held changes nothing, a zero of the other sign is another value; temporaries written again
// with the value they hold still go at the next cycle start.
TEST_F(PropertiesTest, WritesOfTheHeldValueKeepItAndTemporariesWrittenAgainGoAtTheCycleStart) {
    CPO_QV* obj = PlaceBox({});
    obj->AddDouble(2030, 0.0);
    obj->AddDouble(2030, -0.0);
    EXPECT_TRUE(std::signbit(obj->GetDoubleLocal(2030, 1.0)));
    obj->AddDouble(2030, -0.0);
    EXPECT_TRUE(std::signbit(obj->GetDoubleLocal(2030, 1.0)));
    obj->AddDoubleTemp(2031, -0.0);
    obj->AddDoubleTemp(2031, 0.0);
    EXPECT_FALSE(std::signbit(obj->GetDoubleLocalTemp(2031, -1.0)));
    for (int i = 0; i < 2; ++i) {
        obj->AddLongTemp(2010, 3);
        obj->AddStringTemp(2020, "a");
        obj->AddDoubleTemp(2031, 0.0);
    }
    EXPECT_EQ(obj->GetLongLocal(2010, -1), 3);
    EXPECT_EQ(obj->GetStringLocal(2020, ""), "a");

    Host().Recalculate();
    EXPECT_FALSE(obj->ExistsLongLocal(2010));
    EXPECT_FALSE(obj->ExistsStringLocal(2020));
    EXPECT_FALSE(obj->ExistsDoubleLocal(2031));
    EXPECT_TRUE(obj->ExistsDoubleLocal(2030));
}

TEST_F(PropertiesTest, InheritedReadSeesTemporariesOfParents) {
    CPO_QV* parent = PlaceBox({});
    CPO_QV* child = PlaceBox({.parent = parent});
    parent->AddDoubleTemp(2030, 450.0);
    parent->AddLongTemp(2010, 3);
    EXPECT_DOUBLE_EQ(child->GetDoubleGlobal(2030, -1.0), 450.0);
    EXPECT_EQ(child->GetLongGlobal(2010, -1), 3);
    EXPECT_EQ(child->GetLongGlobal(2011, -1), -1);
}

TEST_F(PropertiesTest, AddingAKeyTwiceStoresItOnceAndDeletingAnAbsentKeyIsHarmless) {
    CPO_QV* obj = PlaceBox({});
    obj->AddKey(7900625);
    obj->AddKey(7900625);
    obj->DelKey(42);
    obj->DelKey(7900625);
    EXPECT_FALSE(obj->IfIsKey(7900625));
}

// ---- features --------------------------------------------------------------------------------------------------

struct ConversionCase {
    const char* name;
    std::function<void(CPO_QV*)> write;
    std::string asText;
    QvLong asLong;
    double asDouble;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class FeatureConversionTest : public StandInTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(FeatureConversionTest, ReadThroughEveryTypeConvertsAsTheHostDoes) {
    CPO_QV* obj = PlaceBox({});
    GetParam().write(obj);
    EXPECT_EQ(obj->F_GS("FN_X", "def"), GetParam().asText);
    EXPECT_EQ(obj->F_GL("FN_X", -99), GetParam().asLong);
    EXPECT_DOUBLE_EQ(obj->F_GD("FN_X", -99.0), GetParam().asDouble);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FeatureConversionTest,
    ::testing::Values(ConversionCase{"TextNumber", [](CPO_QV* o) { o->F_SS("FN_X", "94"); }, "94", 94, 94.0},
                      ConversionCase{"EmptyText", [](CPO_QV* o) { o->F_SS("FN_X", ""); }, "", 0, 0.0},
                      ConversionCase{"TextWithTail", [](CPO_QV* o) { o->F_SS("FN_X", "12.5mm"); }, "12.5mm", 12, 12.5},
                      ConversionCase{"Long", [](CPO_QV* o) { o->F_SL("FN_X", -3); }, "-3", -3, -3.0},
                      ConversionCase{"WholeDouble", [](CPO_QV* o) { o->F_SD("FN_X", 210.0); }, "210", 210, 210.0},
                      ConversionCase{"FractionDouble", [](CPO_QV* o) { o->F_SD("FN_X", -35.9); }, "-35.9", -35, -35.9},
                      // The same number written over its text holds the number from then on.
                      ConversionCase{"DoubleOverText",
                                     [](CPO_QV* o) {
                                         o->F_SS("FN_X", "5.50");
                                         o->F_SD("FN_X", 5.5);
                                     },
                                     "5.5", 5, 5.5},
                      // A write whose value reads the same through another type still takes its own type.
                      ConversionCase{"LongOverTextOfTheSameNumber",
                                     [](CPO_QV* o) {
                                         o->F_SS("FN_X", "12.5mm");
                                         o->F_SL("FN_X", 12);
                                     },
                                     "12", 12, 12.0},
                      ConversionCase{"TextOverLongOfTheSameNumber",
                                     [](CPO_QV* o) {
                                         o->F_SL("FN_X", 12);
                                         o->F_SS("FN_X", "12.5mm");
                                     },
                                     "12.5mm", 12, 12.5},
                      ConversionCase{"SameTextAfterItsRemoval",
                                     [](CPO_QV* o) {
                                         o->F_SS("FN_X", "7");
                                         o->FeatureDelFeature("FN_X");
                                         o->FeatureDelFeature("FN_X");
                                         o->F_SS("FN_X", "7");
                                     },
                                     "7", 7, 7.0}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kAssemblyCatalogue = R"({
  "manufacturer": "zelvaro",
  "models": { "TARVO": { "TQ123": { "assembly": { "FN_ZELVARO_INIT_DX_D": 1260.0, "7900879": 2,
                                                   "FN_SHARED_S": "from catalogue" } } } }
})";

TEST_F(PropertiesTest, FeatureReadOrderIsOwnThenCatalogueRecordThenParentsThenDefault) {
    LoadCatalogue(kAssemblyCatalogue);
    Scene()->AddString(10499, "ZELVARO");
    CPO_QV* master = PlaceBox({});
    master->AddString(10500, "TARVO");
    CPO_QV* obj = PlaceBox({.parent = master});
    obj->AddString(10501, "TQ123");

    master->F_SS("FN_SHARED_S", "from master");
    master->F_SS("FN_ONLY_MASTER_S", "master");
    Scene()->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ1");

    EXPECT_EQ(obj->F_GS("FN_SHARED_S", "def"), "from catalogue") << "catalogue record before the parents";
    EXPECT_EQ(obj->F_GS("FN_ONLY_MASTER_S", "def"), "master");
    EXPECT_EQ(obj->F_GS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "def"), "FQ1") << "the climb reaches the scene root";
    EXPECT_EQ(obj->F_GS("FN_NOWHERE_S", "def"), "def");
    EXPECT_DOUBLE_EQ(obj->F_GD("FN_ZELVARO_INIT_DX_D", 0.0), 1260.0);
    EXPECT_EQ(obj->F_GS("7900879", ""), "2") << "assembly data asked with numeric ids";

    obj->F_SS("FN_SHARED_S", "own");
    EXPECT_EQ(obj->F_GS("FN_SHARED_S", "def"), "own");
    EXPECT_TRUE(obj->FeatureExistsFeatureLocal("FN_SHARED_S"));
    EXPECT_FALSE(obj->FeatureExistsFeatureLocal("FN_ONLY_MASTER_S")) << "the local test sees the own map only";
    obj->FeatureDelFeature("FN_SHARED_S");
    EXPECT_EQ(obj->F_GS("FN_SHARED_S", "def"), "from catalogue");
    EXPECT_EQ(obj->FeatureGetFM()->GetFeatureString("FN_ONLY_MASTER_S", "def"), "master");
}

TEST_F(PropertiesTest, PlanOverrideOfAssemblyValueWinsOverTheModelRecord) {
    LoadCatalogue(kAssemblyCatalogue);
    CPO_QV* obj = PlaceBox({});
    obj->AddString(10499, "zelvaro");
    obj->AddString(10500, "TARVO");
    obj->AddString(10501, "TQ123");
    Host().SetAssemblyValue(obj, "FN_ZELVARO_INIT_DX_D", 630.0);
    EXPECT_DOUBLE_EQ(obj->F_GD("FN_ZELVARO_INIT_DX_D", 0.0), 630.0);
    EXPECT_EQ(obj->F_GL("7900879", 0), 2) << "keys the plan does not override still come from the model";
}

TEST_F(PropertiesTest, CatalogueRecordFollowsTheInheritedProgramAndModel) {
    LoadCatalogue(kAssemblyCatalogue);
    CPO_QV* obj = PlaceBox({});
    obj->AddString(10500, "TARVO");
    obj->AddString(10501, "TQ123");
    EXPECT_EQ(obj->F_GL("7900879", -1), -1) << "no manufacturer string: no catalogue";
    obj->AddString(10499, "zelvaro");
    obj->AddString(10501, "TQ999");
    EXPECT_EQ(obj->F_GL("7900879", -1), -1) << "unknown model";
}

// A string write compares before it writes: the same text written again changes nothing, and a text of the same size
// that differs in one character, written over the held one, must still bind the object to the other model.
TEST_F(PropertiesTest, CatalogueRecordFollowsAModelNameThatDiffersInOneCharacterAndStaysOnTheSameName) {
    LoadCatalogue(R"({
  "manufacturer": "zelvaro",
  "models": { "TARVO": { "TQ123": { "assembly": { "7900879": 2 } }, "TQ124": { "assembly": { "7900879": 3 } } } }
})");
    CPO_QV* master = PlaceBox({});
    master->AddString(10499, "zelvaro");
    master->AddString(10500, "TARVO");
    master->AddString(10501, "TQ123");
    CPO_QV* child = PlaceBox({.parent = master});
    EXPECT_EQ(child->F_GL("7900879", -1), 2) << "inherited from the parent";
    master->AddString(10501, "TQ123");
    EXPECT_EQ(child->F_GL("7900879", -1), 2) << "written back unchanged";
    master->AddString(10501, "TQ124");
    EXPECT_EQ(child->F_GL("7900879", -1), 3);
    EXPECT_EQ(master->F_GL("7900879", -1), 3);
    master->DelString(10501);
    EXPECT_EQ(child->F_GL("7900879", -1), -1) << "removed";
    master->AddString(10501, "TQ123");
    EXPECT_EQ(child->F_GL("7900879", -1), 2) << "written again after its removal";
    child->AddStringTemp(10501, "TQ124");
    EXPECT_EQ(child->F_GL("7900879", -1), 3) << "a temporary model name of the child itself";
    child->AddStringTemp(10501, "TQ123");
    EXPECT_EQ(child->F_GL("7900879", -1), 2);
}

}  // namespace
}  // namespace atrivo::test
