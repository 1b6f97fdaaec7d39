// The ERP attributes of the MIRAL lowboard: its colours (top plate, front, side glazing, room divider) with their
// colour-system codes, front function, set-up type, TV holders, subwoofer, satin finish, combination and dimensions.
// The subwoofer opening and the satin finish serve the LUMBRA and UVEN lowboards as well; the glass side panels'
// width allowance and the widened dimensions serve LUMBRA and GRENT.
#include <cmath>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionFrontfarbe = 525;
constexpr QvLong kOptionFrontfarbeZwei = 528;
constexpr QvLong kOptionFrontfarbeDrei = 530;
constexpr QvLong kOptionDeckplattenfarbe = 531;
constexpr QvLong kOptionGlasfarbe = 532;
constexpr QvLong kOptionSeitenverglasung = 533;
constexpr QvLong kOptionTvHalter = 535;
constexpr QvLong kOptionSubwoofer = 538;
constexpr QvLong kOptionRaumteilerfarbe = 540;
constexpr QvLong kOptionKombination = 544;
constexpr QvLong kOptionTvHalterfarbe = 591;
constexpr QvLong kOptionFussschienenfarbe = 595;

constexpr char kSatiniert[] = "SAT";
constexpr char kMatt[] = "MATT";
constexpr char kSchwarzeAusfuehrung[] = "BG";
constexpr char kFussschiene[] = "fussschiene";
constexpr char kEdgefuss[] = "edgefuss";
constexpr char kSubwooferPraefix[] = "SP";
// Entry of a picker colour's properties that holds its description.
constexpr QvLong kPickerBeschreibung = 0;

bool Enthaelt(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string Option(CPO_QV* object, QvLong option) { return AusfuehrungsText(object, option); }

// A colour under its key and its colour-system code under the code key, as every line writes a colour.
void Farbe(CPO_QV* lowboard, const std::string& groupId, const char* key, const char* codeKey,
           const std::string& colour) {
    FormatColorValue(lowboard, groupId, key, codeKey, colour, nullptr);
}

void PutTopPlateColour(CPO_QV* lowboard, const std::string& groupId) {
    Farbe(lowboard, groupId, "COLOR_DP", "NCS_DP", Option(lowboard, kOptionDeckplattenfarbe));
}

// The front colour: the first of the three front options that has one.
void PutFrontColour(CPO_QV* lowboard, const std::string& groupId) {
    std::string colour = Option(lowboard, kOptionFrontfarbe);
    if (colour.empty()) colour = Option(lowboard, kOptionFrontfarbeZwei);
    if (colour.empty()) colour = Option(lowboard, kOptionFrontfarbeDrei);
    Farbe(lowboard, groupId, "COLOR_FRONT", "NCS_FRONT", colour);
}

void PutGlazingColour(CPO_QV* lowboard, const std::string& groupId) {
    Farbe(lowboard, groupId, "COLOR_SG", "NCS_SG", Option(lowboard, kOptionGlasfarbe));
}

// The room divider's colour is chosen on the topmost object of the group.
void PutRoomDividerColour(CPO_QV* lowboard, const std::string& groupId) {
    CPO_QV* top = Hoechstes(lowboard);
    if (top == nullptr) return;
    Farbe(lowboard, groupId, "COLOR_ROOM_DIVIDER", "NCS_ROOM_DIVIDER", Option(top, kOptionRaumteilerfarbe));
}

void PutFrontFunction(CPO_QV* lowboard, const std::string& groupId) {
    PutAttribute(lowboard, groupId, "FUNC_FRONT", lowboard->GetStringLocal(PID_FRONT_TYPE_1, ""));
}

// The set-up type in the ERP's words: a foot rail "KF" ("KF-BG" in the black finish), edge feet "EF"; any other
// set-up type as it is.
void PutSetUpType(CPO_QV* lowboard, const std::string& groupId) {
    std::string aufstellart = Option(lowboard, kOptionAufstellart);
    if (aufstellart == kFussschiene) {
        aufstellart = Enthaelt(Option(lowboard, kOptionFussschienenfarbe), kSchwarzeAusfuehrung) ? "KF-BG" : "KF";
    } else if (aufstellart == kEdgefuss) {
        aufstellart = "EF";
    }
    PutAttribute(lowboard, groupId, "AUFSTELLART", aufstellart);
}

// With a TV holder chosen: "CA_UP", and the holder's colour (black or aluminium) with the model of the last TV
// holder of the group, whatever its state.
void PutTvHolder(CPO_QV* lowboard, const std::string& groupId) {
    if (Option(lowboard, kOptionTvHalter).empty()) return;
    PutAttribute(lowboard, groupId, "CA_UP", kJa);
    const std::string farbe = Enthaelt(Option(lowboard, kOptionTvHalterfarbe), kSchwarzeAusfuehrung) ? "BLACK" : "ALU";
    const std::vector<CPO_QV*> halter = Darunter(Hoechstes(lowboard), CLASS_TARVO_EIGENSCH_TVHALTER);
    if (halter.empty()) return;
    PutAttribute(lowboard, groupId, "TV_HOLDER", farbe + ", " + halter.back()->GetStringLocal(PID_TV_HOLDER_MODEL, ""));
}

void PutCombination(CPO_QV* lowboard, const std::string& groupId) {
    PutAttribute(lowboard, groupId, "KOMBINATION", Option(lowboard, kOptionKombination).empty() ? kNein : kJa);
}

void PutDimensions(CPO_QV* lowboard, const std::string& groupId) {
    PutErpDimensionsWithAllowance(lowboard, groupId, lowboard,
                                  SideGlazingAllowance(Option(lowboard, kOptionSeitenverglasung)));
}

}  // namespace

