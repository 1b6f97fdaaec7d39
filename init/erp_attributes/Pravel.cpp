// The ERP attributes of the PRAVEL lowboards: the front layout of each group (one front, two fronts one above the
// other, fronts side by side, carcass only) with front functions and colours, the set-up type the plinth transfer
// left, sound plinth, charger, TV holder, room divider and subwoofer; and the room divider a "PJS" object reports of
// its topmost object. The side glazing, the cable opening up and the TV holder of the group serve the LUMBRA and MIRAL
// lowboards as well.
#include <array>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionZweitfarbe = 502;
constexpr QvLong kOptionSockelfarbe = 506;
constexpr QvLong kOptionFrontfarbe = 525;
constexpr QvLong kOptionGlasfarbe = 532;
constexpr QvLong kOptionSeitenverglasung = 533;
constexpr QvLong kOptionTvHalter = 535;
constexpr QvLong kOptionKabeloeffnungOben = 536;
constexpr QvLong kOptionLadestation = 537;
constexpr QvLong kOptionSubwoofer = 538;
constexpr QvLong kOptionRaumteiler = 539;
constexpr QvLong kOptionSoundsockel = 554;
constexpr QvLong kOptionTvHalterfarbe = 591;

// Front types of the upper and the lower front of a lowboard with two fronts one above the other (local strings,
// beside PID_FRONT_TYPE_1 to PID_FRONT_TYPE_3).
constexpr QvLong kFronttypOben = 7900791;
constexpr QvLong kFronttypUnten = 7900792;
// Front types whose front takes the second colour.
constexpr char kFronttypFF[] = "FF";
constexpr char kFronttypFFSP[] = "FFSP";
// The group of the objects that report the room divider of their topmost object.
constexpr char kGruppePjs[] = "PJS";
constexpr char kMitRaumteiler[] = "RT_JA";
// A charger text of this length or shorter names no charger.
constexpr std::size_t kLadestationMindestlaenge = 5;
// Set-up types the plinth transfer leaves.
constexpr char kSockelS[] = "Sockel_S";
constexpr char kWandhaengend[] = "WH";
constexpr char kSoundsockel[] = "PJS";
constexpr char kEdgefuss[] = "edgefuss";

// The TV holder's model goes through the value mapping for every variable, unknown models passing as they are.
constexpr QvLong kModusUnbekannteBleiben = 2;

std::string Option(CPO_QV* object, QvLong option) { return AusfuehrungsText(object, option); }

// A front of a group: the attribute keys it is reported under and the property holding its front type; a front
// without front-type property always has the front colour.
struct Frontfunktion {
    const char* key = nullptr;
    QvLong typ = 0;
};
struct Frontfarbe {
    const char* key = nullptr;
    const char* codeKey = nullptr;
    QvLong typ = 0;
};
// A group's front layout, and whether the group is a standing lowboard (not a carcass alone), which reports its
// set-up type, room divider and subwoofer.
struct Gruppe {
    const char* id;
    std::array<Frontfunktion, 2> funktionen;
    std::array<Frontfarbe, 3> farben;
    bool lowboard;
};

constexpr Frontfunktion kEinzeln{"FUNC_FRONT", PID_FRONT_TYPE_1};
constexpr Frontfunktion kOben{"FUNC_FRONT_UP", kFronttypOben};
constexpr Frontfunktion kUnten{"FUNC_FRONT_DOWN", kFronttypUnten};
constexpr Frontfunktion kLinks{"FUNC_FRONT_LEFT", PID_FRONT_TYPE_2};
constexpr Frontfunktion kRechts{"FUNC_FRONT_RIGHT", PID_FRONT_TYPE_3};
constexpr Frontfarbe kFarbeEinzeln{"COLOR_FRONT", "NCS_FRONT", PID_FRONT_TYPE_1};
constexpr Frontfarbe kFarbeKorpus{"COLOR_FRONT", "NCS_FRONT", 0};

