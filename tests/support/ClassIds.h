// The class ids of the product classes for tests that make objects through the plug-in's factory, taken from the
// classes themselves. Each name is the class's name without its C_ZELVARO_ prefix.
#pragma once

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

namespace klasse {

inline constexpr QvLong KORPUS = C_ZELVARO_KORPUS::kClass.classId;
inline constexpr QvLong BG_TUER = C_ZELVARO_BG_TUER::kClass.classId;
inline constexpr QvLong GESTELL = C_ZELVARO_GESTELL::kClass.classId;
inline constexpr QvLong SOCKELPODEST = C_ZELVARO_SOCKELPODEST::kClass.classId;
inline constexpr QvLong BOARD = C_ZELVARO_BOARD::kClass.classId;
inline constexpr QvLong BG_FITTING_INSERT = C_ZELVARO_BG_FITTING_INSERT::kClass.classId;
inline constexpr QvLong EIGENSCH_TVHALTER = C_ZELVARO_EIGENSCH_TVHALTER::kClass.classId;
inline constexpr QvLong BG_GESTELL = C_ZELVARO_BG_GESTELL::kClass.classId;
inline constexpr QvLong CL_GESTELL = C_ZELVARO_CL_GESTELL::kClass.classId;
inline constexpr QvLong GENLINE_GESTELL = C_ZELVARO_GENLINE_GESTELL::kClass.classId;
inline constexpr QvLong EIGENSCH_SOUNDSYSTEM = C_ZELVARO_EIGENSCH_SOUNDSYSTEM::kClass.classId;
inline constexpr QvLong TISCH = C_ZELVARO_TISCH::kClass.classId;
inline constexpr QvLong BLENDENKORPUS = C_ZELVARO_BLENDENKORPUS::kClass.classId;
inline constexpr QvLong GENLINE_DPL = C_ZELVARO_GENLINE_DPL::kClass.classId;
inline constexpr QvLong KORPUS_OFFEN = C_ZELVARO_KORPUS_OFFEN::kClass.classId;
inline constexpr QvLong SEITENBLENDE = C_ZELVARO_SEITENBLENDE::kClass.classId;
inline constexpr QvLong DECKPLATTE = C_ZELVARO_DECKPLATTE::kClass.classId;
inline constexpr QvLong SCHUBLADE = C_ZELVARO_SCHUBLADE::kClass.classId;
inline constexpr QvLong KLAPPE = C_ZELVARO_KLAPPE::kClass.classId;
inline constexpr QvLong TUERCONTAINER = C_ZELVARO_TUERCONTAINER::kClass.classId;
inline constexpr QvLong BG_TEST = C_ZELVARO_BG_TEST::kClass.classId;
inline constexpr QvLong KLAPPE_SP = C_ZELVARO_KLAPPE_SP::kClass.classId;
inline constexpr QvLong SOCKEL = C_ZELVARO_SOCKEL::kClass.classId;
inline constexpr QvLong SOUNDSYSTEM = C_ZELVARO_SOUNDSYSTEM::kClass.classId;
inline constexpr QvLong RT_CONTAINER = C_ZELVARO_RT_CONTAINER::kClass.classId;
inline constexpr QvLong DECKPLATTE_UNTEN = C_ZELVARO_DECKPLATTE_UNTEN::kClass.classId;
inline constexpr QvLong GENLINE_DECKPLATTE_HINTEN = C_ZELVARO_GENLINE_DECKPLATTE_HINTEN::kClass.classId;
inline constexpr QvLong CL_DECKPLATTE_HINTEN = C_ZELVARO_CL_DECKPLATTE_HINTEN::kClass.classId;
inline constexpr QvLong EIGENSCH_DURCHLASSBOHRUNG = C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG::kClass.classId;
inline constexpr QvLong KORPUS_METALL = C_ZELVARO_KORPUS_METALL::kClass.classId;
inline constexpr QvLong VITRINE = C_ZELVARO_VITRINE::kClass.classId;
inline constexpr QvLong EIGENSCH_KABELKANAL_INSERT = C_ZELVARO_EIGENSCH_KABELKANAL_INSERT::kClass.classId;
inline constexpr QvLong RW_CONTAINER = C_ZELVARO_RW_CONTAINER::kClass.classId;
inline constexpr QvLong CL_RUECKGRAT_BAUTEIL = C_ZELVARO_CL_RUECKGRAT_BAUTEIL::kClass.classId;
inline constexpr QvLong BG_GENLINE_HELPER = C_ZELVARO_BG_GENLINE_HELPER::kClass.classId;
inline constexpr QvLong PO_ABDECKPLATTE = C_ZELVARO_PO_ABDECKPLATTE::kClass.classId;
inline constexpr QvLong KLAPPE_FYRON = C_ZELVARO_KLAPPE_FYRON::kClass.classId;
inline constexpr QvLong DECKPLATTE_EMBRIX = C_ZELVARO_DECKPLATTE_EMBRIX::kClass.classId;
inline constexpr QvLong KLAPPE_EMBRIX = C_ZELVARO_KLAPPE_EMBRIX::kClass.classId;
inline constexpr QvLong CL_DECKPLATTE_HINTEN_CUTINFO = C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO::kClass.classId;
inline constexpr QvLong EIGENSCH_SUBWOOFEROEFFNUNG = C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG::kClass.classId;
inline constexpr QvLong TARVO_LOWBOARD = C_ZELVARO_TARVO_LOWBOARD::kClass.classId;
inline constexpr QvLong TARVO_HAENGEELEMENT = C_ZELVARO_TARVO_HAENGEELEMENT::kClass.classId;
inline constexpr QvLong TARVO_AUFSATZELEMENT = C_ZELVARO_TARVO_AUFSATZELEMENT::kClass.classId;
inline constexpr QvLong TARVO_PO_ABDECKPLATTE = C_ZELVARO_TARVO_PO_ABDECKPLATTE::kClass.classId;
inline constexpr QvLong TARVO_BG_GESTELL = C_ZELVARO_TARVO_BG_GESTELL::kClass.classId;
inline constexpr QvLong TARVO_CL_GESTELL = C_ZELVARO_TARVO_CL_GESTELL::kClass.classId;
inline constexpr QvLong TARVO_GENLINE_GESTELL = C_ZELVARO_TARVO_GENLINE_GESTELL::kClass.classId;
inline constexpr QvLong TARVO_BG_FITTING_INSERT = C_ZELVARO_TARVO_BG_FITTING_INSERT::kClass.classId;
inline constexpr QvLong TARVO_PO_GESTELL = C_ZELVARO_TARVO_PO_GESTELL::kClass.classId;
inline constexpr QvLong TARVO_CL_DECKPLATTE = C_ZELVARO_TARVO_CL_DECKPLATTE::kClass.classId;
inline constexpr QvLong TARVO_EIGENSCH_SUBWOOFEROEFFNUNG = C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG::kClass.classId;
inline constexpr QvLong TARVO_EIGENSCH_KABELKANAL = C_ZELVARO_TARVO_EIGENSCH_KABELKANAL::kClass.classId;
inline constexpr QvLong TARVO_EIGENSCH_LADRIX = C_ZELVARO_TARVO_EIGENSCH_LADRIX::kClass.classId;
inline constexpr QvLong TARVO_EIGENSCH_TVHALTER = C_ZELVARO_TARVO_EIGENSCH_TVHALTER::kClass.classId;
inline constexpr QvLong VESKA_LOWBOARD = C_ZELVARO_VESKA_LOWBOARD::kClass.classId;
inline constexpr QvLong VESKA_BG_FRONT = C_ZELVARO_VESKA_BG_FRONT::kClass.classId;
inline constexpr QvLong VESKA_BG_SEITENBLENDE = C_ZELVARO_VESKA_BG_SEITENBLENDE::kClass.classId;
inline constexpr QvLong VESKA_BG_DECKPLATTE = C_ZELVARO_VESKA_BG_DECKPLATTE::kClass.classId;
inline constexpr QvLong VESKA_BG_RAUMTEILER = C_ZELVARO_VESKA_BG_RAUMTEILER::kClass.classId;
inline constexpr QvLong VESKA_HAENGEELEMENT_OFFEN = C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN::kClass.classId;
inline constexpr QvLong VESKA_EIGENSCH_PELUNA = C_ZELVARO_VESKA_EIGENSCH_PELUNA::kClass.classId;
inline constexpr QvLong VESKA_PO_GESTELL = C_ZELVARO_VESKA_PO_GESTELL::kClass.classId;
inline constexpr QvLong VESKA_EIGENSCH_INNENSPIEGEL = C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL::kClass.classId;
inline constexpr QvLong VESKA_EIGENSCH_VERBINDUNGSFUSS = C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS::kClass.classId;
inline constexpr QvLong LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN = C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN::kClass.classId;
inline constexpr QvLong LUMBRA_EIGENSCH_INNENSCHUB = C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB::kClass.classId;
inline constexpr QvLong LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE = C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE::kClass.classId;
inline constexpr QvLong LUMBRA_EIGENSCH_VERBINDUNGSFUSS = C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS::kClass.classId;
inline constexpr QvLong PRAVEL_BG_FRONT = C_ZELVARO_PRAVEL_BG_FRONT::kClass.classId;
inline constexpr QvLong LUMBRA_EIGENSCH_TVHALTER = C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER::kClass.classId;
inline constexpr QvLong LUMBRA_EIGENSCH_FILZVORHANG = C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG::kClass.classId;
inline constexpr QvLong TABLES_KERAMIKEINLAGE = C_ZELVARO_TABLES_KERAMIKEINLAGE::kClass.classId;
inline constexpr QvLong TABLES_TISCH = C_ZELVARO_TABLES_TISCH::kClass.classId;
inline constexpr QvLong GLIMRA = C_ZELVARO_GLIMRA::kClass.classId;
inline constexpr QvLong GLIMRA_LEISTE = C_ZELVARO_GLIMRA_LEISTE::kClass.classId;
inline constexpr QvLong LUMBRA_LOWBOARD = C_ZELVARO_LUMBRA_LOWBOARD::kClass.classId;
inline constexpr QvLong PRAVEL_LOWBOARD = C_ZELVARO_PRAVEL_LOWBOARD::kClass.classId;
inline constexpr QvLong GRENT_LOWBOARD = C_ZELVARO_GRENT_LOWBOARD::kClass.classId;
inline constexpr QvLong UVEN_UVENBOARD = C_ZELVARO_UVEN_UVENBOARD::kClass.classId;
inline constexpr QvLong UVEN_LOWBOARD = C_ZELVARO_UVEN_LOWBOARD::kClass.classId;
inline constexpr QvLong UVEN_UQZ02 = C_ZELVARO_UVEN_UQZ02::kClass.classId;
inline constexpr QvLong UVEN_ABDECKUNG = C_ZELVARO_UVEN_ABDECKUNG::kClass.classId;
inline constexpr QvLong UVEN_UQZ03 = C_ZELVARO_UVEN_UQZ03::kClass.classId;
inline constexpr QvLong UVEN_UQZ04 = C_ZELVARO_UVEN_UQZ04::kClass.classId;
inline constexpr QvLong UVEN_UQZ06 = C_ZELVARO_UVEN_UQZ06::kClass.classId;
inline constexpr QvLong UVEN_FITTING_TVCOVER = C_ZELVARO_UVEN_FITTING_TVCOVER::kClass.classId;
inline constexpr QvLong VESKA_BG_GENLINE_DECKPLATTE = C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE::kClass.classId;
inline constexpr QvLong TARVO_BG_FRONT = C_ZELVARO_TARVO_BG_FRONT::kClass.classId;
inline constexpr QvLong BG_KABELBOHRUNG = C_ZELVARO_BG_KABELBOHRUNG::kClass.classId;
inline constexpr QvLong SCHUBLADENEINSATZ = C_ZELVARO_SCHUBLADENEINSATZ::kClass.classId;
inline constexpr QvLong LUMBRA_GRIFFFUGE = C_ZELVARO_LUMBRA_GRIFFFUGE::kClass.classId;
inline constexpr QvLong POS_PODEST = C_ZELVARO_POS_PODEST::kClass.classId;
inline constexpr QvLong POS_WALL = C_ZELVARO_POS_WALL::kClass.classId;
inline constexpr QvLong POS_EIGENSCH_CA = C_ZELVARO_POS_EIGENSCH_CA::kClass.classId;
inline constexpr QvLong POS_EINLAGE = C_ZELVARO_POS_EINLAGE::kClass.classId;
inline constexpr QvLong DROF_PO_SCHREIBTISCH = C_ZELVARO_DROF_PO_SCHREIBTISCH::kClass.classId;
inline constexpr QvLong DROF_CL_TISCHGESTELL = C_ZELVARO_DROF_CL_TISCHGESTELL::kClass.classId;
inline constexpr QvLong DROF_CL_TISCHPLATTE = C_ZELVARO_DROF_CL_TISCHPLATTE::kClass.classId;
inline constexpr QvLong DROF_CL_PLATTE_DURCHLASS = C_ZELVARO_DROF_CL_PLATTE_DURCHLASS::kClass.classId;
inline constexpr QvLong DROF_CL_TISCH_LADRIX = C_ZELVARO_DROF_CL_TISCH_LADRIX::kClass.classId;
inline constexpr QvLong DROF_CL_TISCH_MONITORHALTERUNG = C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG::kClass.classId;
inline constexpr QvLong DROF_CL_TISCH_KABELSCHLANGE = C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE::kClass.classId;
inline constexpr QvLong DROF_CL_TISCH_KABELKANAL = C_ZELVARO_DROF_CL_TISCH_KABELKANAL::kClass.classId;
inline constexpr QvLong CL_MITTELSTEG = C_ZELVARO_CL_MITTELSTEG::kClass.classId;
inline constexpr QvLong MIRAL_LOWBOARD = C_ZELVARO_MIRAL_LOWBOARD::kClass.classId;
inline constexpr QvLong EIGENSCH_TVHALTER_FREI = C_ZELVARO_EIGENSCH_TVHALTER_FREI::kClass.classId;
inline constexpr QvLong QELTA_PO_STAND = C_ZELVARO_QELTA_PO_STAND::kClass.classId;
inline constexpr QvLong QELTA_PO_SOUNDADAPTER = C_ZELVARO_QELTA_PO_SOUNDADAPTER::kClass.classId;
inline constexpr QvLong KRELL_PO_STAND = C_ZELVARO_KRELL_PO_STAND::kClass.classId;
inline constexpr QvLong ZANTO_PO_STAND = C_ZELVARO_ZANTO_PO_STAND::kClass.classId;
inline constexpr QvLong PLOMI_PO_STAND = C_ZELVARO_PLOMI_PO_STAND::kClass.classId;
inline constexpr QvLong EIGENSCH_ELEKTRO = C_ZELVARO_EIGENSCH_ELEKTRO::kClass.classId;
inline constexpr QvLong DORAN_ORVIK_PO_LOWBOARD = C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong DORAN_SELKA_PO_LOWBOARD = C_ZELVARO_DORAN_SELKA_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong DORAN_MUREN_PO_LOWBOARD = C_ZELVARO_DORAN_MUREN_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong DORAN_PIRKO_PO_SCHRANK = C_ZELVARO_DORAN_PIRKO_PO_SCHRANK::kClass.classId;
inline constexpr QvLong DORAN_KESMO_PO_TABLE = C_ZELVARO_DORAN_KESMO_PO_TABLE::kClass.classId;
inline constexpr QvLong SONOS_SOUNDBAR = C_ZELVARO_SONOS_SOUNDBAR::kClass.classId;
inline constexpr QvLong SONOS_SUBWOOFER = C_ZELVARO_SONOS_SUBWOOFER::kClass.classId;
inline constexpr QvLong SONOS_AMP = C_ZELVARO_SONOS_AMP::kClass.classId;
inline constexpr QvLong SONOS_SPEAKER = C_ZELVARO_SONOS_SPEAKER::kClass.classId;
inline constexpr QvLong EINLEGEBODEN = C_ZELVARO_EINLEGEBODEN::kClass.classId;
inline constexpr QvLong DORAN_TOLKE_PO_LOWBOARD = C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong CL_RUECKWAND = C_ZELVARO_CL_RUECKWAND::kClass.classId;
inline constexpr QvLong FALVE_PO_SIDEBOARD = C_ZELVARO_FALVE_PO_SIDEBOARD::kClass.classId;
inline constexpr QvLong FALVE_FRONT = C_ZELVARO_FALVE_FRONT::kClass.classId;
inline constexpr QvLong FALVE_SEITENBLENDE = C_ZELVARO_FALVE_SEITENBLENDE::kClass.classId;
inline constexpr QvLong FALVE_DECKPLATTE = C_ZELVARO_FALVE_DECKPLATTE::kClass.classId;
inline constexpr QvLong FALVE_FI_FACHBODEN = C_ZELVARO_FALVE_FI_FACHBODEN::kClass.classId;
inline constexpr QvLong FALVE_PO_OFFENES_ELEMENT = C_ZELVARO_FALVE_PO_OFFENES_ELEMENT::kClass.classId;
inline constexpr QvLong FALVE_CABLECUT = C_ZELVARO_FALVE_CABLECUT::kClass.classId;
inline constexpr QvLong FALVE_GESTELL_FRAME = C_ZELVARO_FALVE_GESTELL_FRAME::kClass.classId;
inline constexpr QvLong FALVE_RAUMTEILER = C_ZELVARO_FALVE_RAUMTEILER::kClass.classId;
inline constexpr QvLong VESKA_GENLINE_DECKPLATTE_NEU = C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::kClass.classId;
inline constexpr QvLong VOMP_PO_KORPUS = C_ZELVARO_VOMP_PO_KORPUS::kClass.classId;
inline constexpr QvLong HIFI_PO_RACK = C_ZELVARO_HIFI_PO_RACK::kClass.classId;
inline constexpr QvLong SONOS_ACCE = C_ZELVARO_SONOS_ACCE::kClass.classId;
inline constexpr QvLong SPKR_PO_STAND = C_ZELVARO_SPKR_PO_STAND::kClass.classId;
inline constexpr QvLong NIVRA_PO_STAND = C_ZELVARO_NIVRA_PO_STAND::kClass.classId;
inline constexpr QvLong LED_GENLINE = C_ZELVARO_LED_GENLINE::kClass.classId;
inline constexpr QvLong OEMX_PO_SIDEBOARD = C_ZELVARO_OEMX_PO_SIDEBOARD::kClass.classId;
inline constexpr QvLong OEMX_PO_LOWBOARD = C_ZELVARO_OEMX_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong OEMX_PO_HAENGEELEMENT = C_ZELVARO_OEMX_PO_HAENGEELEMENT::kClass.classId;
inline constexpr QvLong OEMX_PO_TISCH = C_ZELVARO_OEMX_PO_TISCH::kClass.classId;
inline constexpr QvLong OEMX_DECKPLATTE = C_ZELVARO_OEMX_DECKPLATTE::kClass.classId;
inline constexpr QvLong OEMX_TVHALTER = C_ZELVARO_OEMX_TVHALTER::kClass.classId;
inline constexpr QvLong KABELOEFFNUNG_BUERSTE = C_ZELVARO_KABELOEFFNUNG_BUERSTE::kClass.classId;
inline constexpr QvLong DORAN_LIFTS_ELEMENT = C_ZELVARO_DORAN_LIFTS_ELEMENT::kClass.classId;
inline constexpr QvLong DORAN_LIFTS_TV = C_ZELVARO_DORAN_LIFTS_TV::kClass.classId;
inline constexpr QvLong DORAN_VARNE_PO_SIDEBOARD = C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD::kClass.classId;
inline constexpr QvLong MUREN_OEM_PO_SIDEBOARD = C_ZELVARO_MUREN_OEM_PO_SIDEBOARD::kClass.classId;
inline constexpr QvLong PIRKO_OEM_PO_SCHRANK = C_ZELVARO_PIRKO_OEM_PO_SCHRANK::kClass.classId;
inline constexpr QvLong VARNE_OEM_PO_SIDEBOARD = C_ZELVARO_VARNE_OEM_PO_SIDEBOARD::kClass.classId;
inline constexpr QvLong KESMO_OEM_PO_TABLE = C_ZELVARO_KESMO_OEM_PO_TABLE::kClass.classId;
inline constexpr QvLong ORVIK_OEM_PO_LOWBOARD = C_ZELVARO_ORVIK_OEM_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong SELKA_OEM_PO_LOWBOARD = C_ZELVARO_SELKA_OEM_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong FALVE_INNENBELEUCHTUNG_POS = C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS::kClass.classId;
inline constexpr QvLong PROJECT_PO_LOWBOARD = C_ZELVARO_PROJECT_PO_LOWBOARD::kClass.classId;
inline constexpr QvLong PROJECT_FRONT = C_ZELVARO_PROJECT_FRONT::kClass.classId;

}  // namespace klasse
