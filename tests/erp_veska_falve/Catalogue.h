// The catalogue of the suite: the ERP groups of the VESKA, FALVE, OEMX and project articles, every attribute their
// dispatchers write handed to a variable of its own name, the options the elements read and the value mappings.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "support/ErpAttributes.h"

namespace atrivo::test {

// The group every test article of a line belongs to.
inline constexpr char kGruppe[] = "G";

// The property id of a VESKA option n.
constexpr QvLong VeskaOption(int n) { return 7950000 + n; }

// The property id of a FALVE option n.
constexpr QvLong FalveOption(int n) { return 7960000 + n; }

// The property id of an OEMX option n and of a project option n.
constexpr QvLong OemxOption(int n) { return 7970000 + n; }
// The four bases lie 10000 apart, so one option number gives a different id in each line: 506
// becomes 7950506, 7960506, 7970506 and 7980506. That holds for option numbers below 10000.
constexpr QvLong ProjOption(int n) { return 7980000 + n; }

// Builds a new document on each call and returns it by value, so a change to one copy does not
// reach another test. The four product lines follow the same pattern: article groups, attributes,
// value mapping, options. The keys differ in their prefix, so a new line needs its own set of all
// four.
inline nlohmann::json ErpLinesCatalogue() {
    nlohmann::json catalogue = {{"manufacturer", "zelvaro"}};
    // The names must match the articles the tests put on their objects, since this table is what
    // ties an article to the group G.
    catalogue["tables"]["VESK-ERP-GROUP-ID"] = ErpGroupRows(kGruppe, {"VL-1", "V2-1", "V2-2", "V4-2", "V6-2", "V9-2", "DPL-1", "ZU1933", "IS-1"});
    catalogue["tables"]["VESK-ERP-ATTRIBUTES"] = ErpAttributeRows(
        kGruppe, {"OBERFLAECHE_DECKPLATTE", "DECKPLATTE_MONTIERT", "POSITION_SEITENBLENDE", "OBERFLAECHE_SEITENBLENDE",
                  "KABELDURCHLASS_DECKPLATTE", "OBERFLAECHE_GRIFFLEISTE", "AUFSTELLART", "TVHALTER",
                  "KABELOEFFNUNG_DECKPLATTE", "LADRIX", "FUNKTION_FRONT_1", "FUNKTION_FRONT_2",
                  "OBERFLAECHE_FRONT_1", "OBERFLAECHE_FRONT_2", "SUBWOOFER", "OBERFLAECHE_RAUMTEILER", "SOUNDSYSTEM",
                  "BREITE", "HOEHE", "TIEFE", "FACHBODEN", "LED", "POS_CATV1", "POS_CATV2", "POS_CATV3", "POS_WLC1",
                  "POS_WLC2", "POS_CA1", "POS_CA2", "POS_CA3", "KORPUS", "SIDE_GLAZING", "POS", "MODEL"});
    // A mapping row holds the value as found, its replacement and a third column that can tie the
    // row to one purpose, such as COLOR-ID for "Weiss". Mind the spelling when copying rows: VESK
    // writes "edgefuss" in small letters, the other three lines write it in capitals.
    catalogue["tables"]["VESK-ERP-VALUE-MAPPING"] =
        nlohmann::json::array({nlohmann::json::array({"edgefuss", "EF", ""}),
                               nlohmann::json::array({"Weiss", "W01", "COLOR-ID"}),
                               nlohmann::json::array({"TVH-2", "Halter 2", ""})});
    // JSON object keys are strings, so the number is turned into text for the key while the id
    // comes from the same helper the tests can use: 506 is stored as "506" with id 7950506.
    for (const int option : {506, 525, 526, 527, 528, 529, 530, 532, 533, 535, 536, 537, 538, 539, 540, 541, 543, 572,
                             591, 592, 630}) {
        catalogue["options"]["VESK"][std::to_string(option)] = {{"id", VeskaOption(option)}};
    }
    // Both lists exist as arrays before the loop, which then appends one row to each per model.
    catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"] = nlohmann::json::array();
    catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"] = nlohmann::json::array();
    // Each model gets a text constant and a numeric one, both found by the model name plus a fixed
    // word. V2-1 and V2-2 share the variant VESKA-V2 but carry 0 and 1 as their flag, so the flag
    // hangs on the model and not on the variant.
    for (const auto& [model, variant, twice] : {std::tuple{"V2-1", "VESKA-V2", 0}, std::tuple{"V2-2", "VESKA-V2", 1},
                                                std::tuple{"V4-2", "VESKA-V4", 1}, std::tuple{"V6-2", "VESKA-V6", 1},
                                                std::tuple{"V9-2", "VESKA-V9", 1}}) {
        catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"].push_back(
            {{"keys", {model, "ERP_ADDITIONAL_GROUP_ID"}}, {"value", variant}});
        catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"].push_back(
            {{"keys", {model, "ERP_FRONT_ATTRIB_RELEVANT"}}, {"value", twice}});
    }
    // Sideboards and open elements are listed by their base, without the front picture: the
    // article SB-120F01 belongs to the row SB-120. LED-E01 is listed in full although it also ends
    // in three characters that look like a picture.
    catalogue["tables"]["FALVE-ERP-GROUP-ID"] =
        ErpGroupRows(kGruppe, {"SB-120", "OE-60", "FG-1", "DPL-F", "SBL-1", "LED-1", "LED-E01"});
    // The order of this list does not set the order of the output. AUFSTELLART stands before
    // BREITE here, yet the LED profile test expects it after BREITE and HOEHE.
    catalogue["tables"]["FALVE-ERP-ATTRIBUTES"] = ErpAttributeRows(
        kGruppe, {"FRONTBILD", "FARBE_KORPUS", "DECKPLATTE_MONTIERT", "OBERFLAECHE_DECKPLATTE", "POSITION_SEITENBLENDE",
                  "OBERFLAECHE_SEITENBLENDE", "OBERFLAECHE_RAUMTEILER", "LED_INNENBELEUCHTUNG", "LED_BELEUCHTUNG",
                  "AUFSTELLART", "KABELDURCHLASS_DECKPLATTE", "KABELDURCHLASS_BODEN", "FACHBOEDEN",
                  "OFFENES_REGAL_ANGRENZEND", "FUNKTION_FRONT_1", "OBERFLAECHE_FRONT_1", "FUNKTION_FRONT_2",
                  "OBERFLAECHE_FRONT_2", "FUNKTION_FRONT_6", "OBERFLAECHE_FRONT_6", "POSITION_STAPELN",
                  "SEITENBLENDE_MONTIERT", "FACHBOEDENBOHRUNG", "KORPUSNUMMER", "BREITE", "HOEHE", "TIEFE",
                  "OBERFLAECHE", "POS_KUFE_1", "POS_KUFE_2", "POS_KUFE_3", "RAUMTEILER", "POS_CA1", "POS_CA2", "POS_CA3", "POS_CA4",
                  "PROFIL_LAENGE", "EINBAUPOSITION", "OBERFLAECHE_SEITENBLENDE_LINKS", "OBERFLAECHE_SEITENBLENDE_RECHTS",
                  "KORPUS", "BELEUCHTUNG_LINKS", "BELEUCHTUNG_RECHTS", "BELEUCHTUNG_OBEN", "BELEUCHTUNG_UNTEN",
                  "MONTIERT_OBEN_UNTEN", "MONTIERT_LINKS_RECHTS"},
        "2");
    // An article whose base names no group falls into the group of no group.
    catalogue["tables"]["FALVE-ERP-ATTRIBUTES"].push_back(
        nlohmann::json::array({"AKTION / AUSTELLER", "FRONTBILD", "FRONTBILD", "0"}));
    // The third column matters here: "Eiche" turns into EI-K as FARBE_KORPUS but stays "Eiche" as
    // the surface of the top plate, and "Alu" turns into A through its SOCKEL row.
    catalogue["tables"]["FALVE-ERP-VALUE-MAPPING"] =
        nlohmann::json::array({nlohmann::json::array({"Eiche", "EI-K", "FARBE_KORPUS"}),
                               nlohmann::json::array({"EDGEFUSS", "EF", ""}),
                               nlohmann::json::array({"Alu", "A", "SOCKEL"})});
    // The pairs 611/612, 613/614 and 615/616 both have to be present, because the construction
    // type of the sideboard decides which one of each pair is read.
    for (const int option : {500, 506, 533, 572, 608, 611, 612, 613, 614, 615, 616, 632, 633, 634, 635, 642, 643, 651,
                             657}) {
        catalogue["options"]["FALVE"][std::to_string(option)] = {{"id", FalveOption(option)}};
    }
    catalogue["tables"]["OEMX-ERP-GROUP-ID"] = ErpGroupRows(kGruppe, {"OX-L", "OX-S", "OX-W", "OX-T", "OX-DPL"});
    catalogue["tables"]["OEMX-ERP-ATTRIBUTES"] = ErpAttributeRows(
        kGruppe, {"FARBE_KORPUS", "OBERFLAECHE_DECKPLATTE", "DECKPLATTE_MONTIERT", "AUSF_FRONT", "OBERFLAECHE_FRONT",
                  "AUFSTELLART", "TV_HALTER_POS", "RUECKWANDOEFFNUNG", "KOMBINATIONSPOSITION", "BREITE", "HOEHE",
                  "TIEFE"});
    // Two rows share the key ALU but differ in replacement and third column, so the result, A or
    // X, tells which row a lookup used.
    catalogue["tables"]["OEMX-ERP-VALUE-MAPPING"] =
        nlohmann::json::array({nlohmann::json::array({"EDGEFUSS", "EF", ""}),
                               nlohmann::json::array({"ALU", "A", "SOCKEL"}),
                               nlohmann::json::array({"ALU", "X", ""})});
    for (const int option : {500, 506, 618, 644, 647}) {
        catalogue["options"]["OEMX"][std::to_string(option)] = {{"id", OemxOption(option)}};
    }
    // Option 533 stands outside the loop because it is the one OEMX option that also carries a
    // default.
    catalogue["options"]["OEMX"]["533"] = {{"id", OemxOption(533)}, {"default", "MITTE"}};

    catalogue["tables"]["PROJ-ERP-GROUP-ID"] = ErpGroupRows(kGruppe, {"PJ-L", "PJ-FG"});
    // The project fronts are named by side, LINKS, MITTE and RECHTS, where VESK and FALVE number
    // theirs.
    catalogue["tables"]["PROJ-ERP-ATTRIBUTES"] = ErpAttributeRows(
        kGruppe, {"FARBE_KORPUS", "OBERFLAECHE_DECKPLATTE", "POSITION_SEITENBLENDE", "OBERFLAECHE_SEITENBLENDE",
                  "FUNKTION_FRONT_LINKS", "OBERFLAECHE_FRONT_LINKS", "FUNKTION_FRONT_MITTE", "OBERFLAECHE_FRONT_MITTE",
                  "FUNKTION_FRONT_RECHTS", "OBERFLAECHE_FRONT_RECHTS", "AUFSTELLART", "LADRIX", "SUBWOOFER", "BREITE",
                  "HOEHE", "TIEFE", "OBERFLAECHE"});
    catalogue["tables"]["PROJ-ERP-VALUE-MAPPING"] =
        nlohmann::json::array({nlohmann::json::array({"EDGEFUSS", "EF", ""}),
                               nlohmann::json::array({"Messing", "NCS-COL", "SOCKEL"})});
    for (const int option : {506, 532, 632, 633, 635, 636, 637}) {
        catalogue["options"]["PROJ"][std::to_string(option)] = {{"id", ProjOption(option)}};
    }
    // The key NCS-COL is the replacement the project mapping gives for "Messing", so the two
    // spellings have to stay equal for the colour to be found.
    catalogue["colourPicker"]["NCS-COL"] = {{"type", "NCS"},
                                            {"properties", nlohmann::json::array({"Grau", "NCS S1050-Y90R"})}};
    return catalogue;
}

}  // namespace atrivo::test
