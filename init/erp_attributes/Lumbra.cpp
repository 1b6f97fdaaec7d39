// The ERP attributes of the LUMBRA line: the lowboard (colours, front function, fabric flap, sound, cable openings,
// dimensions with the glass side panels, set-up type), its glass top, its room dividers, and the accessories that
// report the carcass they belong to. The charger and the room divider of the lowboard serve the MIRAL lowboard as
// well.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionSockelfarbe = 506;
constexpr QvLong kOptionStofffarbe = 528;
constexpr QvLong kOptionGlasfarbe = 532;
constexpr QvLong kOptionSeitenverglasung = 533;
constexpr QvLong kOptionLadestation = 537;
constexpr QvLong kOptionRaumteiler = 539;
constexpr QvLong kOptionRaumteilerGlas = 540;
constexpr QvLong kOptionKabeloeffnungUnten = 550;
constexpr QvLong kOptionTgd = 578;
constexpr QvLong kOptionGrifffuge = 594;

constexpr char kGlasplatte[] = "LQ-GL01";
// Accessories that report the carcass they belong to.
constexpr const char* kZubehoer[] = {"LQZ1", "LQZ4", "LQZ20"};
// Lowboards whose front is always a flap, and the one that holds the sound article LQZ20 inside.
constexpr char kKlappenlowboardVier[] = "LQ4";
constexpr char kKlappenlowboardFuenf[] = "LQ5";
constexpr char kKlappe[] = "KL";
constexpr char kTgdGewaehlt[] = "J";
// Side glazing in the middle: the satin test takes the finish, else the glass colour.
constexpr char kVerglasungMitte[] = "M";
// Set-up types reported as they are; the composed foot rail in aluminium, which the ERP knows as the foot rail.
constexpr char kWandhaengend[] = "WH";
constexpr char kWandhaengendStandwand[] = "WHSTW";
constexpr char kFussschieneAlu[] = "KF-ALU";
constexpr char kFussschiene[] = "KF";
constexpr QvLong kModusUnbekannteBleiben = 2;

std::string Option(CPO_QV* object, QvLong option) { return AusfuehrungsText(object, option); }

bool IstZubehoer(const std::string& article) {
    for (const char* zubehoer : kZubehoer) {
        if (article == zubehoer) return true;
    }
    return false;
}

// An accessory reports its carcass: the article, side glazing and dimensions of its topmost object.
void PutAccessory(CPO_QV* accessory, const std::string& groupId) {
    CPO_QV* top = Hoechstes(accessory);
    if (top == nullptr) return;
    const std::string verglasung = Option(top, kOptionSeitenverglasung);
    PutAttribute(accessory, groupId, "KORPUS", top->GetStringLocal(HOST_ID_ARTICLE, ""));
    PutAttribute(accessory, groupId, "SIDE_GLAZING", verglasung);
    PutErpDimensionsWithAllowance(accessory, groupId, top, SideGlazingAllowance(verglasung));
}

// The glass top has its owner's finish.
void PutGlassTopColour(CPO_QV* glassTop, const std::string& groupId) {
    CPO_QV* owner = glassTop->GetPOFromLO();
    if (owner == nullptr) return;
    bool matt = false;
    FormatColorValue(glassTop, groupId, "COLOR_TGD", "NCS_TGD", Option(owner, kOptionAusfuehrung), &matt);
    if (matt) PutAttribute(glassTop, groupId, "SATINIERT", kJa);
}

void PutFrontFunction(CPO_QV* lowboard, const std::string& groupId, const std::string& article) {
    const bool klappe = article == kKlappenlowboardVier || article == kKlappenlowboardFuenf;
    PutAttribute(lowboard, groupId, "FUNC_FRONT", klappe ? kKlappe : lowboard->GetStringLocal(PID_FRONT_TYPE_1, ""));
}

void PutFabricFlap(CPO_QV* lowboard, const std::string& groupId) {
    const std::string stoff = Option(lowboard, kOptionStofffarbe);
    if (stoff.empty()) return;
    PutAttribute(lowboard, groupId, "FABRIC_FLAP", kJa);
    PutAttribute(lowboard, groupId, "FABRIC_COLOR", stoff);
}

// Satin glass: the finish decides with glazing in the middle, the glass colour otherwise.
void PutSatin(CPO_QV* lowboard, const std::string& groupId) {
    const bool mitte = Option(lowboard, kOptionSeitenverglasung) == kVerglasungMitte;
    if (IsSatinColour(Option(lowboard, mitte ? kOptionAusfuehrung : kOptionGlasfarbe))) {
        PutAttribute(lowboard, groupId, "SATINIERT", kJa);
    }
}

