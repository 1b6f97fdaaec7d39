// The OEMX attributes (by the master's class; the continuous top-plate article) and the project-range attributes
// (the project lowboard and the range's foot frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "erp_veska_falve/Catalogue.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/Scene.h"

namespace atrivo::test {
namespace {

using Variables = std::vector<std::string>;

// Fixture for attributes chosen by an object's program text. A test places an object, sets its
// options, and calls Derive, which runs one of two derivation functions and returns the object's
// variables as "NAME=value" strings. Most checks compare the whole vector, so a missing, extra or
// reordered attribute fails just as a wrong value does.
class RangeAttributeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The base set-up comes first. A test that needs other mapping data loads a changed
        // catalogue over this one before it derives anything.
        LoadCatalogueJson(ErpLinesCatalogue());
    }

    // An object of the class (a host part for 0) in the program, with its article.
    static CPO_QV* RangeObject(QvLong classId, const std::string& program, const std::string& article) {
        // Class 0 stands for an object without a master's class. The caller then adds the key that
        // tells what it is, as the top-plate and foot-frame tests do, and must do so before
        // Derive.
        CPO_QV* object = Place(classId == 0 ? kHostPart : classId).Maker("zelvaro").Program(program);
        object->AddString(HOST_ID_ARTICLE, article, true);
        return object;
    }

    static Variables Derive(CPO_QV* object) {
        // The derivation functions take the list and a position instead of the object, so the
        // object is first looked up by pointer in a scene search. If the search does not list it,
        // nothing is derived and the result is whatever the object already carries.
        CSearchLOList objects;
        objects.SearchKey(Host().Scene(), HOST_KEY_SCENE_OBJECT, 16);
        for (QvLong index = 0; index < objects.GetLOCount(); ++index) {
            if (objects.GetLO(index) != object) continue;
            const std::string article = object->GetStringLocal(HOST_ID_ARTICLE, "");
            // Each program text other than "OEMX" goes to the project derivation, so a misspelt
            // program in a test ends up there without an error.
            if (object->GetStringLocal(HOST_ID_PROGRAM, "") == "OEMX") {
                zelvaro_init::DoErpAttributesOemx(objects, index, article);
            } else {
                zelvaro_init::DoErpAttributesProj(objects, index, article);
            }
        }
        return ErpVariablesOf(object);
    }
};

// ----- OEMX --------------------------------------------------------------------------------------------------------

// Everything an OEMX master may carry; each class hands over its own part of it.
void SeedOemx(CPO_QV* o) {
    // The arguments are width, depth and height, while the attributes come out as width, height
    // and depth: 1800, 450, 500 gives BREITE=1800.00, HOEHE=500.00, TIEFE=450.00.
    o->SetDim(1800.0, 450.0, 500.0);
    o->AddString(OemxOption(500), "Eiche", true);
    o->AddString(PID_COLOUR_CODE, "Weiss", true);
    o->AddString(OemxOption(647), "ja", true);
    o->AddString(OemxOption(644), "PTO", true);
    o->AddString(OemxOption(618), "Eiche matt", true);
    o->AddString(PID_MOUNTING_BASE_TYPE, "fuesse", true);
    // The sign is dropped and two decimals are written, so -12.5 is expected as
    // TV_HALTER_POS=12.50.
    o->AddDouble(PID_OEM_TV_HOLDER_POS, -12.5, true);
    o->AddLong(PID_OEM_OPTION_901, 1, true);
}

