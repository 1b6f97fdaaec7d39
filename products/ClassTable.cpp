// The product class table: the 160 product classes of the maker with their class ids. Each row gives what the
// class's constructor writes (type text, whether the class id is also an object key, further keys that group
// objects of several classes, initial values) and how the factory builds the object. Stored plans carry the
// class ids, so a class keeps its id; the 18 ids 7900169, 7900188, 7900211 and 7900243 to 7900257 are bound to
// no class.
//
// Further keys: 7900620 cable duct, 7900623 printed back view, 7900625 room divider, 7900626 opening infill,
// 7900653 front part, 7900655 carcass part, 7900671 front or plate part, 7900672 carcass plate part,
// 7900694 lowboard-type master, 7900704 accessory property, 7900729 front assembly, 7900730 panel assembly,
// 7900747 front assembly as searched, 7900749 TARVO lowboard, 7900750 TARVO wall unit, 7900753 foot frame,
// 7900766 GLIMRA lighting, 7900861 mounting type, 7900867 back wall, 7900877 FALVE open element,
// 7900900 OEM-type sideboard, 10006 host key.
#include <array>

#include "frame/ClassTable.h"
#include "products/carcass/C_ZELVARO_BG_FITTING_INSERT.h"
#include "products/carcass/C_ZELVARO_BG_GENLINE_HELPER.h"
#include "products/carcass/C_ZELVARO_BG_GESTELL.h"
#include "products/carcass/C_ZELVARO_BG_KABELBOHRUNG.h"
#include "products/carcass/C_ZELVARO_BG_TEST.h"
#include "products/carcass/C_ZELVARO_BG_TUER.h"
#include "products/carcass/C_ZELVARO_BLENDENKORPUS.h"
#include "products/carcass/C_ZELVARO_BOARD.h"
#include "products/carcass/C_ZELVARO_CL_DECKPLATTE_HINTEN.h"
#include "products/carcass/C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO.h"
#include "products/carcass/C_ZELVARO_CL_GESTELL.h"
#include "products/carcass/C_ZELVARO_CL_MITTELSTEG.h"
#include "products/carcass/C_ZELVARO_CL_RUECKGRAT_BAUTEIL.h"
#include "products/carcass/C_ZELVARO_CL_RUECKWAND.h"
#include "products/carcass/C_ZELVARO_DECKPLATTE.h"
#include "products/carcass/C_ZELVARO_DECKPLATTE_EMBRIX.h"
#include "products/carcass/C_ZELVARO_DECKPLATTE_UNTEN.h"
#include "products/carcass/C_ZELVARO_EINLEGEBODEN.h"
#include "products/carcass/C_ZELVARO_GENLINE_DECKPLATTE_HINTEN.h"
#include "products/carcass/C_ZELVARO_GENLINE_DPL.h"
#include "products/carcass/C_ZELVARO_GENLINE_GESTELL.h"
#include "products/carcass/C_ZELVARO_GESTELL.h"
#include "products/carcass/C_ZELVARO_KLAPPE.h"
#include "products/carcass/C_ZELVARO_KLAPPE_EMBRIX.h"
#include "products/carcass/C_ZELVARO_KLAPPE_FYRON.h"
#include "products/carcass/C_ZELVARO_KLAPPE_SP.h"
#include "products/carcass/C_ZELVARO_KORPUS.h"
#include "products/carcass/C_ZELVARO_KORPUS_METALL.h"
#include "products/carcass/C_ZELVARO_KORPUS_OFFEN.h"
#include "products/carcass/C_ZELVARO_LED_GENLINE.h"
#include "products/carcass/C_ZELVARO_PO_ABDECKPLATTE.h"
#include "products/carcass/C_ZELVARO_RT_CONTAINER.h"
#include "products/carcass/C_ZELVARO_RW_CONTAINER.h"
#include "products/carcass/C_ZELVARO_SCHUBLADE.h"
#include "products/carcass/C_ZELVARO_SCHUBLADENEINSATZ.h"
#include "products/carcass/C_ZELVARO_SEITENBLENDE.h"
#include "products/carcass/C_ZELVARO_SOCKEL.h"
#include "products/carcass/C_ZELVARO_SOCKELPODEST.h"
#include "products/carcass/C_ZELVARO_TISCH.h"
#include "products/carcass/C_ZELVARO_TUERCONTAINER.h"
#include "products/carcass/C_ZELVARO_VITRINE.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_ELEKTRO.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_KABELKANAL_INSERT.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_SOUNDSYSTEM.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_TVHALTER.h"
#include "products/equipment/C_ZELVARO_EIGENSCH_TVHALTER_FREI.h"
#include "products/equipment/C_ZELVARO_GLIMRA.h"
#include "products/equipment/C_ZELVARO_GLIMRA_LEISTE.h"
#include "products/equipment/C_ZELVARO_KABELOEFFNUNG_BUERSTE.h"
#include "products/equipment/C_ZELVARO_SONOS_ACCE.h"
#include "products/equipment/C_ZELVARO_SONOS_AMP.h"
#include "products/equipment/C_ZELVARO_SONOS_SOUNDBAR.h"
#include "products/equipment/C_ZELVARO_SONOS_SPEAKER.h"
#include "products/equipment/C_ZELVARO_SONOS_SUBWOOFER.h"
#include "products/equipment/C_ZELVARO_SOUNDSYSTEM.h"
#include "products/lowboards/C_ZELVARO_GRENT_LOWBOARD.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_GRIFFFUGE.h"
#include "products/lowboards/C_ZELVARO_LUMBRA_LOWBOARD.h"
#include "products/lowboards/C_ZELVARO_MIRAL_LOWBOARD.h"
#include "products/lowboards/C_ZELVARO_PRAVEL_BG_FRONT.h"
#include "products/lowboards/C_ZELVARO_PRAVEL_LOWBOARD.h"
#include "products/lowboards/C_ZELVARO_UVEN_ABDECKUNG.h"
#include "products/lowboards/C_ZELVARO_UVEN_FITTING_TVCOVER.h"
#include "products/lowboards/C_ZELVARO_UVEN_LOWBOARD.h"
#include "products/lowboards/C_ZELVARO_UVEN_UQZ02.h"
#include "products/lowboards/C_ZELVARO_UVEN_UQZ03.h"
#include "products/lowboards/C_ZELVARO_UVEN_UQZ04.h"
#include "products/lowboards/C_ZELVARO_UVEN_UQZ06.h"
#include "products/lowboards/C_ZELVARO_UVEN_UVENBOARD.h"
#include "products/ranges/C_ZELVARO_DORAN_KESMO_PO_TABLE.h"
#include "products/ranges/C_ZELVARO_DORAN_LIFTS_ELEMENT.h"
#include "products/ranges/C_ZELVARO_DORAN_LIFTS_TV.h"
#include "products/ranges/C_ZELVARO_DORAN_MUREN_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_DORAN_PIRKO_PO_SCHRANK.h"
#include "products/ranges/C_ZELVARO_DORAN_SELKA_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD.h"
#include "products/ranges/C_ZELVARO_DROF_CL_PLATTE_DURCHLASS.h"
#include "products/ranges/C_ZELVARO_DROF_CL_TISCHGESTELL.h"
#include "products/ranges/C_ZELVARO_DROF_CL_TISCHPLATTE.h"
#include "products/ranges/C_ZELVARO_DROF_CL_TISCH_KABELKANAL.h"
#include "products/ranges/C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE.h"
#include "products/ranges/C_ZELVARO_DROF_CL_TISCH_LADRIX.h"
#include "products/ranges/C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG.h"
#include "products/ranges/C_ZELVARO_DROF_PO_SCHREIBTISCH.h"
#include "products/ranges/C_ZELVARO_HIFI_PO_RACK.h"
#include "products/ranges/C_ZELVARO_KESMO_OEM_PO_TABLE.h"
#include "products/ranges/C_ZELVARO_KRELL_PO_STAND.h"
#include "products/ranges/C_ZELVARO_MUREN_OEM_PO_SIDEBOARD.h"
#include "products/ranges/C_ZELVARO_NIVRA_PO_STAND.h"
#include "products/ranges/C_ZELVARO_OEMX_DECKPLATTE.h"
#include "products/ranges/C_ZELVARO_OEMX_PO_HAENGEELEMENT.h"
#include "products/ranges/C_ZELVARO_OEMX_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_OEMX_PO_SIDEBOARD.h"
#include "products/ranges/C_ZELVARO_OEMX_PO_TISCH.h"
#include "products/ranges/C_ZELVARO_OEMX_TVHALTER.h"
#include "products/ranges/C_ZELVARO_ORVIK_OEM_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_PIRKO_OEM_PO_SCHRANK.h"
#include "products/ranges/C_ZELVARO_PLOMI_PO_STAND.h"
#include "products/ranges/C_ZELVARO_POS_EIGENSCH_CA.h"
#include "products/ranges/C_ZELVARO_POS_EINLAGE.h"
#include "products/ranges/C_ZELVARO_POS_PODEST.h"
#include "products/ranges/C_ZELVARO_POS_WALL.h"
#include "products/ranges/C_ZELVARO_PROJECT_FRONT.h"
#include "products/ranges/C_ZELVARO_PROJECT_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_QELTA_PO_SOUNDADAPTER.h"
#include "products/ranges/C_ZELVARO_QELTA_PO_STAND.h"
#include "products/ranges/C_ZELVARO_SELKA_OEM_PO_LOWBOARD.h"
#include "products/ranges/C_ZELVARO_SPKR_PO_STAND.h"
#include "products/ranges/C_ZELVARO_TABLES_KERAMIKEINLAGE.h"
#include "products/ranges/C_ZELVARO_TABLES_TISCH.h"
#include "products/ranges/C_ZELVARO_VARNE_OEM_PO_SIDEBOARD.h"
#include "products/ranges/C_ZELVARO_VOMP_PO_KORPUS.h"
#include "products/ranges/C_ZELVARO_ZANTO_PO_STAND.h"
#include "products/tarvo/C_ZELVARO_TARVO_AUFSATZELEMENT.h"
#include "products/tarvo/C_ZELVARO_TARVO_BG_FITTING_INSERT.h"
#include "products/tarvo/C_ZELVARO_TARVO_BG_FRONT.h"
#include "products/tarvo/C_ZELVARO_TARVO_BG_GESTELL.h"
#include "products/tarvo/C_ZELVARO_TARVO_CL_DECKPLATTE.h"
#include "products/tarvo/C_ZELVARO_TARVO_CL_GESTELL.h"
#include "products/tarvo/C_ZELVARO_TARVO_EIGENSCH_KABELKANAL.h"
#include "products/tarvo/C_ZELVARO_TARVO_EIGENSCH_LADRIX.h"
#include "products/tarvo/C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG.h"
#include "products/tarvo/C_ZELVARO_TARVO_EIGENSCH_TVHALTER.h"
#include "products/tarvo/C_ZELVARO_TARVO_GENLINE_GESTELL.h"
#include "products/tarvo/C_ZELVARO_TARVO_HAENGEELEMENT.h"
#include "products/tarvo/C_ZELVARO_TARVO_LOWBOARD.h"
#include "products/tarvo/C_ZELVARO_TARVO_PO_ABDECKPLATTE.h"
#include "products/tarvo/C_ZELVARO_TARVO_PO_GESTELL.h"
#include "products/veska_falve/C_ZELVARO_FALVE_CABLECUT.h"
#include "products/veska_falve/C_ZELVARO_FALVE_DECKPLATTE.h"
#include "products/veska_falve/C_ZELVARO_FALVE_FI_FACHBODEN.h"
#include "products/veska_falve/C_ZELVARO_FALVE_FRONT.h"
#include "products/veska_falve/C_ZELVARO_FALVE_GESTELL_FRAME.h"
#include "products/veska_falve/C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS.h"
#include "products/veska_falve/C_ZELVARO_FALVE_PO_OFFENES_ELEMENT.h"
#include "products/veska_falve/C_ZELVARO_FALVE_PO_SIDEBOARD.h"
#include "products/veska_falve/C_ZELVARO_FALVE_RAUMTEILER.h"
#include "products/veska_falve/C_ZELVARO_FALVE_SEITENBLENDE.h"
#include "products/veska_falve/C_ZELVARO_VESKA_BG_DECKPLATTE.h"
#include "products/veska_falve/C_ZELVARO_VESKA_BG_FRONT.h"
#include "products/veska_falve/C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE.h"
#include "products/veska_falve/C_ZELVARO_VESKA_BG_RAUMTEILER.h"
#include "products/veska_falve/C_ZELVARO_VESKA_BG_SEITENBLENDE.h"
#include "products/veska_falve/C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL.h"
#include "products/veska_falve/C_ZELVARO_VESKA_EIGENSCH_PELUNA.h"
#include "products/veska_falve/C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS.h"
#include "products/veska_falve/C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU.h"
#include "products/veska_falve/C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN.h"
#include "products/veska_falve/C_ZELVARO_VESKA_LOWBOARD.h"
#include "products/veska_falve/C_ZELVARO_VESKA_PO_GESTELL.h"

