// Hint codes the rules raise on planning objects (RedBoxAddEntry) or store on hint markers. The texts the user
// reads are catalogue data; the codes are part of stored plans and of the catalogue's text lists.
#pragma once

namespace zelvaro_hint {

// A wall-hung element rests on elements below over part of its width, more than 400 mm left unsupported.
inline constexpr const char kWandhaengerTeilweiseGetragen[] = "44";
// A wall-hung element narrower than 1000 mm rests on elements below over part of its width only.
inline constexpr const char kSchmalerWandhaengerTeilweiseGetragen[] = "45";
// The stack standing on castors is higher than the catalogue allows.
inline constexpr const char kRollenStapelZuHoch[] = "47";
// A music board stands on a stacked element.
inline constexpr const char kMusicboardAufGestapeltem[] = "51";
// A music board of the XTA kind stands on another object.
inline constexpr const char kMusicboardXtaAufObjekt[] = "52";
// The plinth geometry got no article.
inline constexpr const char kSockelOhneArtikel[] = "75";
// The aluminium execution "AM_ALU" is not available with edge feet, bridge or blade bases.
inline constexpr const char kAluMitSonderfuss[] = "90";

}  // namespace zelvaro_hint
