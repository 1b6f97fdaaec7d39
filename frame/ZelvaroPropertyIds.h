// Numbers by which the plug-in addresses values of planning objects: the maker's own property ids (PID_, in the
// range 7900600 to 7900932), the host's property ids the rules read or write (HOST_ID_), host object classes and
// kinds (HOST_CLASS_, HOST_KIND_), and the product class ids (CLASS_, from the class list).
//
// Stored plans carry these numbers; a number keeps its meaning in every role it plays (property, object key,
// contact polygon id). Where the host gives a number a meaning of its own, the plug-in only writes or tests it.
#pragma once

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"

// ----- The maker's property ids ---------------------------------------------------------------------------------

// Long of a plain carcass, board or plinth podium: 1 = its plinth is derived by the simple plinth transfer.
inline constexpr QvLong PID_PLINTH_TRANSFER = 7900600;
// Long on a combination master: 1 once its initial height has been applied for good.
inline constexpr QvLong PID_INITIAL_PLACEMENT_DONE = 7900605;
// Temporary long on the management object: how the rules have read its planning groups in the current cycle
// (1 walked once for one object, 2 read into a lookup by member).
inline constexpr QvLong PID_PLANNING_GROUPS_READ = 7900602;
// Long on a TV-holder property object: 0 or absent no holder, 1 holder placed, 2 holder in cable-opening mode.
inline constexpr QvLong PID_TV_HOLDER_STATE = 7900606;
// String: the element's base keyword (or its set-up text); neighbours read it for stacking and base rows.
inline constexpr QvLong PID_BASE_TYPE = 7900609;
// Temporary longs (1) on an element whose neighbour table of that face was refreshed in the current evaluation:
// left, right, top, bottom, front and back face.
inline constexpr QvLong PID_NEIGHBOURS_LEFT_REFRESHED = 7900614;
inline constexpr QvLong PID_NEIGHBOURS_RIGHT_REFRESHED = 7900615;
inline constexpr QvLong PID_NEIGHBOURS_TOP_REFRESHED = 7900616;
inline constexpr QvLong PID_NEIGHBOURS_BOTTOM_REFRESHED = 7900617;
inline constexpr QvLong PID_NEIGHBOURS_FRONT_REFRESHED = 7900618;
inline constexpr QvLong PID_NEIGHBOURS_BACK_REFRESHED = 7900619;
// Object key of the objects that may need a back view in print; set by their constructors.
inline constexpr QvLong PID_PRINT_BACK_VIEW = 7900623;
// Long on an element: not 0 when it carries a room divider.
inline constexpr QvLong PID_ROOM_DIVIDER = 7900625;
// Temporary longs (1) on an element whose side-panel neighbour table of that face (probed 6 mm outside the
// face) was refreshed in the current evaluation: left, right, top and bottom.
inline constexpr QvLong PID_SIDE_PANEL_NEIGHBOURS_LEFT_REFRESHED = 7900627;
inline constexpr QvLong PID_SIDE_PANEL_NEIGHBOURS_RIGHT_REFRESHED = 7900628;
inline constexpr QvLong PID_SIDE_PANEL_NEIGHBOURS_TOP_REFRESHED = 7900629;
inline constexpr QvLong PID_SIDE_PANEL_NEIGHBOURS_BOTTOM_REFRESHED = 7900630;
// Own long of a panel, open or display carcass: the planner's under-glazing choice (1 always, 0 never, anything
// else or absent automatic).
inline constexpr QvLong PID_UNDER_GLAZING_CHOICE = 7900641;
// String of a side-panel child: the side it closes, "L" or "R".
inline constexpr QvLong PID_SIDE_PANEL_SIDE = 7900660;
// String of a cable-duct insert, read inherited: what it carries ("iP5" and "iP5|iP5" docking ports, "TVHALTER",
// "TVHALTER#L" and "TVHALTER#R" TV holders, among others).
inline constexpr QvLong PID_DUCT_INSERT_CODE = 7900642;
// Long on a cable-duct insert: 1 = it holds a power station (power strip).
inline constexpr QvLong PID_POWER_STATION = 7900652;
// String of an object, read inherited: its add-on article; "ZU1840" is the connection kit of the electric drawers.
inline constexpr QvLong PID_ADDON_ARTICLE = 7900654;
// Long on a panel-type carcass (1); the side-panel and neighbour rules read it inherited.
inline constexpr QvLong PID_PANEL_CARCASS = 7900666;
// Long on a panel carcass: not 0 while it hangs on the wall (it carries a wall-hanger surcharge).
inline constexpr QvLong PID_WALL_HANGER_668 = 7900668;
// Object key of a carcass that can carry under-glazing; and the id of the box polygon over the whole carcass
// made for the under-glazing.
inline constexpr QvLong PID_UNDER_GLAZING_CAPABLE = 7900669;
inline constexpr QvLong PID_UNDER_GLAZING_POLY = 7900670;
// Double on a planning object: the world height of its corner point 1, saved while it belongs to no
// combination; -1 (the read default) means none saved.
inline constexpr QvLong PID_PRESET_WORLD_Z = 7900674;
// Long on a subwoofer-opening property object: 1 = the opening is active.
inline constexpr QvLong PID_SUBWOOFER_OPENING = 7900691;
// Position text of a subwoofer: own string of a subwoofer device; assembly-data id of a subwoofer opening.
inline constexpr QvLong PID_SUBWOOFER_MODEL = 7900692;
// Object key of the lowboard and wall-unit masters: they carry a wall-hung element and are the base an element
// set straight onto them is lifted from.
inline constexpr QvLong PID_LOWBOARD_MASTER = 7900694;
// Long on a TARVO top unit: 1 = LIRVAN top unit.
inline constexpr QvLong PID_LIRVAN_696 = 7900696;
// Long on a TARVO top unit with connectivity: 1 = its slots are evaluated; also its object key and contact box.
inline constexpr QvLong PID_LIRVAN_SLOT_SWITCH = 7900697;
// String on a TARVO top unit: the module ids of its three connectivity slots joined by "#" ("_" = empty slot).
inline constexpr QvLong PID_LIRVAN_SLOTS = 7900698;
// Long on a TARVO cable-duct property object: greater than 0 = a duct is planned.
inline constexpr QvLong PID_CABLE_DUCT_PRESENT = 7900699;
// Set-up flags of an element (long, 1 when the set-up applies), copied from the element it was docked to and read
// by the plinth rules: castors ("rollen"), feet ("fuesse"), bridge ("BRIDGE"), edge feet ("edgefuss"), blades
// ("BLADE"), and 1 once the LUMBRA or VESKA plinth transfer gave the foot rail or feet the default finish
// "AM_BG_BLACK_SAT".
inline constexpr QvLong PID_CASTORS = 7900736;
inline constexpr QvLong PID_PLINTH_OPTION_758 = 7900758;
inline constexpr QvLong PID_PLINTH_OPTION_803 = 7900803;
inline constexpr QvLong PID_PLINTH_OPTION_834 = 7900834;
inline constexpr QvLong PID_PLINTH_OPTION_893 = 7900893;
inline constexpr QvLong PID_PLINTH_OPTION_894 = 7900894;
// Object key and long of a lowboard: set by its first DORSK plinth transfer, the long deleted once the element has
// been lifted onto its plinth.
inline constexpr QvLong PID_PLINTH_LIFT_PENDING = 7900807;
// Doubles on an element: the world position of its corner point 1 saved at the start of its evaluation.
inline constexpr QvLong PID_SAVED_WORLD_X = 7900725;
inline constexpr QvLong PID_SAVED_WORLD_Y = 7900726;
inline constexpr QvLong PID_SAVED_WORLD_Z = 7900727;
// Front and top-plate assemblies: the finish text an assembly had at its last run, and (long) 1 while the finish
// it carries was just taken over from a sister assembly.
inline constexpr QvLong PID_PANEL_VARIANT_TEXT = 7900731;
inline constexpr QvLong PID_PANEL_VARIANT_TAKEN_OVER = 7900732;
// Long on the scene: 1 when a hint marker lies under the topmost planning object of the master evaluated last.
inline constexpr QvLong PID_SCENE_REDBOX_SHOWN = 7900808;
// String on an audio device of the outside maker: its article code ("ZU2235", "ZU2206", "ZU2189", ...).
inline constexpr QvLong PID_SONOS_CODE = 7900815;
// Long on an element: 1 = it has a glass top plate.
inline constexpr QvLong PID_GLASS_TOP_PLATE = 7900838;
// Longs on a top-plate piece and its owners: the glass plate was put on (7900839) or taken back (7900841).
inline constexpr QvLong PID_GLASS_APPLIED = 7900839;
inline constexpr QvLong PID_GLASS_REMOVED = 7900841;
// Long an object sets on itself when its destruction begins, before it re-evaluates its neighbours.
inline constexpr QvLong PID_BEING_DELETED = 7900849;
// String on an element: its mounting type ("ST" stacked, "WH" wall-hung, or the range's own words).
inline constexpr QvLong PID_MOUNTING_TYPE = 7900861;
// Long on a TARVO wall unit: not 0 while it hangs on the wall (0 or absent: it stands).
inline constexpr QvLong PID_WALL_UNIT_HANGING = 7900703;
// Double on a TARVO lowboard: its height when its height group was last checked (-9999 = never).
inline constexpr QvLong PID_TARVO_GROUP_HEIGHT = 7900866;
// Long on an element whose height its TARVO height group changed: 1, then 2, then removed by its own next checks.
inline constexpr QvLong PID_TARVO_GROUP_MARK = 7900868;
// String on a speaker stand: the GUID of the stand it is paired with.
inline constexpr QvLong PID_SPEAKER_STAND_GUID = 7900896;
// Longs on a FALVE sideboard and its side panels: the marks of a side panel running on across stacked elements.
inline constexpr QvLong PID_CONTINUOUS_PANEL = 7900924;
inline constexpr QvLong PID_CONTINUOUS_PANEL_SET = 7900927;
// On a FALVE side panel: its continuous mark as its last pass left it, and the height it runs up to (double, mm);
// on the continuous panel's surcharge position: the panel colour.
inline constexpr QvLong PID_CONTINUOUS_PANEL_PREV = 7900925;
inline constexpr QvLong PID_CONTINUOUS_PANEL_HEIGHT = 7900926;
inline constexpr QvLong PID_FALVE_SIDE_PANEL_TEXT = 7900928;
// Long on a piece of a FALVE frame line: how many runners it carries.
inline constexpr QvLong PID_FRAME_RUNNER_COUNT = 7900885;
// Top plates. Long on a carcass: not 0 = it takes no part in the execution memory of top-plate pieces (no rule of
// the plug-in writes it). Double on an element: its width when its top plate's initial composite table was
// seeded. Strings on a carcass under a FALVE top plate: the colour code of the piece on it and which end of a
// multi-carcass plate it forms ("M-L", "M", "M-R" or its side-panel position).
inline constexpr QvLong PID_GENLINE_AUSF_EXCLUDED = 7900676;
inline constexpr QvLong PID_DPL_COMPOSITE_WIDTH = 7900828;
inline constexpr QvLong PID_TOP_PLATE_JOINT_SIDE = 7900887;
inline constexpr QvLong PID_COLOUR_CODE = 7900888;