// Every case gets the same seed, so the differences between the expected lists come from the class
// alone, or from the top-plate key for class 0. Option 533 is not seeded, hence
// KOMBINATIONSPOSITION=MITTE for the lowboard.
TEST_F(RangeAttributeTest, EachOemxClassHandsOverItsOwnSequence) {
    struct Case {
        QvLong classId;
        const char* article;
        Variables expected;
    };
    const Case cases[] = {
        {klasse::OEMX_PO_LOWBOARD, "OX-L",
         {"FARBE_KORPUS=Eiche", "OBERFLAECHE_DECKPLATTE=Weiss", "DECKPLATTE_MONTIERT=JA", "AUSF_FRONT=PTO",
          "OBERFLAECHE_FRONT=Eiche matt", "AUFSTELLART=fuesse", "TV_HALTER_POS=12.50", "RUECKWANDOEFFNUNG=JA",
          "KOMBINATIONSPOSITION=MITTE", "BREITE=1800.00", "HOEHE=500.00", "TIEFE=450.00"}},
        {klasse::OEMX_PO_SIDEBOARD, "OX-S",
         {"FARBE_KORPUS=Eiche", "OBERFLAECHE_DECKPLATTE=Weiss", "DECKPLATTE_MONTIERT=JA", "AUSF_FRONT=PTO",
          "OBERFLAECHE_FRONT=Eiche matt", "AUFSTELLART=fuesse", "BREITE=1800.00", "HOEHE=500.00", "TIEFE=450.00"}},
        {klasse::OEMX_PO_HAENGEELEMENT, "OX-W", {"FARBE_KORPUS=Eiche", "AUSF_FRONT=PTO", "OBERFLAECHE_FRONT=Eiche matt"}},
        {klasse::OEMX_PO_TISCH, "OX-T",
         {"FARBE_KORPUS=Eiche", "OBERFLAECHE_DECKPLATTE=Weiss", "DECKPLATTE_MONTIERT=JA", "AUFSTELLART=fuesse"}},
        // The continuous top-plate article of a top plate: its surface and its size alone.
        {0, "OX-DPL", {"OBERFLAECHE_DECKPLATTE=Weiss", "BREITE=1800.00", "HOEHE=500.00", "TIEFE=450.00"}},
    };
    for (const Case& c : cases) {
        // Objects of earlier cases stay in the scene while the loop runs; Derive still finds the
        // right one because it compares pointers.
        CPO_QV* object = RangeObject(c.classId, "OEMX", c.article);
        if (c.classId == 0) object->AddKey(PID_TOP_PLATE_TAG);
        SeedOemx(object);
        EXPECT_EQ(Derive(object), c.expected) << c.article;
    }
}

TEST_F(RangeAttributeTest, AnOemxWallUnitWithoutDoorsHasNoFrontAttributes) {
    CPO_QV* wall = RangeObject(klasse::OEMX_PO_HAENGEELEMENT, "OEMX", "OX-W");
    // Just the body colour is set. A front text that is missing must leave its attribute out
    // instead of handing over an empty one.
    wall->AddString(OemxOption(500), "Eiche", true);
    EXPECT_EQ(Derive(wall), Variables{"FARBE_KORPUS=Eiche"});
}

