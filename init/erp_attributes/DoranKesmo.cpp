// The ERP attributes of the DORAN model KESMO (with its K program).
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/DoranModelle.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDoranKesmo(CSearchLOList& objects, QvLong& index, const std::string& article) {
    using namespace doran;
    CPO_QV* o = ModellObjekt(objects, index, {CLASS_KESMO_OEM_PO_TABLE, CLASS_DORAN_KESMO_PO_TABLE});
    if (o == nullptr) return;
    const std::string gruppe = GetErpGroupID(o, article);
    const bool doranKlasse = IstKlasse(o, {CLASS_DORAN_KESMO_PO_TABLE});
    Put(o, gruppe, "FARBE_DECKPLATTE", doranKlasse ? Ncs(o, Farbcode(o)) : Farbcode(o));
    // A table whose top plate is a fixed article reports its top plate alone.
    if (o->F_GL(FN_ZELVARO_DECKPLATTE_FESTARTIKEL_L, 0) == 0) Put(o, gruppe, "FARBE_KORPUS", Ausfuehrung(o, 500));
}

}  // namespace zelvaro_init
