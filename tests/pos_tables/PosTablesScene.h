// The catalogue the point-of-sale and tables suite reads: the programs POSX and TABL with their executions, the
// colour families of the table's glass and frame colours, NCS picker colours, the ERP rows of both programs and
// the maker's texts.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace pos_tables_test {

inline constexpr char kPosx[] = "POSX";
inline constexpr char kTabl[] = "TABL";

// Property ids of the executions: 7950000 + the execution's number.
inline constexpr QvLong Vi(QvLong n) { return 7950000 + n; }

inline nlohmann::json Katalog() {
    nlohmann::json k = nlohmann::json::parse(R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "txt_Keramikeinlage": "Keramikeinlage, Platte geschliffen" } },
  "colourPicker": {
    "NCS-ROT": { "type": "NCS", "properties": ["[NCS_ROT]", "NCS S2030-Y90R"] },
    "NCS-KURZ": { "type": "NCS", "properties": ["[NCS_KURZ]", "NCS"] },
    "NCS-LEER": { "type": "NCS", "properties": ["[NCS_LEER]"] }
  },
  "tables": {
    "POSX-ERP-GROUP-ID": { "keyColumns": 1, "rows": [ ["PO-1", "POS"], ["PO-W", "POS"], ["PO-E", "POS"],
                                                     ["LPW-96", "POS"], ["PO-T", "POS"] ] },
    "POSX-ERP-ATTRIBUTES": [ ["POS", "COLOR", "V_COLOR", "0"], ["POS", "BREITE", "V_BREITE", "0"],
                             ["POS", "HOEHE", "V_HOEHE", "0"], ["POS", "TIEFE", "V_TIEFE", "0"] ],
    "TABL-ERP-GROUP-ID": { "keyColumns": 1, "rows": [ ["TI-1", "TISCH"], ["KE-1", "TISCH"] ] },
    "TABL-ERP-ATTRIBUTES": [ ["TISCH", "OBERFLAECHE_TP", "V_OF_TP", "0"], ["TISCH", "OBERFLAECHE_KE", "V_OF_KE", "0"],
                             ["TISCH", "BASISFARBE_TP", "V_BF_TP", "0"], ["TISCH", "AKZENTFARBE_TP", "V_AF_TP", "0"],
                             ["TISCH", "NCSFARBE_TP", "V_NCS_TP", "0"], ["TISCH", "BASISFARBE_KP", "V_BF_KP", "0"],
                             ["TISCH", "AKZENTFARBE_KP", "V_AF_KP", "0"], ["TISCH", "NCSFARBE_KP", "V_NCS_KP", "0"] ]
  }
})");
    for (const char* programm : {kPosx, kTabl}) {
        nlohmann::json optionen = nlohmann::json::object();
        for (const int n : {500, 501, 535, 560, 561}) optionen[std::to_string(n)] = {{"id", Vi(n)}};
        k["options"][programm] = optionen;
    }
    k["families"][kTabl] = {
        {std::to_string(Vi(561)), {{"PARSOL", "GP"}, {"KLAR", "GSK"}, {"[NCS_ROT]", "GSN"}, {"[NCS_KURZ]", "GSN"},
                                   {"[NCS_LEER]", "GSN"}, {"WEISS", "GSB"}}},
        {std::to_string(Vi(500)), {{"WEISS", "GSB"}, {"GELB", "GSA"}, {"[NCS_ROT]", "GSN"}, {"EICHE", "HOLZ"}}}};
    return k;
}

}  // namespace pos_tables_test
