// Colours as the order and the ERP values name them: the surface of a finish and the families of option values.
// The picker properties of a free colour and its code as its colour system writes it are in the kit
// (rules/kit/Farbtext.h).
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"
#include "rules/kit/Farbtext.h"

namespace zelvaro_rules {

// The surface of a finish as the ERP values and article text lines of an element name it.
struct Oberflaeche {
    std::string erpWert;  // the finish; for a picker colour its mapped picker property with its written colour code
    std::string anzeige;  // the finish text; for a picker colour the text of its picker property, " - ", its code
};
// A catalogue finish keeps its value and shows its finish text (the value itself when it has none). A picker
// colour's ERP value is its picker property mapped strictly for the ERP system, followed by its colour code when
// the colour system is NCS or SIKKENS (written as that system writes it); it shows the maker's general text of the
// picker property, " - " and the colour code as written.
Oberflaeche OberflaecheVon(CPO_QV* element, const std::string& finish);

// The family of an option value (under the option's property id) in the program's properties; "" when none.
std::string Ausfuehrungsfamilie(const std::string& manufacturer, const std::string& program, QvLong key,
                                const std::string& value);
// The family of a catalogue colour, or for a picker colour the family of its palette (its picker property).
std::string FarbOderPalettenfamilie(const std::string& manufacturer, const std::string& program, QvLong key,
                                    const std::string& colour);

}  // namespace zelvaro_rules
