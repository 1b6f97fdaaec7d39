// The open carcass, the metal carcass and the display cabinet evaluated by the host: the label child turned with a
// rotated element, the exchange of width and height, the option keys, the catalogue's hint and the position number
// in the collected order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace carcass_masters_test {
namespace {

using namespace atrivo::test;

// The options sit under program "OFF", which Element() gives its elements. The switch constant is
// keyed by the model and the option text. M-0 has the value 0 while M-9 has no row, so a missing
// row must not be read as 0, or M-9 would get the hint of M-0.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "OFF": { "510": { "id": 7950510 }, "602": { "id": 7950602 }, "522": { "id": 7950522 },
                        "514": { "id": 7950514 } } },
  "switchConstants": { "FN_ZELVARO_REDBOXCODE_L": [ { "keys": ["M-0", "X"], "value": 0 },
                                                    { "keys": ["M-1", "X"], "value": 1 },
                                                    { "keys": ["M-2", "X"], "value": 2 } ] }
})";

// The rotation is stored as text, width and height as doubles. That is why the rotation cases
// below include texts that are no number.
constexpr QvLong kDrehung = 10580;
constexpr QvLong kBreite = 10506;
constexpr QvLong kHoehe = 10510;

class GriffKorpusTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // Width, depth and height all differ, so exchanging two of them shows in the shape. Width and
    // height are also stored as properties with the same numbers as the body; change both places
    // together.
    static CPO_QV* Element(QvLong classId, QvPoint3 at = {0, 0, 0}) {
        CPO_QV* obj = Place(classId).Dim({500, 400, 800}).At(at).Body().Maker("zelvaro").Program("OFF");
        obj->AddDouble(kBreite, 500.0, true);
        obj->AddDouble(kHoehe, 800.0, true);
        return obj;
    }
};

TEST_F(GriffKorpusTest, ARotatedElementExchangesWidthAndHeightAndTurnsItsLabel) {
    // The label child keeps the unturned 500 x 400 x 800, is turned about Y and then moved so that
    // it covers the element again. At 90 degrees a point (x, z) goes to (z, -x): the child spans x
    // 0..800 and z -500..0 and needs the offset z = 500. At 180 the offset is x = 500, z = 800, at
    // 270 it is x = 800. At 45 the child is turned, but nothing is moved or exchanged.
    const struct {
        const char* drehung;
        bool merkt13270;
        QvPoint3 masse;        // the element after the pass
        QvPoint3 kindMasse;    // the label child
        QvPoint3 kindOrt;
        double winkel;
    } cases[] = {
        {"90", true, {800, 400, 500}, {500, 400, 800}, {0, 0, 500}, 90.0},
        {"180", false, {500, 400, 800}, {500, 400, 800}, {500, 0, 800}, 180.0},
        {"270", true, {800, 400, 500}, {500, 400, 800}, {800, 0, 0}, 270.0},
        {"45", false, {500, 400, 800}, {500, 400, 800}, {0, 0, 0}, 45.0},
        // Not exactly "90": no mark, but the number is 90.
        {"090", false, {800, 400, 500}, {500, 400, 800}, {0, 0, 500}, 90.0},
        {"", false, {500, 400, 800}, {500, 400, 800}, {0, 0, 0}, 0.0},
        {"schief", false, {500, 400, 800}, {500, 400, 800}, {0, 0, 0}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("rotation \"") + c.drehung + "\"");
        CPO_QV* offen = Element(klasse::KORPUS_OFFEN);
        // The 7 plays a mark left from before the pass. Unless the text is exactly "90" or "270"
        // the pass has to remove it, so that the read below falls back to its default of -1.
        offen->AddLong(13270, 7, true);
        offen->AddString(kDrehung, c.drehung, true);
        Host().RunEvent(offen);
        EXPECT_EQ(offen->GetLongLocal(13270, -1), c.merkt13270 ? 1 : -1);
        ExpectShape(ShapeOf(offen), Shape{c.masse, {0, 0, 0}}, "element");
        const CPO_QV* kind = Host().ChildInSlot(offen, 10, 0);
        ExpectShape(ShapeOf(kind), Shape{c.kindMasse, c.kindOrt}, "label child");
        ASSERT_NE(kind, nullptr);
        EXPECT_DOUBLE_EQ(kind->GetRotY(), c.winkel);
        EXPECT_DOUBLE_EQ(kind->GetRotX() + kind->GetRotZ(), 0.0);
        // The cases all place their element at the origin, so the former one has to go before the
        // next is placed.
        Host().DeleteObject(offen);
    }
}

