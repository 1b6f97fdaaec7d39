// The small parts under a VESKA element: the room divider's article, front and special-surface surcharges and its
// flag, the LUMBRA divider's bottom cable opening; the side-panel set's end of the row, its set and execution
// surcharges and the element's panel colour text; the interior mirror; the PELUNA docking port's exclusions, its
// memory of the previous pass, its blocked passage and its passage x.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// The ids repeat those in Katalog() below and differ from the ones used for the other VESKA tests,
// so catalogue and constants have to be changed together.
constexpr QvLong kK500 = 21500;
constexpr QvLong kK533 = 21533;
constexpr QvLong kK550 = 21550;
constexpr QvLong kK657 = 21657;

// Gaps in the tables are part of the cases. The room divider rows end at 3000, so a width of 5000
// finds no article; RT-L is found but has no price and shows as 0. SB-AUSF is priced at 40 in
// price group 3 alone, which ROT belongs to and EICHE does not. Option 550 exists for LUMB but not
// for VESK.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "VESK": { "500": { "id": 21500 }, "533": { "id": 21533 }, "657": { "id": 21657 } },
               "LUMB": { "500": { "id": 21500 }, "550": { "id": 21550 } } },
  "priceGroups": { "VESK": { "ROT": 3, "EICHE": 1 }, "LUMB": { "ROT": 3 } },
  "rangeTables": { "VESK-aufpreise": [
    { "row": "RAUMTEILER_AUFPREIS", "ranges": [[0, 1500], null, null], "value": "RT-S" },
    { "row": "RAUMTEILER_AUFPREIS", "ranges": [[1501, 3000], null, null], "value": "RT-L" },
    { "row": "Seitenblende_Set", "ranges": [[0, 800], [0, 500]], "value": "SB-SET" },
    { "row": "SEITENBLENDE_AUSF_AUFPREIS", "ranges": [null, [0, 500], null], "value": "SB-AUSF" },
    { "row": "PELUNA", "ranges": [[0, 400], null], "value": "PEL-1" } ] },
  "articles": { "VESK": { "RT-S": { "prices": { "1": 120 } }, "SB-AUSF": { "prices": { "3": 40 } } } },
  "texts": { "zelvaro-global": { "txt_RtBlendeAufpreis": "Raumteilerblende", "txt_JA": "Ja" },
             "finish": { "21500#ROT": "Rot matt", "21500#EICHE": "Eiche" } },
  "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_AUSWERTEN_SET_L": [ { "keys": ["GLOBAL", ""], "value": 1 } ] }
})");
}

// Builds an element with one small part under it, runs the part, and reads the result from the
// positions in its child slots and from the values it writes back to the element. The text helpers
// return "(none)" for a missing child so that a table can state absence as an ordinary expected
// value.
class VeskaZubehoerTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }
    // Has to come first in each row: it empties the scene of the row before and only then names
    // the manufacturer, which matches the one in the catalogue.
    void Frisch() {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    }

    static CPO_QV* Element(const std::string& program, double breite = 1200, QvPoint3 pos = {}) {
        return Place(klasse::KORPUS).Dim({breite, 450, 420}).At(pos).Body().Program(program);
    }
    // Runs a single object's event. Parts that depend on one another's results therefore need as
    // many calls, in the right order, as the test makes explicitly.
    static void Lauf(CPO_QV* obj) { Host().RunEvent(obj); }

    // The article a position books in this evaluation; "(none)" without a position, "(empty)" for an empty one.
    static std::string Gebucht(const CPO_QV* teil, QvLong first, QvLong second) {
        const CPO_QV* p = ChildInSlot(teil, first, second);
        if (p == nullptr) return "(none)";
        // A position without the temporary article reads the same as no position, whereas an
        // article that is present but empty is reported separately. The row beyond the range table
        // relies on that difference.
        const std::string artikel = p->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)");
        return artikel.empty() ? "(empty)" : artikel;
    }
    static std::string Etikett(const CPO_QV* teil, QvLong first, QvLong second) {
        const CPO_QV* kind = ChildInSlot(teil, first, second);
        return kind != nullptr ? kind->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }
    // The fallback -99 occurs as no real value in these tests, so a deleted long can be told from
    // one that is 0.
    static QvLong Lang(const CPO_QV* obj, QvLong id) { return obj->GetLongLocal(id, -99); }
    // Looks for a polygon by its id alone; its shape and place are not compared.
    static bool HatPolygon(const CPO_QV* obj, QvLong id) {
        const auto polys = Host().ContactPolygons(obj);
        return std::any_of(polys.begin(), polys.end(), [id](const auto& p) { return p.first == id; });
    }
};