// Room divider, handle groove, lighting and TV holders.
// Long on a LUMBRA handle-groove component: its handle-groove setting, shared by the grooves of a planning group.
inline constexpr QvLong PID_GRIP_GROOVE = 7900832;
// Lighting of an element: long 7900766 greater than 0 = lighting chosen (also the object key of a lighting element
// and the id of its lighting contact polygon); 7900767 = 1 when the element that last brought its group in line
// was lit; 7900768 to 7900771 = left, right and the two horizontal strips wanted (also object keys); 7900774 = 1
// while the element stands 20 mm off the wall for its lighting; 7900800 reset on every lighting check.
inline constexpr QvLong PID_GLIMRA = 7900766;
inline constexpr QvLong PID_GLIMRA_GROUP_ON = 7900767;
inline constexpr QvLong PID_GLIMRA_OPTION_1 = 7900768;
inline constexpr QvLong PID_GLIMRA_OPTION_2 = 7900769;
inline constexpr QvLong PID_GLIMRA_OPTION_3 = 7900770;
inline constexpr QvLong PID_GLIMRA_OPTION_4 = 7900771;
inline constexpr QvLong PID_ONE_TIME_INIT = 7900774;
inline constexpr QvLong PID_GLIMRA_FLAG_800 = 7900800;
// The lighting component and its strips: the sum of the lit strip lengths in cm; long 1 on a strip = switched off;
// longs 0/1 = top or bottom strip lit by the continuous light of a top-plate line; longs 1 = the element is a FALVE
// sideboard lit inside; string on the component: connection-set article replacing the catalogue's; string on the
// element: a connection-set article handed to its component.
inline constexpr QvLong PID_LED_TOTAL_LENGTH = 7900772;
inline constexpr QvLong PID_GLIMRA_STRIP_OFF = 7900773;
inline constexpr QvLong PID_GLIMRA_TOP_CONTINUOUS = 7900897;
inline constexpr QvLong PID_GLIMRA_BOTTOM_CONTINUOUS = 7900898;
inline constexpr QvLong PID_GLIMRA_INTERIOR_1 = 7900913;
inline constexpr QvLong PID_GLIMRA_INTERIOR_2 = 7900914;
inline constexpr QvLong PID_GLIMRA_CONNECTION_ARTICLE = 7900822;
inline constexpr QvLong PID_GLIMRA_CONNECTION_REQUEST = 7900855;
// LED-profile ERP values on the profile position of a lighting component, found by the order export by the key
// 7900775: lit sides ("1"/"0"), set-up type, mount position, height and width (mm), depth, cable box and item of
// the carcass data, connection-set article and count, reference article and its height, mounted and interior tags.
inline constexpr QvLong PID_LED_PROFILE = 7900775;
inline constexpr QvLong PID_LED_LIGHT_LEFT = 7900776;
inline constexpr QvLong PID_LED_LIGHT_RIGHT = 7900777;
inline constexpr QvLong PID_LED_LIGHT_TOP = 7900778;
inline constexpr QvLong PID_LED_LIGHT_BOTTOM = 7900779;
inline constexpr QvLong PID_LED_SETUP_TYPE = 7900780;
inline constexpr QvLong PID_LED_MOUNT_POSITION = 7900781;
inline constexpr QvLong PID_LED_ERP_HEIGHT = 7900782;
inline constexpr QvLong PID_LED_ERP_WIDTH = 7900783;
inline constexpr QvLong PID_LED_REF_DEPTH = 7900784;
inline constexpr QvLong PID_LED_HIPO_KK = 7900785;
inline constexpr QvLong PID_LED_HIPO_ITEMNO = 7900786;
inline constexpr QvLong PID_LED_CONNECTION_ARTICLE = 7900829;
inline constexpr QvLong PID_LED_CONNECTION_COUNT = 7900830;
inline constexpr QvLong PID_LED_REF_ARTICLE = 7900851;
inline constexpr QvLong PID_LED_REF_ARTICLE_DZ = 7900852;
inline constexpr QvLong PID_LED_MOUNTED = 7900899;
inline constexpr QvLong PID_LED_TAG_915 = 7900915;
// Longs on a FALVE cable cut-out: 1 = cut for the LED cable.
inline constexpr QvLong PID_LED_CABLE_CUT_891 = 7900891;
inline constexpr QvLong PID_LED_CABLE_CUT = 7900742;
// On a brush cable opening: long 1 = cut; long its slot number from 1. String of the carcass: its slot text.
inline constexpr QvLong PID_BRUSH_CUT_DONE = 7900878;
inline constexpr QvLong PID_BRUSH_CUT = 7900873;
inline constexpr QvLong PID_BRUSH_CUT_TEXT = 7900881;
// FALVE interior lighting: object key of the fronts in compartment order; long on a front = lighting chosen for
// its compartment; object key of a compartment; longs on a lighting position: lit (older id), lit (it supersedes
// the older id when present), blocked by the lit position across the shared wall; string on the sideboard: the
// slot text; double on the sideboard: the lighting length in cm; assembly value of a compartment: its number
// from 1.
inline constexpr QvLong PID_FALVE_FRONT_LED = 7900916;
inline constexpr QvLong PID_FALVE_FRONT_LIGHT = 7900917;
inline constexpr QvLong PID_FALVE_COMPARTMENT = 7900918;
inline constexpr QvLong PID_VITRINE_LIGHT_ON = 7900919;
inline constexpr QvLong PID_VITRINE_LIGHT_POS = 7900920;
inline constexpr QvLong PID_VITRINE_LIGHT_BLOCKED = 7900921;
inline constexpr QvLong PID_VITRINE_LIGHT_TEXT = 7900922;
inline constexpr QvLong PID_LED_LENGTH = 7900889;
inline constexpr QvLong PID_INTERIOR_LIGHT_BGAP = 7900879;
// Long on a TV-holder property object: not 0 while it asks for the check of the other holders.
inline constexpr QvLong PID_TV_HOLDER_CHECK_RUN = 7900607;
// String on a cable-duct insert: its code; object key 7900658 of the insert, taken away when its holder has no
// partner.
inline constexpr QvLong PID_DUCT_INSERT_658 = 7900658;

