// The ERP attributes of the DORAN and OEM models: each dispatcher accepts its model classes only, leaves stock
// models and DORSK members of ORVIK, SELKA and TOLKE without attributes, and writes colours, front function, set-up
// type and equipment from what the model pipeline left on the object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/ClassIds.h"
#include "support/Scene.h"

namespace atrivo::test {
namespace {

using Variables = std::vector<std::string>;
using nlohmann::json;

// Property id under which option n is stored, for example Vi(500) = 7950500. SetUp enters the same
// ids in the catalogue, so a value written under Vi(n) is found when a dispatcher asks for option
// n.
constexpr QvLong Vi(QvLong n) { return 7950000 + n; }
constexpr char kNcs[] = "NCS-COL";
// The text expected for kNcs: of the catalogue's "NCS S1050-Y90R" the S is dropped and the hyphen
// stands behind NCS.
constexpr char kNcsText[] = "NCS-1050Y90R";

// Rows of the attribute table given to each programme. An expected list need not follow this
// order: OEM KESMO writes FARBE_DECKPLATTE before FARBE_KORPUS, so the sequence comes from the
// dispatcher.
const char* const kAttribute[] = {"FARBE_KORPUS",   "FARBE_GLASAUFLAGE", "FARBE_SEITENGLAS", "FARBE_FRONT",
                                  "AUFSTELLART",    "TV_HALTER",         "LED_BELEUCHTUNG",  "FARBE_DECKPLATTE",
                                  "AUSF_FRONT",     "FUNKTION_FRONT",    "FARBE_STOFFFRONT"};
// SetUp builds options and tables for these programmes alone; a case with a new programme needs an
// entry here first.
const char* const kProgramme[] = {"DROR", "DRSE", "KDRO", "KDRS", "DRMU", "KDRV", "DRPI", "DRKE",
                                  "KDRK", "DRQB", "DRTO"};

class DoranAttributeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The switch has the value 1 for article M-1 and no entry for M-2. Together with the text
        // under 10542 this separates the stock models in the cases from those with attributes.
        json k = json::parse(R"({
          "manufacturer": "zelvaro",
          "colourPicker": {"NCS-COL": {"type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "NCS S1050-Y90R"]}},
          "switchConstants": {"CTP_ZELVARO_SCHALTERKONSTANTE_L": [{"keys": ["QUICK_MODELL_AUSWERTUNG", "M-1"], "value": 1}]}
        })");
        json attribute = json::array();
        for (const char* a : kAttribute) attribute.push_back(json::array({"G", a, a, "0"}));
        for (const char* p : kProgramme) {
            // A std::string is needed because the table names below are joined with +, which does
            // not work on two char pointers.
            const std::string program = p;
            for (const int n : {500, 502, 532, 572, 618, 645}) k["options"][program][std::to_string(n)] = {{"id", Vi(n)}};
            k["tables"][program + "-ERP-ATTRIBUTES"] = attribute;
            k["tables"][program + "-ERP-GROUP-ID"] = {{"keyColumns", 1}, {"rows", json::array({json::array({"M-1", "G"}), json::array({"M-2", "G"})})}};
        }
        // The catalogue is complete only after the loop, so loading comes last, and before a test
        // creates objects.
        LoadCatalogueJson(k);
    }

    // The object gets manufacturer, programme and article, then its class as a key and the given
    // string properties. The article falls back to M-1, the one with the switch, so cases that
    // expect attributes pass M-2.
    static CPO_QV* Modell(const std::string& program, QvLong klasse, const std::vector<std::pair<QvLong, std::string>>& werte,
                          const std::string& article = "M-1") {
        CPO_QV* obj = Host().CreateObject(kHostPart);
        obj->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        obj->AddString(HOST_ID_PROGRAM, program, true);
        obj->AddString(HOST_ID_ARTICLE, article, true);
        obj->AddKey(klasse);
        for (const auto& [id, wert] : werte) obj->AddString(id, wert, true);
        return obj;
    }

    // The dispatcher run on the object alone; its ERP variables as "name=value" in table order.
    static Variables Attribute(zelvaro_init::ErpDispatcher dispatcher, CPO_QV* obj) {
        // The list holds just this object, at index 0, so the dispatcher is tried without the walk
        // over a scene.
        CSearchLOList objects;
        objects.Append(obj);
        QvLong index = 0;
        dispatcher(objects, index, obj->GetStringLocal(HOST_ID_ARTICLE, ""));
        Variables out;
        // The table may be missing when no attribute was written; the null check in the loop turns
        // that into an empty result, which the "nothing" cases expect.
        const CQxStringDataTable* table = obj->GetTableContainerNumbered()->GetTable(400);
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
        }
        return out;
    }
};

