// The catalogue the OEMX tests read: the program OEMX with its executions, the set-up type "ST" with its plinth
// height, the colour mapping, a plain and a veneer top-plate family with thicknesses, lengths and plate articles,
// the continuous-plate article of the lowboard "LB-1", the TV holder's limit and surcharge, and the maker's texts.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Scene.h"

namespace oemx_test {

using nlohmann::json;

inline constexpr char kOemx[] = "OEMX";

// Property ids of the executions: 7950000 + the execution's number.
inline constexpr QvLong Vi(QvLong n) { return 7950000 + n; }

inline json Katalog() {
    json k = json::parse(R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": "ST" },
                                            { "keys": ["SYSTEM", ""], "value": "ST" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["ST", "AUFSTELLART"], "value": 30.0 },
                                         { "keys": ["LACK", "MATSTAERKE"], "value": 19.0 },
                                         { "keys": ["LACK", "LAENGE"], "value": 2400.0 },
                                         { "keys": ["FURNIER_DECKPLATTE", "MATSTAERKE"], "value": 22.0 },
                                         { "keys": ["KAPUTT", "MATSTAERKE"], "value": "n/a" },
                                         { "keys": ["SYSTEM", "TV_HALTER_GRENZMASS"], "value": 50.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["LB-1", "DURCHGEHENDE_DPL"], "value": "DPL-DURCH" } ]
  },
  "texts": { "zelvaro-global": { "txt_JA": "ja", "txtDeliveryTime_OEMX": "Lieferzeit 6 Wochen" } },
  "rangeTables": { "OEMX-aufpreise": [ { "row": "TVHALTER", "ranges": [null, null, null], "value": "TVH-1" } ] },
  "tables": {
    "OEMX-color-mapping": { "keyColumns": 2, "rows": [ ["EICHE", "C1", "GM1"] ] },
    "OEMX-aufpreise3": { "keyColumns": 2, "rows": [ ["LACK", "", "DPL-LACK"], ["LACK", "TISCH", "DPL-TISCH"],
                                                     ["FURNIER_DECKPLATTE", "", "DPL-FURNIER"] ] }
  },
  "articles": { "OEMX": { "DPL-LACK": { "prices": { "1": 150 } }, "DPL-TISCH": { "prices": { "1": 170 } },
                          "DPL-FURNIER": { "prices": { "1": 90 } }, "TVH-1": { "prices": { "1": 45 } } } }
})");
    json optionen = json::object();
    for (const int n : {500, 510, 520, 531, 532, 618, 630, 644, 645, 646, 647}) {
        optionen[std::to_string(n)] = {{"id", Vi(n)}};
    }
    k["options"][kOemx] = optionen;
    k["families"][kOemx] = {
        {std::to_string(Vi(531)), {{"WEISS", "LACK"}, {"NUSS", "FURNIER_DECKPLATTE"}, {"BRUCH", "KAPUTT"}}}};
    return k;
}

}  // namespace oemx_test
