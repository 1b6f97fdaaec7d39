// The Sonos devices: symbol and accessory position, pricing of the speaker and the accessory, the sound bar's fit on
// a stand's sound adapter, the subwoofer's model from the openings of its element, the amplifier's QOA3 height.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/equipment/EquipmentScene.h"

namespace {

using namespace atrivo::test;

// Option 541 has the same id for LUMB and KORP, so in the amplifier test the two differ by program
// and not by a missing option. The models translate an opening's article into the subwoofer model:
// SWO-L gives L, SWO-R gives R and SWO-M, known to VELD only, gives M.
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "LUMB": { "541": { "id": 7950541 } }, "KORP": { "541": { "id": 7950541 } } },
  "models": { "TARVO": { "SWO-L": { "assembly": { "7900692": "L" } }, "SWO-R": { "assembly": { "7900692": "R" } } },
              "VELD": { "SWO-M": { "assembly": { "7900692": "M" } } } }
})";

class SonosTest : public EquipmentSceneTest {
protected:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        // Runs after the base class has set up the scene, and every test of the fixture shares
        // this one catalogue.
        LoadCatalogue(kKatalog);
    }
    // Each element of a test stands apart, so that the contact probe meets only its own devices.
    CPO_QV* Element(const std::string& program, QvLong klasse = klasse::LUMBRA_LOWBOARD) {
        // Moves on before placing, so the elements stand at 3000, 6000 and so on. At a width of
        // 1800 this leaves 1200 between neighbours.
        return Place(klasse).Dim({1800, 450, 500}).At({m_x += 3000, 0, 0}).Program(program);
    }
    // An empty code leaves the property unset instead of storing an empty text.
    static CPO_QV* Geraet(QvLong klasse, CPO_QV* element, const std::string& code) {
        CPO_QV* geraet = Place(klasse, element).Dim({600, 300, 100});
        if (!code.empty()) geraet->AddString(PID_SONOS_CODE, code, true);
        return geraet;
    }
    // The accessory position sits in slot (2, 0); the result is "(none)" when nothing is booked
    // there.
    static std::string Zubehoer(const CPO_QV* geraet) { return Booked(geraet, 2, 0); }

    // Shared by Element and the accessory test, which moves it on itself for parts without an
    // element.
    double m_x = 0;
};

// The speaker has no device code, so label and booking fall back to its article. The first run
// sees no pricing mark and sets the flag to 1 without booking anything; the second, with the mark
// set, books ERA-100.
TEST_F(SonosTest, AnUnpricedSpeakerGoesByItsModelAndIsMarkedUnpriced) {
    CPO_QV* lautsprecher = Place(klasse::SONOS_SPEAKER).Dim({200, 200, 300});
    lautsprecher->AddString(HOST_ID_ARTICLE, "ERA-100", true);
    Evaluate(lautsprecher);
    EXPECT_EQ(Label(lautsprecher, 10, 100), "ERA-100");
    EXPECT_EQ(Zubehoer(lautsprecher), "(none)");
    EXPECT_EQ(lautsprecher->GetLongLocal(HOST_ID_NOT_PRICED, 0), 1);
    EXPECT_TRUE(HasBox(lautsprecher, CLASS_SONOS_SPEAKER));

    lautsprecher->AddString(HOST_ID_DEVICE_PRICED, "1", true);
    // Removed by hand, because the second run neither sets nor clears the flag. Left in place, it
    // would still show the 1 of the first run.
    lautsprecher->DelLong(HOST_ID_NOT_PRICED);
    Evaluate(lautsprecher);
    EXPECT_EQ(Zubehoer(lautsprecher), "ERA-100");
    EXPECT_EQ(ChildInSlot(lautsprecher, 2, 0)->GetStringLocal(HOST_ID_PROGRAM, ""), "ZQZU");
    EXPECT_FALSE(lautsprecher->ExistsLongLocal(HOST_ID_NOT_PRICED)) << "a priced speaker leaves 10547 alone";
}