constexpr Gruppe kGruppen[] = {
    {"PRAVEL-1-KASTEN", {kEinzeln}, {kFarbeEinzeln}, false},
    {"PRAVEL-1-HE", {kEinzeln}, {kFarbeEinzeln}, true},
    {"PRAVEL-2-KASTEN", {kOben, kUnten}, {kFarbeKorpus}, false},
    {"PRAVEL-2-HE", {kOben, kUnten},
     {Frontfarbe{"COLOR_FRONT_UP", "NCS_FRONT_UP", kFronttypOben},
      Frontfarbe{"COLOR_FRONT_DOWN", "NCS_FRONT_DOWN", kFronttypUnten}},
     true},
    {"PRAVEL-200X", {kLinks, kRechts}, {kFarbeKorpus}, false},
    {"PRAVEL-2-BE", {kLinks, kRechts},
     {Frontfarbe{"COLOR_FRONT_LEFT", "NCS_FRONT_LEFT", PID_FRONT_TYPE_2},
      Frontfarbe{"COLOR_FRONT_MIDDLE", "NCS_FRONT_MIDDLE", 0},
      Frontfarbe{"COLOR_FRONT_RIGHT", "NCS_FRONT_RIGHT", PID_FRONT_TYPE_3}},
     true},
};

// The row of the group id; null for any other group.
const Gruppe* GruppeMitId(const std::string& groupId) {
    for (const Gruppe& gruppe : kGruppen) {
        if (groupId == gruppe.id) return &gruppe;
    }
    return nullptr;
}

void Farbe(CPO_QV* lowboard, const std::string& groupId, const char* key, const char* codeKey,
           const std::string& colour) {
    FormatColorValue(lowboard, groupId, key, codeKey, colour, nullptr);
}

// "ROOM_DIVIDER" of a "PJS" object: the topmost object has a room divider.
void PutRoomDividerOfTop(CPO_QV* object, const std::string& groupId) {
    CPO_QV* top = Hoechstes(object);
    if (top != nullptr && Option(top, kOptionRaumteiler) == kMitRaumteiler) {
        PutAttribute(object, groupId, "ROOM_DIVIDER", kJa);
    }
}

// The top plate's finish, and "SATINIERT" for a satin or matt one.
void PutTopPlateColour(CPO_QV* lowboard, const std::string& groupId) {
    bool matt = false;
    FormatColorValue(lowboard, groupId, "COLOR_DP", "NCS_DP", Option(lowboard, kOptionAusfuehrung), &matt);
    if (matt) PutAttribute(lowboard, groupId, "SATINIERT", kJa);
}

void PutFrontFunctions(CPO_QV* lowboard, const std::string& groupId, const Gruppe& gruppe) {
    for (const Frontfunktion& front : gruppe.funktionen) {
        if (front.key != nullptr) PutAttribute(lowboard, groupId, front.key, lowboard->GetStringLocal(front.typ, ""));
    }
}

// A front of type "FF" or "FFSP" has the second colour, every other front the front colour.
void PutFrontColours(CPO_QV* lowboard, const std::string& groupId, const Gruppe& gruppe) {
    const std::string frontfarbe = Option(lowboard, kOptionFrontfarbe);
    const std::string zweitfarbe = Option(lowboard, kOptionZweitfarbe);
    for (const Frontfarbe& front : gruppe.farben) {
        if (front.key == nullptr) continue;
        const std::string typ = front.typ > 0 ? lowboard->GetStringLocal(front.typ, "") : std::string();
        const bool zweite = typ == kFronttypFF || typ == kFronttypFFSP;
        Farbe(lowboard, groupId, front.key, front.codeKey, zweite ? zweitfarbe : frontfarbe);
    }
}

void PutGlazingColour(CPO_QV* lowboard, const std::string& groupId) {
    Farbe(lowboard, groupId, "COLOR_SG", "NCS_SG", Option(lowboard, kOptionGlasfarbe));
}

void PutSoundPlinth(CPO_QV* lowboard, const std::string& groupId) {
    if (!Option(lowboard, kOptionSoundsockel).empty()) PutAttribute(lowboard, groupId, "SOUNDSOCKEL", kJa);
}

// A charger text names a charger only when it is longer than four characters.
void PutCharger(CPO_QV* lowboard, const std::string& groupId) {
    const std::string ladestation = Option(lowboard, kOptionLadestation);
    if (ladestation.size() >= kLadestationMindestlaenge) PutAttribute(lowboard, groupId, "WLC", ladestation);
}

