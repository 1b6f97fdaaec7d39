// The ERP attributes of the DORAN models MUREN and VARNE (with their K programs).
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/DoranModelle.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

// A VARNE sideboard without a choice of its own opens by push-to-open.
constexpr char kOeffnungVorgabe[] = "PTO";

}  // namespace

// Writes colours, front function and set-up type for an object of one of the four classes; others
// get nothing. DORAN and OEM classes share this path and differ in the top-plate colour and the
// lighting.
void DoErpAttributesDoranMuren(CSearchLOList& objects, QvLong& index, const std::string& article) {
    using namespace doran;
    CPO_QV* o = ModellObjekt(objects, index, {CLASS_DORAN_MUREN_PO_LOWBOARD, CLASS_DORAN_VARNE_PO_SIDEBOARD,
                                              CLASS_MUREN_OEM_PO_SIDEBOARD, CLASS_VARNE_OEM_PO_SIDEBOARD});
    if (o == nullptr) return;
    const bool doranKlasse = IstKlasse(o, {CLASS_DORAN_MUREN_PO_LOWBOARD, CLASS_DORAN_VARNE_PO_SIDEBOARD});
    const std::string gruppe = GetErpGroupID(o, article);
    const std::string korpus = Ausfuehrung(o, 500);
    Put(o, gruppe, "FARBE_KORPUS", korpus);
    Put(o, gruppe, "FARBE_FRONT", korpus);
    // For DORAN classes a picker colour becomes its mapped description, plus its code for NCS and
    // SIKKENS; OEM classes hand on the stored text. An ordinary colour comes out the same either
    // way.
    Put(o, gruppe, "FARBE_DECKPLATTE", doranKlasse ? Ncs(o, Farbcode(o)) : Farbcode(o));
    if (IstKlasse(o, {CLASS_VARNE_OEM_PO_SIDEBOARD, CLASS_DORAN_VARNE_PO_SIDEBOARD})) {
        Put(o, gruppe, "AUSF_FRONT", o->GetStringLocal(PID_OEM_SIDEBOARD, kOeffnungVorgabe));
    }
    // Hinge side "L" gives "DT-L"; without revolving doors the value is "", which PutErpVar drops.
    Put(o, gruppe, "FUNKTION_FRONT", Tuerfunktion(o));
    Put(o, gruppe, "AUFSTELLART", Aufstellart(o));
    if (!doranKlasse && HatOptionstext(o, 572)) Put(o, gruppe, "LED_BELEUCHTUNG", "JA");
}

}  // namespace zelvaro_init