TEST_F(RangeAttributeTest, TheOemxLowboardsSetUpTypeOffsetAndCombinationPosition) {
    struct Case {
        const char* name;
        const char* base;
        const char* plinth;
        bool offset;
        double offsetValue;
        const char* combination;  // the lowboard's own string under the option's id, when given
        Variables expected;
    };
    // "EDGEFUSS" joins the mapped base and plinth: EF and A give EF-A, while the unlisted GOLD
    // stays as text in EF-GOLD. "fuesse" ignores the plinth, so ALU does not show up.
    const Case cases[] = {
        {"edge feet", "EDGEFUSS", "ALU", true, 0.0005, "LINKS",
         {"AUFSTELLART=EF-A", "TV_HALTER_POS=E001", "KOMBINATIONSPOSITION=LINKS"}},
        {"unlisted plinth", "EDGEFUSS", "GOLD", false, 0.0, nullptr,
         {"AUFSTELLART=EF-GOLD", "KOMBINATIONSPOSITION=MITTE"}},
        {"feet", "fuesse", "ALU", true, 250.0, nullptr,
         {"AUFSTELLART=fuesse", "TV_HALTER_POS=250.00", "KOMBINATIONSPOSITION=MITTE"}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = RangeObject(klasse::OEMX_PO_LOWBOARD, "OEMX", "OX-L");
        lowboard->SetDim(1200.0, 400.0, 450.0);
        lowboard->AddString(PID_MOUNTING_BASE_TYPE, c.base, true);
        lowboard->AddString(OemxOption(506), c.plinth, true);
        // An absent offset and a zero offset differ: without the property there is no
        // TV_HALTER_POS, while 0.0005 rounds to 0.00 and is written as E001. The offsetValue of a
        // case with offset false is never used.
        if (c.offset) lowboard->AddDouble(PID_OEM_TV_HOLDER_POS, c.offsetValue, true);
        if (c.combination != nullptr) lowboard->AddString(OemxOption(533), c.combination, true);
        Variables expected = c.expected;
        // The size is the same in all three cases and closes the sequence, so it is appended here
        // instead of being repeated in the table.
        expected.insert(expected.end(), {"BREITE=1200.00", "HOEHE=450.00", "TIEFE=400.00"});
        EXPECT_EQ(Derive(lowboard), expected) << c.name;
    }
}

TEST_F(RangeAttributeTest, WithoutMappingRowsTheEdgeFootValueIsTheRawTexts) {
    nlohmann::json catalogue = ErpLinesCatalogue();
    // Works on a copy of the catalogue and must be reloaded before Derive, since SetUp has already
    // loaded the full one. With the rows gone, EDGEFUSS and ALU are joined unmapped.
    catalogue["tables"].erase("OEMX-ERP-VALUE-MAPPING");
    LoadCatalogueJson(catalogue);
    CPO_QV* lowboard = RangeObject(klasse::OEMX_PO_LOWBOARD, "OEMX", "OX-L");
    lowboard->AddString(PID_MOUNTING_BASE_TYPE, "EDGEFUSS", true);
    lowboard->AddString(OemxOption(506), "ALU", true);
    const Variables all = Derive(lowboard);
    EXPECT_NE(std::find(all.begin(), all.end(), "AUFSTELLART=EDGEFUSS-ALU"), all.end());
}

// ----- Project range -----------------------------------------------------------------------------------------------

TEST_F(RangeAttributeTest, AProjectLowboardHandsOverItsLiteralsFrontsAndWidthWithSidePanels) {
    CPO_QV* lowboard = RangeObject(klasse::PROJECT_PO_LOWBOARD, "PROJ", "PJ-L");
    lowboard->SetDim(2400.0, 500.0, 520.0);
    // The panel thickness widens the reported width on both sides together with the 2 mm: 2400 + 2
    // * (19 + 2) = 2442.
    lowboard->F_SD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, 19.0);
    lowboard->AddString(PID_COLOUR_CODE, "Eiche", true);
    lowboard->AddString(ProjOption(532), "Schwarz", true);
    lowboard->AddString(ProjOption(633), "Weiss", true);  // a left finish without a left function
    // The middle front takes its surface from here, but its function is a literal that the bare
    // lowboard below reports as well.
    lowboard->AddString(ProjOption(635), "Grau", true);
    lowboard->AddString(ProjOption(636), "KLAPPE", true);
    lowboard->AddString(ProjOption(637), "", true);
    lowboard->AddString(PID_MOUNTING_BASE_TYPE, "EDGEFUSS", true);
    // The plinth text is mapped to a colour value and put behind the base: Messing becomes
    // NCS-1050Y90R, which gives EF-NCS-1050Y90R.
    lowboard->AddString(ProjOption(506), "Messing", true);
    lowboard->AddString(PID_LADRIX_POSITION_TEXT, "L1", true);
    lowboard->F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "M");
    EXPECT_EQ(Derive(lowboard),
              (Variables{"FARBE_KORPUS=BG BLACK", "OBERFLAECHE_DECKPLATTE=Eiche", "POSITION_SEITENBLENDE=LR",
                         "OBERFLAECHE_SEITENBLENDE=Schwarz", "OBERFLAECHE_FRONT_LINKS=Weiss",
                         "FUNKTION_FRONT_MITTE=El. PROJEKTORAUSZUG", "OBERFLAECHE_FRONT_MITTE=Grau",
                         "FUNKTION_FRONT_RECHTS=KLAPPE", "AUFSTELLART=EF-NCS-1050Y90R", "LADRIX=L1", "SUBWOOFER=M",
                         "BREITE=2442.00", "HOEHE=520.00", "TIEFE=500.00"}));

    // A bare lowboard: the literals and the size (2 mm off on each side) always.
    CPO_QV* bare = RangeObject(klasse::PROJECT_PO_LOWBOARD, "PROJ", "PJ-L");
    // No panel thickness is set here, so the width grows by 2 * 2 to 1004. The height of 0 is
    // reported as E001 and not left out.
    bare->SetDim(1000.0, 400.0, 0.0);
    EXPECT_EQ(Derive(bare), (Variables{"FARBE_KORPUS=BG BLACK", "POSITION_SEITENBLENDE=LR",
                                       "FUNKTION_FRONT_MITTE=El. PROJEKTORAUSZUG", "BREITE=1004.00", "HOEHE=E001",
                                       "TIEFE=400.00"}));
}

TEST_F(RangeAttributeTest, AProjectFootFrameHandsOverItsPlinthColourOnly) {
    struct Case {
        const char* plinth;
        const char* expected;
    };
    // Two different plinth texts map to the same colour value; Chrom has no mapping and passes
    // through unchanged.
    for (const Case& c : {Case{"Messing", "OBERFLAECHE=NCS-1050Y90R"}, Case{"NCS-COL", "OBERFLAECHE=NCS-1050Y90R"},
                          Case{"Chrom", "OBERFLAECHE=Chrom"}}) {
        CPO_QV* frame = RangeObject(0, "PROJ", "PJ-FG");
        frame->AddKey(PID_FOOT_FRAME);
        // The colour code and the base type are set to prove that they have no effect: neither
        // Eiche nor an EF- prefix may appear in the frame's single attribute.
        frame->AddString(PID_COLOUR_CODE, "Eiche", true);
        frame->AddString(PID_MOUNTING_BASE_TYPE, "EDGEFUSS", true);
        frame->AddString(ProjOption(506), c.plinth, true);
        EXPECT_EQ(Derive(frame), Variables{c.expected}) << c.plinth;
    }
}

}  // namespace
}  // namespace atrivo::test