// ----- Host property ids ----------------------------------------------------------------------------------------

// String of a geometry child: its label or graphic id.
inline constexpr QvLong HOST_ID_LABEL = 1000;
// String of a master: its own GUID, as the plain carcass masters keep it.
inline constexpr QvLong HOST_ID_OWN_GUID = 1600;
// String of a part: its article code, shown as its label.
inline constexpr QvLong HOST_ID_PART_ARTICLE_CODE = 14099;
// String of a table, read inherited: the article of its surcharge position (the catalogue's text of the part).
inline constexpr QvLong HOST_ID_TABLE_SURCHARGE_ARTICLE = 10580;
// Long of a placeholder child: 256 (the host's meaning).
inline constexpr QvLong HOST_ID_PLACEHOLDER_MODE = 1000;
inline constexpr QvLong HOST_PLACEHOLDER_MODE_VALUE = 256;
// Temporary values of a surcharge position: article, quantity, flag and three dimensions; string: the GUID of the
// top object it belongs to.
inline constexpr QvLong HOST_ID_SURCHARGE_ARTICLE = 2000;
inline constexpr QvLong HOST_ID_SURCHARGE_QUANTITY = 2010;
inline constexpr QvLong HOST_ID_SURCHARGE_FLAG = 2020;
inline constexpr QvLong HOST_ID_SURCHARGE_DIM_1 = 2030;
inline constexpr QvLong HOST_ID_SURCHARGE_DIM_2 = 2040;
inline constexpr QvLong HOST_ID_SURCHARGE_DIM_3 = 2050;
inline constexpr QvLong HOST_ID_OWNER_GUID = 11580;
// Long: the mark of an object while a planning-group walk visits it; removed when the walk ends.
inline constexpr QvLong HOST_ID_GROUP_VISIT_MARK = 0;
// Planning group under the management object: long = number of members, strings 2000 + j = the members' GUIDs.
inline constexpr QvLong HOST_ID_GROUP_MEMBER_COUNT = 2000;
inline constexpr QvLong HOST_ID_GROUP_FIRST_MEMBER = 2000;
// Strings of every object: manufacturer, program code, article or model.
inline constexpr QvLong HOST_ID_MANUFACTURER = 10499;
inline constexpr QvLong HOST_ID_PROGRAM = 10500;
inline constexpr QvLong HOST_ID_ARTICLE = 10501;
// Doubles of an element, read inherited: its smallest and its largest depth.
inline constexpr QvLong HOST_ID_DEPTH_MIN = 10507;
inline constexpr QvLong HOST_ID_DEPTH_MAX = 10508;
// Doubles of an element, read inherited: its smallest and its largest height.
inline constexpr QvLong HOST_ID_HEIGHT_MIN = 10509;
inline constexpr QvLong HOST_ID_HEIGHT_MAX = 10510;
// String of a planning object; when it holds a non-empty value locally, the object's world height is not saved
// for restoring a combination.
inline constexpr QvLong HOST_ID_NO_WORLD_Z_SAVE = 10530;
// String of an element, read inherited: its front code ("FF" and "FFT" ask for shortened shelves and centre webs).
inline constexpr QvLong HOST_ID_FRONT_CODE = 10580;
// Long: the host's run counter of the object.
inline constexpr QvLong HOST_ID_RUN_COUNTER = 10541;
// Double of an element, read locally: its raster width (with its width as default); inherited: the nominal width
// an open carcass or display cabinet is centred on.
inline constexpr QvLong HOST_ID_RASTER_WIDTH = 10506;
// Long of a dropped object: its placer type, 0 = dock by pick zones, anything else (-1 when absent) = dock on the
// drop side.
inline constexpr QvLong HOST_ID_PLACER_TYPE = 10520;
// Long of an object: 1 = not priced (the second stand of a speaker-stand pair, a lone stand).
inline constexpr QvLong HOST_ID_NOT_PRICED = 10547;
// String of a speaker accessory, read inherited: exactly "1" lets it be seated on the speaker stand made for it.
inline constexpr QvLong HOST_ID_STAND_SEATING_ALLOWED = 10581;
// Long of a speaker accessory: set to 0 when it is seated on its stand (the host's meaning).
inline constexpr QvLong HOST_ID_ACCESSORY_10740 = 10740;
// Doubles of a combination master: its lower and upper height limit; long: their mode (3 = limits given).
inline constexpr QvLong HOST_ID_HEIGHT_LIMIT_LOWER = 10700;
inline constexpr QvLong HOST_ID_HEIGHT_LIMIT_UPPER = 10701;
inline constexpr QvLong HOST_ID_HEIGHT_LIMIT_MODE = 10779;
// Object's own height raster, read locally: its start height, its three step sizes, and (long, inherited) which
// step applies (0, 1 or 2).
inline constexpr QvLong HOST_ID_HEIGHT_RASTER_START = 10702;
inline constexpr QvLong HOST_ID_HEIGHT_RASTER_STEP_0 = 10710;
inline constexpr QvLong HOST_ID_HEIGHT_RASTER_STEP_1 = 10711;
inline constexpr QvLong HOST_ID_HEIGHT_RASTER_STEP_2 = 10712;
inline constexpr QvLong HOST_ID_HEIGHT_RASTER_MODE = 10027;
// Longs of an object, read locally: bit value 4 of the first keeps the program's world grid off the object, bit
// value 4 of the second puts the world grid on it whatever the program says.
inline constexpr QvLong HOST_ID_WORLD_GRID_OFF = 10715;
inline constexpr QvLong HOST_ID_WORLD_GRID_ON = 10716;
// Double of an element, read inherited: depth it takes beyond its own depth (added to give its total depth).
inline constexpr QvLong HOST_ID_EXTRA_DEPTH = 10561;
// Doubles of a dropped element: the distance it keeps from an element it docks beside on the left, on the right.
inline constexpr QvLong HOST_ID_DOCK_DISTANCE_LEFT = 10640;
inline constexpr QvLong HOST_ID_DOCK_DISTANCE_RIGHT = 10641;
// Long of an element: 1 = print it with a back view.
inline constexpr QvLong HOST_ID_PRINT_BACK_VIEW = 13260;
// Longs every master of the maker carries with 1 (the host's meaning).
inline constexpr QvLong HOST_ID_MASTER_13270 = 13270;
inline constexpr QvLong HOST_ID_MASTER_13271 = 13271;
// Long the drop handlers of the lowboard lines set to 1 on the dropped element when its drop starts, and some
// carcasses remove after a raster docking (the host's meaning; the plug-in never reads it).
inline constexpr QvLong HOST_ID_DROP_21219 = 21219;
// String "B" on the lowboard-type masters and the plain carcass, board, frame, plinth podium, rack and table
// masters.
inline constexpr QvLong HOST_ID_INITIAL_B = 21210;

