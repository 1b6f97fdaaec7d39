// The ERP attributes of the UVEN line: the board (top-plate colour, TV holder, dimensions) and the lowboard with one
// front or two (front functions and colours, where a sound bar or sound system takes a front's place), set-up type,
// side glazing, charger, satin finish, dimensions without feet or castors, and lighting.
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
constexpr QvLong kOptionStofffarbe = 528;
constexpr QvLong kOptionLadestation = 537;
constexpr QvLong kOptionSeitenfrontfarbe = 542;
constexpr QvLong kOptionBeleuchtung = 572;
constexpr QvLong kOptionDeckplattenfarbeUq03 = 577;

// A front of this type has a fabric cover, whose colour is reported as it is.
constexpr char kFronttypStoff[] = "KLS";
// A sound bar on a side takes that side's front.
constexpr char kSoundbar[] = "1";
constexpr char kFrontMitSoundbar[] = "KL-SP";
// The lowboard glazed on both sides.
constexpr char kSeitenverglasung[] = "LR";
// The height of feet and castors, which the order's height leaves out.
constexpr char kFuesse[] = "fuesse";
constexpr char kRollen[] = "rollen";
constexpr double kFusshoehe = 76.0;
constexpr double kRollenhoehe = 50.0;

// The front layouts of the group ids, the set-up type they stand for and the option of their top-plate colour.
enum class Fronten { Keine, Eine, Zwei };
struct Gruppe {
    const char* id;
    Fronten fronten;
    const char* aufstellart;
    QvLong deckplattenfarbe;
};
constexpr Gruppe kGruppen[] = {
    {"UQ-01", Fronten::Eine, "WH", kOptionAusfuehrung},
    {"UQ-02", Fronten::Zwei, "F", kOptionAusfuehrung},
    {"UQ-03", Fronten::Keine, "", kOptionDeckplattenfarbeUq03},
};
constexpr Gruppe kAndereGruppe{"", Fronten::Keine, "", kOptionAusfuehrung};

// One side of a lowboard with two fronts: its keys, its sound bar and sound system, its front type.
struct Seite {
    const char* funktion;
    const char* farbe;
    const char* code;
    QvLong soundbar;
    QvLong soundsystem;
    QvLong fronttyp;
};
constexpr Seite kSeiten[] = {
    {"FUNC_FRONT_LEFT", "COLOR_FRONT_LEFT", "NCS_FRONT_LEFT", PID_UVEN_OPTION_1, PID_UVEN_OPTION_3, PID_FRONT_TYPE_2},
    {"FUNC_FRONT_RIGHT", "COLOR_FRONT_RIGHT", "NCS_FRONT_RIGHT", PID_UVEN_OPTION_2, PID_UVEN_OPTION_4,
     PID_FRONT_TYPE_3},
};

std::string Option(CPO_QV* object, QvLong option) { return AusfuehrungsText(object, option); }
std::string Text(CPO_QV* object, QvLong id) { return object->GetStringLocal(id, ""); }

const Gruppe& GruppeMitId(const std::string& groupId) {
    for (const Gruppe& gruppe : kGruppen) {
        if (groupId == gruppe.id) return gruppe;
    }
    return kAndereGruppe;
}

void PutTopPlateColour(CPO_QV* object, const std::string& groupId, const Gruppe& gruppe) {
    FormatColorValue(object, groupId, "COLOR_DP", "NCS_DP", Option(object, gruppe.deckplattenfarbe), nullptr);
}

// A fabric front's colour as it is; any other front's through the colour system.
void Frontfarbe(CPO_QV* lowboard, const std::string& groupId, const std::string& fronttyp, const char* key,
                const char* codeKey, QvLong option) {
    if (fronttyp == kFronttypStoff) {
        PutAttribute(lowboard, groupId, key, Option(lowboard, kOptionStofffarbe));
    } else {
        FormatColorValue(lowboard, groupId, key, codeKey, Option(lowboard, option), nullptr);
    }
}

// A side's front function: a sound bar there, else the sound system there, else the front type.
std::string Seitenfunktion(CPO_QV* lowboard, const Seite& seite) {
    if (Text(lowboard, seite.soundbar) == kSoundbar) return kFrontMitSoundbar;
    const std::string soundsystem = Text(lowboard, seite.soundsystem);
    return soundsystem.empty() ? Text(lowboard, seite.fronttyp) : soundsystem;
}

