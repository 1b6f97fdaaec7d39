// The VELDO attributes: the element's place in its furniture group (position numbers and raster position of
// generated-line parts and panel carcasses, the position number of the order), set-up type, TV holder, machinings,
// mounting, spine-part accessories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "init_veldo/VeldoFixture.h"

namespace atrivo::test {
namespace {

using namespace zelvaro_init;

// Places VELDO carcasses, line pieces and holders in a scene, runs the VELDO attribute code and
// checks the variables it writes. Veldo() handles one element and also requires that the call
// succeeds and leaves the article text unchanged; DoERPConfig() is used where the walk over
// several elements or the position number of the order matters. The fixture's helpers link parts
// to their pieces, and pieces to their main objects, by GUID, so the linked elements must exist
// before the attributes are made. Positions along the line are then turned into position numbers
// and raster names.
Variables Veldo(CPO_QV* obj, const std::string& article) {
    CSearchLOList objects;
    objects.Append(obj);
    QvLong index = 0;
    std::string text = article;
    EXPECT_TRUE(DoErpAttributesVeldo(objects, index, text));
    EXPECT_EQ(text, article) << "the article stays the element's own";
    return VariablesOf(obj);
}

class VeldoTest : public VeldoTarvoTest {
protected:
    // A VELDO carcass standing at x with the position number (none when empty).
    static CPO_QV* Carcass(double x, const std::string& position, const std::string& article = "VK-1") {
        // The width of 630 spans two rasters of 315, the step on which the expected BE names are
        // based.
        CPO_QV* carcass = Object("VELD", article);
        carcass->SetDim(630, 400, 500);
        carcass->SetPos(x, 0, 0);
        // An empty position leaves the value unset, which is how the tests build a carcass without
        // a number.
        if (!position.empty()) carcass->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, position);
        return carcass;
    }

    // The main objects a piece lies on: GUID, start and end along the line.
    static void Owners(CPO_QV* piece, const std::vector<std::pair<CPO_QV*, std::pair<double, double>>>& rows) {
        CQxStringDataTable* t = piece->GetTableContainer()->GetTablePointer(QV_GENLINEOWNER);
        for (const auto& [main, stretch] : rows) {
            // The row number is read once, before the first cell is written, so that GUID, start
            // and end land in the same row.
            const QvLong r = t->GetRowCount();
            t->Set(0, r, main->GetGUID());
            t->Set(2, r, stretch.first);
            t->Set(3, r, stretch.second);
        }
    }