// Temporaries of a surcharge position: article, quantity and flag; its string owner GUID; its double price.
inline constexpr QvLong HOST_ID_SURCHARGE_PRICE = 10793;
// String of a hint marker: its hint code.
inline constexpr QvLong HOST_ID_HINT_CODE = 4000;
// Long the host gives an object while it is being dropped.
inline constexpr QvLong HOST_ID_BEING_DROPPED = 21220;
// Double of an element: the distance it keeps from the wall behind it.
inline constexpr QvLong HOST_ID_WALL_DISTANCE = 10647;

// ----- Host classes and kinds -----------------------------------------------------------------------------------

// Geometry child made with CreateOrGetChildLO; also its object key.
inline constexpr QvLong HOST_KIND_GEOMETRY_CHILD = 30000;
// Surcharge position made with CreateOrGetChildLO; also its object key.
inline constexpr QvLong HOST_KIND_SURCHARGE_POSITION = 30010;
// Master of a pre-configured combination.
inline constexpr QvLong HOST_CLASS_COMBINATION_MASTER = 30012;
// Hint marker; also its object key.
inline constexpr QvLong HOST_KIND_HINT_MARKER = 30013;
// Placeholder child: a box that outlines space an object needs.
inline constexpr QvLong HOST_KIND_PLACEHOLDER = 30016;
// A drop hit that no aligner accepts.
inline constexpr QvLong HOST_CLASS_DROP_REFUSED = 90013;
// Global temporary long of the host: the drop side of the current drop (4 left of the hit, 8 right of it, 16 on
// top of it, 32 below it).
inline constexpr QvLong HOST_VAR_DROP_SIDE = 50;
// The host's own planning group, a child of the management object.
inline constexpr QvLong HOST_CLASS_PLANNING_GROUP = 100020;
// Object key of every object of the scene tree but the scene root.
inline constexpr QvLong HOST_KEY_SCENE_OBJECT = 20100;
// Object keys of every master element of the order (an object derived from the host's master class): the
// host searches them by either.
inline constexpr QvLong HOST_KEY_MASTER = 20000;
inline constexpr QvLong HOST_KEY_MASTER_SECOND = 10004;

// ----- Product class ids ---------------------------------------------------------------------------------------

// The class ids (CLASS_<name>) come from the class list (frame/ProductClasses.def); the rules use them both to
// compare an object's class id and to search objects by their class key.

// ----- Object keys product constructors add besides their own class id ------------------------------------------

// The element takes a cable duct (panel carcass).
inline constexpr QvLong PID_CABLE_DUCT = 7900620;
// Front or plate part of an element (always together with PID_FRONT_PLATE_PART).
inline constexpr QvLong PID_FRONT_PART = 7900653;
inline constexpr QvLong PID_FRONT_PLATE_PART = 7900671;
// The three panel-type carcasses (panel carcass, open carcass, display cabinet).
inline constexpr QvLong PID_CARCASS_PART = 7900655;
inline constexpr QvLong PID_CARCASS_PLATE_PART = 7900672;
// Accessory property objects.
inline constexpr QvLong PID_ACCESSORY_PROPERTY = 7900704;
// Front assemblies and panel assemblies of the lowboard lines; the front assemblies also as the centre web and
// the VESKA rules search them.
inline constexpr QvLong PID_BG_FRONT = 7900729;
inline constexpr QvLong PID_BG_PANEL = 7900730;
inline constexpr QvLong PID_BG_FRONT_SEARCH = 7900747;
// TARVO lowboard and TARVO wall unit, as the ERP derivation tells them apart.
inline constexpr QvLong PID_TARVO_LOWBOARD = 7900749;
inline constexpr QvLong PID_TARVO_WALL_UNIT = 7900750;
// Foot frame; also the object key of the bridge and blade surcharge position.
inline constexpr QvLong PID_FOOT_FRAME = 7900753;
// String: wall-hanging group of a wall-hung element ("WH", "WHSTW"), empty otherwise; the set-up type the ERP reads.
inline constexpr QvLong PID_LED_MOUNTING_INFO = 7900755;
// Back wall.
inline constexpr QvLong PID_BACK_WALL = 7900867;
// FALVE open element.
inline constexpr QvLong PID_OPEN_ELEMENT = 7900877;
// OEM-type sideboards and lowboards.
inline constexpr QvLong PID_OEM_SIDEBOARD = 7900900;
// A key of the host's own that the cable-duct spine part carries; the plug-in only sets it.
inline constexpr QvLong HOST_KEY_10006 = 10006;