// Only an accessory that is neither marked as priced nor sold as an accessory ends with the flag
// at 1. Either of the two is enough to make it 0.
TEST_F(SonosTest, TheAccessoryIsPricedOnRequestAndSoldWithoutSalesDimensions) {
    struct Case {
        QvLong alsZubehoer;
        const char* bepreist;
        QvLong nichtBepreist;
    };
    for (const Case& c : {Case{0, "", 1}, Case{0, "1", 0}, Case{1, "", 0}}) {
        CPO_QV* zubehoer = Place(klasse::SONOS_ACCE).Dim({100, 100, 200}).At({m_x += 3000, 0, 0});
        zubehoer->AddString(HOST_ID_ARTICLE, "WALL-1", true);
        zubehoer->AddLong(PID_SONOS_AS_ACCESSORY, c.alsZubehoer, true);
        zubehoer->AddString(HOST_ID_DEVICE_PRICED, c.bepreist, true);
        // A width other than 0 beforehand shows that the run overwrites it. The default of -1 in
        // the checks below tells a stored 0 from a missing value.
        zubehoer->AddDouble(HOST_ID_SALES_WIDTH, 99, true);
        Evaluate(zubehoer);
        // Unlike the speaker, the accessory writes the flag in every case, as an explicit 0 when
        // it is priced.
        EXPECT_EQ(zubehoer->GetLongLocal(HOST_ID_NOT_PRICED, -1), c.nichtBepreist);
        EXPECT_EQ(Label(zubehoer, 1, 100), "WALL-1");
        EXPECT_EQ(ChildInSlot(zubehoer, 2, 0), nullptr) << "the accessory books no position";
        EXPECT_EQ(zubehoer->GetDoubleLocal(HOST_ID_SALES_WIDTH, -1), 0);
        EXPECT_EQ(zubehoer->GetDoubleLocal(HOST_ID_SALES_HEIGHT, -1), 0);
        EXPECT_TRUE(HasBox(zubehoer, 0));
    }
}

// Only the pairing of ADSB1 with ZU2204 on QELTA raises hint 72. The same pairing on LUMB passes,
// as does the adapter name XYZ on KRELL, so a hint needs both a program that is checked and an
// adapter that is known.
TEST_F(SonosTest, ASoundBarOnAStandMustFitTheStandsSoundAdapter) {
    struct Case {
        const char* program;
        const char* adapter;  // "" = no adapter
        const char* code;
        bool hinweis;
        bool kontakt;
    };
    const Case cases[] = {
        {"QELTA", "ADSB1", "ZU2204", true, true},  {"QELTA", "ADSB7", "ZU2235", false, true},
        {"ZANTO", "ADSB3", "ZU2205", false, true}, {"KRELL", "XYZ", "ZU2204", false, true},
        {"PLOMI", "", "ZU2204", false, false},     {"LUMB", "ADSB1", "ZU2204", false, true},
    };
    for (const Case& c : cases) {
        // Every case uses the same stand class, LUMB included, so only the program text varies.
        CPO_QV* element = Element(c.program, klasse::QELTA_PO_STAND);
        // Has the same footprint of 600 x 300 as the sound bar placed next. The contact box is
        // expected exactly where an adapter exists, so PLOMI without one gets neither box nor
        // hint.
        if (*c.adapter) Place(klasse::QELTA_PO_SOUNDADAPTER, element).Dim({600, 300, 20}).String(PID_SOUND_ADAPTER, c.adapter);
        CPO_QV* soundbar = Geraet(klasse::SONOS_SOUNDBAR, element, c.code);
        soundbar->AddLong(PID_SONOS_AS_ACCESSORY, 1, true);
        Evaluate(soundbar);
        EXPECT_EQ(HintsOf(soundbar), c.hinweis ? Hints{"72"} : Hints{}) << c.program << " " << c.adapter;
        EXPECT_EQ(HasBox(soundbar, CLASS_SONOS_SOUNDBAR), c.kontakt) << c.program << " " << c.adapter;
        EXPECT_EQ(Label(soundbar, 10, 100), c.code);
        // The booking does not depend on the fit: the sound bar with the hint is still booked
        // under its code.
        EXPECT_EQ(Zubehoer(soundbar), c.code);
    }
}