TEST_F(GriffKorpusTest, TheMetalCarcassTurnsButNeverTouchesTheQuarterTurnMarkAndTheCabinetNeverTurns) {
    CPO_QV* metall = Element(klasse::KORPUS_METALL);
    // 7 is neither the 1 the open carcass writes nor the default -1, so reading 7 afterwards shows
    // that the mark was neither set nor removed, although the text is exactly "90".
    metall->AddLong(13270, 7, true);
    metall->AddString(kDrehung, "90", true);
    // The metal carcass grows from 500 to 800 in x when it turns; at 2000 the cabinet stays clear
    // of it.
    CPO_QV* vitrine = Element(klasse::VITRINE, {2000, 0, 0});
    vitrine->AddString(kDrehung, "90", true);
    Host().Recalculate();
    EXPECT_EQ(metall->GetLongLocal(13270, -1), 7);
    ExpectShape(ShapeOf(metall), Shape{{800, 400, 500}, {0, 0, 0}}, "metal carcass");
    ExpectShape(ShapeOf(Host().ChildInSlot(metall, 10, 0)), Shape{{500, 400, 800}, {0, 0, 500}}, "its label");
    ExpectShape(ShapeOf(vitrine), Shape{{500, 400, 800}, {2000, 0, 0}}, "display cabinet");
    const CPO_QV* kind = Host().ChildInSlot(vitrine, 10, 0);
    // A child's position is relative to its parent: the cabinet stands at x = 2000, its label at
    // 0.
    ExpectShape(ShapeOf(kind), Shape{{500, 400, 800}, {0, 0, 0}}, "its label");
    ASSERT_NE(kind, nullptr);
    EXPECT_DOUBLE_EQ(kind->GetRotY(), 0.0);
    // Element() sets none of these three values, and the defaults 0 and 0.0 would fail the
    // comparison, so the pass itself has to write them for both classes.
    for (const CPO_QV* obj : {metall, vitrine}) {
        EXPECT_EQ(obj->GetStringLocal(HOST_ID_OWN_GUID, ""), obj->GetGUID());
        EXPECT_EQ(obj->GetLongLocal(13271, 0), 1);
        EXPECT_DOUBLE_EQ(obj->GetDoubleLocal(10754, 0.0), 0.9);
    }
}

TEST_F(GriffKorpusTest, LabelFromTheConstructionTypeElseTheModel) {
    CPO_QV* konstruktion = Element(klasse::VITRINE);
    // This cabinet has a construction type and a model, which shows that the construction type
    // wins; the next element has only the model, the last one neither.
    konstruktion->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "VITRINE-A");
    konstruktion->AddString(HOST_ID_ARTICLE, "V-1", true);
    CPO_QV* modell = Element(klasse::KORPUS_OFFEN, {1000, 0, 0});
    modell->AddString(HOST_ID_ARTICLE, "O-1", true);
    CPO_QV* leer = Element(klasse::KORPUS_METALL, {2000, 0, 0});
    Host().Recalculate();
    EXPECT_EQ(Host().ChildInSlot(konstruktion, 10, 0)->GetStringLocal(HOST_ID_LABEL, "-"), "VITRINE-A");
    EXPECT_EQ(Host().ChildInSlot(modell, 10, 0)->GetStringLocal(HOST_ID_LABEL, "-"), "O-1");
    // The default "-" tells an empty label from a missing one: without any source the child still
    // exists and carries an empty text.
    EXPECT_EQ(Host().ChildInSlot(leer, 10, 0)->GetStringLocal(HOST_ID_LABEL, "-"), "");
}

TEST_F(GriffKorpusTest, OptionKeysAndTheCataloguesHintByModelAndOption) {
    const struct {
        const char* modell;
        Hints hinweise;
    } cases[] = {{"M-0", {"67"}}, {"M-1", {"68"}}, {"M-2", {}}, {"M-9", {}}};
    for (const QvLong classId : {klasse::KORPUS_OFFEN, klasse::VITRINE, klasse::KORPUS_METALL}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(classId) + " " + c.modell);
            CPO_QV* obj = Element(classId);
            obj->AddString(HOST_ID_ARTICLE, c.modell, true);
            // "X" is the second key of the switch constant. With the model M-1 it selects the
            // value 1 and so hint 68; the value 2 and a model without a row both give no hint.
            obj->AddString(7950510, "X", true);
            Host().RunEvent(obj);
            const bool mitOptionen = classId != klasse::KORPUS_METALL;
            EXPECT_EQ(HintsOf(obj), mitOptionen ? c.hinweise : Hints{});
            for (const QvLong key : {7950510, 7950602, 7950522, 7950514}) EXPECT_EQ(obj->IfIsKey(key), mitOptionen);
            // The open carcass and the cabinet store their own GUID in this option. The metal
            // carcass gets neither the four keys nor this text, nor a hint, although its model and
            // option are the same.
            EXPECT_EQ(obj->GetStringLocal(7950522, ""), mitOptionen ? obj->GetGUID() : "");
            Host().DeleteObject(obj);
        }
    }
}

TEST_F(GriffKorpusTest, EveryElementCarriesItsPositionNumberAfterTheOrderIsCollected) {
    std::vector<CPO_QV*> elemente;
    double x = 0.0;
    for (const QvLong classId : {klasse::KORPUS_OFFEN, klasse::KORPUS_METALL, klasse::VITRINE}) {
        CPO_QV* obj = Element(classId, {x, 0, 0});
        obj->AddString(HOST_ID_ARTICLE, "A-" + std::to_string(classId), true);
        elemente.push_back(obj);
        x += 1000.0;
    }
    Host().Recalculate();
    // A recalculation alone gives no number, so the read returns its default; the number comes
    // only with SettleOrder().
    EXPECT_EQ(elemente[0]->F_GS("FN_ZELVARO_POSITION_HAUPTOBJEKT_S", "(keine)"), "(keine)") << "nothing collected";
    Host().SettleOrder();
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        // Numbers count from 1 in the order of placing, so the element at index 0 carries "1".
        EXPECT_EQ(elemente[i]->F_GS("FN_ZELVARO_POSITION_HAUPTOBJEKT_S", ""), std::to_string(i + 1));
    }
    // An element whose number the order no longer gives keeps the one it had.
    CQvInfoCenter::GetErpCollectTableContainer()->Clear();
    Host().Recalculate();
    EXPECT_EQ(elemente[2]->F_GS("FN_ZELVARO_POSITION_HAUPTOBJEKT_S", ""), "3");
}

}  // namespace
}  // namespace carcass_masters_test