// ----- Cable passages, drillings and cable ducts ----------------------------------------------------------------

// Object key of every opening infill of a carcass (flap, drawer, door container, sound system).
inline constexpr QvLong PID_OPENING_INFILL = 7900626;
// Long, read inherited: 1 when the planner chose a cable duct for the carcass.
inline constexpr QvLong PID_CABLE_DUCT_SELECTED = 7900622;
// Own longs of a carcass: not 0 leaves its duct choice alone; not 0 recommends a duct whatever lies above it.
inline constexpr QvLong PID_CABLE_DUCT_KEEP_638 = 7900638;
inline constexpr QvLong PID_CABLE_DUCT_FORCE_686 = 7900686;
// String of a flap: its function suffix ("_O" for a flap that opens upwards).
inline constexpr QvLong PID_FLAP_FUNCTION_ID = 7900639;
// Own values of a passage (a drilling property object; on drilling assemblies side, raster index and drilling code
// come from the assembly data): raster code ("HE" or "BE" and the raster index), side ("L", "R", "O", "U"), GUID of
// the neighbouring carcass on that side, 1-based raster index on that side, drilling made (1), the drilling
// position text of the catalogue, and the drilling code two assemblies must share to pair.
inline constexpr QvLong PID_DRILLING_RASTER_CODE = 7900631;
inline constexpr QvLong PID_DRILLING_SIDE = 7900632;
inline constexpr QvLong PID_DRILLING_NEIGHBOUR_GUID = 7900633;
inline constexpr QvLong PID_DRILLING_RASTER_INDEX = 7900636;
inline constexpr QvLong PID_DRILLING_PRESENT = 7900637;
inline constexpr QvLong PID_DRILLING_CHECK_TEXT = 7900685;
inline constexpr QvLong PID_DRILLING_BGAP_831 = 7900831;
// Automatic passages: own long switching the automatic choice off for the whole top object (1 or more), object
// keys of the automatic vertical (side "U") and horizontal (side "R") passages, and the own long 1 by which the
// automatic choice requests a passage.
inline constexpr QvLong PID_AUTO_PASSAGE_OFF = 7900681;
inline constexpr QvLong PID_AUTO_PASSAGE_V = 7900682;
inline constexpr QvLong PID_AUTO_PASSAGE_H = 7900683;
inline constexpr QvLong PID_AUTO_PASSAGE_REQUEST = 7900684;
// Host string of a top object: its special-size text.
inline constexpr QvLong HOST_ID_SPECIAL_SIZE_TEXT = 10542;
// Host string of a model: the model number the host keeps for it (the DORAN ORVIK lowboard writes it).
inline constexpr QvLong HOST_ID_MODEL_NUMBER = 10657;

// ----- Hinge sides and fronts handed over by the viewer ---------------------------------------------------------

// Host strings of a door or flap carcass: the hinge side the host shows ("L" or "R"), and the side handed to the
// host's single-front change and read back from it.
inline constexpr QvLong HOST_ID_HINGE_SIDE = 10503;
inline constexpr QvLong HOST_ID_HINGE_SIDE_CHANGE = 10529;
// String: the remembered hinge side of a door or flap, which keeps the side stable from run to run.
inline constexpr QvLong PID_HINGE_SIDE = 7900604;
// String of a flap: its opening, "U" downwards or "O" upwards.
inline constexpr QvLong PID_FLAP_HINGE = 7900693;
// Long of a flap carcass: 1 once its flap, mounted high, was turned to open upwards.
inline constexpr QvLong PID_FLAP_TURNED_UP = 7900722;
// Host key of a fitting (the holder of a carcass's front equipment) and the long by which a fitting asks the host
// to load its default equipment again.
inline constexpr QvLong HOST_KEY_FITTING = 100030;
inline constexpr QvLong HOST_ID_RELOAD_DEFAULT_FITTINGS = 14452;
// String of an element: the front text the viewer handed over for it; also the id of its front contact polygon.
inline constexpr QvLong PID_FRONT_TRANSFER_TEXT = 7900845;
// Object keys of an element whose fronts of that kind the viewer may take over: flaps, drawers, fabric flaps and
// sound-prepared fronts.
inline constexpr QvLong PID_XFER_FLAP = 7900846;
inline constexpr QvLong PID_XFER_DRAWER = 7900847;
inline constexpr QvLong PID_XFER_FABRIC_FLAP = 7900848;
inline constexpr QvLong PID_XFER_SOUND_PREPARED = 7900865;
// Long of a VESKA front assembly: 1 when the front the viewer handed over is a fabric front.
inline constexpr QvLong PID_FRONT_FLAG_756 = 7900756;

// ----- Front infills and sound systems --------------------------------------------------------------------------

// String of a drawer: its function id, taken once from the catalogue's function code.
inline constexpr QvLong PID_DRAWER_FUNCTION_ID = 7900640;
// Long of a drawer insert: 1 while the insert is booked.
inline constexpr QvLong PID_DRAWER_INSERT_ACTIVE = 7900836;
// String of a carcass: its front type ("KL" for a flap front).
inline constexpr QvLong PID_FRONT_TYPE_1 = 7900788;
// String of a flap: "ST" for an ST flap, else empty.
inline constexpr QvLong PID_FLAP_INFO_665 = 7900665;
// String: the chosen sound system, on the sound-system property object and on the position that books it.
inline constexpr QvLong PID_SOUND_SYSTEM = 7900603;
// Object key of the position that books the sound-system article.
inline constexpr QvLong PID_SOUND_ARTICLE = 7900667;
// String of the topmost planning object: the article booked with the sound system ("" or "LQZ20").
inline constexpr QvLong PID_SOUND_ARTICLE_CODE = 7900837;
// String: the side of a part of a split sound system ("L" or "R").
inline constexpr QvLong PID_SOUND_SIDE = 7900662;
// String, read inherited: the scene's sound option ("QMP" books the sound system under its own program).
inline constexpr QvLong PID_SOUND_OPTION = 7900863;
// Host strings of an infill: its article code, the article code of the part itself, the carcass's GUID as the
// order knows it, and the split side its master insert gives.
inline constexpr QvLong HOST_ID_ARTICLE_CODE = 1003;
inline constexpr QvLong HOST_ID_PART_ARTICLE = 14099;
inline constexpr QvLong HOST_ID_ORDER_GUID = 1600;
inline constexpr QvLong HOST_ID_SPLIT_SIDE = 10581;