// The set-up type the plinth transfer left, in the ERP's words; edge feet name their plinth colour's id.
void PutSetUpType(CPO_QV* lowboard, const std::string& groupId) {
    const std::string aufstellart = lowboard->GetStringLocal(PID_MOUNTING_BASE_TYPE, "");
    if (aufstellart.empty()) return;
    if (aufstellart == kSockelS) PutAttribute(lowboard, groupId, "AUFSTELLART", "SO");
    if (aufstellart == kWandhaengend) PutAttribute(lowboard, groupId, "AUFSTELLART", kWandhaengend);
    if (aufstellart.find(kSoundsockel) != std::string::npos) PutAttribute(lowboard, groupId, "AUFSTELLART", "SoundSO");
    if (aufstellart == kEdgefuss) {
        PutAttribute(lowboard, groupId, "AUFSTELLART",
                     "EF-" + ColorIdOf(lowboard, OptionsText(lowboard, kOptionSockelfarbe)));
    }
}

// The lowboard's own room divider with its glass colour.
void PutRoomDividerWithColour(CPO_QV* lowboard, const std::string& groupId) {
    if (Option(lowboard, kOptionRaumteiler) != kMitRaumteiler) return;
    PutAttribute(lowboard, groupId, "ROOM_DIVIDER", kJa);
    Farbe(lowboard, groupId, "COLOR_RD", "NCS_RD", Option(lowboard, kOptionGlasfarbe));
}

// The subwoofer's model: its text up to the parenthesis, without the blank in front of it.
void PutSubwoofer(CPO_QV* lowboard, const std::string& groupId) {
    std::string subwoofer = Option(lowboard, kOptionSubwoofer);
    const std::size_t klammer = subwoofer.find('(');
    if (klammer != std::string::npos && klammer > 0) subwoofer.resize(klammer - 1);
    PutAttribute(lowboard, groupId, "CA_SUBWOOFER", subwoofer);
}

void PutLowboard(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    const Gruppe* gruppe = GruppeMitId(groupId);
    PutTopPlateColour(lowboard, groupId);
    if (gruppe != nullptr) {
        PutFrontFunctions(lowboard, groupId, *gruppe);
        PutFrontColours(lowboard, groupId, *gruppe);
    }
    PutSideGlazing(objects, index, groupId);
    PutGlazingColour(lowboard, groupId);
    PutSoundPlinth(lowboard, groupId);
    PutCharger(lowboard, groupId);
    PutTvHolderOfGroup(objects, index, groupId);
    PutCableOpeningUp(objects, index, groupId);
    PutLed(objects, index, groupId);
    if (gruppe == nullptr || !gruppe->lowboard) return;
    PutSetUpType(lowboard, groupId);
    PutRoomDividerWithColour(lowboard, groupId);
    PutSubwoofer(lowboard, groupId);
    // Handed over a second time as the maker's ERP module expects it; the variable keeps one value.
    PutLed(objects, index, groupId);
}

}  // namespace

void PutSideGlazing(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    PutAttribute(lowboard, groupId, "SIDE_GLAZING", Option(lowboard, kOptionSeitenverglasung));
}

void PutCableOpeningUp(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    if (!Option(lowboard, kOptionKabeloeffnungOben).empty()) PutAttribute(lowboard, groupId, "CA_UP", kJa);
}

void PutTvHolderOfGroup(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    if (Option(lowboard, kOptionTvHalter).empty()) return;
    PutAttribute(lowboard, groupId, "CA_UP", kJa);
    const std::string farbe = ColorIdOf(lowboard, Option(lowboard, kOptionTvHalterfarbe));
    const std::vector<CPO_QV*> halter = Darunter(Hoechstes(lowboard), CLASS_TARVO_EIGENSCH_TVHALTER);
    if (halter.empty()) return;
    const std::string modell = DoERPMappingCheck(lowboard, halter.back()->GetStringLocal(PID_TV_HOLDER_MODEL, ""),
                                                 kModusUnbekannteBleiben, "");
    PutAttribute(lowboard, groupId, "TV_HOLDER", farbe + ", " + modell);
}

void DoErpAttributesPravel(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    PutDrawerInsertGroupMemberOfLowboard(objects, index, groupId);
    if (groupId == kGruppePjs) PutRoomDividerOfTop(object, groupId);
    if (article == kArtikelZu1933) DoErpAttributesZu1933(objects, index, article);
    if (object->IfIsKey(PID_LED_PROFILE)) DoErpAttributesLedProfile(objects, index, article);
    if (object->IfIsKey(CLASS_PRAVEL_LOWBOARD)) PutLowboard(objects, index, groupId);
}

}  // namespace zelvaro_init