    // An auxiliary part of the generated top-plate line of the carcasses, its piece starting at x.
    static CPO_QV* LinePart(const std::vector<CPO_QV*>& carcasses, double x) {
        // The length of 1260 fits two carcasses of 630. The list must not be empty, because the
        // part is hung below its first carcass.
        CPO_QV* piece = Piece(CLASS_GENLINE_DPL, 1260, carcasses);
        piece->SetPosX(x);
        std::vector<std::pair<CPO_QV*, std::pair<double, double>>> rows;
        // The stretches are counted from the start of the line by index, 0 to 630 and 630 to 1260,
        // and do not follow the carcasses' own x positions.
        for (std::size_t i = 0; i < carcasses.size(); ++i) rows.push_back({carcasses[i], {630.0 * i, 630.0 * (i + 1)}});
        Owners(piece, rows);
        CPO_QV* part = Teil(carcasses.front(), "DP-1");
        part->AddKey(PID_GENLINE_HELPER);
        // The part lies below a carcass and not below the piece; this GUID is its only link to the
        // piece, whose position and main objects it reports.
        part->AddString(PID_GENLINE_HELPER_GUID, piece->GetGUID(), true);
        return part;
    }
};

TEST_F(VeldoTest, AGeneratedLinePartNamesTheMainObjectsOfItsPieceAndItsRasterPosition) {
    struct Case {
        const char* what;
        std::vector<std::string> positions;
        double pieceX;
        const char* zuordnung;
        const char* raster;
    };
    // The raster number is the distance from the first numbered carcass to the piece, divided by
    // 315, rounded down, plus 1. A distance of 630 gives BE03, 500 gives 1.58 and so BE02, and
    // 3150 gives BE11. With the number only on the carcass at 630, a piece at 0 is -630 away and
    // becomes BE-1.
    const Case cases[] = {
        {"two numbered carcasses", {"3", "4"}, 630.0, "3,4", "BE03"},
        {"a carcass without number adds no comma", {"3", ""}, 630.0, "3", "BE03"},
        {"the first numbered carcass places it", {"", "4"}, 630.0, "4", "BE01"},
        {"a piece starting before it", {"", "4"}, 0.0, "4", "BE-1"},
        {"a corner between two rasters rounds down", {"3", "4"}, 500.0, "3,4", "BE02"},
        {"beyond the ninth raster", {"3"}, 3150.0, "3", "BE11"},
    };
    for (const Case& c : cases) {
        std::vector<CPO_QV*> carcasses;
        // Carcasses stand side by side without gaps, so the second one starts at 630.
        for (std::size_t i = 0; i < c.positions.size(); ++i) carcasses.push_back(Carcass(630.0 * i, c.positions[i]));
        const Variables v = Veldo(LinePart(carcasses, c.pieceX), "DP-1");
        EXPECT_EQ(Wert(v, "KORPUS ZUORDNUNG"), c.zuordnung) << c.what;
        EXPECT_EQ(Wert(v, "MONTAGEMERKMAL"), c.raster) << c.what;
        EXPECT_EQ(Wert(v, "EINBAUMERKMAL"), "(none)") << c.what;
    }
}

TEST_F(VeldoTest, APanelCarcassTakesItsPlaceAndAccessoriesFromItsSpinePart) {
    struct Case {
        double spineX;
        const char* code;
        const char* zuordnung;
        const char* raster;
        Variables accessories;
    };
    // The spine part is 100 mm wide; the main objects lie on 0 to 945 and 945 to 2000 of the rear plate.
    const Case cases[] = {
        {800.0, "iP5|iP5|K34-L", "5", "BE03 1/2", {"SMARTPHONE INTEGRATION=iP5-iP5", "DPL-TV-HALTER=K34-L"}},
        {900.0, "CG-R|WLC|XX", "5,6", "BE03 1/2", {"CG=CG-R", "SMARTPHONE INTEGRATION=WLC"}},
        {630.0, "iP5", "5", "BE03", {"SMARTPHONE INTEGRATION=iP5"}},
        {0.0, "K34-R|iP5|iP5", "5", "BE01", {"DPL-TV-HALTER=K34-R", "SMARTPHONE INTEGRATION=iP5-iP5"}},
    };
    for (const Case& c : cases) {
        CPO_QV* panel = Carcass(0, "", "PK-1");
        // Overrides the 630 set by Carcass(), so that the panel is as wide as the rear plate.
        panel->SetDim(2000, 400, 500);
        panel->AddKey(PID_PANEL_CARCASS_TAG);
        CPO_QV* main1 = Carcass(0, "5");
        CPO_QV* main2 = Carcass(945, "6");
        CPO_QV* plate = Piece(CLASS_CL_DECKPLATTE_HINTEN, 2000, {panel});
        // The two main objects meet at 945, the boundary that decides between one and two position
        // numbers.
        Owners(plate, {{main1, {0.0, 945.0}}, {main2, {945.0, 2000.0}}});
        CPO_QV* spine = Teil(plate);
        spine->AddKey(CLASS_CL_RUECKGRAT_BAUTEIL);
        spine->SetDim(100, 100, 20);
        spine->SetPos(c.spineX, 0, 0);
        spine->AddString(PID_SPINE_PART_CODE, c.code, true);
        // The panel refers to the spine part and to the plate by separate GUIDs: the first leads
        // to the code and the place, the second to the plate with the main objects.
        panel->AddString(PID_PANEL_CARCASS_GUID, spine->GetGUID(), true);
        panel->AddString(PID_GENLINE_HELPER_GUID, plate->GetGUID(), true);
        const Variables v = Veldo(panel, "PK-1");
        EXPECT_EQ(Wert(v, "KORPUS ZUORDNUNG"), c.zuordnung) << c.code;
        EXPECT_EQ(Wert(v, "MONTAGEMERKMAL"), c.raster) << c.code;
        Variables accessories;
        // Collecting in written order checks that the accessories follow the code from left to
        // right: K34-R in front puts DPL-TV-HALTER before SMARTPHONE INTEGRATION, K34-L at the end
        // puts it after.
        for (const std::string& x : v) {
            const std::string key = x.substr(0, x.find('='));
            if (key == "DPL-TV-HALTER" || key == "CG" || key == "SMARTPHONE INTEGRATION") accessories.push_back(x);
        }
        EXPECT_EQ(accessories, c.accessories) << c.code;
    }
}

// The part has no number of its own, so the 9 has to be taken from the object above it.
TEST_F(VeldoTest, APartOfATopmostObjectTakesItsPositionNumber) {
    CPO_QV* top = Carcass(0, "9");
    CPO_QV* part = Teil(top, "HP-1");
    part->AddKey(PID_SUB_ARTICLE_PART);
    EXPECT_EQ(Wert(Veldo(part, "HP-1"), "KORPUS ZUORDNUNG"), "9");
}

// The position number of the order: outside production the collected order's; during production the position
// table's, which the service hands back in front of the article ("7*VK-1"); the carcass keeps its own article for
// its group id.
TEST_F(VeldoTest, APlainCarcassReportsItsPositionNumberAlsoDuringProduction) {
    // This object of another program comes first in the order, which is why the carcass is
    // expected at position 2.
    Object("GRENT", "G-1");
    CPO_QV* carcass = Carcass(0, "");
    Host().CollectOrder();
    DoERPConfig();
    EXPECT_EQ(Wert(VariablesOf(carcass), "KORPUS ZUORDNUNG"), "2");

    CQxStringDataTable* positions = GetVarGlobalTableContainer()->GetOrCreateTable(20002);
    // From here on the position table gives the number, so the same carcass must now report 7
    // where the first run gave 2.
    positions->Set(0, 0, carcass->GetGUID());
    positions->Set(2, 0, "7");
    positions->Set(3, 0, "00");
    // A second row with a foreign GUID and no number must not disturb the lookup.
    positions->Set(0, 1, "{other}");
    DoERPConfig();
    GetVarGlobalTableContainer()->RemoveTable(20002);
    const Variables v = VariablesOf(carcass);
    EXPECT_EQ(Wert(v, "KORPUS ZUORDNUNG"), "7");
    EXPECT_EQ(Wert(v, "KABELKANAL"), "KB_ohne") << "the group id of the carcass's own article";
}

TEST_F(VeldoTest, OnFeetTheSetUpTypeNamesFootColourAndTheEndOfTheRow) {
    struct Case {
        const char* aufstellart;
        bool links;
        bool rechts;
        const char* expected;
    };
    // The last part names the free ends of the row: a neighbour only on the left leaves the right
    // end open (R), one only on the right leaves L, none gives LR and neighbours on both sides
    // give M. The room-divider types put an R before AF or EF. "ST" is no foot type and stays
    // without colour and end.
    const Case cases[] = {
        {"ALUFUSS", true, true, "AF-W01-M"},   {"ALUFUSS", false, false, "AF-W01-LR"},
        {"EDGEFUSS", true, false, "EF-W01-R"}, {"RAUMTEILER-ALUFUSS", false, true, "RAF-W01-L"},
        {"RAUMTEILER-EDGEFUSS", true, true, "REF-W01-M"}, {"ST", true, true, "ST"},
        {"", true, true, "(none)"},
    };
    for (const Case& c : cases) {
        CPO_QV* carcass = Carcass(0, "");
        CPO_QV* other = Carcass(630, "");
        carcass->F_SS(FN_ZELVARO_ERP_AUFSTELLART_S, c.aufstellart);
        carcass->AddString(Option(506), "Weiss", true);
        if (c.links) WriteRow(carcass, Nachbarn_links, other->GetGUID(), {});
        if (c.rechts) WriteRow(carcass, Nachbarn_rechts, other->GetGUID(), {});
        EXPECT_EQ(Wert(Veldo(carcass, "VK-1"), "AUFSTELLART"), c.expected) << c.aufstellart << c.links << c.rechts;
    }
}

TEST_F(VeldoTest, TheTvHolderIsTheModelAtItsSideOrTheFreeHoldersMachining) {
    struct Case {
        const char* what;
        const char* position;
        const char* ownModel;         // a holder on the element (none when null)
        const char* neighbourPos;     // the left neighbour's position (no neighbour when null)
        const char* freeMachining;    // a free holder on the element (none when null)
        const char* freeModel;
        const char* expected;
    };
    // The side is the first letter after the dash of the carcass's own position, so K34-LMR gives
    // L and "-R" gives none. With a neighbour's holder only the model is borrowed: VESA200 from
    // the K34-L neighbour is reported as VESA200-R. A free holder gives CA for BEARB_2, otherwise
    // its model followed by "-QK".
    const Case cases[] = {
        {"own holder", "K34-R", "VESA400", nullptr, nullptr, "", "VESA400-R"},
        {"the left neighbour's holder", "K34-R", nullptr, "K34-L", nullptr, "", "VESA200-R"},
        {"a neighbour without side", "K34-R", nullptr, "K34", nullptr, "", "(none)"},
        {"a combined position keeps its first side", "K34-LMR", "VESA400", nullptr, nullptr, "", "VESA400-L"},
        {"a free holder's cable opening", "", nullptr, nullptr, "BEARB_2", "Q-1", "CA"},
        {"a free holder", "", nullptr, nullptr, "BEARB_1", "Q-1", "Q-1-QK"},
        {"a free holder without model", "", nullptr, nullptr, "BEARB_1", "", "(none)"},
        {"a dash first is no side", "-R", "VESA400", nullptr, nullptr, "", "(none)"},
    };
    for (const Case& c : cases) {
        CPO_QV* neighbour = Carcass(-630, "");
        CPO_QV* carcass = Carcass(0, "");
        carcass->F_SS(FN_ZELVARO_ERP_TVHALTER_POS_S, c.position);
        if (c.ownModel != nullptr) {
            CPO_QV* holder = Teil(carcass);
            holder->AddKey(CLASS_EIGENSCH_TVHALTER);
            holder->AddString(PID_TV_HOLDER_MODEL, c.ownModel, true);
        }
        if (c.neighbourPos != nullptr) {
            neighbour->F_SS(FN_ZELVARO_ERP_TVHALTER_POS_S, c.neighbourPos);
            CPO_QV* holder = Teil(neighbour);
            holder->AddKey(CLASS_EIGENSCH_TVHALTER);
            holder->AddString(PID_TV_HOLDER_MODEL, "VESA200", true);
            // The first row names a GUID that belongs to no element; the search has to pass over
            // it and reach the real neighbour in the next row.
            WriteRow(carcass, Nachbarn_links, "{gone}", {});
            WriteRow(carcass, Nachbarn_links, neighbour->GetGUID(), {});
        }
        if (c.freeMachining != nullptr) {
            CPO_QV* holder = Teil(carcass);
            holder->AddKey(CLASS_EIGENSCH_TVHALTER_FREI);
            holder->F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, c.freeMachining);
            // An empty model is still written here, so the holder exists without a model, unlike
            // the null cases where there is no holder at all.
            holder->AddString(PID_TV_HOLDER_MODEL, c.freeModel, true);
        }
        EXPECT_EQ(Wert(Veldo(carcass, "VK-1"), "TV-HALTER"), c.expected) << c.what;
    }
}