// ----- Panel carcass ---------------------------------------------------------------------------------------------

// Contact polygons over the body of a panel carcass: a low one (at most 1260 high, no EMBRIX carcass), one 497
// deep (room-divider contact), and the feet and lowboard boxes (also object keys).
inline constexpr QvLong PID_LOW_PANEL_POLY = 7900621;
inline constexpr QvLong PID_ROOM_DIVIDER_POLY = 7900624;
inline constexpr QvLong PID_FEET_POLY = 7900757;
inline constexpr QvLong PID_LOWBOARD_POLY_804 = 7900804;
inline constexpr QvLong PID_LOWBOARD_POLY_833 = 7900833;
inline constexpr QvLong PID_LOWBOARD_POLY_892 = 7900892;
// Strings of a panel carcass: its own finish and, without one, its inherited finish at the end of the last pass;
// long 1 for one pass when the finish came newly or changed by inheritance, or the own finish was dropped.
inline constexpr QvLong PID_FINISH_LOCAL_LAST = 7900687;
inline constexpr QvLong PID_FINISH_INHERITED_LAST = 7900688;
inline constexpr QvLong PID_FINISH_INHERITED_CHANGED = 7900689;
// Long of a panel carcass: 0 before its top-plate positions are built, 1 after each one built.
inline constexpr QvLong PID_TOP_PLATE_POSITION_SET = 7900801;
// Object key of a top-plate surcharge position: the plate is mounted as a large plate.
inline constexpr QvLong PID_TOP_PLATE_LARGE = 7900862;
// Object key and string of a spine surcharge position of a panel carcass: its tag and the spine part's GUID.
inline constexpr QvLong PID_PANEL_CARCASS_TAG = 7900709;
inline constexpr QvLong PID_PANEL_CARCASS_GUID = 7900710;
// Host long of a surcharge position: its price group; host string: the GUID of the element a part belongs to.
inline constexpr QvLong HOST_ID_PRICE_GROUP = 10790;
inline constexpr QvLong HOST_ID_PART_OWNER_GUID = 10659;

// ----- Special sizes, flexible sizes and special colours ---------------------------------------------------------

// Host double of an element: its sales width.
inline constexpr QvLong HOST_ID_SALES_WIDTH = 10572;
// Object key of an element of special size, read by the order completion.
inline constexpr QvLong PID_SPECIAL_SIZE_FLEX = 7900843;
// Object keys of a VESKA or FALVE element of flexible size; the second stands for a flexible size in a glass or
// free colour and replaces the first.
inline constexpr QvLong PID_FLEX_SURCHARGE_1 = 7900883;
inline constexpr QvLong PID_FLEX_SURCHARGE_2 = 7900884;
// Colour-surcharge price and text of a VESKA lowboard, removed by its special-colour surcharge.
inline constexpr QvLong PID_COLOUR_SURCHARGE_PRICE = 7900762;
inline constexpr QvLong PID_COLOUR_SURCHARGE_TEXT = 7900763;
// Long of a ceramic table inlay: not 0 while the inlay is chosen.
inline constexpr QvLong PID_CERAMIC_INSERT = 7900764;
// Long of a VESKA lowboard: not 0 when its side panels leave the carcass colour out of the fascia info.
inline constexpr QvLong PID_SIDE_PANEL_OPTION_743 = 7900743;

// ----- TV holders, cable-duct inserts, electrification, drillings and the rear top plate ----------------------

// Long, read inherited from the duct insert that carries the holder: model request (3 "VESA400", 4 "QLMSTAND");
// consumed by the holder's next evaluation.
inline constexpr QvLong PID_TV_HOLDER_REQUEST = 7900657;
// Object key and contact box of a placed holder; its string is the TV size text.
inline constexpr QvLong PID_TV_HOLDER = 7900610;
// Contact box of a free-standing holder with nothing above it.
inline constexpr QvLong PID_TV_HOLDER_POLY = 7900721;
// Long of a free-standing holder: its state as it stood before the state-dependent part of its last evaluation.
inline constexpr QvLong PID_PROPERTY_POSITION = 7900740;
// Long of a free-standing holder: 1 while its cable-opening state was set because the unit above holds a holder.
inline constexpr QvLong PID_TV_HOLDER_PLACED = 7900748;
// String: the holder model.
inline constexpr QvLong PID_TV_HOLDER_MODEL = 7900820;
// Host string of a surcharge position: its version text.
inline constexpr QvLong HOST_ID_POSITION_VERSION_TEXT = 10604;
// Assembly data of a duct insert: its object keys, decimal numbers separated by "#".
inline constexpr QvLong PID_DUCT_INSERT_KEYS = 7900644;
// Object keys a duct insert's key list may give; taken off before the list is applied again.
inline constexpr QvLong PID_DUCT_INSERT_KEY_645 = 7900645;
inline constexpr QvLong PID_DUCT_INSERT_KEY_646 = 7900646;
inline constexpr QvLong PID_DUCT_INSERT_KEY_690 = 7900690;
// Object key of a duct insert that may carry the power strip.
inline constexpr QvLong PID_POWER_STATION_OPTION = 7900647;
// Strings of a duct insert: the articles of its first and second docking port.
inline constexpr QvLong PID_DUCT_INSERT_AUX_659 = 7900659;
inline constexpr QvLong PID_DUCT_INSERT_AUX_663 = 7900663;
// String of a duct insert: the power strip's version text.
inline constexpr QvLong PID_POWER_STATION_TEXT = 7900664;
// Long of any duct insert: > 0 when the power strip's place was chosen by hand.
inline constexpr QvLong PID_POWER_STATION_FIXED = 7900678;
// Temporary long on the scene root: how the rules have read the power-strip places of the scene's duct inserts in
// the current cycle (1 searched once for one insert, 2 kept in a register of the inserts).
inline constexpr QvLong PID_POWER_STRIP_PLACES_READ = 7900649;
// Long, object key and contact box of the electrification option; long 1 on the topmost object when booked.
inline constexpr QvLong PID_ELECTRIC = 7900860;
// Object key of a position that books a part's sub-article (the power strip).
inline constexpr QvLong PID_SUB_ARTICLE_PART = 7900708;
// Drillings: key and box of a drilling on side "U" or "R"; the pending request; key and box of a requested
// drilling; key of a drilling position found valid.
inline constexpr QvLong PID_DRILLING_POLY = 7900634;
inline constexpr QvLong PID_DRILLING_PENDING_635 = 7900635;
inline constexpr QvLong PID_DRILLING_POLY_679 = 7900679;
inline constexpr QvLong PID_DRILLING_TAG_680 = 7900680;
// String of a generated part: the owner's option value as the part saw it in its last run.
inline constexpr QvLong PID_LAST_STATE_SIGNATURE = 7900650;
// String of a spine part: its article.
inline constexpr QvLong PID_SPINE_PART_CODE = 7900656;
// String of a rear top plate: the GUID of its line's owner.
inline constexpr QvLong PID_GENLINE_OWNER_GUID = 7900608;
// Object key and string of a genline helper's position: made by the helper; the GUID of the priced top plate.
inline constexpr QvLong PID_GENLINE_HELPER = 7900705;
inline constexpr QvLong PID_GENLINE_HELPER_GUID = 7900706;

