// The ERP attributes of the DORAN model DRQB, the TV-lift element.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/DoranModelle.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

// Derives the colours and the front function of the lift element. One class is accepted, so the
// top-plate colour needs no DORAN or OEM choice and passes through Ncs each time.
void DoErpAttributesDoranQb(CSearchLOList& objects, QvLong& index, const std::string& article) {
    using namespace doran;
    CPO_QV* o = ModellObjekt(objects, index, {CLASS_DORAN_LIFTS_ELEMENT});
    if (o == nullptr) return;
    const std::string gruppe = GetErpGroupID(o, article);
    const std::string korpus = Ausfuehrung(o, 500);
    Put(o, gruppe, "FARBE_KORPUS", korpus);
    Put(o, gruppe, "FARBE_FRONT", korpus);
    Put(o, gruppe, "FARBE_DECKPLATTE", Ncs(o, Farbcode(o)));
    // Option 502 is read just when the feature is exactly 1; FARBE_FRONT keeps the carcass colour
    // even then.
    if (Gesetzt(o, FN_STOFFFRONT_STANDARD_RELEVANT_L)) Put(o, gruppe, "FARBE_STOFFFRONT", Ausfuehrung(o, 502));
    Put(o, gruppe, "FUNKTION_FRONT", Tuerfunktion(o));
}

}  // namespace zelvaro_init
