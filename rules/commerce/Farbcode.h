// Free colours of the host's colour picker as the colour rules read them: the picker property of a value and the
// colour code in the notation of its colour system.
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"

namespace zelvaro_rules {

// The picker properties of a value: the picker property, the colour code and the surface; empty for an ordinary
// catalogue value. An entry past the end reads "".
CQvVectorString PickerEigenschaften(const std::string& value);
// The picker property of a value (entry 0), "" for an ordinary catalogue value.
std::string PickerEigenschaft(const std::string& value);
// A colour code written the way its colour system writes it: an NCS code loses the two characters after its third
// and its hyphens and gets a hyphen after its third character, a SIKKENS code keeps its first two characters and
// what follows the next six with a blank between; codes of other systems, an NCS code under three characters and a
// SIKKENS code under two stay as they are.
std::string Farbcode(const std::string& system, const std::string& code);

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
