// The catalogue the model tests read: the OEM program KDRO and the DORAN program DROR with the same executions, the
// standard set-up type "ST" with its plinth heights, the plinth graphic ids and articles, the colour mapping, the
// colour surcharge rows and their prices, the order and finish texts, a design glass with a texture, the families
// of the design glasses and one picker colour.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Scene.h"

namespace models_test {

using nlohmann::json;

inline constexpr char kOem[] = "KDRO";
inline constexpr char kDoran[] = "DROR";

// Property ids of the executions in both programs: 7950000 + the execution's number.
inline constexpr QvLong Vi(QvLong n) { return 7950000 + n; }

inline constexpr char kPicker[] = "NCS S1050-Y90R MATT";

inline json Katalog() {
    json k = json::parse(R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": "ST" },
                                            { "keys": ["SYSTEM", ""], "value": "ST" } ],
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["ST", ""], "value": 30.0 }, { "keys": ["WH", ""], "value": 500.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["FARBE_STOFFFRONT", "EICHE"], "value": "STOFF_GRAU" },
                                         { "keys": ["FARBE_FRONT", "EICHE"], "value": "FRONT_EICHE" },
                                         { "keys": ["FARBE_STOFFFRONT", "BUCHE"], "value": "STOFF_BEIGE" } ]
  },
  "tables": { "genline_design_glas": [ ["DG_TEX", "DG_ORNAMENT", "0", "0", "0", "0"] ] },
  "texts": { "finish": { "7950504#ST": "Sockel", "7950504#WH": "wandhängend" },
             "zelvaro-global": { "txtAufpreisSat": "Satiniert", "txtAufpreisNCS": "Wunschfarbe" } },
  "colourPicker": { "NCS S1050-Y90R MATT": { "type": "NCS",
                                             "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] } }
})");
    for (const char* p : {kOem, kDoran}) {
        const std::string program = p;
        json optionen = json::object();
        for (const int n : {500, 502, 504, 520, 531, 532, 533, 596, 618, 630}) {
            optionen[std::to_string(n)] = {{"id", Vi(n)}};
        }
        k["options"][program] = optionen;
        k["rangeTables"][program + "-aufpreise"] = json::parse(R"([
            { "row": "ST", "ranges": [[0, 2000], [0, 1000]], "value": "4711" },
            { "row": "4711", "ranges": [null, null], "value": "SO-ST" },
            { "row": "WH", "ranges": [null, null], "value": "4712" },
            { "row": "4712", "ranges": [null, null], "value": "SO-WH" },
            { "row": "AUFPREIS_SAT", "ranges": [null, null], "value": "AP-SAT" },
            { "row": "AUFPREIS_WUNSCHF", "ranges": [null, null], "value": "AP-WF" },
            { "row": "AUFPREIS_DG", "ranges": [null, null], "value": "AP-DG" } ])");
        k["tables"][program + "-color-mapping"] = json::parse(R"([ ["EICHE", "C", "GM1"] ])");
        k["articles"][program] = json::parse(R"({ "AP-SAT": { "prices": { "1": 50 } }, "AP-WF": { "prices": { "1": 80 } },
            "AP-DG": { "prices": { "1": 120 } }, "SO-ST": { "prices": { "1": 90 } },
            "SO-WH": { "prices": { "1": 60 } } })");
        k["families"][program] = {{std::to_string(Vi(533)), {{"DG_CM", "CM"}, {"DG_GM", "GM"}, {"DG_ORNAMENT", "DG"}}}};
    }
    return k;
}

// Removes the "-aufpreise" row of both programs.
inline void OhneAufpreiszeile(json& k, const std::string& zeile) {
    for (const char* p : {kOem, kDoran}) {
        json& rows = k["rangeTables"][std::string(p) + "-aufpreise"];
        json kept = json::array();
        for (const json& r : rows) {
            if (r.value("row", "") != zeile) kept.push_back(r);
        }
        rows = kept;
    }
}

}  // namespace models_test
