// The ERP attributes of a foot frame (an object with key 7900753): the colour of its plinth and whether the planning
// group above it carries a TV holder. Shared by the lines whose foot frames the order names this way.
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionSockelfarbe = 506;
// The planning group of the highest object: column 3 says "JA" in the row of a member carrying a TV holder.
constexpr char kPlanungsgruppe[] = "POGroup";
constexpr QvLong kSpalteTVHalter = 3;

// "COLOR": the colour id of the plinth colour.
void PutColour(CPO_QV* frame, const std::string& groupId) {
    PutAttribute(frame, groupId, "COLOR", ColorIdOf(frame, OptionsText(frame, kOptionSockelfarbe)));
}

// "TV-HALTER": "JA" once when any member of the planning group carries a TV holder; never under a TARVO owner, and
// a frame without owner belongs to no group that could say so.
void PutTvHolder(CPO_QV* frame, const std::string& groupId) {
    const CPO_QV* owner = frame->GetPOFromLO();
    if (owner == nullptr || owner->GetStringGlobal(HOST_ID_PROGRAM, "", 0) == zelvaro_lines::kProgrammTARVO) return;
    const CQxStringDataTable* group = Tabelle(Hoechstes(frame), kPlanungsgruppe);
    for (QvLong row = 0; row < Zeilen(group); ++row) {
        if (Zelle(group, kSpalteTVHalter, row) == kJa) {
            PutAttribute(frame, groupId, "TV-HALTER", kJa);
            return;
        }
    }
}

}  // namespace

void DoErpAttributesFootFrame(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* frame = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(frame, article);
    PutColour(frame, groupId);
    PutTvHolder(frame, groupId);
}

}  // namespace zelvaro_init