// The machinings of a generated-line part: each kind counted on its own, rows without position skipped; a part
// without machining table has none and the walk goes on to the next element.
TEST_F(VeldoTest, MachiningsAreCountedByKindAndAMissingTableEndsNothing) {
    CPO_QV* part = LinePart({Carcass(0, "3")}, 0.0);
    // Column 0 holds the positions and column 1 the ids of the same rows. The empty position in
    // the second row skips that machining and uses up no number, so the BEARB_3 at 200 becomes
    // WLC1.
    Spalte(part, "CA-TAB", 0, {"100", "", "200", "300", "400", "500"});
    Spalte(part, "CA-TAB", 1, {"BEARB_1", "BEARB_3", "BEARB_3", "BEARB_2", "BEARB_4", "BEARB_9"});
    Variables machinings;
    for (const std::string& v : Veldo(part, "DP-1")) {
        if (v.rfind("POS_", 0) == 0) machinings.push_back(v);
    }
    // The entries are grouped by kind, not in row order. BEARB_1, BEARB_2 and the unlisted BEARB_9
    // all count as CATV, hence 100, 300 and 500 as its numbers 1 to 3, and BEARB_4 is BUERSTE
    // here.
    EXPECT_EQ(machinings, (Variables{"POS_CATV1=100", "POS_CATV2=300", "POS_CATV3=500", "POS_WLC1=200",
                                     "POS_BUERSTE1=400"}));

    CPO_QV* bare = LinePart({Carcass(2000, "4")}, 2000.0);
    CPO_QV* next = Carcass(4000, "");
    DoERPConfig();
    EXPECT_FALSE(bare->GetTableContainer()->ExistsTable("CA-TAB")) << "reading makes no table";
    // The front function is the last attribute of a carcass, so finding it shows that the missing
    // table did not cut the element short. Without a hinge side it ends in the bare dash.
    EXPECT_EQ(Wert(VariablesOf(bare), "FRONT FUNKTION"), "DT-");
    EXPECT_EQ(Wert(VariablesOf(next), "FRONT FUNKTION"), "DT-") << "the walk goes on";
}