// ----- Equipment of the lowboard lines: TV holder, charging pad, docking port, cable duct, fronts -----------------

// The TV holders' state ids (PID_TV_HOLDER, _POLY, _MODEL, _PLACED and PID_PROPERTY_POSITION, above) serve the
// lowboard lines' holders as well; PID_PROPERTY_POSITION also holds a charging pad's presence of the previous pass.
// Long on a charging pad: not 0 while the pad is present; the presence of the previous pass.
inline constexpr QvLong PID_LADRIX_PRESENT = 7900701;
inline constexpr QvLong PID_DOCK_STATE_PREV = 7900734;
// Long on a docking-port property object: not 0 while the port is present.
inline constexpr QvLong PID_DOCK_STATE = 7900733;
// Assembly-data text of a cable duct: the duct article that replaces the catalogue's.
inline constexpr QvLong PID_CABLE_DUCT_ARTICLE = 7900765;
// Long of a TARVO front assembly: 1 asks its next pass to switch to or from a drawer; also the object key and
// contact polygon of a drawer-switchable front.
inline constexpr QvLong PID_FRONT_FLAG_744 = 7900744;
// String of a surcharge position: its print text.
inline constexpr QvLong HOST_ID_PRINT_TEXT = 10604;

// ----- Print texts, Sonos devices and brush cable openings --------------------------------------------------------

// Longs of an object, set by the host: non-zero suppresses the object's own texts in the front view (13250) and in
// the plan view (13251).
inline constexpr QvLong HOST_ID_PRINT_SUPPRESS_FRONT = 13250;
inline constexpr QvLong HOST_ID_PRINT_SUPPRESS_PLAN = 13251;
// Doubles of an element: its sales depth and sales height (the sales width is HOST_ID_SALES_WIDTH).
inline constexpr QvLong HOST_ID_SALES_DEPTH = 10573;
inline constexpr QvLong HOST_ID_SALES_HEIGHT = 10574;
// String of an assembly, read inherited: its article.
inline constexpr QvLong HOST_ID_ASSEMBLY_ARTICLE = 1001;
// String of a Sonos speaker or accessory, read inherited: "1" prices it.
inline constexpr QvLong HOST_ID_DEVICE_PRICED = 10580;
// Long of a Sonos device: non-zero books it as an accessory position.
inline constexpr QvLong PID_SONOS_AS_ACCESSORY = 7900864;
// String of a stand's sound adapter: its adapter code.
inline constexpr QvLong PID_SOUND_ADAPTER = 7900858;
// String of an element: the base type of its mounting ("WH" = wall-hung).
inline constexpr QvLong PID_MOUNTING_BASE_TYPE = 7900880;
// String of a FALVE sideboard: the code of its LED cable cuts (a flag per compartment), its bottom's cable passage.
inline constexpr QvLong PID_FALVE_SIDEBOARD_ERP_TEXT = 7900882;
// Long and object key of a FALVE display cabinet: its hole-row choice, 0 grouped, else continuous (1 = shelf hole
// rows through the whole height).
inline constexpr QvLong PID_FALVE_SIDEBOARD_POLY = 7900929;
// Object key of the frame surcharge position of the mounting methods (a foot frame mounted on a frame).
inline constexpr QvLong PID_FRAME_MOUNTING = 7900886;
// Assembly-data long of a FALVE front: the key of its row in the program's "-frontinfo" table.
inline constexpr QvLong PID_FRONT_BGAP_872 = 7900872;

// ----- Plates, frames and back containers ------------------------------------------------------------------------

// String of a fireplace or bottom plate's surcharge position: the raster code of the plate ("BE" and two digits).
inline constexpr QvLong PID_FIREPLACE_PLATE_INFO = 7900728;
inline constexpr QvLong PID_BOTTOM_PLATE_INFO = 7900714;
// Contact polygon over the top face of a top-plate line; side panels probe for it.
inline constexpr QvLong PID_TOP_PLATE_CUT = 7900673;
// Long of a frame part: its variant number (0 the base variant).
inline constexpr QvLong PID_FRAME_PART_STATE_612 = 7900612;
// Object key and second contact box of a frame part; as a long, a one-shot step request (> 0 next variant, -1 the
// base variant) that the part reads and deletes.
inline constexpr QvLong PID_FRAME_PART_POLY = 7900613;
// Long of a back-wall container: 1 shows the back panel and books the mirror back wall.
inline constexpr QvLong PID_BACK_WALL_OPTION_651 = 7900651;
// Object key of the back-wall container's surcharge position.
inline constexpr QvLong PID_BACK_PANEL_SURCHARGE = 7900707;

// ----- The lowboard masters ----------------------------------------------------------------------------------------

// Contact box of a lowboard master's castors (object key and polygon id alike); its body, feet and further body
// boxes are the panel carcass's ids above.
inline constexpr QvLong PID_CASTORS_POLY = 7900737;
// Front codes of a TARVO lowboard: local strings; the first also carries the front type for the order.
inline constexpr QvLong PID_FRONT_TYPE_2 = 7900789;
inline constexpr QvLong PID_FRONT_TYPE_3 = 7900790;
// Inherited string of a lowboard: its front type as the catalogue gives it.
inline constexpr QvLong HOST_ID_FRONT_TYPE = 10785;
// Long of a TARVO lowboard: 1 after its animation started.
inline constexpr QvLong PID_ANIMATED = 7900906;
// Long of a top-plate piece: it has a FENIX finish.
inline constexpr QvLong PID_TOP_PLATE_FENIX = 7900895;
// String of a TARVO lowboard and of a piece's price position: "JA" while a top-plate piece spans the element.
inline constexpr QvLong PID_TOP_PLATE_MOUNTED = 7900751;
// Object key of a top-plate piece's price position.
inline constexpr QvLong PID_TOP_PLATE_TAG = 7900752;
// String of a TARVO lowboard: "JA" while a glass top-plate piece is priced.
inline constexpr QvLong PID_GLASS_TOP_PLATE_MARK = 7900842;
// String of a projector element: its charger codes.
inline constexpr QvLong PID_LADRIX_POSITION_TEXT = 7900702;
// String of a lowboard for the order: its billed shelf inserts by compartment (for example "2L-1M").
inline constexpr QvLong PID_ERP_NOTE_844 = 7900844;
// Object key and string of a projector element with a sound model: the sound model's article.
inline constexpr QvLong PID_SOUND_MODEL_ARTICLE = 7900905;
// Host double of a lowboard: the width its side panels add to the sales width; host long 10761 of the same set.
inline constexpr QvLong HOST_ID_SIDE_PANEL_WIDTH = 10560;
inline constexpr QvLong HOST_ID_SIDE_PANEL_10761 = 10761;
// Property ids a PRAVEL lowboard registers for the property transfer of OEM executions: an OEM option and the OEM
// TV holder.
inline constexpr QvLong PID_OEM_OPTION_901 = 7900901;
inline constexpr QvLong PID_OEM_TV_HOLDER = 7900902;
// Object keys of an OEMX TV holder: the centre of its row of carcasses lies on its own carcass; the holder is
// active (placed, its carcass not being dropped).
inline constexpr QvLong PID_OEM_TV_HOLDER_CENTRED = 7900903;
inline constexpr QvLong PID_OEM_TV_HOLDER_ACTIVE = 7900611;
// Double of an OEMX carcass: the offset of its TV holder from the holder's corner in x, mm.
inline constexpr QvLong PID_OEM_TV_HOLDER_POS = 7900904;
// Id of the project lowboard's contact box.
inline constexpr QvLong PID_PROJECT_CONTACT = 7900932;
// Assembly-data text of a front: its function ("KL", "SL#FF", "Tablar_..."), parts separated by "#".
inline constexpr QvLong PID_FRONT_BGAP_870 = 7900870;
// Host double of a lowboard for the order: the plinth height its sales height includes.
inline constexpr QvLong HOST_ID_SALES_PLINTH_HEIGHT = 10562;