TEST_F(DoranAttributeTest, EachModelGroupWritesItsTable) {
    using namespace zelvaro_init;
    struct Fall {
        const char* name;
        ErpDispatcher dispatcher;
        std::string program;
        QvLong klasse;
        std::vector<std::pair<QvLong, std::string>> werte;
        // Feature switches with long values, set after the object is built.
        // FN_ZELVARO_SOUNDMODELL_L = 1, for example, makes the front of an OEM SELKA come from 502
        // ("STOFF").
        std::vector<std::pair<std::string, QvLong>> features;
        // Decides on stock handling: M-1 with a text under 10542 gives no attributes, M-2 with
        // such a text gives its full set.
        std::string article;
        Variables erwartet;
    };
    const std::pair<QvLong, std::string> setup{PID_MOUNTING_BASE_TYPE, "ST"};
    // The glass cover is PID_COLOUR_CODE if present, else option 532: KLAR in one case, GRAU in
    // another. Colour translation depends on the model: the same NCS-COL goes out as NCS-1050Y90R
    // for DORAN KESMO and unchanged for OEM KESMO. Attributes a model does not report stay absent
    // though their value is set, such as the LED text on MUREN and the set-up type on TOLKE.
    const Fall faelle[] = {
        {"DORAN ORVIK stock model: nothing", &DoErpAttributesDoranOrvikSelka, "DROR", klasse::DORAN_ORVIK_PO_LOWBOARD,
         {{Vi(500), "EICHE"}, {10542, "M-1-EI-SAT"}}, {}, "M-1", {}},
        {"DORAN ORVIK with a stock text but switch 0: everything", &DoErpAttributesDoranOrvikSelka, "DROR",
         klasse::DORAN_ORVIK_PO_LOWBOARD,
         {{Vi(500), "EICHE"}, {Vi(532), kNcs}, {PID_COLOUR_CODE, "KLAR"}, {10542, "M-2-EI-SAT"}, setup}, {}, "M-2",
         {"FARBE_KORPUS=EICHE", "FARBE_GLASAUFLAGE=KLAR", std::string("FARBE_SEITENGLAS=") + kNcsText,
          std::string("FARBE_FRONT=") + kNcsText, "AUFSTELLART=ST"}},
        {"DORAN SELKA in a DORSK group: nothing", &DoErpAttributesDoranOrvikSelka, "DRSE",
         klasse::DORAN_SELKA_PO_LOWBOARD, {{Vi(500), "WEISS"}}, {{"FN_ZELVARO_DORSK_L", 1}}, "M-2", {}},
        {"OEM sound SELKA: the front from VI 502", &DoErpAttributesDoranOrvikSelka, "KDRS",
         klasse::SELKA_OEM_PO_LOWBOARD, {{Vi(500), "WEISS"}, {Vi(532), "GRAU"}, {Vi(502), "STOFF"}},
         {{"FN_ZELVARO_SOUNDMODELL_L", 1}}, "M-2",
         {"FARBE_KORPUS=WEISS", "FARBE_GLASAUFLAGE=GRAU", "FARBE_FRONT=STOFF"}},
        {"OEM ORVIK with holder and LED texts", &DoErpAttributesDoranOrvikSelka, "KDRO", klasse::ORVIK_OEM_PO_LOWBOARD,
         {{Vi(500), "WEISS"}, {Vi(532), "GRAU"}, {Vi(645), "ja (99,-)"}, {Vi(572), "ja (45,-)"}}, {}, "M-2",
         {"FARBE_KORPUS=WEISS", "FARBE_GLASAUFLAGE=GRAU", "FARBE_SEITENGLAS=GRAU", "FARBE_FRONT=GRAU",
          "TV_HALTER=JA", "LED_BELEUCHTUNG=JA"}},
        {"OEM VARNE without a push-to-open choice", &DoErpAttributesDoranMuren, "KDRV", klasse::VARNE_OEM_PO_SIDEBOARD,
         {{Vi(500), "EICHE"}, {PID_COLOUR_CODE, "GLAS"}}, {{"FN_ZELVARO_DREHTUERKORPUS_L", 1}}, "M-2",
         {"FARBE_KORPUS=EICHE", "FARBE_FRONT=EICHE", "FARBE_DECKPLATTE=GLAS", "AUSF_FRONT=PTO", "FUNKTION_FRONT=DT-R"}},
        {"DORAN MUREN: the top plate as its colour system writes it", &DoErpAttributesDoranMuren, "DRMU",
         klasse::DORAN_MUREN_PO_LOWBOARD, {{Vi(500), "EICHE"}, {PID_COLOUR_CODE, kNcs}, {Vi(572), "ja"}, setup}, {},
         "M-2",
         {"FARBE_KORPUS=EICHE", "FARBE_FRONT=EICHE", std::string("FARBE_DECKPLATTE=") + kNcsText,
          "AUFSTELLART=ST"}},
        {"PIRKO without doors: the carcass only", &DoErpAttributesDoranPirko, "DRPI", klasse::DORAN_PIRKO_PO_SCHRANK,
         {{Vi(500), "EICHE"}}, {}, "M-2", {"FARBE_KORPUS=EICHE"}},
        {"PIRKO with doors", &DoErpAttributesDoranPirko, "DRPI", klasse::PIRKO_OEM_PO_SCHRANK, {{Vi(500), "EICHE"}},
         {{"FN_ZELVARO_DREHTUERKORPUS_L", 1}}, "M-2",
         {"FARBE_KORPUS=EICHE", "FARBE_FRONT=EICHE", "FUNKTION_FRONT=DT-R"}},
        {"KESMO with a fixed top plate: the top plate only", &DoErpAttributesDoranKesmo, "DRKE",
         klasse::DORAN_KESMO_PO_TABLE, {{Vi(500), "EICHE"}, {PID_COLOUR_CODE, kNcs}},
         {{"FN_ZELVARO_DECKPLATTE_FESTARTIKEL_L", 1}}, "M-2", {std::string("FARBE_DECKPLATTE=") + kNcsText}},
        {"OEM KESMO", &DoErpAttributesDoranKesmo, "KDRK", klasse::KESMO_OEM_PO_TABLE,
         {{Vi(500), "EICHE"}, {PID_COLOUR_CODE, kNcs}}, {}, "M-2",
         {std::string("FARBE_DECKPLATTE=") + kNcs, "FARBE_KORPUS=EICHE"}},
        {"lift with the fabric front", &DoErpAttributesDoranQb, "DRQB", klasse::DORAN_LIFTS_ELEMENT,
         {{Vi(500), "EICHE"}, {Vi(502), "STOFF"}, {PID_COLOUR_CODE, "KLAR"}},
         {{"FN_STOFFFRONT_STANDARD_RELEVANT_L", 1}}, "M-2",
         {"FARBE_KORPUS=EICHE", "FARBE_FRONT=EICHE", "FARBE_DECKPLATTE=KLAR", "FARBE_STOFFFRONT=STOFF"}},
        {"TOLKE: no set-up type", &DoErpAttributesDoranTolke, "DRTO", klasse::DORAN_TOLKE_PO_LOWBOARD,
         {{Vi(500), "EICHE"}, {Vi(618), "TUER"}, setup}, {}, "M-2",
         {"FARBE_DECKPLATTE=EICHE", "FARBE_SEITENGLAS=EICHE", "FARBE_FRONT=TUER"}},
        {"TOLKE stock model: nothing", &DoErpAttributesDoranTolke, "DRTO", klasse::DORAN_TOLKE_PO_LOWBOARD,
         {{Vi(500), "EICHE"}, {10542, "M-1-EI"}}, {}, "M-1", {}},
        {"another class under the program: nothing", &DoErpAttributesDoranOrvikSelka, "DROR",
         klasse::DORAN_PIRKO_PO_SCHRANK, {{Vi(500), "EICHE"}}, {}, "M-2", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CPO_QV* obj = Modell(f.program, f.klasse, f.werte, f.article);
        // The hinge side is set in each case but shows only with FN_ZELVARO_DREHTUERKORPUS_L = 1,
        // as "DT-" plus "R" in FUNKTION_FRONT; the cases without that switch check that it is left
        // out.
        obj->F_SS("FN_ZELVARO_ANSCHLAG_DT_S", "R");
        for (const auto& [feature, wert] : f.features) obj->F_SL(feature, wert);
        EXPECT_EQ(Attribute(f.dispatcher, obj), f.erwartet);
    }
}

// The DORAN lowboards ask the holder test of their top object; a LED text never gives them "LED_BELEUCHTUNG".
TEST_F(DoranAttributeTest, ADoranSelkaWithAPlacedHolderReportsItAndNeverItsLed) {
    // Both runs carry "ja" under 645 and differ in the holder's state alone, so this text cannot
    // be what gives TV_HALTER here, unlike "ja (99,-)" on the OEM ORVIK.
    for (const bool platziert : {true, false}) {
        SCOPED_TRACE(platziert);
        CPO_QV* obj = Modell("DRSE", klasse::DORAN_SELKA_PO_LOWBOARD,
                             {{Vi(500), "WEISS"}, {PID_COLOUR_CODE, "KLAR"}, {Vi(572), "ja"}, {Vi(645), "ja"}}, "M-2");
        CPO_QV* halter = KeyedPart(obj, klasse::TARVO_EIGENSCH_TVHALTER);
        // The holder part exists in both runs; a state of 1 means placed, and a part with 0 must
        // not count.
        halter->AddLong(PID_TV_HOLDER_STATE, platziert ? 1 : 0, true);
        Variables erwartet = {"FARBE_KORPUS=WEISS", "FARBE_GLASAUFLAGE=KLAR", "FARBE_FRONT=WEISS"};
        // TV_HALTER is the last attribute written here, so appending keeps the expected order.
        if (platziert) erwartet.push_back("TV_HALTER=JA");
        EXPECT_EQ(Attribute(&zelvaro_init::DoErpAttributesDoranOrvikSelka, obj), erwartet);
    }
}

}  // namespace
}  // namespace atrivo::test
