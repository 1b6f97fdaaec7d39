// The catalogue the stand tests read: the stand lines' options, the wood and colour suffixes, the design-glass table
// and surcharge, the rack's cable duct, the VOMP set-up type with its plinth height, the speaker stands' switches
// and colour mapping, the maker's texts of codes 95 and 96, and the DROF desks' surcharge rows and prices.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace staender_test {

using nlohmann::json;

// Property ids of the options: 7950000 + the option's number, in every program.
inline constexpr QvLong Vi(QvLong n) { return 7950000 + n; }

// Each call parses the literal again and returns a new document by value, so a fixture that
// changes or loads its copy can't affect another test. A syntax slip in the literal only shows at
// run time: json::parse throws, and every test whose SetUp calls this function fails.
inline json Katalog() {
    // Several tests depend on what a table leaves out as well as on what it holds. LS-OFF has no
    // SET_AUSWERTUNG row, SCHWARZ has no colour mapping row, and TP-2 has no row under its bare
    // code, only TP-2_DESK-A. Adding such a row changes the case under test. DP-1_SN costs 999
    // while DP-1 costs 300, so a desk top priced by its suffixed article would show up at once.
    json k = json::parse(R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["SYSTEM", ""], "value": "WH40" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["WH40", "AUFSTELLART"], "value": 40.0 },
                                         { "keys": ["WH40", "VP-1"], "value": 15.0 },
                                         { "keys": ["KAPUTT", "AUFSTELLART"], "value": "n/a" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["SET_AUSWERTUNG", "LS-1"], "value": 1 },
                                         { "keys": ["SET_AUSWERTUNG", "LS-2"], "value": 1 },
                                         { "keys": ["SET_AUSWERTUNG", "LS-R"], "value": 1 },
                                         { "keys": ["REVOX_STANDS", "LS-R"], "value": 1 },
                                         { "keys": ["SONOS_SOLUTIONS", "LS-2"], "value": 1 },
                                         { "keys": ["UNIVERSAL_STANDS", "LS-U"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["HOLZART_SUFFIX", "EICHE"], "value": "-EI" },
                                         { "keys": ["FARBE_SUFFIX", "SCHWARZ"], "value": "-SW" },
                                         { "keys": ["FARBE_SUFFIX", "WEISS"], "value": "-WS" },
                                         { "keys": ["FARBE_SUFFIX", "DESIGN_A"], "value": "-A" },
                                         { "keys": ["TISCHPLATTE_AUSF_SUFFIX", "TQ_SNG_Snow"], "value": "_SN" } ]
  },
  "texts": { "redbox": { "95": "Einzelner Staender", "96": "REVOX-Hinweis" },
             "finish": { "KLAR": "Klarglas", "DG_GLAS": "Designglas" } },
  "rangeTables": {
    "ZANTO-aufpreise": [ { "row": "DESIGN_GLAS", "ranges": [null, null, null], "value": "ZA-DG" } ],
    "HIFI-aufpreise": [ { "row": "KABELKANAL_RACK", "ranges": [null, null, null], "value": "HF-KK" } ],
    "DROF-aufpreise": [ { "row": "TP-1", "ranges": [[1000, 2000], null], "value": "DP-1" },
                        { "row": "TP-2_DESK-A", "ranges": [null, null], "value": "DP-2A" },
                        { "row": "TISCHPLATTE_KABELDURCHLASS", "ranges": [null, null], "value": "KD-1" },
                        { "row": "Tischgestell_GS-A", "ranges": [null, null], "value": "TG-A" },
                        { "row": "DL-1", "ranges": [null, null], "value": "DL-1-ART" },
                        { "row": "DL-X", "ranges": [null, null], "value": "DL-X-ART" },
                        { "row": "LP-1", "ranges": [null, null], "value": "LP-ART" } ]
  },
  "tables": {
    "genline_design_glas": [ ["DG_TEX", "DG_GLAS", "0", "0", "0", "0"] ],
    "SPKR-color-mapping": [ ["WEISS", "W-606", "W-605"] ]
  },
  "articles": { "ZANTO": { "ZA-DG": { "prices": { "1": 80 } } },
                "HIFI": { "HF-KK": { "prices": { "1": 60 } } },
                "QELTA": { "ADSB6": { "prices": { "1": 25 } } },
                "DROF": { "DP-1": { "prices": { "1": 300 } }, "DP-2A": { "prices": { "1": 320 } },
                          "DP-1_SN": { "prices": { "1": 999 } }, "KD-1": { "prices": { "1": 20 } },
                          "TG-A": { "prices": { "1": 200 } }, "DL-X-ART": { "prices": { "1": 15 } } } }
})");
    // The options are built in code because their ids come from Vi, which a JSON literal can't
    // call. Option 531, for example, becomes the entry "531" with the id 7950531.
    json optionen = json::object();
    // An option that a test sets through Vi belongs in this list too. The stand tests use 531,
    // 532, 605 and 606, the desk tests 597 to 601.
    for (const int n : {502, 520, 531, 532, 535, 537, 597, 598, 599, 600, 601, 603, 604, 605, 606}) {
        // The double braces matter: the inner pair starts with a string, so nlohmann builds an
        // object with the member "id" and not an array.
        optionen[std::to_string(n)] = {{"id", Vi(n)}};
    }
    // The literal has no "options" member. The first pass creates it through operator[], and each
    // program then receives its own copy of the same set.
    for (const char* programm : {"QELTA", "KRELL", "ZANTO", "PLOMI", "VOMP", "HIFI", "NIVRA", "SPKR", "DROF"}) {
        k["options"][programm] = optionen;
    }
    return k;
}

}  // namespace staender_test