// ----- Room divider -----------------------------------------------------------------------------------------------

TEST_F(VeskaZubehoerTest, RoomDividerPricesItselfAsTheElementWantsIt) {
    struct Fall {
        const char* name;
        const char* program;
        // Empty means the divider is wanted; the row with _OHNE shows a text switching it off, and
        // with it the label and the surcharges.
        const char* raumteiler;  // FN_ZELVARO_RAUMTEILER_S of the element
        double breite;
        // An article with an optional quantity after a hash sign. FA#3 gives FA three times and FA
        // alone gives one. A third piece, as in FA#3#4, makes the quantity fall back to 1, while a
        // quantity of 0 or one that is no number drops the surcharge altogether.
        const char* front;  // FN_ZELVARO_RAUMTEILERAUFPREIS_ARTNR_S of the element
        const char* farbe;  // option 500 of the element
        double betrag;      // special-surface amount 7900762 of the element (none when not above 0)
        const char* artikel;       // (92, 0)
        const char* frontArtikel;  // (95, 546)
        QvLong menge;
        const char* kabeloeffnung;  // (963, 0)
        std::vector<std::string> texte;
    };
    // VESK finds its article by width: 1200 falls in 0 to 1500 and gives RT-S, 2000 gives RT-L. At
    // 5000 no range fits, yet a position is still booked, with an empty article and a text priced
    // 0. The front surcharge also depends on the colour's price group: EICHE in group 1 gets none,
    // although FA#3 is set.
    const Fall faelle[] = {
        {"switched off", "VESK", "_OHNE", 1200, "FA#3", "ROT", 50, "(none)", "(none)", 0, "(none)", {}},
        {"VESKA by the width, not the feature", "VESK", "", 1200, "", "ROT", 0, "RT-S", "(none)", 0, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"VESKA wide", "VESK", "", 2000, "", "ROT", 0, "RT-L", "(none)", 0, "(none)", {"Raumteilerblende (0,-)"}},
        {"VESKA beyond the table: booked empty", "VESK", "", 5000, "", "ROT", 0, "(empty)", "(none)", 0, "(none)",
         {"Raumteilerblende (0,-)"}},
        {"front surcharge with quantity", "VESK", "", 1200, "FA#3", "ROT", 0, "RT-S", "FA", 3, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"front surcharge alone", "VESK", "", 1200, "FA", "ROT", 0, "RT-S", "FA", 1, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"three pieces count once", "VESK", "", 1200, "FA#3#4", "ROT", 0, "RT-S", "FA", 1, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"price group 1: no front surcharge", "VESK", "", 1200, "FA#3", "EICHE", 0, "RT-S", "(none)", 0, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"quantity no number: no front surcharge", "VESK", "", 1200, "FA#x", "ROT", 0, "RT-S", "(none)", 0, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"quantity 0: no front surcharge", "VESK", "", 1200, "FA#0", "ROT", 0, "RT-S", "(none)", 0, "(none)",
         {"Raumteilerblende (120,-)"}},
        {"special surface", "VESK", "", 1200, "", "ROT", 55.5, "RT-S", "(none)", 0, "(none)",
         {"Raumteilerblende (120,-)", "Sonderoberflaeche 55,50"}},
        {"LUMBRA keeps the feature and adds the cable opening", "LUMB", "", 1200, "", "ROT", 0, "LQ-RT", "(none)", 0,
         "AP-LQ-KB", {"Raumteilerblende (0,-)"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        CPO_QV* e = Element(f.program, f.breite);
        e->F_SS(FN_ZELVARO_RAUMTEILER_S, f.raumteiler);
        e->F_SS(FN_ZELVARO_RAUMTEILERAUFPREIS_ARTNR_S, f.front);
        e->AddString(kK500, f.farbe, true);
        // Rows with 0 leave both values off the element, so they cover the missing amount and not
        // a stored 0.
        if (f.betrag > 0) {
            e->AddDouble(PID_COLOUR_SURCHARGE_PRICE, f.betrag, true);
            e->AddString(PID_COLOUR_SURCHARGE_TEXT, "Sonderoberflaeche 55,50", true);
        }
        // The divider stays 1200 wide in each row while the element's width varies, so getting
        // RT-L at 2000 shows that the element's width selects the article.
        CPO_QV* rt = Place(klasse::VESKA_BG_RAUMTEILER, e).Dim({1200, 19, 400}).At({0, 450, 0});
        // Set in each row, although only LUMB books it. For VESK the range table has to win over
        // this feature, even when it finds nothing.
        rt->F_SS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "LQ-RT");
        // Put there as a leftover value; the run is expected to remove it, also when the divider
        // is switched off.
        rt->F_SS(FN_ZELVARO_RAUMTEILER_SAT_AUFPREIS_S, "SAT");
        rt->AddString(HOST_ID_PART_ARTICLE_CODE, "RT-LABEL", true);
        // A plain child that counts its runs, to show that an unwanted divider still passes the
        // evaluation on to what hangs below it.
        CPO_QV* kind = Place(kHostPart, rt);
        Lauf(rt);

        EXPECT_EQ(Runs(kind), 1) << "the children run in every case";
        EXPECT_EQ(OwnText(rt, FN_ZELVARO_RAUMTEILER_SAT_AUFPREIS_S), "(none)");
        const bool gewuenscht = std::string(f.raumteiler).empty();
        EXPECT_EQ(Lang(rt, PID_ROOM_DIVIDER), gewuenscht ? 1 : -99);
        EXPECT_EQ(Etikett(rt, 100, 0), gewuenscht ? "RT-LABEL" : "(none)");
        EXPECT_EQ(Gebucht(rt, 92, 0), f.artikel);
        EXPECT_EQ(Gebucht(rt, 95, 546), f.frontArtikel);
        EXPECT_EQ(Gebucht(rt, 963, 0), f.kabeloeffnung);
        // Both conditions are needed: the switched-off row carries an amount of 50 and still must
        // not book it.
        EXPECT_EQ(Gebucht(rt, 102, 1213452), f.betrag > 0 && gewuenscht ? "AP_RAUMTEILER" : "(none)");
        EXPECT_EQ(ErpTexts(rt), f.texte);
        if (const CPO_QV* p = ChildInSlot(rt, 92, 0)) {
            EXPECT_TRUE(p->IfIsKey(klasse::VESKA_BG_RAUMTEILER));
            // The divider itself is booked in price group 1 whatever the colour, here even with
            // ROT from group 3; the front surcharge below takes the colour's own group.
            EXPECT_EQ(p->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 1);
            EXPECT_EQ(p->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
        }
        if (const CPO_QV* p = ChildInSlot(rt, 95, 546)) {
            EXPECT_EQ(p->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), f.menge);
            EXPECT_EQ(p->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
            EXPECT_DOUBLE_EQ(p->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0), 1200.0);
        }
        if (const CPO_QV* p = ChildInSlot(rt, 102, 1213452)) {
            EXPECT_DOUBLE_EQ(p->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, 0.0), f.betrag);
        }
        const bool lumbra = std::string(f.program) == "LUMB";
        // The divider writes back to the element: for LUMB it sets option 550 to the catalogue's
        // word for yes, and for VESK it must leave the option absent.
        EXPECT_EQ(e->IfIsKey(kK550), lumbra);
        EXPECT_EQ(e->GetStringLocal(kK550, "(none)"), lumbra ? "Ja" : "(none)");
    }
}

