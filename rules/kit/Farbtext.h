// The print text of a colour or finish, and free colours of the host's colour picker as the rules read them: the
// picker property of a value and the colour code in the notation of its colour system.
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"

namespace zelvaro_rules {

// The colour systems whose codes are written in their own notation.
inline constexpr char kFarbsystemNcs[] = "NCS";
inline constexpr char kFarbsystemSikkens[] = "SIKKENS";
// Entries of a picker colour's properties: the picker property and the colour code.
inline constexpr QvLong kPickerEigenschaft = 0;
inline constexpr QvLong kPickerFarbcode = 1;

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

}  // namespace zelvaro_rules
