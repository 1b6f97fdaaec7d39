// The lowboard-line attribute suite (PRAVEL, LUMBRA, MIRAL, UVEN, GRENT): a catalogue that names every attribute key
// of these lines as an ERP variable of the same name, group ids by article (an article named like a group id gets
// that group, every other article "G"), picker colours of three colour systems, the colour-id mapping and a mapped
// TV-holder model; and plain objects of the maker.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/ErpAttributes.h"
#include "support/Scene.h"

namespace atrivo::test {

// Option property ids of the suite's catalogue: option n has the id 7950000 + n in every program.
inline constexpr QvLong Option(QvLong n) { return 7950000 + n; }

using Variables = std::vector<std::string>;

class LowboardLinesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogueJson(Catalogue());
    }

    static nlohmann::json Catalogue() {
        const std::vector<std::string> groups = {"G",           "PJS",         "PRAVEL-1-KASTEN", "PRAVEL-1-HE",
                                                 "PRAVEL-2-KASTEN", "PRAVEL-2-HE", "PRAVEL-200X",   "PRAVEL-2-BE",
                                                 "UQ-01",       "UQ-02",       "UQ-03"};
        const std::vector<std::string> keys = {
            "MODEL", "MODELL", "BREITE", "HOEHE", "TIEFE", "SIDE_GLAZING", "COLOR_DP", "NCS_DP", "SATINIERT",
            "FUNC_FRONT", "FUNC_FRONT_UP", "FUNC_FRONT_DOWN", "FUNC_FRONT_LEFT", "FUNC_FRONT_RIGHT", "COLOR_FRONT",
            "NCS_FRONT", "COLOR_FRONT_UP", "NCS_FRONT_UP", "COLOR_FRONT_DOWN", "NCS_FRONT_DOWN", "COLOR_FRONT_LEFT",
            "NCS_FRONT_LEFT", "COLOR_FRONT_MIDDLE", "NCS_FRONT_MIDDLE", "COLOR_FRONT_RIGHT", "NCS_FRONT_RIGHT",
            "COLOR_SG", "NCS_SG", "SOUNDSOCKEL", "WLC", "CA_UP", "TV_HOLDER", "LED", "AUFSTELLART", "ROOM_DIVIDER",
            "COLOR_RD", "NCS_RD", "CA_SUBWOOFER", "COLOR_ROOM_DIVIDER", "NCS_ROOM_DIVIDER", "KOMBINATION", "KORPUS",
            "COLOR_TGD", "NCS_TGD", "COLOR_GLAS", "NCS_GLAS", "FABRIC_FLAP", "FABRIC_COLOR", "CA_DOWN", "LQZ20INT",
            "GRIFFFUGE", "TGD", "POS_CATV1", "POS_WLC1", "POS_CA1", "LED_BELEUCHTUNG", "KORPUSFARBE",
            "KORPUSFARBE_NCS", "SEITENVERGLASUNG", "FRONTFUNKTION", "PROFIL_LAENGE", "EINBAUPOSITION", "MONTIERT"};
        nlohmann::json attributes = nlohmann::json::array();
        nlohmann::json groupRows = nlohmann::json::array();
        for (const std::string& group : groups) {
            for (const std::string& key : keys) attributes.push_back(nlohmann::json::array({group, key, key, "0"}));
            if (group != "G") groupRows.push_back(nlohmann::json::array({group, group}));
        }
        groupRows.push_back(nlohmann::json::array({"*", "G"}));
        nlohmann::json mapping = nlohmann::json::array();
        mapping.push_back(nlohmann::json::array({"Weiss", "W01", "COLOR-ID"}));
        mapping.push_back(nlohmann::json::array({"Alu", "ALU", "COLOR-ID"}));
        mapping.push_back(nlohmann::json::array({"TVH-A", "Halter A", ""}));
        mapping.push_back(nlohmann::json::array({"fussschiene", "KF", ""}));
        nlohmann::json options = nlohmann::json::object();
        for (int n : {500, 502, 504, 506, 525, 528, 530, 531, 532, 533, 535, 536, 537, 538, 539, 540, 542, 544, 550,
                      554, 572, 577, 578, 591, 594, 595}) {
            options[std::to_string(n)] = {{"id", Option(n)}};
        }
        nlohmann::json catalogue = {
            {"manufacturer", "zelvaro"},
            {"colourPicker",
             {{"NCS-COL", {{"type", "NCS"}, {"properties", {"[QV_AUSF_NCS]MATT", "NCS S1050-Y90R"}}}},
              {"SIK-COL", {{"type", "SIKKENS"}, {"properties", {"[QV_AUSF_SIK]", "SIKKENS ON.02.81"}}}},
              {"RAL-COL", {{"type", "RAL"}, {"properties", {"RAL-Beschreibung", "RAL 9010"}}}},
              {"NCS-KURZ", {{"type", "NCS"}, {"properties", {"k", "NCS"}}}}}},
            {"options", nlohmann::json::object()},
            {"tables", nlohmann::json::object()}};
        for (const char* program : {"PRAV", "LUMB", "LUM1", "MIRA", "UVNO", "GRENT"}) {
            catalogue["options"][program] = options;
            catalogue["tables"][std::string(program) + "-ERP-ATTRIBUTES"] = attributes;
            catalogue["tables"][std::string(program) + "-ERP-GROUP-ID"] = {{"keyColumns", 1}, {"rows", groupRows}};
            catalogue["tables"][std::string(program) + "-ERP-VALUE-MAPPING"] = mapping;
        }
        return catalogue;
    }

    // A planning object of the maker in the program with the article and the class key (0: none), under parent
    // (null = scene); a master, so it is the topmost object of what it carries.
    static CPO_QV* Object(const std::string& program, const std::string& article, QvLong classKey,
                          CPO_QV* parent = nullptr) {
        CPO_QV* obj = Host().CreateObject(kHostPart, parent);
        EXPECT_NE(obj, nullptr);
        if (obj == nullptr) return nullptr;
        obj->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        obj->AddString(HOST_ID_PROGRAM, program, true);
        if (!article.empty()) obj->AddString(HOST_ID_ARTICLE, article, true);
        if (classKey > 0) obj->AddKey(classKey);
        return obj;
    }

    // A plain part (no planning object) under parent, with the class key (0: none).
    static CPO_QV* Teil(CPO_QV* parent, QvLong classKey = 0, const std::string& article = "") {
        CPO_QV* obj = Host().CreateObject(0, parent);
        if (obj == nullptr) return nullptr;
        if (!article.empty()) obj->AddString(HOST_ID_ARTICLE, article, true);
        if (classKey > 0) obj->AddKey(classKey);
        return obj;
    }

    // Sets the catalogue option n of the object.
    static void Set(CPO_QV* obj, QvLong n, const std::string& value) { obj->AddString(Option(n), value, true); }

    // A TV-holder property object under parent with the model.
    static CPO_QV* TvHolder(CPO_QV* parent, const std::string& model) {
        CPO_QV* holder = Teil(parent, CLASS_TARVO_EIGENSCH_TVHALTER);
        holder->AddString(PID_TV_HOLDER_MODEL, model, true);
        return holder;
    }

    // Runs the dispatcher on the object alone, as the walk does, with the object's article; its ERP variables after.
    static Variables Derived(zelvaro_init::ErpDispatcher dispatcher, CPO_QV* obj) {
        CSearchLOList objects;
        objects.Append(obj);
        QvLong index = 0;
        dispatcher(objects, index, obj->GetStringLocal(HOST_ID_ARTICLE, ""));
        return ErpVariablesOf(obj);
    }

    // Only the variables of the keys, in the order written.
    static Variables Nur(const Variables& all, const std::vector<std::string>& keys) {
        Variables out;
        for (const std::string& v : all) {
            const std::string key = v.substr(0, v.find('='));
            for (const std::string& k : keys) {
                if (k == key) out.push_back(v);
            }
        }
        return out;
    }
};

}  // namespace atrivo::test