TEST_F(VeldoTest, TheAttributesOfAPlainCarcassInTheirOrder) {
    CPO_QV* carcass = Carcass(0, "");
    carcass->AddString(Option(507), "KB_60", true);
    carcass->AddString(Option(572), "LED-W", true);
    carcass->AddString(Option(505), "SB-1", true);
    carcass->AddString(Option(511), "EB-2", true);
    carcass->AddString(Option(500), "Weiss", true);
    carcass->AddString(Option(510), "Eiche", true);
    carcass->AddString(Option(602), "Schwarz", true);
    carcass->AddString(PID_BRUSH_CUT_TEXT, "B80", true);
    carcass->AddString(HOST_ID_POSITION_VERSION_TEXT, "V2", true);
    carcass->AddString(PID_HINGE_SIDE, "L", true);
    carcass->F_SS(FN_ZELVARO_ERP_AUFSTELLART_S, "WH");
    carcass->F_SS(ZelvaroErpHeKey(1, "_TYP_S"), "SK");
    carcass->F_SS(ZelvaroErpHeKey(1, "_OBERFLAECHE_S"), "Weiss");
    // Height units are read up to 18: HE18 is expected, the HE19 set on the next line is not. HE18
    // has no surface and therefore no surface entry either.
    carcass->F_SS(ZelvaroErpHeKey(18, "_TYP_S"), "KL");
    carcass->F_SS(ZelvaroErpHeKey(19, "_TYP_S"), "XX");
    carcass->F_SS(FN_ZELVARO_ERP_KABELBOHRUNG_L_S, "KBL");
    carcass->F_SS(FN_ZELVARO_ERP_KABELBOHRUNG_U_S, "KBU");
    carcass->F_SS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, "SL-1");
    carcass->F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "SW-2");
    carcass->F_SS(FN_ZELVARO_ERP_HOEHENEINHEIT_S, "HE04");
    // The list is compared as a whole, so a new attribute or a changed order fails here. Colours
    // are written by name, Weiss and not W01, and the height unit HE04 appears as MONTAGEMERKMAL.
    EXPECT_EQ(Veldo(carcass, "VK-1"),
              (Variables{"LED=JA", "AUFSTELLART=WH", "KABELKANAL=KB_60", "KABELDURCHLASS_DECKPLATTE=B80", "HE01=SK",
                         "HE01-OBERFLAECHE=Weiss", "HE18=KL", "KABELBOHRUNG_LINKS=KBL", "KABELBOHRUNG_BODEN=KBU",
                         "VERSION=V2", "STECKDOSENLEISTE=SL-1", "SUBWOOFER=SW-2", "SOUNDSYSTEM=SB-1",
                         "EINBAUMERKMAL=EB-2", "MONTAGEMERKMAL=HE04", "OBERFLAECHE=Weiss", "OBERFLAECHE KORPUS=Eiche",
                         "OBERFLAECHE RUECKWAND=Schwarz", "FRONT FUNKTION=DT-L"}));
}

