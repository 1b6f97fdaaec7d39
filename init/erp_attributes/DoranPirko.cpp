// The ERP attributes of the DORAN model PIRKO (with its K program).
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/DoranModelle.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

// Writes the carcass colour for either PIRKO class and adds the front attributes just for a
// carcass with revolving doors. Both classes are treated alike.
void DoErpAttributesDoranPirko(CSearchLOList& objects, QvLong& index, const std::string& article) {
    using namespace doran;
    CPO_QV* o = ModellObjekt(objects, index, {CLASS_PIRKO_OEM_PO_SCHRANK, CLASS_DORAN_PIRKO_PO_SCHRANK});
    if (o == nullptr) return;
    const std::string gruppe = GetErpGroupID(o, article);
    const std::string korpus = Ausfuehrung(o, 500);
    Put(o, gruppe, "FARBE_KORPUS", korpus);
    // Must stay below FARBE_KORPUS, which a carcass without revolving doors still needs. Past this
    // test Tuerfunktion cannot return "", so FUNKTION_FRONT starts with "DT-".
    if (!Gesetzt(o, FN_ZELVARO_DREHTUERKORPUS_L)) return;
    Put(o, gruppe, "FARBE_FRONT", korpus);
    Put(o, gruppe, "FUNKTION_FRONT", Tuerfunktion(o));
}

}  // namespace zelvaro_init