void PutFrontFunctions(CPO_QV* lowboard, const std::string& groupId, const Gruppe& gruppe) {
    if (gruppe.fronten == Fronten::Eine) PutAttribute(lowboard, groupId, "FUNC_FRONT", Text(lowboard, PID_FRONT_TYPE_1));
    if (gruppe.fronten != Fronten::Zwei) return;
    for (const Seite& seite : kSeiten) PutAttribute(lowboard, groupId, seite.funktion, Seitenfunktion(lowboard, seite));
}

void PutFrontColours(CPO_QV* lowboard, const std::string& groupId, const Gruppe& gruppe) {
    if (gruppe.fronten == Fronten::Eine) {
        const std::string fronttyp = Text(lowboard, PID_FRONT_TYPE_1);
        if (!fronttyp.empty()) {
            Frontfarbe(lowboard, groupId, fronttyp, "COLOR_FRONT", "NCS_FRONT", kOptionFrontfarbe);
        }
    }
    if (gruppe.fronten != Fronten::Zwei) return;
    for (const Seite& seite : kSeiten) {
        Frontfarbe(lowboard, groupId, Text(lowboard, seite.fronttyp), seite.farbe, seite.code, kOptionSeitenfrontfarbe);
    }
}

// The charger: the text inside the first parentheses, or the whole text without them.
void PutCharger(CPO_QV* lowboard, const std::string& groupId) {
    const std::string text = Option(lowboard, kOptionLadestation);
    const std::size_t auf = text.find('(');
    const std::size_t anfang = auf == std::string::npos ? 0 : auf + 1;
    const std::size_t zu = text.find(')', anfang);
    PutAttribute(lowboard, groupId, "WLC",
                 text.substr(anfang, zu == std::string::npos ? std::string::npos : zu - anfang));
}

// The board's TV holder: the model of the last holder below the topmost object.
void PutTvHolder(CPO_QV* board, const std::string& groupId) {
    const std::vector<CPO_QV*> halter = Darunter(Hoechstes(board), CLASS_TARVO_EIGENSCH_TVHALTER);
    if (!halter.empty()) PutAttribute(board, groupId, "TV_HOLDER", Text(halter.back(), PID_TV_HOLDER_MODEL));
}

// Width, height without feet or castors, and the sales depth.
void PutDimensions(CPO_QV* object, const std::string& groupId) {
    const std::string aufstellart = Option(object, kOptionAufstellart);
    double fuss = 0.0;
    if (aufstellart == kFuesse) fuss = kFusshoehe;
    if (aufstellart == kRollen) fuss = kRollenhoehe;
    PutAttribute(object, groupId, "BREITE", ErpMass(object->GetDimX()));
    PutAttribute(object, groupId, "HOEHE", ErpMass(object->GetDimZ() - fuss));
    PutAttribute(object, groupId, "TIEFE", ErpMass(object->GetDoubleLocal(HOST_ID_SALES_DEPTH, object->GetDimY())));
}

void PutLighting(CPO_QV* lowboard, const std::string& groupId) {
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(lowboard, kOptionBeleuchtung, false, false);
    if (!lowboard->GetStringLocal(id, "").empty()) PutAttribute(lowboard, groupId, "LED_BELEUCHTUNG", kJa);
}

void PutLowboard(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* lowboard = AktuellesObjekt(objects, index);
    const Gruppe& gruppe = GruppeMitId(groupId);
    PutTopPlateColour(lowboard, groupId, gruppe);
    PutFrontFunctions(lowboard, groupId, gruppe);
    PutFrontColours(lowboard, groupId, gruppe);
    PutAttribute(lowboard, groupId, "SIDE_GLAZING", kSeitenverglasung);
    FormatColorValue(lowboard, groupId, "COLOR_SG", "NCS_SG", Option(lowboard, kOptionAusfuehrung), nullptr);
    PutAttribute(lowboard, groupId, "AUFSTELLART", gruppe.aufstellart);
    PutCharger(lowboard, groupId);
    PutSatinFinish(objects, index, groupId);
    PutDimensions(lowboard, groupId);
    PutLighting(lowboard, groupId);
}

}  // namespace

void DoErpAttributesUven(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    PutDrawerInsertGroupMemberOfLowboard(objects, index, groupId);
    if (article == kArtikelZu1933) DoErpAttributesZu1933(objects, index, article);
    if (object->IfIsKey(PID_LED_PROFILE)) {
        DoErpAttributesLedProfile(objects, index, article);
    } else if (object->IfIsKey(CLASS_UVEN_UVENBOARD)) {
        PutTopPlateColour(object, groupId, GruppeMitId(groupId));
        PutTvHolder(object, groupId);
        PutDimensions(object, groupId);
    } else if (object->IfIsKey(CLASS_UVEN_LOWBOARD)) {
        PutLowboard(objects, index, groupId);
    }
}

}  // namespace zelvaro_init