// The sound article LQZ20 inside the lowboard LQ5.
void PutSoundInside(CPO_QV* lowboard, const std::string& groupId, const std::string& article) {
    if (article == kKlappenlowboardFuenf && !lowboard->GetStringLocal(PID_SOUND_ARTICLE_CODE, "").empty()) {
        PutAttribute(lowboard, groupId, "LQZ20INT", kJa);
    }
}

void PutHandleGroove(CPO_QV* lowboard, const std::string& groupId) {
    if (CPO_QV* top = Hoechstes(lowboard)) PutAttribute(lowboard, groupId, "GRIFFFUGE", Option(top, kOptionGrifffuge));
}

// The lowboard's own dimensions, widened by the glass side panels of its topmost object.
void PutDimensions(CPO_QV* lowboard, const std::string& groupId) {
    CPO_QV* top = Hoechstes(lowboard);
    if (top == nullptr) return;
    PutErpDimensionsWithAllowance(lowboard, groupId, lowboard,
                                  SideGlazingAllowance(Option(top, kOptionSeitenverglasung)));
}

// The set-up type the plinth transfer left, mapped, and the plinth colour's id: "<type>-<colour>"; wall-hung types
// as they are.
void PutSetUpType(CPO_QV* lowboard, const std::string& groupId) {
    const std::string aufstellart = lowboard->GetStringLocal(PID_MOUNTING_BASE_TYPE, "");
    std::string wert = aufstellart;
    if (aufstellart != kWandhaengend && aufstellart != kWandhaengendStandwand) {
        wert = DoERPMappingCheck(lowboard, aufstellart, kModusUnbekannteBleiben, "") + "-" +
               ColorIdOf(lowboard, OptionsText(lowboard, kOptionSockelfarbe));
    }
    if (wert == kFussschieneAlu) wert = kFussschiene;
    PutAttribute(lowboard, groupId, "AUFSTELLART", wert);
}

void PutLowboard(CSearchLOList& objects, QvLong& index, const std::string& groupId, const std::string& article) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    FormatColorValue(lowboard, groupId, "COLOR_GLAS", "NCS_GLAS", Option(lowboard, kOptionAusfuehrung), nullptr);
    PutFrontFunction(lowboard, groupId, article);
    PutFabricFlap(lowboard, groupId);
    PutSideGlazing(objects, index, groupId);
    PutTvHolderOfGroup(objects, index, groupId);
    PutCableOpeningUp(objects, index, groupId);
    PutWirelessCharger(objects, index, groupId);
    if (!Option(lowboard, kOptionKabeloeffnungUnten).empty()) PutAttribute(lowboard, groupId, "CA_DOWN", kJa);
    PutSubwooferOpening(objects, index, groupId);
    PutRoomDivider(objects, index, groupId);
    PutSatin(lowboard, groupId);
    PutLed(objects, index, groupId);
    PutSoundInside(lowboard, groupId, article);
    PutHandleGroove(lowboard, groupId);
    PutDimensions(lowboard, groupId);
    if (Option(lowboard, kOptionTgd) == kTgdGewaehlt) PutAttribute(lowboard, groupId, "TGD", kJa);
    PutSetUpType(lowboard, groupId);
}

// A room divider's glass colour is chosen on its topmost object.
void PutRoomDividerGlass(CPO_QV* divider, const std::string& groupId) {
    CPO_QV* top = Hoechstes(divider);
    if (top == nullptr) return;
    bool matt = false;
    FormatColorValue(divider, groupId, "COLOR_GLAS", "NCS_GLAS", Option(top, kOptionRaumteilerGlas), &matt);
    if (matt) PutAttribute(divider, groupId, "SATINIERT", kJa);
}

}  // namespace

void PutWirelessCharger(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    PutAttribute(lowboard, groupId, "WLC", Option(lowboard, kOptionLadestation));
}

void PutRoomDivider(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    PutAttribute(lowboard, groupId, "ROOM_DIVIDER", Option(lowboard, kOptionRaumteiler));
}

void DoErpAttributesLumbra(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    PutDrawerInsertGroupMemberOfLowboard(objects, index, groupId);
    const bool glasplatte = article == kGlasplatte;
    const bool lowboard = object->IfIsKey(CLASS_LUMBRA_LOWBOARD);
    const bool raumteiler = object->IfIsKey(CLASS_VESKA_BG_RAUMTEILER);
    if (article == kArtikelZu1933) DoErpAttributesZu1933(objects, index, article);
    if (IstZubehoer(article)) PutAccessory(object, groupId);
    if (glasplatte) {
        PutGlassTopColour(object, groupId);
        PutErpTopPlatePositions(object, groupId);
        PutErpDimensions(object, groupId);
    }
    if (object->IfIsKey(PID_LED_PROFILE)) {
        DoErpAttributesLedProfile(objects, index, article);
        return;
    }
    if (lowboard) PutLowboard(objects, index, groupId, article);
    if (raumteiler) PutRoomDividerGlass(object, groupId);
}

}  // namespace zelvaro_init