// The openings are searched in the order they are placed, L before R before M, and a later match
// replaces an earlier one. With L and R both set the result is therefore R.
TEST_F(SonosTest, TheSubwooferTakesTheModelOfTheLastSetOpening) {
    struct Case {
        const char* name;
        const char* program;
        bool dorsk;
        QvLong erste, zweite;  // PID_SUBWOOFER_OPENING of the two TARVO openings (models L and R)
        const char* modell;    // "(none)": no model kept
    };
    const Case cases[] = {
        {"the last set opening decides", "LUMB", false, 1, 1, "R"},
        {"only set openings count", "LUMB", false, 1, 0, "L"},
        {"DORSK takes every opening", "LUMB", true, 0, 0, "R"},
        {"VELD adds the generic openings", "VELD", false, 0, 0, "M"},
        {"no opening set: no model", "LUMB", false, 0, 0, "(none)"},
    };
    for (const Case& c : cases) {
        CPO_QV* element = Element(c.program);
        // With this switch the openings count although their own value is 0, so R wins as the last
        // TARVO opening.
        if (c.dorsk) element->F_SL(FN_ZELVARO_DORSK_L, 1);
        Place(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, element).Dim({300, 300, 300}).Program("TARVO")
            .String(HOST_ID_ARTICLE, "SWO-L").Long(PID_SUBWOOFER_OPENING, c.erste);
        Place(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, element).Dim({300, 300, 300}).Program("TARVO")
            .String(HOST_ID_ARTICLE, "SWO-R").Long(PID_SUBWOOFER_OPENING, c.zweite);
        // Always set to 1, yet the LUMB cases never return M: this generic opening counts only in
        // a VELD element.
        Place(klasse::EIGENSCH_SUBWOOFEROEFFNUNG, element).Dim({300, 300, 300}).Program("VELD")
            .String(HOST_ID_ARTICLE, "SWO-M").Long(PID_SUBWOOFER_OPENING, 1);
        CPO_QV* subwoofer = Geraet(klasse::SONOS_SUBWOOFER, element, "SUB-1");
        // An old model is planted first, so the case without a set opening proves that the run
        // removes it and doesn't merely skip writing one.
        subwoofer->AddString(PID_SUBWOOFER_MODEL, "alt", true);
        Evaluate(subwoofer);
        EXPECT_EQ(subwoofer->GetStringLocal(PID_SUBWOOFER_MODEL, "(none)"), c.modell) << c.name;
        // The box depends on the model here: without a model there is none.
        EXPECT_EQ(HasBox(subwoofer, CLASS_SONOS_SUBWOOFER), std::string(c.modell) != "(none)") << c.name;
        EXPECT_EQ(Label(subwoofer, 10, 100), "SUB-1");
    }
}

// The counterpart to the last case above: with the article code OhneSWO the box appears although
// no model is found. No device code is set, so there is no label either.
TEST_F(SonosTest, ASubwooferWithoutSubwooferGetsItsBoxButNoModel) {
    CPO_QV* subwoofer = Geraet(klasse::SONOS_SUBWOOFER, Element("LUMB"), "");
    subwoofer->AddString(HOST_ID_PART_ARTICLE_CODE, "OhneSWO", true);
    Evaluate(subwoofer);
    EXPECT_TRUE(HasBox(subwoofer, CLASS_SONOS_SUBWOOFER));
    EXPECT_FALSE(subwoofer->ExistsStringLocal(PID_SUBWOOFER_MODEL));
    EXPECT_EQ(ChildInSlot(subwoofer, 10, 100), nullptr);
}

// Both conditions must hold for the height of 205: the program LUMB and the sound system QOA3. If
// either fails, the height is 0.
TEST_F(SonosTest, TheAmplifierRaisesTheQoa3SoundSystemOfALumbraLowboard) {
    struct Case {
        const char* program;
        const char* sound;
        double z;
    };
    for (const Case& c : {Case{"LUMB", "Soundsystem_QOA3_L", 205}, Case{"LUMB", "Soundbar", 0},
                          Case{"KORP", "Soundsystem_QOA3_L", 0}}) {
        CPO_QV* element = Element(c.program);
        element->AddString(7950541, c.sound, true);
        // Starts at 99, so the expected 0 has to be written by the run; a value left untouched
        // would fail the test.
        element->F_SD(FN_ZELVARO_QOA3_POS_Z_D, 99);
        CPO_QV* verstaerker = Geraet(klasse::SONOS_AMP, element, "AMP");
        Evaluate(verstaerker);
        EXPECT_EQ(element->F_GD(FN_ZELVARO_QOA3_POS_Z_D, -1), c.z) << c.program << " " << c.sound;
        EXPECT_TRUE(HasBox(verstaerker, CLASS_SONOS_AMP));
        EXPECT_EQ(Zubehoer(verstaerker), "(none)");
    }
}

}  // namespace
