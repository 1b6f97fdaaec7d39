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

inline nlohmann::json ErpLinesCatalogue() {
    nlohmann::json catalogue = {{"manufacturer", "zelvaro"}};
    catalogue["tables"]["VESK-ERP-GROUP-ID"] = ErpGroupRows(kGruppe, {"VL-1", "V2-1", "V2-2", "V4-2", "V6-2", "V9-2", "DPL-1", "ZU1933", "IS-1"});
    catalogue["tables"]["VESK-ERP-ATTRIBUTES"] = ErpAttributeRows(
        kGruppe, {"OBERFLAECHE_DECKPLATTE", "DECKPLATTE_MONTIERT", "POSITION_SEITENBLENDE", "OBERFLAECHE_SEITENBLENDE",
                  "KABELDURCHLASS_DECKPLATTE", "OBERFLAECHE_GRIFFLEISTE", "AUFSTELLART", "TVHALTER",
                  "KABELOEFFNUNG_DECKPLATTE", "LADRIX", "FUNKTION_FRONT_1", "FUNKTION_FRONT_2",
                  "OBERFLAECHE_FRONT_1", "OBERFLAECHE_FRONT_2", "SUBWOOFER", "OBERFLAECHE_RAUMTEILER", "SOUNDSYSTEM",
                  "BREITE", "HOEHE", "TIEFE", "FACHBODEN", "LED", "POS_CATV1", "POS_CATV2", "POS_CATV3", "POS_WLC1",
                  "POS_WLC2", "POS_CA1", "POS_CA2", "POS_CA3", "KORPUS", "SIDE_GLAZING", "POS", "MODEL"});
    catalogue["tables"]["VESK-ERP-VALUE-MAPPING"] =
        nlohmann::json::array({nlohmann::json::array({"edgefuss", "EF", ""}),
                               nlohmann::json::array({"Weiss", "W01", "COLOR-ID"}),
                               nlohmann::json::array({"TVH-2", "Halter 2", ""})});
    for (const int option : {506, 525, 526, 527, 528, 529, 530, 532, 533, 535, 536, 537, 538, 539, 540, 541, 543, 572,
                             591, 592, 630}) {
        catalogue["options"]["VESK"][std::to_string(option)] = {{"id", VeskaOption(option)}};
    }
    catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"] = nlohmann::json::array();
    catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"] = nlohmann::json::array();
    for (const auto& [model, variant, twice] : {std::tuple{"V2-1", "VESKA-V2", 0}, std::tuple{"V2-2", "VESKA-V2", 1},
                                                std::tuple{"V4-2", "VESKA-V4", 1}, std::tuple{"V6-2", "VESKA-V6", 1},
                                                std::tuple{"V9-2", "VESKA-V9", 1}}) {
        catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"].push_back(
            {{"keys", {model, "ERP_ADDITIONAL_GROUP_ID"}}, {"value", variant}});
        catalogue["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"].push_back(
            {{"keys", {model, "ERP_FRONT_ATTRIB_RELEVANT"}}, {"value", twice}});
    }
    return catalogue;
}

}  // namespace atrivo::test
