// The VELDO and TARVO attribute suite: a catalogue that names every attribute key of these lines as an ERP variable
// of the same name (so that the object's ERP variables read as "KEY=value" in the order first written), group ids
// by article, the colour-id mapping, and plain objects of the maker.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/GeneratedLines.h"

namespace atrivo::test {

// Option property ids of the suite's catalogue: option n has the id 7950000 + n in both programs.
inline constexpr QvLong Option(QvLong n) { return 7950000 + n; }

using Variables = std::vector<std::string>;

// The articles of the group id "G".
inline constexpr const char* kArtikelG[] = {"K-1",    "VK-1",   "VK-2",   "SLE01",  "FG-1",   "LED-E01", "LED-K2",
                                            "BGH-K34", "BGH-QK", "TQ9000", "TQ9001", "TQ-1",   "TQ8108",  "TQ-W",
                                            "DP-1",   "HP-1",   "PK-1"};

// The object's ERP variables as "name=value" in table order.
inline Variables VariablesOf(CPO_QV* obj) {
    Variables out;
    const CQxStringDataTable* table = obj->GetTableContainerNumbered()->GetTable(400);
    for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
        out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
    }
    return out;
}

// The value of the key among the variables; "(none)" when it is not there.
inline std::string Wert(const Variables& all, const std::string& key) {
    for (const std::string& v : all) {
        if (v.substr(0, v.find('=')) == key) return v.substr(v.find('=') + 1);
    }
    return "(none)";
}

class VeldoTarvoTest : public TopPlateTest {
protected:
    void SetUp() override {
        TopPlateTest::SetUp();
        LoadCatalogueJson(Catalogue());
    }

