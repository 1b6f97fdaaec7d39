// Hint codes the rules raise on planning objects (RedBoxAddEntry). The host shows the catalogue's text for the
// code; the codes themselves are stored with plans and must not change.
#pragma once

namespace zelvaro_hint {

// Docking ports: more than one docking port in a carcass up to 945 mm wide.
inline constexpr const char kMehrereDockingPorts[] = "9";
// Docking ports: a docking port beside the centred TV holder of a 945 mm carcass.
inline constexpr const char kDockingPortNebenTVHalter[] = "10";
// Power strips: a power station beside a placed TV holder left of 920 mm in a 945 mm carcass.
inline constexpr const char kPowerStationNebenTVHalter[] = "21";
// Subwoofer openings: more than one active opening.
inline constexpr const char kMehrereSubwooferOeffnungen[] = "27";
// Power strips: two power stations in a 945 mm carcass.
inline constexpr const char kZweiPowerStations[] = "42";
// Speaker rules: the carcass is too small for the audio device, or a cable duct lies where the subwoofer goes.
inline constexpr const char kSonosPlatzFehlt[] = "76";
// Speaker rules: the program or a flap does not suit the audio device.
inline constexpr const char kSonosUngeeignet[] = "77";

}  // namespace zelvaro_hint