// ----- Side-panel set ---------------------------------------------------------------------------------------------

TEST_F(VeskaZubehoerTest, SidePanelSetByItsEndOfTheRow) {
    struct Fall {
        const char* name;
        double x;             // the set's x in the 1800 mm element
        const char* lSuffix;  // FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S of the element
        QvLong aus;           // long 7900743 of the element
        bool aktiv;
        bool set;  // the set surcharge (left end only)
    };
    // The element is 1800 wide, so the limit lies at 900: a set at exactly 900 is still left, one
    // at 900.5 is right. Both ends book the execution surcharge, but only the left books the set
    // surcharge, which keeps it from being charged twice. The left suffix silences the left end
    // alone; the long switches a set off.
    const Fall faelle[] = {
        {"left end", 0, "", 0, true, true},
        {"right end", 1780, "", 0, true, false},
        {"exactly at half the width counts as left", 900, "", 0, true, true},
        {"just beyond half the width is right", 900.5, "", 0, true, false},
        {"left side without panel", 0, "_X", 0, false, false},
        {"a left suffix leaves the right set", 1780, "_X", 0, true, false},
        {"sets switched off", 0, "", 1, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        // The element is moved to x 500 so that the set's place within it differs from its place
        // in the room. Measured in the room, the set at 900 would lie at 1400 and wrongly count as
        // right.
        CPO_QV* e = Element("VESK", 1800, {500, 0, 0});
        // ROT is in price group 3, the group with a price for SB-AUSF; a colour from group 1 would
        // leave slot (18, 11) empty even for an active set.
        e->AddString(kK500, "ROT", true);
        e->AddDouble(HOST_ID_HEIGHT_MAX, 700, true);
        e->F_SS(FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S, f.lSuffix);
        e->AddLong(PID_SIDE_PANEL_OPTION_743, f.aus, true);
        CPO_QV* set = Place(klasse::VESKA_BG_SEITENBLENDE, e).Dim({20, 450, 420}).At({f.x, 0, 0});
        set->AddString(HOST_ID_PART_ARTICLE_CODE, "SB-LABEL", true);
        Lauf(set);
        EXPECT_EQ(Etikett(set, 100, 0), f.aktiv ? "SB-LABEL" : "(none)");
        EXPECT_EQ(Gebucht(set, 13542, 13433), f.set ? "SB-SET" : "(none)");
        EXPECT_EQ(Gebucht(set, 18, 11), f.aktiv ? "SB-AUSF" : "(none)");
        // An active set takes over the element's colour as its own option 500; an inactive one
        // must carry neither the value nor the key.
        EXPECT_EQ(set->GetStringLocal(kK500, "(none)"), f.aktiv ? "ROT" : "(none)");
        EXPECT_EQ(set->IfIsKey(kK500), f.aktiv);
        EXPECT_EQ(HatPolygon(set, 1), f.aktiv);
        if (const CPO_QV* p = ChildInSlot(set, 13542, 13433)) {
            // Both guids name the element, not the set that holds the position as a child.
            EXPECT_EQ(p->GetStringLocal(HOST_ID_PART_OWNER_GUID, ""), e->GetGUID());
            EXPECT_EQ(p->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
        }
    }
}

// The element's option 657 combines the colour name with the sum over its sets: one set gives 40,
// two give 80. In price group 1 no execution position arises, and the text is the colour name
// without a price.
TEST_F(VeskaZubehoerTest, SidePanelSetsPriceTheirExecutionTogetherOnTheElement) {
    struct Fall {
        const char* name;
        const char* farbe;
        int sets;
        const char* text657;
    };
    const Fall faelle[] = {
        {"one set in price group 3", "ROT", 1, "Rot matt (40,-)"},
        {"two sets: the price of both", "ROT", 2, "Rot matt (80,-)"},
        {"price group 1: the colour alone", "EICHE", 2, "Eiche"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        CPO_QV* e = Element("VESK", 1800);
        e->AddString(kK500, f.farbe, true);
        std::vector<CPO_QV*> sets;
        for (int i = 0; i < f.sets; ++i) {
            // The first set lies at x 0 and the second at 1780, where its width of 20 ends flush
            // with the 1800 of the element, giving one left and one right end.
            sets.push_back(Place(klasse::VESKA_BG_SEITENBLENDE, e).Dim({20, 450, 420}).At({i * 1780.0, 0, 0}));
        }
        // The sets count each other's execution positions once every set has booked its own.
        for (int pass = 0; pass < 2; ++pass) {
            for (CPO_QV* set : sets) Lauf(set);
        }
        EXPECT_EQ(e->GetStringLocal(kK657, "(none)"), f.text657);
        const CPO_QV* p = ChildInSlot(sets.front(), 18, 11);
        ASSERT_EQ(p != nullptr, std::string(f.farbe) == "ROT");
        if (p != nullptr) {
            // The key is the option number 657 itself, not the catalogue id 21657 under which the
            // element stores its text.
            EXPECT_TRUE(p->IfIsKey(657));
            EXPECT_EQ(p->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 3);
        }
    }
}

// The text is placed on the element beforehand, as if left by an earlier run with the set active.
// With M in option 533 the switched-off set deletes it; with A the text stays, since it then does
// not belong to the set.
TEST_F(VeskaZubehoerTest, SwitchedOffSetEmptiesThePanelColourOnlyWhereTheElementChoosesPanels) {
    for (const char* option533 : {"M", "A"}) {
        SCOPED_TRACE(option533);
        Frisch();
        CPO_QV* e = Element("VESK", 1800);
        e->AddLong(PID_SIDE_PANEL_OPTION_743, 1, true);
        e->AddString(kK533, option533, true);
        e->AddString(kK657, "Rot matt (40,-)", true);
        CPO_QV* set = Place(klasse::VESKA_BG_SEITENBLENDE, e).Dim({20, 450, 420});
        Lauf(set);
        EXPECT_EQ(e->GetStringLocal(kK657, "(none)"), std::string(option533) == "M" ? "(none)" : "Rot matt (40,-)");
    }
}

// ----- Interior mirror --------------------------------------------------------------------------------------------

TEST_F(VeskaZubehoerTest, InteriorMirrorIsBookedWhenChosenWithItsArticle) {
    struct Fall {
        QvLong gewaehlt;
        const char* artikel;
        const char* gebucht;
    };
    // The element type is written out because a loop over a bare brace list cannot deduce it.
    // Being chosen and having an article are both required, so each of the last two rows lacks
    // exactly one of them.
    for (const Fall& f : {Fall{1, "SP-1", "SP-1"}, Fall{0, "SP-1", "(none)"}, Fall{1, "", "(none)"}}) {
        SCOPED_TRACE(std::to_string(f.gewaehlt) + f.artikel);
        Frisch();
        CPO_QV* spiegel = Place(klasse::VESKA_EIGENSCH_INNENSPIEGEL, Element("VESK")).Dim({500, 10, 300});
        spiegel->AddLong(PID_MIRROR_CHOSEN, f.gewaehlt, true);
        spiegel->AddString(HOST_ID_PART_ARTICLE_CODE, f.artikel, true);
        Lauf(spiegel);
        // The contact polygon does not depend on the choice: it is expected for the mirror that
        // books nothing as well.
        EXPECT_TRUE(HatPolygon(spiegel, klasse::VESKA_EIGENSCH_INNENSPIEGEL));
        EXPECT_EQ(Gebucht(spiegel, 102, 12131), f.gebucht);
        EXPECT_EQ(Etikett(spiegel, 1, 0), std::string(f.gebucht) == "(none)" ? "(none)" : f.gebucht);
    }
}

// ----- PELUNA docking port ----------------------------------------------------------------------------------------

class PelunaTest : public VeskaZubehoerTest {
protected:
    // The objects of one scene. Aufbau resets the scene before filling this, so pointers from an
    // earlier call must not be used afterwards.
    struct Szene {
        CPO_QV* element;
        CPO_QV* port;
        CPO_QV* ladrix;
        CPO_QV* halter;
    };
    Szene Aufbau(bool flag) {
        Frisch();
        Szene s{};
        s.element = Element("VESK");
        if (flag) s.element->F_SL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 1);
        // The port covers x 200 to 500, and its middle, 200 + 300 / 2 = 350, is the passage
        // position expected later.
        s.port = Place(klasse::VESKA_EIGENSCH_PELUNA, s.element).Dim({300, 100, 20}).At({200, 100, 400});
        s.port->AddLong(PID_DOCK_STATE, 1, true);
        // Charger and TV holder share one place from x 700, clear of the port, so their removal
        // cannot be put down to an overlap with it.
        s.ladrix = Place(klasse::TARVO_EIGENSCH_LADRIX, s.element).Dim({300, 100, 20}).At({700, 100, 400});
        s.halter = Place(klasse::TARVO_EIGENSCH_TVHALTER, s.element).Dim({300, 100, 20}).At({700, 100, 400});
        Bestuecken(s);
        return s;
    }
    // Puts back the presence that a pass of the port may have deleted. Calling it before a further
    // pass makes the outcome show that pass alone.
    static void Bestuecken(const Szene& s) {
        s.ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
        s.halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
    }
};

// An active port decides by what its own long was in the pass before, which is why two passes are
// run and only the second is judged for the removals. Chargers go if that value was 0 or absent;
// TV holders go only if the element's flag is set too. A remembered 1 keeps both in place although
// the port is active.
TEST_F(PelunaTest, ActivePortKeepsChargersOutWhileItsOwnLongStoodAt0) {
    struct Fall {
        const char* name;
        bool flag;         // FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L of the element
        QvLong eigener;    // the port's own long 7900701 through both passes (-1: none)
        bool ladrixWeg;    // the charger's presence is gone after the second pass
        bool halterWeg;
    };
    const Fall faelle[] = {
        {"own long absent: chargers out in every pass", false, -1, true, false},
        {"with the flag also the TV holders", true, -1, true, true},
        {"own long 0", true, 0, true, true},
        {"own long 1 in the previous pass: nothing removed", true, 1, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Szene s = Aufbau(f.flag);
        // With -1 the long is left off, a case of its own beside a stored 0.
        if (f.eigener >= 0) s.port->AddLong(PID_LADRIX_PRESENT, f.eigener, true);
        Lauf(s.port);
        // The memory is written even when the own long is absent, and then holds 0; the maximum
        // turns the table's -1 into that 0.
        EXPECT_EQ(Lang(s.port, PID_DOCK_STATE_PREV), std::max<QvLong>(f.eigener, 0));
        EXPECT_EQ(Lang(s.port, PID_PROPERTY_POSITION), std::max<QvLong>(f.eigener, 0));
        Bestuecken(s);
        Lauf(s.port);
        EXPECT_EQ(Lang(s.ladrix, PID_LADRIX_PRESENT), f.ladrixWeg ? -99 : 1);
        EXPECT_EQ(Lang(s.halter, PID_TV_HOLDER_STATE), f.halterWeg ? -99 : 1);
        EXPECT_EQ(Lang(s.port, PID_DOCK_STATE), 1);
        EXPECT_DOUBLE_EQ(s.port->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, 0.0), 350.0);
        EXPECT_EQ(Etikett(s.port, 1, 0), "PELUNA");
        EXPECT_EQ(Gebucht(s.port, 102, 12131), "PEL-1");
        EXPECT_EQ(ChildInSlot(s.port, 102, 12131)->GetStringLocal(HOST_ID_OWNER_GUID, ""), s.element->GetGUID());
        // The second slot stays empty because these scenes give the port no extra article.
        EXPECT_EQ(Gebucht(s.port, 102, 12132), "(none)");
    }
}

// Inactivity stops the removals and the booking but not the bookkeeping: the own long is still
// remembered, and the contact polygon is still made. The flag is set so that the TV holder would
// be at risk if the port wrongly acted.
TEST_F(PelunaTest, InactivePortRemovesNothingButRemembersItsOwnLong) {
    Szene s = Aufbau(true);
    s.port->DelLong(PID_DOCK_STATE);
    s.port->AddLong(PID_LADRIX_PRESENT, 1, true);
    // This feature and the passage position below stand for results of an earlier active pass; an
    // inactive port has to delete them rather than leave them behind.
    s.port->F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, "BEARB_3");
    s.port->F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, 1.0);
    Lauf(s.port);
    EXPECT_EQ(Lang(s.ladrix, PID_LADRIX_PRESENT), 1);
    EXPECT_EQ(Lang(s.halter, PID_TV_HOLDER_STATE), 1);
    EXPECT_EQ(Lang(s.port, PID_DOCK_STATE_PREV), 1);
    EXPECT_EQ(Lang(s.port, PID_PROPERTY_POSITION), 1);
    EXPECT_EQ(OwnText(s.port, FN_ZELVARO_BEARBEITUNG_ID_S), "(none)");
    EXPECT_FALSE(s.port->FeatureExistsFeatureLocal(FN_ZELVARO_DURCHLASSPOSITION_X_D));
    EXPECT_EQ(Etikett(s.port, 1, 0), "(none)");
    EXPECT_EQ(Gebucht(s.port, 102, 12131), "(none)");
    EXPECT_TRUE(HatPolygon(s.port, klasse::VESKA_EIGENSCH_PELUNA));
}