TEST_F(VeldoTest, MountingOfBottomAndFireplacePlates) {
    struct Case {
        const char* bottom;
        const char* fireplace;
        const char* einbau;
        const char* montage;
    };
    // A bottom plate comes first: it supplies MONTAGEMERKMAL and suppresses EINBAUMERKMAL, even
    // with a fireplace plate present. A fireplace plate alone replaces just the height unit and
    // leaves EB-2 in place, and with neither the carcass falls back to HE04.
    const Case cases[] = {{"BP-1", "KP-1", "(none)", "BP-1"}, {"", "KP-1", "EB-2", "KP-1"}, {"", "", "EB-2", "HE04"}};
    for (const Case& c : cases) {
        CPO_QV* carcass = Carcass(0, "");
        carcass->AddString(Option(511), "EB-2", true);
        carcass->F_SS(FN_ZELVARO_ERP_HOEHENEINHEIT_S, "HE04");
        carcass->AddString(PID_BOTTOM_PLATE_INFO, c.bottom, true);
        carcass->AddString(PID_FIREPLACE_PLATE_INFO, c.fireplace, true);
        const Variables v = Veldo(carcass, "VK-1");
        EXPECT_EQ(Wert(v, "EINBAUMERKMAL"), c.einbau) << c.bottom << c.fireplace;
        EXPECT_EQ(Wert(v, "MONTAGEMERKMAL"), c.montage) << c.bottom << c.fireplace;
        EXPECT_EQ(Wert(v, "FRONT FUNKTION"), "DT-");
    }
}

}  // namespace
}  // namespace atrivo::test
