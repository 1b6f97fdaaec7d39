// Names the TARVO height group shares with the TARVO lowboard's pipeline.
#pragma once

namespace zelvaro_rules {

// String table of a TARVO lowboard listing its height group (rows [GUID, role]).
inline constexpr const char* kTabelleTarvoAufsatzGruppe = "POTarvoAufsatzGroup";
// Long feature of a TARVO lowboard: its glass-top-plate value (long 7900838) at the end of its previous pass; the
// lowboard's pipeline writes it after the height-group check.
inline constexpr const char* kVorwertGlasdeckplatte = "FN_DECKPLATTE_VORWERT_L";

}  // namespace zelvaro_rules