// ----- The LUMBRA lowboard and its components ----------------------------------------------------------------------

// Long of a LUMBRA lowboard: 0 while it lies in the host's drop, 1 once it has left it (its dropped-on neighbour is
// re-run in the pass it leaves).
inline constexpr QvLong PID_DROP_LEFT = 7900850;
// Longs of a felt curtain: 1 = switched on; 1 = kept as the catalogue or host set it (never switched by the rules).
inline constexpr QvLong PID_FELT_CURTAIN = 7900759;
inline constexpr QvLong PID_FELT_CURTAIN_FIXED = 7900857;
// Long of an inner-drawer property: 1 = the inner drawer is chosen.
inline constexpr QvLong PID_INNER_DRAWER = 7900741;
// Host class of a lower neighbour on which a stacked element is not lifted.
inline constexpr QvLong HOST_CLASS_100033 = 100033;
// Global temporaries of the host while it drops an element in: double 1000 (default 10000) and long 10003 (default
// -1).
inline constexpr QvLong HOST_VAR_DROP_IN_DOUBLE = 1000;
inline constexpr QvLong HOST_VAR_DROP_IN_LONG = 10003;

// ----- VESKA docking port and interior mirror --------------------------------------------------------------------

// String of a docking port, inherited: the extra article the port books beside its own.
inline constexpr QvLong PID_DOCK_EXTRA_ARTICLE = 7900735;
// Long of an interior mirror: not 0 while the mirror is chosen.
inline constexpr QvLong PID_MIRROR_CHOSEN = 7900738;
// Object key and string of a TARVO rack: "JA" while a member of the group standing on it carries a TV holder.
inline constexpr QvLong PID_RACK_TV_FLAG = 7900821;
// Object key of the surcharge position of an extra shelf insert.
inline constexpr QvLong PID_FITTING_INSERT = 7900754;
// Assembly-data text of a compartment: the article an extra shelf insert is billed with.
inline constexpr QvLong PID_EXTRA_SHELF_ARTICLE = 7900695;
// ----- The UVEN lowboard, board and parts --------------------------------------------------------------------------

// Strings and object keys of a UVEN lowboard: "1" for a sound bar at the left and at the right, the sound system at
// the left and at the right; empty where there is none.
inline constexpr QvLong PID_UVEN_OPTION_1 = 7900816;
inline constexpr QvLong PID_UVEN_OPTION_2 = 7900817;
inline constexpr QvLong PID_UVEN_OPTION_3 = 7900818;
inline constexpr QvLong PID_UVEN_OPTION_4 = 7900819;
// Local longs of the UVEN accessories UQZ02, UQZ03, UQZ04 and UQZ06: whether the accessory is booked.
inline constexpr QvLong PID_UVEN_UQZ02_BOOKED = 7900811;
inline constexpr QvLong PID_UVEN_UQZ03_BOOKED = 7900812;
inline constexpr QvLong PID_UVEN_UQZ04_BOOKED = 7900813;
inline constexpr QvLong PID_UVEN_UQZ06_BOOKED = 7900814;
// Host doubles of a UVEN element for the order, 0.0 while the inherited doubles 10566 and 10567 are 0.
inline constexpr QvLong HOST_ID_SALES_10726 = 10726;
inline constexpr QvLong HOST_ID_SALES_10727 = 10727;
inline constexpr QvLong HOST_ID_SALES_10566 = 10566;
inline constexpr QvLong HOST_ID_SALES_10567 = 10567;
// On a FALVE cable cut-out: its tag while the cut-out does not lie in a lit display-cabinet compartment.
inline constexpr QvLong PID_CABLE_CUT_KEY = 7900931;

// ----- Point-of-sale displays --------------------------------------------------------------------------------------

// Long of a cable-opening property of a podium: which opening it is (1 first, 2 second, other none), set by the
// catalogue. The same id is the contact box of a free-standing TV holder (PID_TV_HOLDER_POLY); the two never meet on
// one object.
inline constexpr QvLong PID_POS_OPENING_POSITION = 7900721;
// String of a cable-opening property: the host's text the podium appends to the opening's name.
inline constexpr QvLong HOST_ID_OPENING_TEXT = 14101;
// Long of a podium inlay: not 0 while the inlay is part of the order, set by the catalogue.
inline constexpr QvLong PID_POS_INLAY_CHOSEN = 7900835;

// ----- The initialisation library ------------------------------------------------------------------------------

// Strings on the scene root: the host version the current plan was saved with, and the running host's version.
inline constexpr QvLong PID_PLAN_HOST_VERSION = 7900823;
inline constexpr QvLong PID_RUNNING_HOST_VERSION = 7900824;
// Global text variable of the host: the folder the user chose for the sales-order XML export ("" = none chosen).
inline constexpr QvLong PID_ERP_EXPORT_FOLDER = 7900724;
// Global text variables of the host: the order header of the sales-order XML export.
inline constexpr QvLong PID_ORDER_COMPANY_ID = 7900715;
inline constexpr QvLong PID_ORDER_COMMISSION = 7900716;
inline constexpr QvLong PID_ORDER_PURCHASE_ORDER = 7900717;
inline constexpr QvLong PID_ORDER_BUYER_NAME = 7900718;
inline constexpr QvLong PID_ORDER_FURNITURE_ASSEMBLY = 7900719;
inline constexpr QvLong PID_ORDER_SUPPORT_MAIL = 7900720;
inline constexpr QvLong PID_ORDER_TYPE = 7900802;