    // Group ids: the articles the blocks tell apart get their own, the suite's other articles "G"; any other text
    // (an article with a position number in front, say) has none, and none of its attributes reaches the order.
    static nlohmann::json Catalogue() {
        const std::vector<std::string> groups = {"G", "TQ-04", "TQ-GL01", "TXL-01", "LED"};
        const std::vector<std::string> keys = {
            "MODELL", "BREITE", "TIEFE", "HOEHE", "SIDE_GLAZING", "KK", "HE", "FRONT", "COLOR", "TV-HALTER",
            "PROFIL_LAENGE", "REFKORPUS_ARTNR", "REFKORPUS_ARTNR_DZ", "EINBAUPOSITION", "AUFSTELLART",
            "BELEUCHTUNG_LINKS", "BELEUCHTUNG_RECHTS", "BELEUCHTUNG_OBEN", "BELEUCHTUNG_UNTEN", "HIPO_ITEMNO",
            "HIPO_KK", "DECKPLATTE_GLAS", "MONTIERT", "FARBE", "KORPUS", "KORPUS ZUORDNUNG", "LED", "KABELKANAL",
            "KABELDURCHLASS_DECKPLATTE", "KABELBOHRUNG_LINKS", "KABELBOHRUNG_RECHTS", "KABELBOHRUNG_DECKEL",
            "KABELBOHRUNG_BODEN", "VERSION", "STECKDOSENLEISTE", "SUBWOOFER", "SOUNDSYSTEM", "EINBAUMERKMAL",
            "MONTAGEMERKMAL", "OBERFLAECHE", "OBERFLAECHE KORPUS", "OBERFLAECHE RUECKWAND", "FRONT FUNKTION",
            "DPL-TV-HALTER", "CG", "SMARTPHONE INTEGRATION", "POS_CATV1", "POS_CATV2", "POS_CATV3", "POS_WLC1",
            "POS_WLC2", "POS_BUERSTE1", "POS_BUERSTE2", "POS_CA1", "POS_CA2", "OBERFLAECHE_DECKPLATTE",
            "DECKPLATTE_MONTIERT", "Modell", "FARBE_KORPUS", "FARBE_DECKPLATTE", "FUNKTION_FRONT_LINKS",
            "FUNKTION_FRONT_MITTE", "FUNKTION_FRONT_RECHTS", "FARBE_FRONT_LINKS", "FARBE_FRONT_MITTE",
            "FARBE_FRONT_RECHTS", "WLC", "SWO_LINKS", "SWO_RECHTS", "FACHBODEN", "KORPUSFARBE", "FRONTFARBE",
            "STOFFFRONTFARBE", "STOFFFRONTFARBE_MI", "STOFFFRONTFARBE_LI", "STOFFFRONTFARBE_RE", "RUECKWANDFARBE",
            "SUBWOOFEROEFFNUNG", "FRONTFUNKTION", "ANBAUELEMENT", "LADRIX", "TVHALTERUNG", "KABELOEFFNUNG_OBEN",
            "CONNECTAUFSATZ", "SLOT1", "SLOT2", "SLOT3", "KB_RE", "KB_LI"};
        nlohmann::json attributes = nlohmann::json::array();
        for (const std::string& group : groups) {
            for (const std::string& key : keys) attributes.push_back(nlohmann::json::array({group, key, key, "0"}));
            for (int n = 1; n <= 19; ++n) {
                const std::string nn = (n < 10 ? "HE0" : "HE") + std::to_string(n);
                attributes.push_back(nlohmann::json::array({group, nn, nn, "0"}));
                attributes.push_back(nlohmann::json::array({group, nn + "-OBERFLAECHE", nn + "-OBERFLAECHE", "0"}));
            }
        }
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [article, group] : std::vector<std::pair<std::string, std::string>>{
                 {"TQ-K4", "TQ-04"}, {"TQ-GL", "TQ-GL01"}, {"TXL", "TXL-01"}}) {
            rows.push_back(nlohmann::json::array({article, group}));
        }
        for (const char* article : kArtikelG) rows.push_back(nlohmann::json::array({article, "G"}));
        nlohmann::json groupIds = nlohmann::json::object();
        groupIds["keyColumns"] = 1;
        groupIds["rows"] = rows;
        nlohmann::json mapping = nlohmann::json::array();
        mapping.push_back(nlohmann::json::array({"Weiss", "W01", "COLOR-ID"}));
        mapping.push_back(nlohmann::json::array({"Schwarz", "S02", "COLOR-ID"}));
        nlohmann::json options = nlohmann::json::object();
        for (int n : {500, 501, 502, 503, 504, 505, 506, 507, 509, 510, 511, 520, 568, 572, 579, 580, 591, 602, 607,
                      632, 633, 634, 635, 636, 637}) {
            options[std::to_string(n)] = {{"id", Option(n)}};
        }
        nlohmann::json catalogue = {{"manufacturer", "zelvaro"},
                                    {"options", {{"VELD", options}, {"TARVO", options}}},
                                    {"tables", nlohmann::json::object()}};
        for (const char* program : {"VELD", "TARVO"}) {
            catalogue["tables"][std::string(program) + "-ERP-ATTRIBUTES"] = attributes;
            catalogue["tables"][std::string(program) + "-ERP-GROUP-ID"] = groupIds;
            catalogue["tables"][std::string(program) + "-ERP-VALUE-MAPPING"] = mapping;
        }
        return catalogue;
    }

    // A host object of the maker in the program with the article, under parent (null = scene); kind 5001 is a
    // master, so it is the topmost object of what it carries.
    static CPO_QV* Object(const std::string& program, const std::string& article = "", CPO_QV* parent = nullptr,
                          QvLong kind = kHostPart) {
        CPO_QV* obj = Host().CreateObject(kind, parent);
        EXPECT_NE(obj, nullptr);
        if (obj == nullptr) return nullptr;
        obj->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        obj->AddString(HOST_ID_PROGRAM, program, true);
        if (!article.empty()) obj->AddString(HOST_ID_ARTICLE, article, true);
        return obj;
    }

    // A plain part (no planning object) under parent.
    static CPO_QV* Teil(CPO_QV* parent, const std::string& article = "") {
        CPO_QV* obj = Host().CreateObject(0, parent);
        if (obj != nullptr && !article.empty()) obj->AddString(HOST_ID_ARTICLE, article, true);
        return obj;
    }

    // Writes the column of a named table, a row per text.
    static void Spalte(CPO_QV* obj, const std::string& table, QvLong column, const std::vector<std::string>& rows) {
        CQxStringDataTable* t = obj->GetTableContainer()->GetTablePointer(table);
        for (std::size_t r = 0; r < rows.size(); ++r) t->Set(column, static_cast<QvLong>(r), rows[r]);
    }

    // Runs the function on the object alone as the walk would, with the group id "G".
    template <class Function>
    static Variables Derived(CPO_QV* obj, Function function, const std::string& third = "G") {
        CSearchLOList objects;
        objects.Append(obj);
        QvLong index = 0;
        function(objects, index, third);
        return VariablesOf(obj);
    }
};

}  // namespace atrivo::test
