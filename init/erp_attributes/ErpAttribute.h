// The ERP attribute derivation: DoERPConfig walks every planning object of the plan once and hands each object of
// the maker to the blocks and the line dispatcher of its program code. Every handler and dispatcher takes the
// object list of the walk, the index of the current object in it (which it does not change) and the object's
// article, and hands each attribute it derives to PutErpVar (init/ErpVariables.h).
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_init {

// Derives the ERP attributes of every object of the maker in the current plan.
void DoERPConfig();

// The yes and no of the attribute values, and a dimension of zero as the ERP values write it.
inline constexpr char kJa[] = "JA";
inline constexpr char kNein[] = "NEIN";
inline constexpr char kNull[] = "E001";

// A line dispatcher or an attribute handler.
using ErpDispatcher = void (*)(CSearchLOList& objects, QvLong& index, const std::string& article);
// An attribute function of the drawer-insert group, with the group id asked for just before.
using ErpGroupFunction = void (*)(CSearchLOList& objects, QvLong& index, const std::string& groupId);

// The attribute-function family (AttributeFunctions.cpp). The current object of the walk: the object at the index,
// an index outside the list raising std::out_of_range. Every attribute leaves through PutAttribute, which hands it
// to PutErpVar for the object's group id, the value mapping taking the rows for every variable.
CPO_QV* AktuellesObjekt(CSearchLOList& objects, QvLong index);
bool PutAttribute(CPO_QV* object, const std::string& groupId, const std::string& key, const std::string& value);
// A colour as the ERP values name it: "" (mode 0) or the colour itself (mode 1 and above) for an ordinary colour;
// for a picker colour, its description mapped in that mode (mode 1 and above) followed by its code written the way
// NCS and SIKKENS write it (a code too short for the notation adds nothing).
std::string FormatNcsColorCode(CPO_QV* object, const std::string& colour, QvLong mode);
// The colour of the object's catalogue option, as FormatNcsColorCode writes it.
std::string GetColorOfVariantKey(CPO_QV* object, QvLong option, QvLong mode);
// The colour id of a colour: translated by the "COLOR-ID" mapping (an unlisted colour stays), a picker colour then
// written as its code.
std::string ColorIdOf(CPO_QV* object, const std::string& colour);
// A colour under two attribute keys: for an NCS or SIKKENS picker colour the system under colourKey and its code
// under codeKey (a picker colour of another system writes nothing); an ordinary colour itself under colourKey.
// matt, when given, is set (never reset) for a matt picker colour or an ordinary colour containing "SAT".
void FormatColorValue(CPO_QV* object, const std::string& groupId, const std::string& colourKey,
                      const std::string& codeKey, const std::string& colour, bool* matt);
// The code of a picker colour from the place its NCS notation starts ("NCS S2030-Y90R" gives "S2030-Y90R"); "" for a
// plain colour or a code too short to reach that place.
std::string NcsCodeOf(const std::string& colour);
// The text of the object's catalogue option (execution) n, asked under the property id the option has on the object.
std::string AusfuehrungVI(CPO_QV* object, QvLong option);
// "KABELDURCHLASS_DECKPLATTE": the brush cable-cut text, when the object has one (even an empty one).
void PutCableCutTopPlate(CPO_QV* object, const std::string& groupId);
// "LED": "JA" when the object's lighting option has a text.
void PutLed(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// "MODEL": the object's program code (the accessory ZU1933 reports the program of its furniture).
void PutModelOfProgram(CSearchLOList& objects, QvLong& index, const std::string& groupId, const std::string& article);

// Tables the top-cover rules and the generated lines leave on objects: the items on a top plate (on the plate's
// owner), a generated line's cut positions.
inline constexpr char kTopEigenschaften[] = "TOP_PROPERTIES";
inline constexpr char kLinienschnitte[] = "QV_GL_CUTPOS";

// Shared by several lines (TopPlateAttributes.cpp). A dimension as the ERP values take it: the absolute value with
// two decimals, "E001" within 0.001 of zero. The number in a table cell: false for a missing row or cell, an empty
// one or a text that is no number as a whole.
std::string ErpMass(double value);
bool ZahlDerZelle(const CQxStringDataTable* table, QvLong column, QvLong row, double& value);
// The object a GUID names while it resolves and its deletion has not begun (long 7900849 = 1); null otherwise.
CPO_QV* LebendesObjekt(const std::string& guid);
// A plinth colour as the ERP values name it: translated by the mapping rows of the variable "SOCKEL" (an unlisted
// colour stays), a picker colour then written as its code.
std::string Sockelfarbtext(CPO_QV* object, const std::string& colour);
// "BREITE", "HOEHE", "TIEFE": the object's own width, height and depth.
void PutErpDimensions(CPO_QV* object, const std::string& groupId);
// The items of the owner's "TOP_PROPERTIES" on a top plate by their rounded position along the plate: TV holders
// (kinds 1 and 2) as "POS_CATV<n>", chargers (3) as "POS_WLC<n>", cable openings (4) as "POS_CA<n>", each kind
// counted from 1 in row order; other kinds, and rows whose kind or position is no number, name nothing.
void PutErpTopPlatePositions(CPO_QV* object, const std::string& groupId);

// VELD (Veld.cpp): the VELDO attributes; false ends the whole run (the VELDO attributes themselves always go on:
// a generated-line part without machining table has no machinings).
bool DoErpAttributesVeldo(CSearchLOList& objects, QvLong& index, std::string& article);
// Drawer-insert groups (DrawerInsertGroup.cpp): a member is an object a drawer insert owns; each function writes
// only for a member whose insert's table has the rows it reads.
bool IsDrawerInsertGroupMember(CSearchLOList& objects, QvLong& index);
void PutDrawerInsertGroupModel(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupSideGlazing(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupCableDuct(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupHeightCode(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupFront(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupDimensions(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// A member of a lowboard line's drawer insert (LUMBRA, PRAVEL, UVEN): model, side glazing and dimensions.
void PutDrawerInsertGroupMemberOfLowboard(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// TV-holder articles (TvHolderArticles.cpp).
void DoErpAttributesTvHolderK34(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesTvHolderQkCarcass(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesTvHolderQkColour(CSearchLOList& objects, QvLong& index, const std::string& article);
// Foot frames (FootFrame.cpp), the accessory ZU1933 (AttributeFunctions.cpp), LED profiles (LedProfile.cpp).
void DoErpAttributesFootFrame(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesZu1933(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesLedProfile(CSearchLOList& objects, QvLong& index, const std::string& article);
// "PROFIL_LAENGE" of an LED profile: its length (temporary 2030, else 2050) without sign, two decimals.
void PutLedProfileLength(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// The TARVO block (Tarvo.cpp) and the tables block (Tische.cpp).
void DoErpAttributesTarvo(CSearchLOList& objects, QvLong& index, const std::string& article);
// TARVO top-plate pieces (by their price position) and the large variant with projector element (Tarvo.cpp).
void DoErpAttributesTopPlate(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesTxlCarcass(CPO_QV* object, const std::string& groupId);
void DoErpAttributesTische(CSearchLOList& objects, QvLong& index, const std::string& article);

// The NIVRA floor stand and the hi-fi rack (Hifi.cpp): "GLASFARBE" of an object that carries the class's key.
void PutGlasfarbeDesStaenders(CSearchLOList& objects, QvLong& index, const std::string& article, QvLong klasse);
// The call sequences of the OEMX lowboard and sideboard (Oemx.cpp).
void DoErpAttributesOemxLowboard(CPO_QV* object, const std::string& groupId);
void DoErpAttributesOemxSideboard(CPO_QV* object, const std::string& groupId);
// The accessory whose model is its furniture's program; the walk and the lines' dispatchers test its article.
inline constexpr char kArtikelZu1933[] = "ZU1933";
// Attribute functions of the lowboard lines that several of them call, each written in the file of the line it
// belongs to. PRAVEL (Pravel.cpp): "SIDE_GLAZING" (option 533 as it is), "CA_UP" ("JA" for a cable opening up,
// option 536), and the TV holder of the group ("CA_UP" and "TV_HOLDER": the mapped colour of option 591 and the
// mapped model of the last TV holder below the topmost object, only while option 535 is set).
void PutSideGlazing(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutCableOpeningUp(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutTvHolderOfGroup(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// LUMBRA (Lumbra.cpp): "WLC" (the charger, option 537) and "ROOM_DIVIDER" (option 539), both as they are.
void PutWirelessCharger(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutRoomDivider(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// MIRAL (Miral.cpp): "CA_SUBWOOFER" ("SP" and the first character of option 538) and "SATINIERT" ("JA" for a satin
// or matt finish, option 500).
void PutSubwooferOpening(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutSatinFinish(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// A satin colour: its text contains "SAT", or it is a picker colour whose description contains "MATT".
bool IsSatinColour(const std::string& colour);
// The width glass side panels add to a lowboard: 5 mm for side glazing "L" or "R", 10 mm for "LR", else none.
double SideGlazingAllowance(const std::string& sideGlazing);
// "BREITE", "HOEHE", "TIEFE" of the measured object on the object: its width without sign plus the allowance, its
// height and depth without sign.
void PutErpDimensionsWithAllowance(CPO_QV* object, const std::string& groupId, CPO_QV* measured, double allowance);

// The line dispatchers of the dispatch table (Dispatch.def), each in its line's file.
#define ZELVARO_ERP_DISPATCH(dispatcher, condition, ...) \
    void dispatcher(CSearchLOList& objects, QvLong& index, const std::string& article);
#include "init/erp_attributes/Dispatch.def"
#undef ZELVARO_ERP_DISPATCH

}  // namespace zelvaro_init
