// The ERP attributes of the GRENT lowboard: carcass colour, side glazing, front function (slide, flap, door), its
// set-up type (always wall-hung) and its dimensions with the glass side panels.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionSeitenverglasung = 533;

// Front functions: sliding, flap (opening upwards "KL-O"), hinged door "DT-<hinge side>".
constexpr char kSchiebetuer[] = "SL";
constexpr char kKlappe[] = "KL";
constexpr char kNachOben[] = "O";
constexpr char kDrehtuer[] = "DT-";
constexpr char kWandhaengend[] = "WH";

void PutCarcassColour(CPO_QV* lowboard, const std::string& groupId) {
    bool matt = false;
    FormatColorValue(lowboard, groupId, "KORPUSFARBE", "KORPUSFARBE_NCS",
                     AusfuehrungsText(lowboard, kOptionAusfuehrung), &matt);
    if (matt) PutAttribute(lowboard, groupId, "SATINIERT", kJa);
}

// A door decides over a flap; a carcass with neither slides.
void PutFrontFunction(CPO_QV* lowboard, const std::string& groupId) {
    const std::string klappe = lowboard->F_GL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 0) != 0
                                   ? lowboard->GetStringLocal(PID_FLAP_HINGE, "")
                                   : std::string();
    const std::string tuer =
        lowboard->F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0 ? lowboard->GetStringLocal(PID_HINGE_SIDE, "") : std::string();
    std::string funktion = kSchiebetuer;
    if (!klappe.empty()) funktion = klappe == kNachOben ? std::string(kKlappe) + "-" + kNachOben : kKlappe;
    if (!tuer.empty()) funktion = kDrehtuer + tuer;
    PutAttribute(lowboard, groupId, "FRONTFUNKTION", funktion);
}

// The width widened by the glass side panels, then taken without sign.
void PutDimensions(CPO_QV* lowboard, const std::string& groupId, const std::string& verglasung) {
    PutAttribute(lowboard, groupId, "BREITE", ErpMass(lowboard->GetDimX() + SideGlazingAllowance(verglasung)));
    PutAttribute(lowboard, groupId, "HOEHE", ErpMass(lowboard->GetDimZ()));
    PutAttribute(lowboard, groupId, "TIEFE", ErpMass(lowboard->GetDimY()));
}

}  // namespace

void DoErpAttributesGrent(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    if (!object->IfIsKey(CLASS_GRENT_LOWBOARD)) return;
    const std::string verglasung = AusfuehrungsText(object, kOptionSeitenverglasung);
    PutCarcassColour(object, groupId);
    PutAttribute(object, groupId, "SEITENVERGLASUNG", verglasung);
    PutFrontFunction(object, groupId);
    PutAttribute(object, groupId, "AUFSTELLART", kWandhaengend);
    PutDimensions(object, groupId, verglasung);
}

}  // namespace zelvaro_init