bool IsSatinColour(const std::string& colour) {
    if (Enthaelt(colour, kSatiniert)) return true;
    CQvVectorString properties;
    ClTools::GetColorPickerPropertys(properties, colour, false);
    return Enthaelt(properties[kPickerBeschreibung], kMatt);
}

double SideGlazingAllowance(const std::string& sideGlazing) {
    if (sideGlazing == "L" || sideGlazing == "R") return 5.0;
    if (sideGlazing == "LR") return 10.0;
    return 0.0;
}

void PutErpDimensionsWithAllowance(CPO_QV* object, const std::string& groupId, CPO_QV* measured, double allowance) {
    PutAttribute(object, groupId, "BREITE", ErpMass(std::fabs(measured->GetDimX()) + allowance));
    PutAttribute(object, groupId, "HOEHE", ErpMass(measured->GetDimZ()));
    PutAttribute(object, groupId, "TIEFE", ErpMass(measured->GetDimY()));
}

void PutSubwooferOpening(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    const std::string subwoofer = Option(lowboard, kOptionSubwoofer);
    if (subwoofer.empty()) return;
    PutAttribute(lowboard, groupId, "CA_SUBWOOFER", kSubwooferPraefix + subwoofer.substr(0, 1));
}

void PutSatinFinish(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    if (IsSatinColour(Option(lowboard, kOptionAusfuehrung))) PutAttribute(lowboard, groupId, "SATINIERT", kJa);
}

void DoErpAttributesMiral(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    if (article == kArtikelZu1933) DoErpAttributesZu1933(objects, index, article);
    if (!object->IfIsKey(CLASS_MIRAL_LOWBOARD)) return;
    PutTopPlateColour(object, groupId);
    PutFrontFunction(object, groupId);
    PutFrontColour(object, groupId);
    PutSideGlazing(objects, index, groupId);
    PutGlazingColour(object, groupId);
    PutSetUpType(object, groupId);
    PutTvHolder(object, groupId);
    PutCableOpeningUp(objects, index, groupId);
    PutWirelessCharger(objects, index, groupId);
    PutSubwooferOpening(objects, index, groupId);
    PutRoomDivider(objects, index, groupId);
    PutRoomDividerColour(object, groupId);
    PutSatinFinish(objects, index, groupId);
    PutCombination(object, groupId);
    PutDimensions(object, groupId);
}

}  // namespace zelvaro_init
