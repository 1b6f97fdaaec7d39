// The ERP attributes of the two TV-holder articles of VELD sold as positions of their own: the holder "BGH-K34"
// reports the holder colour its owner was planned with; the holder "BGH-QK" the article of the carcass that
// carries it and its own colour.
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kOptionHalterfarbe = 591;

// The colour id of the holder colour planned on the object.
std::string Halterfarbe(CPO_QV* object) { return ColorIdOf(object, AusfuehrungsText(object, kOptionHalterfarbe)); }

}  // namespace

void DoErpAttributesTvHolderK34(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* holder = AktuellesObjekt(objects, index);
    CPO_QV* owner = holder->GetPOFromLO();
    const std::string groupId = GetErpGroupID(holder, article);
    if (owner != nullptr) PutAttribute(holder, groupId, "FARBE", Halterfarbe(owner));
}

void DoErpAttributesTvHolderQkCarcass(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* holder = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(holder, article);
    if (const CPO_QV* carcass = Hoechstes(holder)) {
        PutAttribute(holder, groupId, "KORPUS", carcass->GetStringLocal(HOST_ID_ARTICLE, ""));
    }
}

void DoErpAttributesTvHolderQkColour(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* holder = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(holder, article);
    PutAttribute(holder, groupId, "COLOR", Halterfarbe(holder));
}

}  // namespace zelvaro_init
