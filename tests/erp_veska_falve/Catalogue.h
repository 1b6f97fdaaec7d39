// The catalogue of the suite: the ERP groups of the VESKA, FALVE, OEMX and project articles, every attribute their
// dispatchers write handed to a variable of its own name, the options the elements read and the value mappings.
#pragma once

#include <nlohmann/json.hpp>

#include "support/ErpAttributes.h"

namespace atrivo::test {

// The group every test article of a line belongs to.
inline constexpr char kGruppe[] = "G";

inline nlohmann::json ErpLinesCatalogue() {
    nlohmann::json catalogue = {{"manufacturer", "zelvaro"}};
    catalogue["tables"]["VESK-ERP-GROUP-ID"] = ErpGroupRows(kGruppe, {"VL-1", "DPL-1", "ZU1933", "IS-1"});
    catalogue["tables"]["VESK-ERP-ATTRIBUTES"] = ErpAttributeRows(
        kGruppe, {"OBERFLAECHE_DECKPLATTE", "DECKPLATTE_MONTIERT", "POSITION_SEITENBLENDE", "OBERFLAECHE_SEITENBLENDE",
                  "KABELDURCHLASS_DECKPLATTE", "OBERFLAECHE_GRIFFLEISTE", "AUFSTELLART", "TVHALTER",
                  "KABELOEFFNUNG_DECKPLATTE", "LADRIX", "FUNKTION_FRONT_1", "FUNKTION_FRONT_2",
                  "OBERFLAECHE_FRONT_1", "OBERFLAECHE_FRONT_2", "SUBWOOFER", "OBERFLAECHE_RAUMTEILER", "SOUNDSYSTEM",
                  "BREITE", "HOEHE", "TIEFE", "FACHBODEN", "LED", "POS_CATV1", "POS_CATV2", "POS_CATV3", "POS_WLC1",
                  "POS_WLC2", "POS_CA1", "POS_CA2", "POS_CA3", "KORPUS", "SIDE_GLAZING", "POS", "MODEL"});
    return catalogue;
}

}  // namespace atrivo::test
