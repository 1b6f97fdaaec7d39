// The ERP attributes of the stand lines and of the parts of a DROF desk top: which objects qualify, where each value
// comes from and how it is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/ClassIds.h"
#include "support/Scene.h"

namespace atrivo::test {
namespace {

using Variables = std::vector<std::string>;
using Dispatcher = void (*)(CSearchLOList&, QvLong&, const std::string&);

// An option's id depends on its number alone: Vi(603) is 7950603. SetUp registers the options
// through this function and the cases write their properties through it, so both sides agree.
constexpr QvLong Vi(QvLong n) { return 7950000 + n; }

class StandAttributeTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        // The one picker colour NCS-COL serves three lines that write it differently: QELTA as
        // NCS-1050Y90R, VOMP as NCS plus the separate code S1050-Y90R, NIVRA as the bare key
        // NCS-COL.
        nlohmann::json k = nlohmann::json::parse(R"({
          "manufacturer": "zelvaro",
          "colourPicker": { "NCS-COL": {"type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "NCS S1050-Y90R"]} }
        })");
        // Each key is registered as a variable of its own name, so a result reads KEY=value. The
        // names the cases expect all stand in this list; a new one has to be added here first.
        const std::vector<std::string> schluessel{
            "FARBE", "FARBE_ABLAGE", "FARBE_BODENPLATTE", "TV_HOLDER", "FARBE_ROHR", "GLASFARBE",
            "GLASFARBE_NCS_SIKKENS_CODE", "SATINIERT", "STOFFFARBE", "WLC", "COLOR_DP", "NCS_DP", "ELEKTRIFIZIERUNG",
            "COLOR_EDGE", "BREITE", "HOEHE", "TIEFE"};
        for (const char* programm : {"QELTA", "ZANTO", "VOMP", "NIVRA", "HIFI", "PLOMI", "DROF"}) {
            nlohmann::json attribute = nlohmann::json::array();
            for (const std::string& s : schluessel) attribute.push_back({"G", s, s, "0"});
            k["tables"][std::string(programm) + "-ERP-ATTRIBUTES"] = attribute;
            // The star row puts an article into group G whatever its text, so the ART that
            // Dispatch passes needs no row of its own. G must match the group of the attribute
            // rows above.
            k["tables"][std::string(programm) + "-ERP-GROUP-ID"] = {{"keyColumns", 1}, {"rows", nlohmann::json::array({nlohmann::json::array({"*", "G"})})}};
            for (const int n : {502, 531, 535, 537, 603, 605, 606}) k["options"][programm][std::to_string(n)] = {{"id", Vi(n)}};
        }
        LoadCatalogueJson(k);
    }

    static CPO_QV* Objekt(QvLong klasse, const std::string& programm, CPO_QV* parent = nullptr) {
        return Place(klasse, parent).Dim({1600.5, 800, 740}).Program(programm);
    }
    // Runs the dispatcher on a list holding just this object, then reads back what it wrote to the
    // object's table 400: column 0 is the name, column 1 the value.
    static Variables Dispatch(Dispatcher dispatcher, CPO_QV* obj) {
        CSearchLOList objects;
        objects.Append(obj);
        QvLong index = 0;
        dispatcher(objects, index, "ART");
        // The index goes in by reference, so a dispatcher could move it; the check holds that it
        // still points at the same object afterwards.
        EXPECT_EQ(index, 0);
        Variables out;
        const CQxStringDataTable* table = obj->GetTableContainerNumbered()->GetTable(400);
        // A missing table counts as no variables, which suits the cases that expect none. Rows
        // keep their order, so the comparison also checks the order of writing.
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
        }
        return out;
    }
};