namespace {

// Holds as constant data what the factory needs to build an object of each product class, and
// finds the row for a class id. Data is entered by hand in kProductClasses alone; two
// static_asserts check it, BuildIndex derives an array of row pointers from it, and
// FindProductClass reads only that array. Table, checks and index are all evaluated while
// compiling, so there is no set-up call to make first and no state that changes later. A wrong row
// in the checked columns stops the build instead of showing up when a plan is loaded.
constexpr ProductBase Master = ProductBase::Master;
// These short names keep the base column narrow. The column is not free text: TableIsConsistent
// compares it with the class behind the row's creator, so Component stands for a class that does
// not derive from the master base. The column also goes with the initial values: in this table
// every Component row has kInitNone, and the other init flags stand on Master rows only. That
// pairing is a habit of the data and is not tested by the static_asserts.
constexpr ProductBase Component = ProductBase::Component;
// Named instead of a bare true so that the column can be read in the table. With it the class id
// itself becomes a key of the object, next to the row's further keys: 7900106 has its own id and
// nothing else, 7900112 its own id and four grouping keys. Code that asks an object with IfIsKey
// for a class constant, as the attribute blocks do for the VOMP carcass and the ZANTO stand,
// depends on this flag in the class's row, so check such callers before changing it.
constexpr bool kOwnIdKey = true;
// Refers to the class's own id only and does not mean an object without keys: 7900114 has this
// flag and still carries four grouping keys, while 7900100 has this flag and an empty key list. A
// search by class id does not find such objects through this column; they have to be recognised by
// their type text or by a further key. Turning the flag on for an existing row makes its objects
// match key searches that passed them over before.
constexpr bool kNoOwnIdKey = false;

// Columns: class id, class name, type text, base, own-id flag, further keys, initial values,
// creator. The class name equals the creator's class in every row. The type text differs in
// 7900109, 7900126 and 7900147, which drop the leading "C_"; 7900109 and 7900147 even share one
// text, so a type text does not identify a class. Other code compares these texts, as the
// attribute walk does for the desk top of 7900200. Init flags combine with |, as in kInitB |
// kInitR. Insert a new row at its place by id, not at the end.
constexpr ProductClassRow kProductClasses[] = {
    {7900100, "C_ZELVARO_KORPUS", "C_ZELVARO_KORPUS", Master, kNoOwnIdKey, {}, kInitB, kCreatorOf<C_ZELVARO_KORPUS>},
    {7900101, "C_ZELVARO_BG_TUER", "C_ZELVARO_BG_TUER", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_BG_TUER>},
    {7900102, "C_ZELVARO_GESTELL", "C_ZELVARO_GESTELL", Master, kNoOwnIdKey, {}, kInitB, kCreatorOf<C_ZELVARO_GESTELL>},
    {7900103, "C_ZELVARO_SOCKELPODEST", "C_ZELVARO_SOCKELPODEST", Master, kNoOwnIdKey, {}, kInitB, kCreatorOf<C_ZELVARO_SOCKELPODEST>},
    {7900104, "C_ZELVARO_BOARD", "C_ZELVARO_BOARD", Master, kNoOwnIdKey, {}, kInitB, kCreatorOf<C_ZELVARO_BOARD>},
    {7900105, "C_ZELVARO_BG_FITTING_INSERT", "C_ZELVARO_BG_FITTING_INSERT", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_BG_FITTING_INSERT>},
    {7900106, "C_ZELVARO_EIGENSCH_TVHALTER", "C_ZELVARO_EIGENSCH_TVHALTER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_TVHALTER>},
    {7900107, "C_ZELVARO_BG_GESTELL", "C_ZELVARO_BG_GESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_BG_GESTELL>},
    {7900108, "C_ZELVARO_CL_GESTELL", "C_ZELVARO_CL_GESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_CL_GESTELL>},
    {7900109, "C_ZELVARO_GENLINE_GESTELL", "ZELVARO_GENLINE_GESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_GENLINE_GESTELL>},
    {7900110, "C_ZELVARO_EIGENSCH_SOUNDSYSTEM", "C_ZELVARO_EIGENSCH_SOUNDSYSTEM", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_SOUNDSYSTEM>},
    {7900111, "C_ZELVARO_TISCH", "C_ZELVARO_TISCH", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TISCH>},
    {7900112, "C_ZELVARO_BLENDENKORPUS", "C_ZELVARO_BLENDENKORPUS", Master, kOwnIdKey, {7900620, 7900623, 7900655, 7900672}, kInitP, kCreatorOf<C_ZELVARO_BLENDENKORPUS>},
    {7900113, "C_ZELVARO_GENLINE_DPL", "C_ZELVARO_GENLINE_DPL", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_GENLINE_DPL>},
    {7900114, "C_ZELVARO_KORPUS_OFFEN", "C_ZELVARO_KORPUS_OFFEN", Master, kNoOwnIdKey, {7900653, 7900655, 7900671, 7900672}, kInitP, kCreatorOf<C_ZELVARO_KORPUS_OFFEN>},
    {7900115, "C_ZELVARO_SEITENBLENDE", "C_ZELVARO_SEITENBLENDE", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_SEITENBLENDE>},
    {7900116, "C_ZELVARO_DECKPLATTE", "C_ZELVARO_DECKPLATTE", Component, kNoOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_DECKPLATTE>},
    {7900117, "C_ZELVARO_SCHUBLADE", "C_ZELVARO_SCHUBLADE", Component, kOwnIdKey, {7900626, 7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_SCHUBLADE>},
    {7900118, "C_ZELVARO_KLAPPE", "C_ZELVARO_KLAPPE", Component, kNoOwnIdKey, {7900626, 7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_KLAPPE>},
    {7900119, "C_ZELVARO_TUERCONTAINER", "C_ZELVARO_TUERCONTAINER", Component, kOwnIdKey, {7900626, 7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_TUERCONTAINER>},
    {7900120, "C_ZELVARO_BG_TEST", "C_ZELVARO_BG_TEST", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_BG_TEST>},
    {7900121, "C_ZELVARO_KLAPPE_SP", "C_ZELVARO_KLAPPE_SP", Component, kNoOwnIdKey, {7900626}, kInitNone, kCreatorOf<C_ZELVARO_KLAPPE_SP>},
    {7900122, "C_ZELVARO_SOCKEL", "C_ZELVARO_SOCKEL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SOCKEL>},
    {7900123, "C_ZELVARO_SOUNDSYSTEM", "C_ZELVARO_SOUNDSYSTEM", Component, kOwnIdKey, {7900626}, kInitNone, kCreatorOf<C_ZELVARO_SOUNDSYSTEM>},
    {7900124, "C_ZELVARO_RT_CONTAINER", "C_ZELVARO_RT_CONTAINER", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_RT_CONTAINER>},
    {7900125, "C_ZELVARO_DECKPLATTE_UNTEN", "C_ZELVARO_DECKPLATTE_UNTEN", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_DECKPLATTE_UNTEN>},
    {7900126, "C_ZELVARO_GENLINE_DECKPLATTE_HINTEN", "ZELVARO_GENLINE_DECKPLATTE_HINTEN", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_GENLINE_DECKPLATTE_HINTEN>},
    {7900127, "C_ZELVARO_CL_DECKPLATTE_HINTEN", "C_ZELVARO_CL_DECKPLATTE_HINTEN", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_CL_DECKPLATTE_HINTEN>},
    {7900128, "C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG", "C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG>},
    {7900129, "C_ZELVARO_KORPUS_METALL", "C_ZELVARO_KORPUS_METALL", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_KORPUS_METALL>},
    {7900130, "C_ZELVARO_VITRINE", "C_ZELVARO_VITRINE", Master, kNoOwnIdKey, {7900653, 7900655, 7900671, 7900672}, kInitP, kCreatorOf<C_ZELVARO_VITRINE>},
    {7900131, "C_ZELVARO_EIGENSCH_KABELKANAL_INSERT", "C_ZELVARO_EIGENSCH_KABELKANAL_INSERT", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_KABELKANAL_INSERT>},
    {7900132, "C_ZELVARO_RW_CONTAINER", "C_ZELVARO_RW_CONTAINER", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_RW_CONTAINER>},
    {7900133, "C_ZELVARO_CL_RUECKGRAT_BAUTEIL", "C_ZELVARO_CL_RUECKGRAT_BAUTEIL", Component, kOwnIdKey, {7900653, 7900671, 10006}, kInitNone, kCreatorOf<C_ZELVARO_CL_RUECKGRAT_BAUTEIL>},
    {7900134, "C_ZELVARO_BG_GENLINE_HELPER", "C_ZELVARO_BG_GENLINE_HELPER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_BG_GENLINE_HELPER>},
    {7900135, "C_ZELVARO_PO_ABDECKPLATTE", "C_ZELVARO_PO_ABDECKPLATTE", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_PO_ABDECKPLATTE>},
    {7900136, "C_ZELVARO_KLAPPE_FYRON", "C_ZELVARO_KLAPPE_FYRON", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_KLAPPE_FYRON>},
    {7900137, "C_ZELVARO_DECKPLATTE_EMBRIX", "C_ZELVARO_DECKPLATTE_EMBRIX", Component, kNoOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_DECKPLATTE_EMBRIX>},
    {7900138, "C_ZELVARO_KLAPPE_EMBRIX", "C_ZELVARO_KLAPPE_EMBRIX", Component, kOwnIdKey, {7900653, 7900671}, kInitNone, kCreatorOf<C_ZELVARO_KLAPPE_EMBRIX>},
    {7900139, "C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO", "C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO>},
    {7900140, "C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG", "C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG>},
    {7900141, "C_ZELVARO_TARVO_LOWBOARD", "C_ZELVARO_TARVO_LOWBOARD", Master, kOwnIdKey, {7900694, 7900749}, kInitB, kCreatorOf<C_ZELVARO_TARVO_LOWBOARD>},
    {7900142, "C_ZELVARO_TARVO_HAENGEELEMENT", "C_ZELVARO_TARVO_HAENGEELEMENT", Master, kNoOwnIdKey, {7900694, 7900750}, kInitB, kCreatorOf<C_ZELVARO_TARVO_HAENGEELEMENT>},
    {7900143, "C_ZELVARO_TARVO_AUFSATZELEMENT", "C_ZELVARO_TARVO_AUFSATZELEMENT", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_AUFSATZELEMENT>},
    {7900144, "C_ZELVARO_TARVO_PO_ABDECKPLATTE", "C_ZELVARO_TARVO_PO_ABDECKPLATTE", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_PO_ABDECKPLATTE>},
    {7900145, "C_ZELVARO_TARVO_BG_GESTELL", "C_ZELVARO_TARVO_BG_GESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_BG_GESTELL>},
    {7900146, "C_ZELVARO_TARVO_CL_GESTELL", "C_ZELVARO_TARVO_CL_GESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_CL_GESTELL>},
    {7900147, "C_ZELVARO_TARVO_GENLINE_GESTELL", "ZELVARO_GENLINE_GESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_GENLINE_GESTELL>},
    {7900148, "C_ZELVARO_TARVO_BG_FITTING_INSERT", "C_ZELVARO_TARVO_BG_FITTING_INSERT", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_BG_FITTING_INSERT>},
    {7900149, "C_ZELVARO_TARVO_PO_GESTELL", "C_ZELVARO_TARVO_PO_GESTELL", Master, kNoOwnIdKey, {7900753}, kInitB, kCreatorOf<C_ZELVARO_TARVO_PO_GESTELL>},
    {7900150, "C_ZELVARO_TARVO_CL_DECKPLATTE", "C_ZELVARO_TARVO_CL_DECKPLATTE", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_CL_DECKPLATTE>},
    {7900151, "C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG", "C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG>},
    {7900152, "C_ZELVARO_TARVO_EIGENSCH_KABELKANAL", "C_ZELVARO_TARVO_EIGENSCH_KABELKANAL", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_EIGENSCH_KABELKANAL>},
    {7900153, "C_ZELVARO_TARVO_EIGENSCH_LADRIX", "C_ZELVARO_TARVO_EIGENSCH_LADRIX", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_EIGENSCH_LADRIX>},
    {7900154, "C_ZELVARO_TARVO_EIGENSCH_TVHALTER", "C_ZELVARO_TARVO_EIGENSCH_TVHALTER", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_EIGENSCH_TVHALTER>},
    {7900155, "C_ZELVARO_VESKA_LOWBOARD", "C_ZELVARO_VESKA_LOWBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_VESKA_LOWBOARD>},
    {7900156, "C_ZELVARO_VESKA_BG_FRONT", "C_ZELVARO_VESKA_BG_FRONT", Component, kOwnIdKey, {7900729, 7900747}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_BG_FRONT>},
    {7900157, "C_ZELVARO_VESKA_BG_SEITENBLENDE", "C_ZELVARO_VESKA_BG_SEITENBLENDE", Component, kOwnIdKey, {7900730}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_BG_SEITENBLENDE>},
    {7900158, "C_ZELVARO_VESKA_BG_DECKPLATTE", "C_ZELVARO_VESKA_BG_DECKPLATTE", Component, kOwnIdKey, {7900730}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_BG_DECKPLATTE>},
    {7900159, "C_ZELVARO_VESKA_BG_RAUMTEILER", "C_ZELVARO_VESKA_BG_RAUMTEILER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_BG_RAUMTEILER>},
    {7900160, "C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN", "C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN", Master, kOwnIdKey, {7900694}, kInitB, kCreatorOf<C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN>},
    {7900161, "C_ZELVARO_VESKA_EIGENSCH_PELUNA", "C_ZELVARO_VESKA_EIGENSCH_PELUNA", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_EIGENSCH_PELUNA>},
    {7900162, "C_ZELVARO_VESKA_PO_GESTELL", "C_ZELVARO_VESKA_PO_GESTELL", Master, kNoOwnIdKey, {}, kInitB, kCreatorOf<C_ZELVARO_VESKA_PO_GESTELL>},
    {7900163, "C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL", "C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL>},
    {7900164, "C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS", "C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS>},
    {7900165, "C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN", "C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN>},
    {7900166, "C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB", "C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB>},
    {7900167, "C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE", "C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE>},
    {7900168, "C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS", "C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS>},
    {7900170, "C_ZELVARO_PRAVEL_BG_FRONT", "C_ZELVARO_PRAVEL_BG_FRONT", Component, kOwnIdKey, {7900729, 7900747}, kInitNone, kCreatorOf<C_ZELVARO_PRAVEL_BG_FRONT>},
    {7900171, "C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER", "C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER>},
    {7900172, "C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG", "C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG>},
    {7900173, "C_ZELVARO_TABLES_KERAMIKEINLAGE", "C_ZELVARO_TABLES_KERAMIKEINLAGE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_TABLES_KERAMIKEINLAGE>},
    {7900174, "C_ZELVARO_TABLES_TISCH", "C_ZELVARO_TABLES_TISCH", Master, kOwnIdKey, {}, kInitB, kCreatorOf<C_ZELVARO_TABLES_TISCH>},
    {7900175, "C_ZELVARO_GLIMRA", "C_ZELVARO_GLIMRA", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_GLIMRA>},
    {7900176, "C_ZELVARO_GLIMRA_LEISTE", "C_ZELVARO_GLIMRA_LEISTE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_GLIMRA_LEISTE>},
    {7900177, "C_ZELVARO_LUMBRA_LOWBOARD", "C_ZELVARO_LUMBRA_LOWBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_LUMBRA_LOWBOARD>},
    {7900178, "C_ZELVARO_PRAVEL_LOWBOARD", "C_ZELVARO_PRAVEL_LOWBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_PRAVEL_LOWBOARD>},
    {7900179, "C_ZELVARO_GRENT_LOWBOARD", "C_ZELVARO_GRENT_LOWBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_GRENT_LOWBOARD>},
    {7900180, "C_ZELVARO_UVEN_UVENBOARD", "C_ZELVARO_UVEN_UVENBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_UVEN_UVENBOARD>},
    {7900181, "C_ZELVARO_UVEN_LOWBOARD", "C_ZELVARO_UVEN_LOWBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_UVEN_LOWBOARD>},
    {7900182, "C_ZELVARO_UVEN_UQZ02", "C_ZELVARO_UVEN_UQZ02", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_UVEN_UQZ02>},
    {7900183, "C_ZELVARO_UVEN_ABDECKUNG", "C_ZELVARO_UVEN_ABDECKUNG", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_UVEN_ABDECKUNG>},
    {7900184, "C_ZELVARO_UVEN_UQZ03", "C_ZELVARO_UVEN_UQZ03", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_UVEN_UQZ03>},
    {7900185, "C_ZELVARO_UVEN_UQZ04", "C_ZELVARO_UVEN_UQZ04", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_UVEN_UQZ04>},
    {7900186, "C_ZELVARO_UVEN_UQZ06", "C_ZELVARO_UVEN_UQZ06", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_UVEN_UQZ06>},
    {7900187, "C_ZELVARO_UVEN_FITTING_TVCOVER", "C_ZELVARO_UVEN_FITTING_TVCOVER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_UVEN_FITTING_TVCOVER>},
    {7900189, "C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE", "C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE>},
    {7900190, "C_ZELVARO_TARVO_BG_FRONT", "C_ZELVARO_TARVO_BG_FRONT", Component, kOwnIdKey, {7900729, 7900747}, kInitNone, kCreatorOf<C_ZELVARO_TARVO_BG_FRONT>},
    {7900191, "C_ZELVARO_BG_KABELBOHRUNG", "C_ZELVARO_BG_KABELBOHRUNG", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_BG_KABELBOHRUNG>},
    {7900192, "C_ZELVARO_SCHUBLADENEINSATZ", "C_ZELVARO_SCHUBLADENEINSATZ", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SCHUBLADENEINSATZ>},
    {7900193, "C_ZELVARO_LUMBRA_GRIFFFUGE", "C_ZELVARO_LUMBRA_GRIFFFUGE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LUMBRA_GRIFFFUGE>},
    {7900194, "C_ZELVARO_POS_PODEST", "C_ZELVARO_POS_PODEST", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_POS_PODEST>},
    {7900195, "C_ZELVARO_POS_WALL", "C_ZELVARO_POS_WALL", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_POS_WALL>},
    {7900196, "C_ZELVARO_POS_EIGENSCH_CA", "C_ZELVARO_POS_EIGENSCH_CA", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_POS_EIGENSCH_CA>},
    {7900197, "C_ZELVARO_POS_EINLAGE", "C_ZELVARO_POS_EINLAGE", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_POS_EINLAGE>},
    {7900198, "C_ZELVARO_DROF_PO_SCHREIBTISCH", "C_ZELVARO_DROF_PO_SCHREIBTISCH", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_PO_SCHREIBTISCH>},
    {7900199, "C_ZELVARO_DROF_CL_TISCHGESTELL", "C_ZELVARO_DROF_CL_TISCHGESTELL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_TISCHGESTELL>},
    {7900200, "C_ZELVARO_DROF_CL_TISCHPLATTE", "C_ZELVARO_DROF_CL_TISCHPLATTE", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_TISCHPLATTE>},
    {7900201, "C_ZELVARO_DROF_CL_PLATTE_DURCHLASS", "C_ZELVARO_DROF_CL_PLATTE_DURCHLASS", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_PLATTE_DURCHLASS>},
    {7900202, "C_ZELVARO_DROF_CL_TISCH_LADRIX", "C_ZELVARO_DROF_CL_TISCH_LADRIX", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_TISCH_LADRIX>},
    {7900203, "C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG", "C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG>},
    {7900204, "C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE", "C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE>},
    {7900205, "C_ZELVARO_DROF_CL_TISCH_KABELKANAL", "C_ZELVARO_DROF_CL_TISCH_KABELKANAL", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DROF_CL_TISCH_KABELKANAL>},
    {7900206, "C_ZELVARO_CL_MITTELSTEG", "C_ZELVARO_CL_MITTELSTEG", Component, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_CL_MITTELSTEG>},
    {7900207, "C_ZELVARO_MIRAL_LOWBOARD", "C_ZELVARO_MIRAL_LOWBOARD", Master, kOwnIdKey, {7900694}, kInitB | kInitR, kCreatorOf<C_ZELVARO_MIRAL_LOWBOARD>},
    {7900208, "C_ZELVARO_EIGENSCH_TVHALTER_FREI", "C_ZELVARO_EIGENSCH_TVHALTER_FREI", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_TVHALTER_FREI>},
    {7900209, "C_ZELVARO_QELTA_PO_STAND", "C_ZELVARO_QELTA_PO_STAND", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_QELTA_PO_STAND>},
    {7900210, "C_ZELVARO_QELTA_PO_SOUNDADAPTER", "C_ZELVARO_QELTA_PO_SOUNDADAPTER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_QELTA_PO_SOUNDADAPTER>},
    {7900212, "C_ZELVARO_KRELL_PO_STAND", "C_ZELVARO_KRELL_PO_STAND", Master, kNoOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_KRELL_PO_STAND>},
    {7900213, "C_ZELVARO_ZANTO_PO_STAND", "C_ZELVARO_ZANTO_PO_STAND", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_ZANTO_PO_STAND>},
    {7900214, "C_ZELVARO_PLOMI_PO_STAND", "C_ZELVARO_PLOMI_PO_STAND", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_PLOMI_PO_STAND>},
    {7900215, "C_ZELVARO_EIGENSCH_ELEKTRO", "C_ZELVARO_EIGENSCH_ELEKTRO", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EIGENSCH_ELEKTRO>},
    {7900216, "C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD", "C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD", Master, kOwnIdKey, {7900766, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD>},
    {7900217, "C_ZELVARO_DORAN_SELKA_PO_LOWBOARD", "C_ZELVARO_DORAN_SELKA_PO_LOWBOARD", Master, kOwnIdKey, {7900766, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_SELKA_PO_LOWBOARD>},
    {7900218, "C_ZELVARO_DORAN_MUREN_PO_LOWBOARD", "C_ZELVARO_DORAN_MUREN_PO_LOWBOARD", Master, kOwnIdKey, {7900766, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_MUREN_PO_LOWBOARD>},
    {7900219, "C_ZELVARO_DORAN_PIRKO_PO_SCHRANK", "C_ZELVARO_DORAN_PIRKO_PO_SCHRANK", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_PIRKO_PO_SCHRANK>},
    {7900220, "C_ZELVARO_DORAN_KESMO_PO_TABLE", "C_ZELVARO_DORAN_KESMO_PO_TABLE", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_KESMO_PO_TABLE>},
    {7900221, "C_ZELVARO_SONOS_SOUNDBAR", "C_ZELVARO_SONOS_SOUNDBAR", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SONOS_SOUNDBAR>},
    {7900222, "C_ZELVARO_SONOS_SUBWOOFER", "C_ZELVARO_SONOS_SUBWOOFER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SONOS_SUBWOOFER>},
    {7900223, "C_ZELVARO_SONOS_AMP", "C_ZELVARO_SONOS_AMP", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SONOS_AMP>},
    {7900224, "C_ZELVARO_SONOS_SPEAKER", "C_ZELVARO_SONOS_SPEAKER", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SONOS_SPEAKER>},
    {7900225, "C_ZELVARO_EINLEGEBODEN", "C_ZELVARO_EINLEGEBODEN", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_EINLEGEBODEN>},
    {7900226, "C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD", "C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD>},
    {7900227, "C_ZELVARO_CL_RUECKWAND", "C_ZELVARO_CL_RUECKWAND", Component, kOwnIdKey, {7900867}, kInitNone, kCreatorOf<C_ZELVARO_CL_RUECKWAND>},
    {7900228, "C_ZELVARO_FALVE_PO_SIDEBOARD", "C_ZELVARO_FALVE_PO_SIDEBOARD", Master, kOwnIdKey, {7900861, 7900625}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_PO_SIDEBOARD>},
    {7900229, "C_ZELVARO_FALVE_FRONT", "C_ZELVARO_FALVE_FRONT", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_FRONT>},
    {7900230, "C_ZELVARO_FALVE_SEITENBLENDE", "C_ZELVARO_FALVE_SEITENBLENDE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_SEITENBLENDE>},
    {7900231, "C_ZELVARO_FALVE_DECKPLATTE", "C_ZELVARO_FALVE_DECKPLATTE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_DECKPLATTE>},
    {7900232, "C_ZELVARO_FALVE_FI_FACHBODEN", "C_ZELVARO_FALVE_FI_FACHBODEN", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_FI_FACHBODEN>},
    {7900233, "C_ZELVARO_FALVE_PO_OFFENES_ELEMENT", "C_ZELVARO_FALVE_PO_OFFENES_ELEMENT", Master, kOwnIdKey, {7900877, 7900861, 7900625}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_PO_OFFENES_ELEMENT>},
    {7900234, "C_ZELVARO_FALVE_CABLECUT", "C_ZELVARO_FALVE_CABLECUT", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_CABLECUT>},
    {7900235, "C_ZELVARO_FALVE_GESTELL_FRAME", "C_ZELVARO_FALVE_GESTELL_FRAME", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_GESTELL_FRAME>},
    {7900236, "C_ZELVARO_FALVE_RAUMTEILER", "C_ZELVARO_FALVE_RAUMTEILER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_RAUMTEILER>},
    {7900237, "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU", "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU>},
    {7900238, "C_ZELVARO_VOMP_PO_KORPUS", "C_ZELVARO_VOMP_PO_KORPUS", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_VOMP_PO_KORPUS>},
    {7900239, "C_ZELVARO_HIFI_PO_RACK", "C_ZELVARO_HIFI_PO_RACK", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_HIFI_PO_RACK>},
    {7900240, "C_ZELVARO_SONOS_ACCE", "C_ZELVARO_SONOS_ACCE", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SONOS_ACCE>},
    {7900241, "C_ZELVARO_SPKR_PO_STAND", "C_ZELVARO_SPKR_PO_STAND", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_SPKR_PO_STAND>},
    {7900242, "C_ZELVARO_NIVRA_PO_STAND", "C_ZELVARO_NIVRA_PO_STAND", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_NIVRA_PO_STAND>},
    {7900258, "C_ZELVARO_LED_GENLINE", "C_ZELVARO_LED_GENLINE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_LED_GENLINE>},
    {7900259, "C_ZELVARO_OEMX_PO_SIDEBOARD", "C_ZELVARO_OEMX_PO_SIDEBOARD", Master, kOwnIdKey, {7900900, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_OEMX_PO_SIDEBOARD>},
    {7900260, "C_ZELVARO_OEMX_PO_LOWBOARD", "C_ZELVARO_OEMX_PO_LOWBOARD", Master, kOwnIdKey, {7900900, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_OEMX_PO_LOWBOARD>},
    {7900261, "C_ZELVARO_OEMX_PO_HAENGEELEMENT", "C_ZELVARO_OEMX_PO_HAENGEELEMENT", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_OEMX_PO_HAENGEELEMENT>},
    {7900262, "C_ZELVARO_OEMX_PO_TISCH", "C_ZELVARO_OEMX_PO_TISCH", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_OEMX_PO_TISCH>},
    {7900263, "C_ZELVARO_OEMX_DECKPLATTE", "C_ZELVARO_OEMX_DECKPLATTE", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_OEMX_DECKPLATTE>},
    {7900264, "C_ZELVARO_OEMX_TVHALTER", "C_ZELVARO_OEMX_TVHALTER", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_OEMX_TVHALTER>},
    {7900265, "C_ZELVARO_KABELOEFFNUNG_BUERSTE", "C_ZELVARO_KABELOEFFNUNG_BUERSTE", Component, kOwnIdKey, {7900704}, kInitNone, kCreatorOf<C_ZELVARO_KABELOEFFNUNG_BUERSTE>},
    {7900266, "C_ZELVARO_DORAN_LIFTS_ELEMENT", "C_ZELVARO_DORAN_LIFTS_ELEMENT", Master, kOwnIdKey, {7900861}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_LIFTS_ELEMENT>},
    {7900267, "C_ZELVARO_DORAN_LIFTS_TV", "C_ZELVARO_DORAN_LIFTS_TV", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_LIFTS_TV>},
    {7900268, "C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD", "C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD", Master, kOwnIdKey, {7900900, 7900861, 7900766}, kInitNone, kCreatorOf<C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD>},
    {7900269, "C_ZELVARO_MUREN_OEM_PO_SIDEBOARD", "C_ZELVARO_MUREN_OEM_PO_SIDEBOARD", Master, kOwnIdKey, {7900766, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_MUREN_OEM_PO_SIDEBOARD>},
    {7900270, "C_ZELVARO_PIRKO_OEM_PO_SCHRANK", "C_ZELVARO_PIRKO_OEM_PO_SCHRANK", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_PIRKO_OEM_PO_SCHRANK>},
    {7900271, "C_ZELVARO_VARNE_OEM_PO_SIDEBOARD", "C_ZELVARO_VARNE_OEM_PO_SIDEBOARD", Master, kOwnIdKey, {7900900, 7900861, 7900766}, kInitNone, kCreatorOf<C_ZELVARO_VARNE_OEM_PO_SIDEBOARD>},
    {7900272, "C_ZELVARO_KESMO_OEM_PO_TABLE", "C_ZELVARO_KESMO_OEM_PO_TABLE", Master, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_KESMO_OEM_PO_TABLE>},
    {7900273, "C_ZELVARO_ORVIK_OEM_PO_LOWBOARD", "C_ZELVARO_ORVIK_OEM_PO_LOWBOARD", Master, kOwnIdKey, {7900766, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_ORVIK_OEM_PO_LOWBOARD>},
    {7900274, "C_ZELVARO_SELKA_OEM_PO_LOWBOARD", "C_ZELVARO_SELKA_OEM_PO_LOWBOARD", Master, kOwnIdKey, {7900766, 7900861}, kInitNone, kCreatorOf<C_ZELVARO_SELKA_OEM_PO_LOWBOARD>},
    {7900275, "C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS", "C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS>},
    {7900276, "C_ZELVARO_PROJECT_PO_LOWBOARD", "C_ZELVARO_PROJECT_PO_LOWBOARD", Master, kOwnIdKey, {7900861}, kInitNone, kCreatorOf<C_ZELVARO_PROJECT_PO_LOWBOARD>},
    {7900277, "C_ZELVARO_PROJECT_FRONT", "C_ZELVARO_PROJECT_FRONT", Component, kOwnIdKey, {}, kInitNone, kCreatorOf<C_ZELVARO_PROJECT_FRONT>},

};

// Every row's id lies in the maker's range, ids rise strictly, and the base column matches the class.
constexpr bool TableIsConsistent() {
    // Starts one below the range so that the first row goes through the same comparison as the
    // others. Taking 7900100 as the first id, previous is 7900099: a row with 7900100 is greater
    // and passes, a row with 7900099 is equal and fails. Starting at the first id itself would
    // refuse the row that rightly holds it. This start value is also the whole test of the lower
    // bound, since every later id must be greater than one that has already passed.
    QvLong previous = kFirstProductClassId - 1;
    // Goes through the rows in the order they are written, because the order is part of what is
    // checked. Comparing each row with its predecessor is enough: if every neighbour rises, no id
    // can occur twice anywhere in the table, so no separate search for duplicates is needed. The
    // first row that breaks a rule ends the walk, and the result does not tell which row it was.
    for (const ProductClassRow& row : kProductClasses) {
        // The <= makes the rise strict, so a copied row whose id was not changed fails just like
        // one in the wrong place. Gaps are allowed: after 7900168 comes 7900170, which is greater
        // and passes, and 7900242 is followed by 7900258. The second half bounds the ids from
        // above. BuildIndex counts on both halves, as it uses the distance from the first id as an
        // array position without a test of its own and writes each position once.
        if (row.classId <= previous || row.classId > kLastProductClassId) return false;
        // Compares two independent statements about the same class: the flag that comes with the
        // creator of the C++ class, and the base typed into the row. Both sides are bools, so the
        // row fails in either direction, as a master entered as Component or a component entered
        // as Master. Names, type texts, keys and init flags take no part in this test. When a row
        // is copied to make a new one, those columns and the class given to kCreatorOf have to be
        // kept in step by hand.
        if (row.creator.derivesFromMaster != (row.base == ProductBase::Master)) return false;
        // Moves on only after the row has passed, so previous is the highest id accepted so far.
        // Without this step each row would be compared with the start value alone, and duplicates
        // or swapped rows would go through: 7900102 before 7900101 would count as correct, since
        // both lie above 7900099.
        previous = row.classId;
    }
    // Reached only when no row was refused. It speaks for the rows that are there and not for
    // their number: an empty table would skip the loop and also give true. A missing class is
    // therefore the business of the separate count below.
    return true;
}
// Catches what the order check cannot see. If the row of 7900150 were deleted by mistake, 7900149
// and 7900151 would still rise and the table would count as consistent, but with 159 rows the
// build stops here. The number follows from the ids: 7900100 to 7900277 are 178 ids, less the 18
// unbound ones leaves 160. Whoever adds or removes a class changes this number on purpose,
// together with its message and the count and the list of unbound ids at the head of the file.
static_assert(std::size(kProductClasses) == 160, "the maker has 160 product classes");
// The function runs in the compiler, which is possible because the table and all it reads are
// constants; nothing of the check remains to be done when the library is loaded. The message
// covers a wrong order, a duplicate, an id outside the range and a wrong base alike, so look first
// at the rows touched last. What follows in this file takes the result for granted and does not
// test the rows again.
static_assert(TableIsConsistent(), "product class table out of order or with a wrong base");

// The factory's view: one place per class id of the range, empty where no class is bound.
constexpr std::array<const ProductClassRow*, kProductClassIdCount> BuildIndex() {
    // The empty braces set every pointer to null before any row is entered. They are needed
    // because the loop fills only the places of bound classes: the places of 7900169, 7900188,
    // 7900211 and 7900243 to 7900257 are never written, and their null is exactly what
    // FindProductClass hands out for them. An array left without values could not serve here,
    // since reading an indeterminate pointer is not allowed in a constant expression.
    std::array<const ProductClassRow*, kProductClassIdCount> index{};
    // The row has to be taken by reference, because its address is stored. With a copy as loop
    // variable the address would be that of a local object that is gone after each pass, and the
    // index would not point into kProductClasses at all.
    for (const ProductClassRow& row : kProductClasses) {
        // The place of a class is its distance from the first id. Taking 7900100 as that id,
        // 7900100 goes to place 0, 7900168 to 68, 7900170 to 70 and 7900277 to 177, while 69 keeps
        // its null. The difference cannot be negative, as TableIsConsistent refuses ids below the
        // range, so the cast to an unsigned type keeps its value. Two rows with the same id would
        // meet in one place and the later would replace the earlier; the strict rise rules that
        // out.
        index[static_cast<std::size_t>(row.classId - kFirstProductClassId)] = &row;
    }
    // The array is returned by value, but its pointers refer to the rows of kProductClasses, which
    // exist for as long as the library is loaded. They do not depend on anything local to this
    // function, so they stay valid after the return.
    return index;
}
// Being constexpr, the index is part of the constant data and does not wait for constructors of
// static objects. A lookup therefore gives the same answer however early it is made after loading.
// It also follows the table by itself: a changed, added or removed row shows up here with the next
// build, and there is no second list to maintain. The cost is one pointer for each id of the
// range, including the unbound ones.
constexpr std::array<const ProductClassRow*, kProductClassIdCount> kIndexByClassId = BuildIndex();

}  // namespace

// Finds a row in constant time by computing its place instead of searching the table. Null has two
// causes that the caller cannot tell apart, an id outside the range and an id inside it that no
// class is bound to, so every caller has to test the result before reading the row. The row
// returned belongs to the constant table: it is not to be freed or changed, and the pointer may be
// kept, since the same id leads to the same row while the library is loaded.
const ProductClassRow* FindProductClass(QvLong classId) {
    // Both values are converted before the subtraction, so the arithmetic is unsigned and wraps by
    // definition, where a signed difference could overflow for extreme ids. Taking 7900100 as the
    // first id, 7900170 gives 70, while 7900099 gives 4294967295 and 0 gives 4287067196.
    // Everything just below the range thus lands far above the last place instead of at a negative
    // one. Converting only the result would bring the signed subtraction back.
    const std::uint32_t index = static_cast<std::uint32_t>(classId) - static_cast<std::uint32_t>(kFirstProductClassId);
    // Thanks to the wrap this one comparison covers both ends of the range. The size is one more
    // than the last place, hence >= and not >: with 178 places, 7900277 gives 177 and passes,
    // 7900278 gives 178 and is refused. The test has to stand before the access, because
    // operator[] of std::array does not promise to check its index, and the class id comes from
    // the caller and can be any number.
    if (index >= kIndexByClassId.size()) return nullptr;
    // May still be null: 7900169 lies inside the range and passes the test above, but no row was
    // entered at its place. The null from BuildIndex is passed on as it is, so an unbound id needs
    // no branch of its own and looks to the caller like an id outside the range.
    return kIndexByClassId[index];
}
