// The hint codes the rules raise on a planning object (RedBoxAddEntry). The code is the text the host shows the
// planner through the catalogue's hint texts, and stored plans carry it, so a code never changes its meaning.
// One name per code: a code that several rules raise for the same finding is named once here, and a code that
// rules raise for different findings keeps its one name with a comment naming each finding. Rules pass these names
// to the hint functions (RedBoxAddEntry, the hint markers of rules/RuleSupport.h); a new code is one constant here
// and one entry of kAlle at the end.
#pragma once

#include "frame/TextLists.h"

namespace zelvaro_hint {

// Docking ports: more than one docking port in a carcass up to 945 mm wide.
inline constexpr const char kMehrereDockingPorts[] = "9";
// Docking ports: a docking port beside the centred TV holder of a 945 mm carcass.
inline constexpr const char kDockingPortNebenTVHalter[] = "10";
// Duct inserts: the power strip shares its insert with a docking port, a wireless charger or a placed TV holder.
inline constexpr const char kSteckdosenleisteMitPort[] = "11";
// A plain rear top-plate section longer than two spine parts and without an alternative division; also the panel
// carcass's marker over a rear top plate with a spine part the catalogue has no article for.
inline constexpr const char kRueckgratOhneTeilung[] = "16";
// Power strips: a power station beside a placed TV holder left of 920 mm in a 945 mm carcass.
inline constexpr const char kPowerStationNebenTVHalter[] = "21";
// Subwoofer openings: more than one active opening (the carcass's subwoofer areas; the VESKA, LUMBRA and TARVO
// lowboards for the openings of their group).
inline constexpr const char kMehrereSubwooferOeffnungen[] = "27";
// A cable-duct insert with a code carries the only TV holder and has no complete neighbour to its right (on the
// insert's hint marker).
inline constexpr const char kTVHalterOhnePartner[] = "12";
// A top unit does not stand fully and flush on the elements below it.
inline constexpr const char kAufsatzOhneAufstand[] = "30";
// An element that needs support has none: a raised 200 mm carcass carried neither from below nor from above over
// its full width, or a wall-hung TARVO element without wall support.
inline constexpr const char kOhneAuflage[] = "33";
// A TARVO rack's depth does not fit the element it carries.
inline constexpr const char kGestelltiefe[] = "34";
// A TARVO element overhangs its rack further than the rack allows.
inline constexpr const char kGestellueberstand[] = "35";
// A LIRVAN top unit stands on an element that cannot carry it.
inline constexpr const char kLirvanUnterbau[] = "36";
// Power strips: two power stations in a 945 mm carcass.
inline constexpr const char kZweiPowerStations[] = "42";
// A wall-hung element rests on elements below over part of its width, more than 400 mm left unsupported.
inline constexpr const char kWandhaengerTeilweiseGetragen[] = "44";
// A wall-hung element narrower than 1000 mm rests on elements below over part of its width only.
inline constexpr const char kSchmalerWandhaengerTeilweiseGetragen[] = "45";
// The stack standing on castors is higher than the catalogue allows.
inline constexpr const char kRollenStapelZuHoch[] = "47";
// Castors under an element whose highest object has a drawer front.
inline constexpr const char kRollenMitSchublade[] = "50";
// A music board stands on a stacked element.
inline constexpr const char kMusicboardAufGestapeltem[] = "51";
// A music board of the XTA kind stands on another object.
inline constexpr const char kMusicboardXtaAufObjekt[] = "52";
// Two lit elements of one class stand on one another while the catalogue forbids stacking lit elements.
inline constexpr const char kGlimraGestapelt[] = "69";
// Two TARVO lowboards are stacked.
inline constexpr const char kTarvoGestapelt[] = "73";
// The plinth geometry got no article; also a FALVE frame whose length, depth and runners have no article (on the
// frame's hint marker).
inline constexpr const char kSockelOhneArtikel[] = "75";
// Speaker rules: the carcass is too small for the audio device, or a cable duct lies where the subwoofer goes.
inline constexpr const char kSonosPlatzFehlt[] = "76";
// Speaker rules: the program or a flap does not suit the audio device.
inline constexpr const char kSonosUngeeignet[] = "77";
// A frame stands under an element shallower than its maximum depth.
inline constexpr const char kFrameZuFlach[] = "81";
// An element carrying a room divider hangs on the wall, or stands on a frame fixed to the wall.
inline constexpr const char kWandmontageMitRaumteiler[] = "86";
// A FALVE element stands beside one of another construction type.
inline constexpr const char kKonstruktionsart[] = "87";
// A FALVE element's height does not match its stack or its side neighbours.
inline constexpr const char kStapelhoehe[] = "88";
// The aluminium execution "AM_ALU" is not available with edge feet, bridge or blade bases.
inline constexpr const char kAluMitSonderfuss[] = "90";
// A LUMBRA lowboard on edge feet in the aluminium execution "AM_ALU".
inline constexpr const char kAluMitEdgefuss[] = "93";
// An open FALVE element stands on another open one.
inline constexpr const char kOffenAufOffen[] = "104";
// A FALVE element has no stack position while its side neighbour has one.
inline constexpr const char kStapelposition[] = "106";

// Front infills: an SL-105 or SL-210 drawer at the top of its fitting in a 356 carcass with a cable duct.
inline constexpr const char kSchubladeMitKabelkanal[] = "5";
// Front infills: a door container that does not fill its fitting in a 315 carcass.
inline constexpr const char kTuercontainerSchmal[] = "6";
// Front infills: a door container in a carcass of 1470 or more in height that is not 356 deep.
inline constexpr const char kTuercontainerHoch[] = "7";
// Front infills: a single door container fills a 1260 carcass of 630 or 1260 in width.
inline constexpr const char kTuercontainerEinzeln[] = "8";
// Front infills: a sound system at the top of its fitting in a 356 carcass with a cable duct.
inline constexpr const char kSoundsystemMitKabelkanal[] = "13";
// Front infills: an SP flap in a 630 element.
inline constexpr const char kKlappeSPSchmal[] = "41";
// Sound systems: the built-in frame booked on a top object narrower than 1039.9 (on the hint marker).
inline constexpr const char kEinbaurahmenSchmal[] = "65";
// Front infills: a flap opening upwards in an 1890 element.
inline constexpr const char kKlappeObenBreit[] = "71";
// Colours: the colour tone is blocked for the element.
inline constexpr const char kFarbtonGesperrt[] = "32";
// Colours: the colour tone is blocked for an element with a visible side that no neighbour covers.
inline constexpr const char kFarbtonFreistehendGesperrt[] = "37";

// Open carcasses and display cabinets: the catalogue's hint for the model and its option, switch value 0 and 1.
inline constexpr const char kKorpushinweisSchalter0[] = "67";
inline constexpr const char kKorpushinweisSchalter1[] = "68";
// Fascia carcass: a free TV holder in place over the SP flap of 210 mm in the fourth height unit of a 356 deep carcass.
inline constexpr const char kTVHalterUeberSPKlappe[] = "101";

// Panel carcass: an EMBRIX fireplace insert lacks its clearance above, or below where no foot frame carries it.
inline constexpr const char kEmbrixAbstand[] = "23";
// Panel carcass with a room divider: its top lies above 1279, or the room-divider position below is not valid.
inline constexpr const char kRaumteilerZuHoch[] = "24";
inline constexpr const char kRaumteilerPositionUnten[] = "25";
// Panel carcass: a TV holder in the middle of a carcass whose top plate is joined there.
inline constexpr const char kTVHalterUeberStoss[] = "80";
// Panel carcass: a charger that must not share the element with a TV holder beside a placed free TV holder.
inline constexpr const char kLadegeraetMitTVHalter[] = "70";
// A subwoofer opening where the element checks it against a placed TV holder (on the opening's hint marker).
inline constexpr const char kSubwooferTVHalter[] = "39";
// A UVEN charging pad locked by the element's drawer.
inline constexpr const char kLadrixSchubladeGesperrt[] = "59";
// Panel carcass marker over a shallow top-plate piece the catalogue has no article for (a deep one shows "4").
inline constexpr const char kFlacheDeckplatteOhneArtikel[] = "15";
// A spine part in the FENIX finish whose article the catalogue does not allow in it.
inline constexpr const char kRueckgratFenixUngueltig[] = "94";

// A sound bar that does not fit the sound adapter of its stand.
inline constexpr const char kSoundbarAdapter[] = "72";

// A frame part whose variant and base variant have no articles in the surcharge table.
inline constexpr const char kGestellOhneArtikel[] = "1";
// A side panel whose size has no surcharge row or no height unit.
inline constexpr const char kSeitenblendeOhneArtikel[] = "3";
// A plain top plate whose size has no surcharge row; also the panel carcass's marker over a deep top-plate piece
// without an article.
inline constexpr const char kDeckplatteOhneArtikel[] = "4";
// A bottom plate whose size has no surcharge row.
inline constexpr const char kBodenplatteOhneArtikel[] = "14";
// A cover plate not carried over its whole width by the elements below it.
inline constexpr const char kAbdeckplatteNichtGetragen[] = "17";
// A cover plate deeper than an element below it.
inline constexpr const char kAbdeckplatteZuTief[] = "18";
// A cover plate not flush with the front of an element below it.
inline constexpr const char kAbdeckplatteNichtBuendig[] = "19";
// A fireplace top plate whose finish the catalogue blocks: the first and the second kind of blocking.
inline constexpr const char kEmbrixDeckplatteGesperrt[] = "22";
inline constexpr const char kEmbrixDeckplatteGesperrt2[] = "79";

// A shelf insert on the top-most raster position of a compartment whose cable duct is present: they collide.
inline constexpr const char kBodenKabelkanalKollision[] = "38";

// A board that needs a clearance below it has something standing there.
inline constexpr const char kAbstandUntenBelegt[] = "31";

// Lowboards: a lowboard stands on one of its own program (LUMBRA and PRAVEL lines).
inline constexpr const char kLowboardGestapelt[] = "53";
// Drawers with a room divider: a PRAVEL lowboard with drawers and a room divider; also an element with drawers and
// a room divider whose neighbours on both sides have drawers (the room-divider choice).
inline constexpr const char kSchubladeMitRaumteiler[] = "48";
// VESKA and MIRAL lowboards: drawers with a TV holder or a cable opening in an element shallower than its initial
// depth.
inline constexpr const char kSchubladeTiefeGekuerzt[] = "55";
// VESKA and MIRAL lowboards: a room divider with a TV holder in an element shallower than its initial depth.
inline constexpr const char kRaumteilerTiefeGekuerzt[] = "56";
// VESKA lowboards: an element with drawers shortened below the minimum depth the catalogue allows.
inline constexpr const char kTiefenkuerzungSchublade[] = "78";
// VESKA and LUMBRA lowboards: the one active subwoofer opening of the group in an element too shallow for it.
inline constexpr const char kSubwooferZuFlach[] = "57";
// VESKA lowboards: a side neighbour is deeper or higher than the element.
inline constexpr const char kNachbarGroesser[] = "97";
// TARVO lowboards: a placed TV holder in an element shallower than the catalogue's depth with a TV holder.
inline constexpr const char kTVHalterZuFlach[] = "54";
// TARVO lowboards: a charger beside a placed TV holder in an element shortened in width, where the catalogue
// forbids it.
inline constexpr const char kLadrixGekuerzt[] = "64";
// TARVO lowboards: a top-plate piece with more processings of TV holders or chargers than the catalogue allows (on
// the piece's hint marker).
inline constexpr const char kBearbeitungenDeckplatte[] = "40";
// UVEN lowboards: a lowboard the catalogue sells only combined with boards stands alone or between two boards.
inline constexpr const char kNurKombination[] = "58";
// UVEN boards: a board of the same class stands to the right, once for each such board.
inline constexpr const char kBoardNebenBoard[] = "102";
// LUMBRA lowboards: drawers and a TV holder in one element.
inline constexpr const char kSchubladeMitTVHalter[] = "61";

// FALVE sideboards: a room divider in an element shallower than the room divider needs.
inline constexpr const char kRaumteilerZuFlach[] = "85";
// FALVE sideboards: drawer fronts in an element shallower than the program's drawer depth (one hint however many).
inline constexpr const char kSchubkastenZuFlach[] = "84";
// FALVE room-divider rows: the drawer fronts of the group cover more than a third of the row's front face (on the
// start element's hint marker).
inline constexpr const char kSchubkastenflaeche[] = "92";
// FALVE open elements: side panels on both sides (not while the element is being dropped).
inline constexpr const char kBlendenBeidseitig[] = "89";
// FALVE open elements: a side panel on one side of an element at the end of its row (in the viewer the maker's
// "redbox" text of the code, drawn on the element).
inline constexpr const char kBlendeEinseitigAmEnde[] = "91";
// FALVE open elements: an open element beside another open one, once for each neighbour row naming one.
inline constexpr const char kOffenNebenOffen[] = "83";
// FALVE side panels: a continuous panel higher than its maximum length (on the panel's hint marker).
inline constexpr const char kBlendeZuLang[] = "107";
// OEMX TV holders: the centre of the row of carcasses lies where the holder cannot follow it (on a wall-hung
// carcass within 200 mm left of its middle, or on a carcass without exactly one holder to take the state over), on
// the carcass's hint marker.
inline constexpr const char kTVHalterMitteNichtErreichbar[] = "99";
// Speaker stands: a stand of a set evaluation without a partner of the same class, model and design (the maker's
// "redbox" text of the code, drawn on the stand).
inline constexpr const char kLautsprecherstaenderEinzeln[] = "95";
// Speaker stands of the REVOX range: the maker's "redbox" text of the code, handed to the order as an article text.
inline constexpr const char kRevoxStaenderBestelltext[] = "96";
// DORAN TV lift: the catalogue blocks the TV size shown on the lift for the lift's article (on the lift's hint
// marker over its top object).
inline constexpr const char kTVGroesseGesperrt[] = "100";

// Every code above, each once. The compile-time check below refuses two names for one code; the hint-code check of
// the layering tests (tests/layering/check_layering.sh hint_codes) refuses a name above that is missing here.
inline constexpr const char* kAlle[] = {
    kMehrereDockingPorts, kDockingPortNebenTVHalter, kSteckdosenleisteMitPort, kRueckgratOhneTeilung,
    kPowerStationNebenTVHalter, kMehrereSubwooferOeffnungen, kTVHalterOhnePartner, kAufsatzOhneAufstand,
    kOhneAuflage, kGestelltiefe, kGestellueberstand, kLirvanUnterbau, kZweiPowerStations,
    kWandhaengerTeilweiseGetragen, kSchmalerWandhaengerTeilweiseGetragen, kRollenStapelZuHoch, kRollenMitSchublade,
    kMusicboardAufGestapeltem, kMusicboardXtaAufObjekt, kGlimraGestapelt, kTarvoGestapelt, kSockelOhneArtikel,
    kSonosPlatzFehlt, kSonosUngeeignet, kFrameZuFlach, kWandmontageMitRaumteiler, kKonstruktionsart, kStapelhoehe,
    kAluMitSonderfuss, kAluMitEdgefuss, kOffenAufOffen, kStapelposition, kSchubladeMitKabelkanal,
    kTuercontainerSchmal, kTuercontainerHoch, kTuercontainerEinzeln, kSoundsystemMitKabelkanal, kKlappeSPSchmal,
    kEinbaurahmenSchmal, kKlappeObenBreit, kFarbtonGesperrt, kFarbtonFreistehendGesperrt, kKorpushinweisSchalter0,
    kKorpushinweisSchalter1, kTVHalterUeberSPKlappe, kEmbrixAbstand, kRaumteilerZuHoch, kRaumteilerPositionUnten,
    kTVHalterUeberStoss, kLadegeraetMitTVHalter, kSubwooferTVHalter, kLadrixSchubladeGesperrt,
    kFlacheDeckplatteOhneArtikel, kRueckgratFenixUngueltig, kSoundbarAdapter, kGestellOhneArtikel,
    kSeitenblendeOhneArtikel, kDeckplatteOhneArtikel, kBodenplatteOhneArtikel, kAbdeckplatteNichtGetragen,
    kAbdeckplatteZuTief, kAbdeckplatteNichtBuendig, kEmbrixDeckplatteGesperrt, kEmbrixDeckplatteGesperrt2,
    kBodenKabelkanalKollision, kAbstandUntenBelegt, kLowboardGestapelt, kSchubladeMitRaumteiler,
    kSchubladeTiefeGekuerzt, kRaumteilerTiefeGekuerzt, kTiefenkuerzungSchublade, kSubwooferZuFlach,
    kNachbarGroesser, kTVHalterZuFlach, kLadrixGekuerzt, kBearbeitungenDeckplatte, kNurKombination,
    kBoardNebenBoard, kSchubladeMitTVHalter, kRaumteilerZuFlach, kSchubkastenZuFlach, kSchubkastenflaeche,
    kBlendenBeidseitig, kBlendeEinseitigAmEnde, kOffenNebenOffen, kBlendeZuLang, kTVHalterMitteNichtErreichbar,
    kLautsprecherstaenderEinzeln, kRevoxStaenderBestelltext, kTVGroesseGesperrt};

static_assert(ZelvaroTexteVerschieden(kAlle), "a hint code has two names in frame/HintCodes.h");

}  // namespace zelvaro_hint