TEST_F(StandAttributeTest, StandLines) {
    // The werte become string properties, the keys are set without a value, and modell becomes the
    // object's article. An empty erwartet means that the object must get no variable.
    struct Fall {
        const char* name;
        Dispatcher dispatcher;
        QvLong klasse;
        const char* programm;
        const char* modell;
        std::vector<std::pair<QvLong, std::string>> werte;
        std::vector<QvLong> keys;
        Variables erwartet;
    };
    // Some cases differ from a neighbour in one point: "qelta other class" repeats "qelta wood"
    // with another class and expects nothing. Likewise the HIFI dispatcher writes nothing for an
    // object of the NIVRA class, although the program is HIFI.
    const std::vector<Fall> faelle = {
        {"qelta wood", &zelvaro_init::DoErpAttributesQelta, klasse::QELTA_PO_STAND, "QELTA", "M",
         {{Vi(603), "EICHE"}}, {}, {"FARBE=EICHE"}},
        {"qelta ncs", &zelvaro_init::DoErpAttributesQelta, klasse::QELTA_PO_STAND, "QELTA", "M",
         {{Vi(603), "NCS-COL"}}, {}, {"FARBE=NCS-1050Y90R"}},
        {"qelta other class", &zelvaro_init::DoErpAttributesQelta, klasse::KRELL_PO_STAND, "QELTA", "M",
         {{Vi(603), "EICHE"}}, {}, {}},
        {"zanto vx1011", &zelvaro_init::DoErpAttributesZanto, klasse::ZANTO_PO_STAND, "ZANTO", "VX1011",
         {{Vi(606), "KLAR"}, {Vi(605), "ROHR_BG_1"}, {Vi(535), "VESA400"}}, {},
         {"FARBE_ABLAGE=KLAR", "FARBE_BODENPLATTE=KLAR", "TV_HOLDER=VESA400", "FARBE_ROHR=BLACK"}},
        {"zanto other model", &zelvaro_init::DoErpAttributesZanto, klasse::ZANTO_PO_STAND, "ZANTO", "VX2000",
         {{Vi(606), "KLAR"}}, {}, {"FARBE_BODENPLATTE=KLAR", "FARBE_ROHR=ALU"}},
        {"zanto without key", &zelvaro_init::DoErpAttributesZanto, kHostPart, "ZANTO", "VX1011",
         {{Vi(606), "KLAR"}}, {}, {}},
        {"vomp satin", &zelvaro_init::DoErpAttributesVomp, klasse::VOMP_PO_KORPUS, "VOMP", "V",
         {{Vi(531), "GLAS_SAT"}, {Vi(502), "STOFF1"}}, {Vi(537)},
         {"GLASFARBE=GLAS_SAT", "SATINIERT=JA", "STOFFFARBE=STOFF1", "WLC=WLC"}},
        {"vomp ncs without charger", &zelvaro_init::DoErpAttributesVomp, klasse::VOMP_PO_KORPUS, "VOMP", "V",
         {{Vi(531), "NCS-COL"}}, {},
         {"GLASFARBE=NCS", "GLASFARBE_NCS_SIKKENS_CODE=S1050-Y90R", "SATINIERT=JA"}},
        {"nivra", &zelvaro_init::DoErpAttributesNivra, klasse::NIVRA_PO_STAND, "NIVRA", "N",
         {{Vi(531), "NCS-COL"}}, {}, {"GLASFARBE=NCS-COL"}},
        {"hifi", &zelvaro_init::DoErpAttributesHifi, klasse::HIFI_PO_RACK, "HIFI", "H",
         {{Vi(531), "GRAU"}}, {}, {"GLASFARBE=GRAU"}},
        {"hifi key of nivra", &zelvaro_init::DoErpAttributesHifi, klasse::NIVRA_PO_STAND, "HIFI", "H",
         {{Vi(531), "GRAU"}}, {}, {}},
        {"plomi", &zelvaro_init::DoErpAttributesPlomi, klasse::PLOMI_PO_STAND, "PLOMI", "P",
         {{Vi(606), "ROT_SAT"}}, {}, {"COLOR_DP=ROT_SAT", "SATINIERT=JA", "ELEKTRIFIZIERUNG=JA"}},
        {"plomi without key", &zelvaro_init::DoErpAttributesPlomi, kHostPart, "PLOMI", "P",
         {{Vi(606), "ROT_SAT"}}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CPO_QV* obj = Objekt(f.klasse, f.programm);
        // The model travels as a property of the object, since Dispatch passes ART in every case;
        // VX1011 and VX2000 can be told apart only by this value.
        obj->AddString(HOST_ID_ARTICLE, f.modell, true);
        // Set on every object, yet only the plomi case expects ELEKTRIFIZIERUNG=JA, so the other
        // lines are shown to leave it out.
        obj->AddLong(PID_ELECTRIC, 1, true);
        for (const auto& [id, wert] : f.werte) obj->AddString(id, wert, true);
        // Only "vomp satin" has a key here, Vi(537), and it expects WLC=WLC; the VOMP case without
        // the key expects no WLC.
        for (const QvLong key : f.keys) obj->AddKey(key);
        EXPECT_EQ(Dispatch(f.dispatcher, obj), f.erwartet);
    }
}

// The part hangs under the desk top; its colours come from the desk's table 104 by the desk type, its dimensions
// from its owner as the host names it (the desk top it hangs under).
TEST_F(StandAttributeTest, DrofPartsReportTheDesksColoursAndTheirOwnersSize) {
    // These are the plate's 1500.5, 800 and 25 with two decimals, written as width, height, depth,
    // which is not the order in which Dim takes them.
    const Variables masse{"BREITE=1500.50", "HOEHE=25.00", "TIEFE=800.00"};
    struct Fall {
        const char* typ;
        bool tabelle;
        Variables farben;
    };
    // The digit names the column read: SCHREIBTISCH_SP takes column 4 for both colours,
    // SCHREIBTISCH_FLEX column 3 for COLOR_DP and column 2 for COLOR_EDGE. An unknown type such as
    // TISCH or a missing table costs the colours but not the dimensions.
    for (const Fall& f : {Fall{"SCHREIBTISCH_SP", true, {"COLOR_DP=C4", "COLOR_EDGE=C4"}},
                          Fall{"SCHREIBTISCH_FLEX", true, {"COLOR_DP=C3", "COLOR_EDGE=C2"}},
                          Fall{"", true, {}}, Fall{"SCHREIBTISCH_SP", false, {}}, Fall{"TISCH", true, {}}}) {
        SCOPED_TRACE(std::string(f.typ) + (f.tabelle ? "" : " without table"));
        CPO_QV* tisch = Objekt(klasse::DROF_PO_SCHREIBTISCH, "DROF");
        if (*f.typ != '\0') tisch->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, f.typ);
        if (f.tabelle) {
            CQxStringDataTable* t = tisch->GetTableContainerNumbered()->GetOrCreateTable(104);
            // Each cell holds its own column number, so a wrong column shows up directly in the
            // reported value.
            for (QvLong spalte = 0; spalte < 5; ++spalte) t->SetString(spalte, 0, "C" + std::to_string(spalte));
        }
        CPO_QV* platte = Place(klasse::DROF_CL_TISCHPLATTE, tisch).Dim({1500.5, 800, 25});
        // Desk (1600.5 wide), plate (1500.5) and part (80) differ in width, so BREITE reveals
        // whose size was reported.
        CPO_QV* teil = Place(klasse::DROF_CL_PLATTE_DURCHLASS, platte).Dim({80, 80, 25});
        Variables erwartet = f.farben;
        erwartet.insert(erwartet.end(), masse.begin(), masse.end());
        EXPECT_EQ(Dispatch(&zelvaro_init::DoErpAttributesDrof, teil), erwartet);
    }
}

}  // namespace
}  // namespace atrivo::test