// Runs one port through three passes: free, blocked and free again. The first proves that the
// extra article is booked at all, so its absence in the second is an effect of the blocking.
TEST_F(PelunaTest, BlockedPassageEndsTheActivityForGood) {
    Szene s = Aufbau(true);
    s.port->AddString(PID_DOCK_EXTRA_ARTICLE, "PEL-EXTRA", true);
    Lauf(s.port);
    EXPECT_EQ(Gebucht(s.port, 102, 12132), "PEL-EXTRA");

    // The element is 420 high and the port ends at 400 + 20 = 420, so this box rests directly on
    // top and covers the passage.
    CPO_QV* darauf = Box({1200, 450, 100}, {0, 0, 420});
    // The free pass has already taken the charger out, so it is put back here; otherwise the check
    // below could not tell whether the blocked port left it alone.
    Bestuecken(s);
    Lauf(s.port);
    EXPECT_EQ(Lang(s.port, PID_DOCK_STATE), -99);
    EXPECT_EQ(Lang(s.ladrix, PID_LADRIX_PRESENT), 1) << "a blocked port keeps nothing out";
    EXPECT_EQ(Gebucht(s.port, 102, 12131), "(none)") << "no position booked in that pass";
    EXPECT_EQ(Gebucht(s.port, 102, 12132), "(none)");
    EXPECT_FALSE(s.port->FeatureExistsFeatureLocal(FN_ZELVARO_DURCHLASSPOSITION_X_D));

    Host().DeleteObject(darauf);
    Lauf(s.port);
    // Blocking deletes the state long instead of masking it, so the next pass starts with an
    // inactive port even though the box is gone.
    EXPECT_EQ(Lang(s.port, PID_DOCK_STATE), -99) << "the passage free again does not bring the port back";
    EXPECT_EQ(Gebucht(s.port, 102, 12131), "(none)");
}

}  // namespace

}  // namespace pipeline_test
