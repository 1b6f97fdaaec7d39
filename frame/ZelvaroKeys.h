// Key catalogue: every key text by which the host addresses named values (features of planning objects,
// catalogue tables, assembly and article data, program settings, per-object string tables), one global
// constant each, in two groups: the maker's keys and the host's shared key list.
//
// Each constant is named by its own text and holds exactly that text. Keys are case-sensitive:
// Nachbarn_unten (maker table) and Nachbarn_Unten (host table) name two different tables of the same object.
// Where a text makes no usable identifier, the constant has a chosen name and its text stands beside it:
//   - in colour codes and the merchandise-system name a hyphen or dot becomes an underscore (NCS_S0300_N,
//     SIKKENS_ON_00_90, logic_graphics);
//   - other texts with hyphens or dots get a KEY_ name in capitals; the leading hyphen of a table-name suffix
//     becomes the ending _SUFFIX, and the second constant holding "-idm-typenschluessel" ends in _2;
//   - the numbers are KEY_NUM_6410 to KEY_NUM_6419, the empty texts KEY_EMPTY_1 to KEY_EMPTY_3, the 62 digits
//     and letters KEY_DIGITS_AND_LETTERS;
//   - texts starting with an underscore (such names are reserved at global scope) get the prefix KEY, in
//     capitals: "_cat_def" is KEY_CAT_DEF, "_" alone KEY_UNDERSCORE;
//   - single letters and the words LINE, FREE and TABLE get the prefix KEY_SHORT_, and NCAD is KEY_CNC_NCAD, so
//     that no macro can capture them;
//   - the manufacturer word, the host's name and the two inner-depth ids are named after their role:
//     MANUFACTURER_ZELVARO, HOST_NAME_ATRIVO, INNENTIEFE_ID_38, INNENTIEFE_ID_52.
//
// The pair ZelvaroKeys.h/.cpp depends on nothing but the host's containers and is compiled into each plug-in
// library that uses it; with hidden visibility every library holds its own instance with the same texts. The
// constants are built by static initialisation when the library loads and never change afterwards. Their order
// of construction relative to other files is unspecified: code running in another file's static initialisation
// must not read them.
//
// Rules pass a constant by reference. Only the two numbered families (front type and surface per height unit,
// front data of a FALVE sideboard) are addressed by names composed at run time, whose texts equal the
// constants of those families.
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"

// Feature key of one height unit of an element for the ERP output: "FN_ZELVARO_ERP_HE", the unit number as two
// digits (7 gives "07") and the suffix "_TYP_S" (front type) or "_OBERFLAECHE_S" (surface).
std::string ZelvaroErpHeKey(int heightUnit, const std::string& suffix);

// Feature key of front n of a FALVE sideboard: "FN_ZELVARO_FRONT_", the front number in decimal without a
// leading zero and the suffix "_FUNKTION_S", "_BODEN_OFFSET_D", "_FACH_OFFSET_D" or "_INNENBELEUCHTUNG_SUFFIX_S".
std::string ZelvaroFrontKey(int front, const std::string& suffix);

// ========================================
// Maker section: features, catalogue tables and program settings of the maker, per-object tables, values (349)
// ========================================

// (48) Front type and surface per height unit 01..12 (ERP output) and function, shelf offset, compartment offset and
// interior-lighting suffix per front 1..6 of a FALVE sideboard; rules address these through ZelvaroErpHeKey and
// ZelvaroFrontKey.
extern const std::string FN_ZELVARO_ERP_HE01_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE01_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE02_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE02_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE03_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE03_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE04_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE04_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE05_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE05_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE06_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE06_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE07_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE07_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE08_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE08_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE09_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE09_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE10_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE10_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE11_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE11_TYP_S;
extern const std::string FN_ZELVARO_ERP_HE12_OBERFLAECHE_S;
extern const std::string FN_ZELVARO_ERP_HE12_TYP_S;
extern const std::string FN_ZELVARO_FRONT_1_BODEN_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_1_FACH_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_1_FUNKTION_S;
extern const std::string FN_ZELVARO_FRONT_1_INNENBELEUCHTUNG_SUFFIX_S;
extern const std::string FN_ZELVARO_FRONT_2_BODEN_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_2_FACH_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_2_FUNKTION_S;
extern const std::string FN_ZELVARO_FRONT_2_INNENBELEUCHTUNG_SUFFIX_S;
extern const std::string FN_ZELVARO_FRONT_3_BODEN_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_3_FACH_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_3_FUNKTION_S;
extern const std::string FN_ZELVARO_FRONT_3_INNENBELEUCHTUNG_SUFFIX_S;
extern const std::string FN_ZELVARO_FRONT_4_BODEN_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_4_FACH_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_4_FUNKTION_S;
extern const std::string FN_ZELVARO_FRONT_4_INNENBELEUCHTUNG_SUFFIX_S;
extern const std::string FN_ZELVARO_FRONT_5_BODEN_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_5_FACH_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_5_FUNKTION_S;
extern const std::string FN_ZELVARO_FRONT_5_INNENBELEUCHTUNG_SUFFIX_S;
extern const std::string FN_ZELVARO_FRONT_6_BODEN_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_6_FACH_OFFSET_D;
extern const std::string FN_ZELVARO_FRONT_6_FUNKTION_S;
extern const std::string FN_ZELVARO_FRONT_6_INNENBELEUCHTUNG_SUFFIX_S;

// (228) Maker features of a planning object; some are also values of the article's assembly or article data.
extern const std::string FN_ZELVARO_ABSTAND_ERFORDERLICH_UNTEN_D;
extern const std::string FN_ZELVARO_ADDITIONAL_DX_D;
extern const std::string FN_ZELVARO_ADDITIONAL_DY_D;
extern const std::string FN_ZELVARO_ADDITIONAL_DZ_D;
extern const std::string FN_ZELVARO_ALTERNATIV_AKZENT_PRUEFWERT_S;
extern const std::string FN_ZELVARO_ANSCHLAG_DT_S;
extern const std::string FN_ZELVARO_ANSTELLSITUATION_S;
extern const std::string FN_ZELVARO_ARTNO_NICHT_AUSWERTEN_L;
extern const std::string FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S;
extern const std::string FN_ZELVARO_AUFSTELLART_S;
extern const std::string FN_ZELVARO_AUSWERTOBJEKT_GUID;
extern const std::string FN_ZELVARO_BEARBEITUNG_ID_S;
extern const std::string FN_ZELVARO_BG_ZUSATZ_FUNKTION_S;
extern const std::string FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D;
extern const std::string FN_ZELVARO_BLENDE_MATERIALSTAERKE_D;
extern const std::string FN_ZELVARO_BODENANZAHL_DEFAULT_L;
extern const std::string FN_ZELVARO_BODEN_KK_KUERZUNG_PRUEFUNG_L;
extern const std::string FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D;
extern const std::string FN_ZELVARO_BODEN_ORIGINALMASS_DY_D;
extern const std::string FN_ZELVARO_BODEN_RUECKSPRUNG_D;
extern const std::string FN_ZELVARO_BOHRUNG_HORIZONTAL_POS_Z_D;
extern const std::string FN_ZELVARO_BOHRUNG_POS_Y_D;
extern const std::string FN_ZELVARO_BOHRUNG_VERTIKAL_POS_X_D;
extern const std::string FN_ZELVARO_DECKPLATTEN_ART_NO_S;
extern const std::string FN_ZELVARO_DECKPLATTE_DZ_D;
extern const std::string FN_ZELVARO_DECKPLATTE_FESTARTIKEL_L;
extern const std::string FN_ZELVARO_DECKPLATTE_NICHT_MONTIERT_L;
extern const std::string FN_ZELVARO_DECKPLATTE_NICHT_SETZEN_L;
extern const std::string FN_ZELVARO_DECKPLATTE_NUR_MANUELL_L;
extern const std::string FN_ZELVARO_DEFAULT_COLOR_S;
extern const std::string FN_ZELVARO_DIFFERENZ_DX_D;
extern const std::string FN_ZELVARO_DIFFERENZ_DY_D;
extern const std::string FN_ZELVARO_DIFFERENZ_DZ_D;
extern const std::string FN_ZELVARO_DISTANZPLATTE_ID_S;
extern const std::string FN_ZELVARO_DOPPEL_DREHTUERKORPUS_L;
extern const std::string FN_ZELVARO_DORSK_KOMBINATION_GEPLANT_L;
extern const std::string FN_ZELVARO_DORSK_L;
extern const std::string FN_ZELVARO_DPL_MATERIALSTAERKE_D;
extern const std::string FN_ZELVARO_DPL_MAXLENGTH_D;
extern const std::string FN_ZELVARO_DPL_OFFSET_LI_L;
extern const std::string FN_ZELVARO_DPL_OFFSET_RE_L;
extern const std::string FN_ZELVARO_DREHTUERKORPUS_L;
extern const std::string FN_ZELVARO_DURCHLASSBOHRUNG_NICHT_GEKUERZT_L;
extern const std::string FN_ZELVARO_DURCHLASSPOSITION_X_D;
extern const std::string FN_ZELVARO_DURCHLASSTYP_SPEZIAL_S;
extern const std::string FN_ZELVARO_EINBAURAHMEN_ERLAUBT_L;
extern const std::string FN_ZELVARO_ELEMENTBREITE_S;
extern const std::string FN_ZELVARO_ELEMENTTIEFE_S;
extern const std::string FN_ZELVARO_ERP_AUFSTELLART_S;
extern const std::string FN_ZELVARO_ERP_FRONT_FARBE_L;
extern const std::string FN_ZELVARO_ERP_FRONT_FUNKTION_L;
extern const std::string FN_ZELVARO_ERP_HOEHENEINHEIT_S;
extern const std::string FN_ZELVARO_ERP_KABELBOHRUNG_L_S;
extern const std::string FN_ZELVARO_ERP_KABELBOHRUNG_O_S;
extern const std::string FN_ZELVARO_ERP_KABELBOHRUNG_R_S;
extern const std::string FN_ZELVARO_ERP_KABELBOHRUNG_U_S;
extern const std::string FN_ZELVARO_ERP_KORPUS_ZUORDNUNG_S;
extern const std::string FN_ZELVARO_ERP_STECKERLEISTE_POS_S;
extern const std::string FN_ZELVARO_ERP_SUBWOOFER_POS_S;
extern const std::string FN_ZELVARO_ERP_TVHALTER_POS_S;
extern const std::string FN_ZELVARO_FACHBODEN_OFFSET_PZ_D;
extern const std::string FN_ZELVARO_FARBTON_GESPERRT_FREISTEHEND_S;
extern const std::string FN_ZELVARO_FARBTON_GESPERRT_S;
extern const std::string FN_ZELVARO_FILZVORHANG_ARTNR_S;
extern const std::string FN_ZELVARO_FITTING_DIFFERENZ_DY_D;
extern const std::string FN_ZELVARO_FITTING_KK_FREI_BGAP_SUFFIX_S;
extern const std::string FN_ZELVARO_FITTING_NICHT_KUERZEN_L;
extern const std::string FN_ZELVARO_FRONTSUFFIX_S;
extern const std::string FN_ZELVARO_FRONT_AUFPREIS_S;
extern const std::string FN_ZELVARO_FRONT_FARBE_KEY_L;
extern const std::string FN_ZELVARO_FRONT_FUNKTION_KEY_L;
extern const std::string FN_ZELVARO_FRONT_POS_SUFFIX_S;
extern const std::string FN_ZELVARO_FUESSE_ERLAUBT_L;
extern const std::string FN_ZELVARO_FURNIERVERLAUF_RICHTUNG_SUFFIX_S;
extern const std::string FN_ZELVARO_FURNIER_RICHTUNG_S;
extern const std::string FN_ZELVARO_FUSSGESTELL_ABMESSUNG_S;
extern const std::string FN_ZELVARO_FUSSGESTELL_ERLAUBT_L;
extern const std::string FN_ZELVARO_GLASBODEN_POSITION_S;
extern const std::string FN_ZELVARO_GLASFARBE_RELEVANT_L;
extern const std::string FN_ZELVARO_GLASSDECKPLATTE_DIFFERENZ_D;
extern const std::string FN_ZELVARO_HAENGEBESCHLAG_AUSWERTEN_ARTNR_S;
extern const std::string FN_ZELVARO_HAENGEELEMENT_OPTIONAL_FG_L;
extern const std::string FN_ZELVARO_HINWEIS_SOUND_S;
extern const std::string FN_ZELVARO_INITHOEHE_VZ_D;
extern const std::string FN_ZELVARO_INIT_DX_D;
extern const std::string FN_ZELVARO_INIT_DY_D;
extern const std::string FN_ZELVARO_INIT_DZ_D;
extern const std::string FN_ZELVARO_INNENAUSSTATTUNG_ID_S;
extern const std::string FN_ZELVARO_INNENFACH_ID_S;
extern const std::string FN_ZELVARO_INNENSCHUB_ARTNR_S;
extern const std::string FN_ZELVARO_INNENSCHUB_SUFFIX_S;
extern const std::string FN_ZELVARO_INNENSCHUB_UEBERTRAGBAR_L;
extern const std::string FN_ZELVARO_INNENTIEFE_SUFFIX_S;
extern const std::string FN_ZELVARO_IST_GESTAPELT_L;
extern const std::string FN_ZELVARO_IST_LIRVAN_L;
extern const std::string FN_ZELVARO_IST_MUSICBOARD_L;
extern const std::string FN_ZELVARO_IST_MUSICBOARD_XTA_L;
extern const std::string FN_ZELVARO_KABELDURCHLASS_OBEN_L;
extern const std::string FN_ZELVARO_KABELKANAL_ENTF_BEI_KUERZUNG_L;
extern const std::string FN_ZELVARO_KABELKANAL_KOLLISION_FUER_FACH_PRUEFEN_L;
extern const std::string FN_ZELVARO_KABELKANAL_POSITION_S;
extern const std::string FN_ZELVARO_KABELOEFFNUNG_BUERSTE_SPERRE_ID_L;
extern const std::string FN_ZELVARO_KABELOEFFNUNG_STANDARD_L;
extern const std::string FN_ZELVARO_KEINE_BLENDEN_L;
extern const std::string FN_ZELVARO_KERAMIKEINLAGE_ARTNR_S;
extern const std::string FN_ZELVARO_KK_TV_SUFFIX_S;
extern const std::string FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L;
extern const std::string FN_ZELVARO_KLAPPE_WECHSEL_AUF_STOFF_L;
extern const std::string FN_ZELVARO_KOMBINATION_ONLY_L;
extern const std::string FN_ZELVARO_KORPUSHOEHE_DZ_D;
extern const std::string FN_ZELVARO_KORPUSSUFFIX_S;
extern const std::string FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D;
extern const std::string FN_ZELVARO_KORPUS_INNENEINTEILUNG_S;
extern const std::string FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L;
extern const std::string FN_ZELVARO_KORPUS_MIT_STOFFFRONT_L;
extern const std::string FN_ZELVARO_KORPUS_OFFSET_DY_D;
extern const std::string FN_ZELVARO_KORPUS_OFFSET_DZ_D;
extern const std::string FN_ZELVARO_KORPUS_SOCKELHOEHE_D;
extern const std::string FN_ZELVARO_KORPUS_VERLAENGERUNG_DY_D;
extern const std::string FN_ZELVARO_KUERZUNG_X_SUFFIX_S;
extern const std::string FN_ZELVARO_KUERZUNG_Y_SUFFIX_S;
extern const std::string FN_ZELVARO_KUERZUNG_Z_SUFFIX_S;
extern const std::string FN_ZELVARO_LADRIX_GEKUERZT_L;
extern const std::string FN_ZELVARO_LADRIX_KIT_AUFPREIS_S;
extern const std::string FN_ZELVARO_LADRIX_NICHT_MIT_TVHALTER_L;
extern const std::string FN_ZELVARO_LADRIX_POSITION_S;
extern const std::string FN_ZELVARO_LASTPICKED_GUID_S;
extern const std::string FN_ZELVARO_LED_AUSF_L;
extern const std::string FN_ZELVARO_LED_DPL_GESPERRT_L;
extern const std::string FN_ZELVARO_LED_EINZUG_DX_D;
extern const std::string FN_ZELVARO_LED_OFFSET_L_D;
extern const std::string FN_ZELVARO_LED_OFFSET_R_D;
extern const std::string FN_ZELVARO_LED_SEITEN_GESPERRT_L;
extern const std::string FN_ZELVARO_LIRVAN_KX_L;
extern const std::string FN_ZELVARO_LIRVAN_L;
extern const std::string FN_ZELVARO_LIRVAN_UNGUELTIG_L;
extern const std::string FN_ZELVARO_MINDESTHOEHE_PO_D;
extern const std::string FN_ZELVARO_MINDESTHOEHE_VZ_D;
extern const std::string FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D;
extern const std::string FN_ZELVARO_MITTELSTEG_PRUEFUNG_L;
extern const std::string FN_ZELVARO_MITTELSTEG_ROHR_L;
extern const std::string FN_ZELVARO_MITTELSTEG_ROHR_SUFFIX_S;
extern const std::string FN_ZELVARO_MODUL1_ID_S;
extern const std::string FN_ZELVARO_MODUL2_ID_S;
extern const std::string FN_ZELVARO_MODUL3_ID_S;
extern const std::string FN_ZELVARO_OFFSET_D;
extern const std::string FN_ZELVARO_PELUNA_POSITION_S;
extern const std::string FN_ZELVARO_POSITION_HAUPTOBJEKT_S;
extern const std::string FN_ZELVARO_POS_ARTNO_S;
extern const std::string FN_ZELVARO_PROJEKTOR_ELEMENT_L;
extern const std::string FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S;
extern const std::string FN_ZELVARO_QOA3_POS_Z_D;
extern const std::string FN_ZELVARO_QUICK_FARBE_KORPUS_S;
extern const std::string FN_ZELVARO_RASTERBREITE_S;
extern const std::string FN_ZELVARO_RASTERHOEHE_S;
extern const std::string FN_ZELVARO_RASTER_SUFFIX_S;
extern const std::string FN_ZELVARO_RAUMTEILERAUFPREIS_ARTNR_S;
extern const std::string FN_ZELVARO_RAUMTEILER_ALS_NACHBAR_ERLAUBT_L;
extern const std::string FN_ZELVARO_RAUMTEILER_ARTNR_S;
extern const std::string FN_ZELVARO_RAUMTEILER_MATERIALSTAERKE_D;
extern const std::string FN_ZELVARO_RAUMTEILER_MIT_NACHBAR_ERLAUBT_L;
extern const std::string FN_ZELVARO_RAUMTEILER_S;
extern const std::string FN_ZELVARO_RAUMTEILER_SAT_AUFPREIS_S;
extern const std::string FN_ZELVARO_REDBOXCODE_L;
extern const std::string FN_ZELVARO_RELEVANTER_FRONT_FUNKTION_KEY_ERP_L;
extern const std::string FN_ZELVARO_RELEVANTER_FRONT_FUNKTION_KEY_L;
extern const std::string FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L;
extern const std::string FN_ZELVARO_RELEVANTER_FRONT_KEY_L;
extern const std::string FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L;
extern const std::string FN_ZELVARO_RELEVANTE_SLE_KEYS_S;
extern const std::string FN_ZELVARO_ROLLEN_ERLAUBT_L;
extern const std::string FN_ZELVARO_RUECKWAND_MIT_AUSSCHNITT_S;
extern const std::string FN_ZELVARO_RUECKWAND_POSITION_S;
extern const std::string FN_ZELVARO_SATINIERT_AUFPREIS_ARTNR_S;
extern const std::string FN_ZELVARO_SCHUBKASTENFARBE_S;
extern const std::string FN_ZELVARO_SCHUBKASTEN_OFFSET_LI_PX_D;
extern const std::string FN_ZELVARO_SCHUBKASTEN_OFFSET_RE_PX_D;
extern const std::string FN_ZELVARO_SCHUBLADENTIEFE_REFERENZ_D;
extern const std::string FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S;
extern const std::string FN_ZELVARO_SCHUBLADE_WECHSELBAR_KEY_L;
extern const std::string FN_ZELVARO_SCHUBLADE_WLC_GESPERRT_L;
extern const std::string FN_ZELVARO_SEITENBLENDE_FIX_L;
extern const std::string FN_ZELVARO_SEITENBLENDE_LOESCHBAR_L;
extern const std::string FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S;
extern const std::string FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S;
extern const std::string FN_ZELVARO_SEITENBLENDE_VORHANDEN_S;
extern const std::string FN_ZELVARO_SOCKEL_DZ_D;
extern const std::string FN_ZELVARO_SOCKEL_OFFSET_DY_D;
extern const std::string FN_ZELVARO_SONDERBREITE_OFFENES_ELEMENT_S;
extern const std::string FN_ZELVARO_SOUNDMODELL_L;
extern const std::string FN_ZELVARO_SOUNDSOCKEL_ERLAUBT_L;
extern const std::string FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S;
extern const std::string FN_ZELVARO_SOUNDSYSTEM_KEY_LA;
extern const std::string FN_ZELVARO_SOUNDSYSTEM_POSITION_S;
extern const std::string FN_ZELVARO_SOUNDSYSTEM_S;
extern const std::string FN_ZELVARO_SOUND_PREPARED_GESPERRT_L;
extern const std::string FN_ZELVARO_SS_SUFFIX_S;
extern const std::string FN_ZELVARO_STANDARD_FRONT_KEY_L;
extern const std::string FN_ZELVARO_STANDARD_STOFFKLAPPE_L;
extern const std::string FN_ZELVARO_STOFFFRONT_S;
extern const std::string FN_ZELVARO_STOFFFRONT_WECHSELBAR_KEY_L;
extern const std::string FN_ZELVARO_STOFF_AUFPREIS_ARTNR_S;
extern const std::string FN_ZELVARO_SUBWOOFER_POS_Y_D;
extern const std::string FN_ZELVARO_TARVO_ELEMENT_HAENGEND_NUR_MIT_NB_L;
extern const std::string FN_ZELVARO_TARVO_KD_OPTIONAL_BG_SUFFIX_S;
extern const std::string FN_ZELVARO_TARVO_STOFF_UND_DEKOR_L;
extern const std::string FN_ZELVARO_TB_GLASFARBE_S;
extern const std::string FN_ZELVARO_TB_KORPUSFARBE_S;
extern const std::string FN_ZELVARO_TVHALTER_ARTNR_S;
extern const std::string FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S;
extern const std::string FN_ZELVARO_TVHALTER_KOLLISION_PRUEFEN_L;
extern const std::string FN_ZELVARO_TVHALTER_NUR_KABELOEFFNUNG_L;
extern const std::string FN_ZELVARO_TVHALTER_TIEFENPRUEFUNG_L;
extern const std::string FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S;
extern const std::string FN_ZELVARO_TV_HALTER_POSITION_S;
extern const std::string FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S;
extern const std::string FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_RECHTS_S;
extern const std::string FN_ZELVARO_UQZ06_INCL_L;
extern const std::string FN_ZELVARO_VELDO_MITTELSTEG_RUECKGRAT_S;
extern const std::string FN_ZELVARO_VERLAENGERUNG_NICHT_ERLAUBT_L;
extern const std::string FN_ZELVARO_VERSPIEGELUNG_S;
extern const std::string FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S;
extern const std::string FN_ZELVARO_VESKA_KORPUSFARBE_RELEVANT_S;
extern const std::string FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S;
extern const std::string FN_ZELVARO_VORZUG_DECKBLATT_D;
extern const std::string FN_ZELVARO_WHSTW_SUFFIX_S;
extern const std::string FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L;
extern const std::string FN_ZELVARO_ZORELL_SK_KONTAKTPRUEFUNG_L;

// (1) Maker feature whose name carries no maker word.
extern const std::string FN_STOFFFRONT_STANDARD_RELEVANT_L;

// (40) Maker catalogue tables read per object; the three SCHALTERKONSTANTE tables hold the switch constants.
extern const std::string CTP_ZELVARO_ALTERNATIVE_TEILUNGSART_S;
extern const std::string CTP_ZELVARO_AUFPREIS_SAT_RELEVANT_L;
extern const std::string CTP_ZELVARO_AUFPREIS_SONDERFARBE_D;
extern const std::string CTP_ZELVARO_BLENDENAUSFUEHRUNG_GLOBAL_L;
extern const std::string CTP_ZELVARO_GESTELL_LAENGE_DX_D;
extern const std::string CTP_ZELVARO_INNENSCHUB_KL_S;
extern const std::string CTP_ZELVARO_INNENSCHUB_SL_S;
extern const std::string CTP_ZELVARO_KABELKANAL_AUSF_S;
extern const std::string CTP_ZELVARO_KABELKANAL_SUFFIX_S;
extern const std::string CTP_ZELVARO_KLAPPENWECHSEL_PZ_OBEN_D;
extern const std::string CTP_ZELVARO_LADRIX_VERRECHNET_L;
extern const std::string CTP_ZELVARO_LED_ADDITIONAL_HEIGHT_L;
extern const std::string CTP_ZELVARO_LED_ADDITIONAL_LENGTH_L;
extern const std::string CTP_ZELVARO_LED_EINZUG_AUFSATZELEMENTE_D;
extern const std::string CTP_ZELVARO_LED_EINZUG_OBEN_D;
extern const std::string CTP_ZELVARO_LED_EINZUG_SEITE_D;
extern const std::string CTP_ZELVARO_LED_EINZUG_UNTEN_D;
extern const std::string CTP_ZELVARO_LED_MAX_HOEHE_D;
extern const std::string CTP_ZELVARO_LED_UNTEN_GESPERRT_L;
extern const std::string CTP_ZELVARO_MAX_BEARBEITUNGEN_DECKPLATTE_L;
extern const std::string CTP_ZELVARO_MAX_HOEHE_ROLLEN_D;
extern const std::string CTP_ZELVARO_RAUMTEILER_AUSF_S;
extern const std::string CTP_ZELVARO_SCHALTERKONSTANTE_D;
extern const std::string CTP_ZELVARO_SCHALTERKONSTANTE_L;
extern const std::string CTP_ZELVARO_SCHALTERKONSTANTE_S;
extern const std::string CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D;
extern const std::string CTP_ZELVARO_SCHUBLADE_VERLUST_TX_D;
extern const std::string CTP_ZELVARO_SEITENBLENDE_AUSWERTEN_SET_L;
extern const std::string CTP_ZELVARO_SEITENBLENDE_DX_D;
extern const std::string CTP_ZELVARO_SOCKELHOEHE_D;
extern const std::string CTP_ZELVARO_SOCKEL_MOEGLICH_TIEFE_L;
extern const std::string CTP_ZELVARO_STANDARD_AUFSTELLART_S;
extern const std::string CTP_ZELVARO_SUBWOOFER_FLEXIBEL_DY_D;
extern const std::string CTP_ZELVARO_TARVO_BODEN_FACH_DIFFERENZ_DX_D;
extern const std::string CTP_ZELVARO_TARVO_MAXHOEHE_DP_AUTOMATIK_D;
extern const std::string CTP_ZELVARO_TIEFE_MIT_TVHALTER_D;
extern const std::string CTP_ZELVARO_TVHALTER_SCHUBLADE_GESPERRT_L;
extern const std::string CTP_ZELVARO_UEBERSTAND_FUSSGESTELL_D;
extern const std::string CTP_ZELVARO_UEBERSTAND_Y_FUSSGESTELL_D;
extern const std::string CTP_ZELVARO_WHSTW_FLEXIBEL_DY_D;

// (11) Maker program settings of a product line.
extern const std::string PROGINFO_ZELVARO_ERP_EXPORT_PATH_S;
extern const std::string PROGINFO_ZELVARO_ERP_EXPORT_SINGLE_PROG_S;
extern const std::string PROGINFO_ZELVARO_INIT_DX_L;
extern const std::string PROGINFO_ZELVARO_INIT_DX_TO_DXMIN_L;
extern const std::string PROGINFO_ZELVARO_INIT_DY_L;
extern const std::string PROGINFO_ZELVARO_INIT_DY_TO_DYMIN_L;
extern const std::string PROGINFO_ZELVARO_INIT_DZ_L;
extern const std::string PROGINFO_ZELVARO_INIT_DZ_TO_DZMIN_L;
extern const std::string PROGINFO_ZELVARO_PRINT_BACKVIEW_L;
extern const std::string PROGINFO_ZELVARO_USE_ADDITIONAL_DX_FOR_LED_L;
extern const std::string PROGINFO_ZELVARO_USE_VZ_RESTORE_L;

// (18) String tables every planning object carries: neighbour, side-panel and open-contact tables.
extern const std::string Nachbarn_Offen_Oben;
extern const std::string Nachbarn_Offen_Unten;
extern const std::string Nachbarn_SB_links;
extern const std::string Nachbarn_SB_oben;
extern const std::string Nachbarn_SB_rechts;
extern const std::string Nachbarn_SB_unten;
extern const std::string Nachbarn_hinten;
extern const std::string Nachbarn_links;
extern const std::string Nachbarn_oben;
extern const std::string Nachbarn_rechts;
extern const std::string Nachbarn_unten;
extern const std::string Nachbarn_vorne;
extern const std::string VNachbarn_hinten;
extern const std::string VNachbarn_links;
extern const std::string VNachbarn_oben;
extern const std::string VNachbarn_rechts;
extern const std::string VNachbarn_unten;
extern const std::string VNachbarn_vorne;

// (3) Values: the two inner-depth ids and the manufacturer word.
extern const std::string INNENTIEFE_ID_38;  // "38"
extern const std::string INNENTIEFE_ID_52;  // "52"
extern const std::string MANUFACTURER_ZELVARO;  // "zelvaro"

// ========================================
// Host section: the host's shared key list (924)
// ========================================

// (111) Host object features FN_QV_.
extern const std::string FN_QV_PROG_FOR_CALC_ADDON_S;
extern const std::string FN_QV_PREISREFERENZ_AUFSCHLAG_PROZENTSATZ_IGNORE;
extern const std::string FN_QV_ERPPELMAR_VERRECHNUNGS_GUID_S;
extern const std::string FN_QV_PLANTYPE_ERPPELMAR_ARTICLE_ONLY_FOR_MANUFACTURER_ERP_EXPORT_L;
extern const std::string FN_QV_ERPPELMAR_MINDESTPREIS_ARTNR_S;
extern const std::string FN_QV_ERPPELMAR_AUSWERTMENGE_1_L;
extern const std::string FN_QV_PALNTYPE_PROPERTY_PROGRAMM_LOCAL_S;
extern const std::string FN_QV_SONDERANFERTIGUNG_BIT_IGNOR_VERGROESSERUNG_L;
extern const std::string FN_QV_DZ_STANDARD_INFOPOINT_ERZEUGEN_L;
extern const std::string FN_QV_SONDERMASS_MIT_PLACER_OFFSET_TOP_BEI_ERP_PELMAR_DZ_D;
extern const std::string FN_QV_PREVIOUS_CFT_S;
extern const std::string FN_QV_CFT_FREIFORM_POLYGON_JSON_S;
extern const std::string FN_QV_CFT_FREE_DATA_S;
extern const std::string FN_QV_PLANTYPE_CONSTR_TYPE_S;
extern const std::string FN_QV_PLANTYPE_CONSTR_TYPE_SACHMERKMAL_S;
extern const std::string FN_QV_PLANTYPE_SUCHPARAM_S;
extern const std::string FN_QV_PLANTYPE_CONSTR_TYPE_NUR_SUFFIX_L;
extern const std::string FN_QV_PLANTYPE_FEATURE_MAPPING_INDEX_NAME;
extern const std::string FN_QV_PLANTYPE_FEATURE_MAPPING_NAME;
extern const std::string FN_QV_SOCKEL_HOEHE_KUERZUNG_D;
extern const std::string FN_QV_SOCKEL_HOEHE_INKL_KUERZUNG_D;
extern const std::string FN_QV_DIST_Z_2_UNTER_OBODEN_D;
extern const std::string FN_QV_PO_UNDER_ROOF_NOT_ALLOWED_BITCODE_L;
extern const std::string FN_QV_LO_SEITE_ROOF_IN_X_AUSSERHALB_PO_BITCODE_L;
extern const std::string FN_QV_ROOF_COMPLETE_SLANTED_NOT_ALLOWED_BITCODE_L;
extern const std::string FN_QV_ROOF_OBODEN_UEBER_MEHRERE_PO_L;
extern const std::string FN_QV_ROOF_OBODEN_UEBER_MEHRERE_PO_DX_VERGROESSERUNG_D;
extern const std::string FN_QV_ROOF_OBODEN_UEBER_MEHRERE_PO_LETZTES_PO_L;
extern const std::string FN_QV_ROOF_OBODEN_IST_REF_BODEN_L;
extern const std::string FN_QV_GA_AUSSEN_ODER_MITTELSEITE_LINKS_DICKE_D;
extern const std::string FN_QV_GA_AUSSEN_ODER_MITTELSEITE_RECHTS_DICKE_D;
extern const std::string FN_QV_GA_AUSSEN_ODER_MITTELSEITE_LINKS_VORH_L;
extern const std::string FN_QV_GA_AUSSEN_ODER_MITTELSEITE_RECHTS_VORH_L;
extern const std::string FN_QV_GA_DIALOG_DEAKTIVIEREN_L;
extern const std::string FN_QV_LO_PLATTE_FASE_CHILD_CLASSID_L;
extern const std::string FN_QV_LO_RUECKWAND_ROOF_CHILD_CLASSID_L;
extern const std::string FN_QV_LO_FRONT_ROOF_CHILD_CLASSID_L;
extern const std::string FN_QV_GA_GRUNDANBAU_FIX_NACHBAR_LINKS_S;
extern const std::string FN_QV_GA_GRUNDANBAU_FIX_NACHBAR_RECHTS_S;
extern const std::string FN_QV_GA_GUID_NACHBAR_LINKS_S;
extern const std::string FN_QV_GA_GUID_NACHBAR_RECHTS_S;
extern const std::string FN_QV_GA_TYPEINFO_NACHBAR_LINKS_L;
extern const std::string FN_QV_GA_TYPEINFO_NACHBAR_RECHTS_L;
extern const std::string FN_QV_PO_DREHUNG_DURCH_MASS_TAUSCH_S;
extern const std::string FN_QV_GA_REGAL_L;
extern const std::string FN_QV_GA_NACHBAR_LINKS_REGAL_L;
extern const std::string FN_QV_GA_NACHBAR_RECHTS_REGAL_L;
extern const std::string FN_QV_PO_NUR_IN_VZ_DA_KEINE_ARTNR_L;
extern const std::string FN_QV_VZ_PREISFINDUNG_ALTERNATIV_ARTNR_S;
extern const std::string FN_QV_BGAP_ID_S;
extern const std::string FN_QV_IGNORE_LO_FOR_CAMERA_AUTOZOOM_ANGLE_L;
extern const std::string FN_QV_IGNORE_LO_FOR_CAMERA_AUTOZOOM_ZOOMEXT_L;
extern const std::string FN_QV_IS_AUTOZOOM_RELEVANT_L;
extern const std::string FN_QV_FITTING_DEFAULT_SUFFIX_S;
extern const std::string FN_QV_FITTING_MEASURE_OFFSET_TOP_D;
extern const std::string FN_QV_FITTING_MEASURE_OFFSET_BOTTOM_D;
extern const std::string FN_QV_FITTING_MEASURE_OFFSET_LEFT_D;
extern const std::string FN_QV_FITTING_MEASURE_OFFSET_RIGHT_D;
extern const std::string FN_QV_CNC_LO_INDEX_L;
extern const std::string FN_QV_FLOOR_PACK_ARTICLE_S;
extern const std::string FN_QV_FLOOR_PACK_COUNT_L;
extern const std::string FN_QV_FLOOR_PACK_AREA_D;
extern const std::string FN_QV_FLOOR_AREA_D;
extern const std::string FN_QV_FLOOR_CUTTING_ADDON_D;
extern const std::string FN_QV_SOCKELLEISTE_PACK_ARTICLE_S;
extern const std::string FN_QV_SOCKELLEISTE_PACK_COUNT_L;
extern const std::string FN_QV_SOCKELLEISTE_PACK_LENGTH_D;
extern const std::string FN_QV_SOCKELLEISTE_LENGTH_D;
extern const std::string FN_QV_SOCKELLEISTE_CUTTING_ADDON_D;
extern const std::string FN_QV_DIALOG_MOVE_BY_CAMERA_DIRECTION_L;
extern const std::string FN_QV_LO_GEN_GRAFIK_PLATTE_GENLINE_MODE_L;
extern const std::string FN_QV_LO_GEN_GRAFIK_PLATTE_TOP_MATERIAL_S;
extern const std::string FN_QV_LO_GEN_GRAFIK_PLATTE_BOTTOM_MATERIAL_S;
extern const std::string FN_QV_LO_GEN_GRAFIK_PLATTE_EDGE_MATERIAL_S;
extern const std::string FN_QV_NACHBAR_LINKS_GUID_S;
extern const std::string FN_QV_NACHBAR_RECHTS_GUID_S;
extern const std::string FN_QV_NACHBAR_OBEN_GUID_S;
extern const std::string FN_QV_NACHBAR_UNTEN_GUID_S;
extern const std::string FN_QV_NACHBAR_VORNE_GUID_S;
extern const std::string FN_QV_NACHBAR_HINTEN_GUID_S;
extern const std::string FN_QV_NACHBAR_LINKS_DISTANZ_S;
extern const std::string FN_QV_NACHBAR_RECHTS_DISTANZ_S;
extern const std::string FN_QV_NACHBAR_OBEN_DISTANZ_S;
extern const std::string FN_QV_NACHBAR_UNTEN_DISTANZ_S;
extern const std::string FN_QV_NACHBAR_VORNE_DISTANZ_S;
extern const std::string FN_QV_NACHBAR_HINTEN_DISTANZ_S;
extern const std::string FN_QV_ERSTE_TUER_L;
extern const std::string FN_QV_LETZTE_TUER_L;
extern const std::string FN_QV_TUERNUMMER_L;
extern const std::string FN_QV_TUER_IST_IN_DACHSCHRAEGE_L;
extern const std::string FN_QV_HAT_DACHSCHRAEGE_LINKS_L;
extern const std::string FN_QV_HAT_DACHSCHRAEGE_RECHTS_L;
extern const std::string FN_QV_EIG_ANIMATIONSRICHTUNG_S;
extern const std::string FN_QV_ANIMATION_TUER_DX_D;
extern const std::string FN_QV_ANIMATION_TUER_DX_LINKS_D;
extern const std::string FN_QV_SCHIEBETUER_SCHIEBT_NACH_RECHTS_L;
extern const std::string FN_QV_SCHIEBETUER_SCHIEBT_NACH_LINKS_L;
extern const std::string FN_QV_ORIGINAL_HAI_FUELLUNG_EINZELN_L;
extern const std::string FN_QV_FUELLUNGSNUMMER_L;
extern const std::string FN_QV_PRINT_IGNORE_GRAPHIC_FILE_L;
extern const std::string FN_QV_COLLISION_ID_S;
extern const std::string FN_QV_COLLISION_ID_BLACKLIST_S;
extern const std::string FN_QV_LO_MOVED_ALONG_AXIS_L;
extern const std::string FN_QV_OSTREL_FLOORMAT;
extern const std::string FN_QV_GA_MASTERPO_AUSSENSEITEN_STAERKE_D;
extern const std::string FN_QV_GA_MASTERPO_MITTELSEITEN_STAERKE_D;
extern const std::string FN_QV_GA_MASTERPO_DACH_ABSTAND_SCHRAEGE_SEITLICH_D;
extern const std::string FN_QV_GA_MASTERPO_DACH_ABSTAND_SCHRAEGE_HINTEN_D;
extern const std::string FN_QV_GA_MASTERPO_SEITE_LINKS_STAERKE_D;
extern const std::string FN_QV_GA_MASTERPO_SEITE_RECHTS_STAERKE_D;
extern const std::string FN_QV_MERKMALINFO_RELEVANT_BLACKLIST_LA;

// (14) Host object features FN_LO_.
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DX_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DXMIN_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DXMAX_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DY_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DYMIN_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DYMAX_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DZ_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DZMIN_ORIGINAL_D;
extern const std::string FN_LO_PO_DREHUNG_DURCH_MASS_TAUSCH_DZMAX_ORIGINAL_D;
extern const std::string FN_LO_POLY_PLATTE_TOP_MATERIAL_L;
extern const std::string FN_LO_POLY_PLATTE_BOTTOM_MATERIAL_L;
extern const std::string FN_LO_POLY_PLATTE_EDGE_MATERIAL_L;
extern const std::string FN_LO_POLY_PLATTE_CONTOUR_S;
extern const std::string FN_LO_POLY_PLATTE_HOLES_S;

// (3) Other host features FN_.
extern const std::string FN_MOVE_AFTER_COLLISION_PREVENT_L;
extern const std::string FN_GEN_KATALOG_ANIMATIONICONS_UNTERBINDEN_L;
extern const std::string FN_EXTRA_CHECK_FOR_DELETE_CHILDS_WITH_BG2012_L;

// (44) Host contact-face keys QV_CFT and QV_BFT.
extern const std::string QV_CFT;
extern const std::string QV_CFT_CL;
extern const std::string QV_CFT_CR;
extern const std::string QV_CFT_LFL;
extern const std::string QV_CFT_LFR;
extern const std::string QV_CFT_LBL;
extern const std::string QV_CFT_LBR;
extern const std::string QV_CFT_OBL;
extern const std::string QV_CFT_OBR;
extern const std::string QV_CFT_R;
extern const std::string QV_CFT_A;
extern const std::string QV_CFT_CX;
extern const std::string QV_CFT_CY;
extern const std::string QV_CFT_CLX;
extern const std::string QV_CFT_CLY;
extern const std::string QV_CFT_CRX;
extern const std::string QV_CFT_CRY;
extern const std::string QV_CFT_CL_MIN;
extern const std::string QV_CFT_CL_MAX;
extern const std::string QV_CFT_CR_MIN;
extern const std::string QV_CFT_CR_MAX;
extern const std::string QV_CFT_NACHBAR_LINKS_S;
extern const std::string QV_CFT_NACHBAR_RECHTS_S;
extern const std::string QV_BFT;
extern const std::string QV_BFT_CL;
extern const std::string QV_BFT_CR;
extern const std::string QV_BFT_LFL;
extern const std::string QV_BFT_LFR;
extern const std::string QV_BFT_LBL;
extern const std::string QV_BFT_LBR;
extern const std::string QV_BFT_OFL;
extern const std::string QV_BFT_OFM;
extern const std::string QV_BFT_OFR;
extern const std::string QV_BFT_OBL;
extern const std::string QV_BFT_OBM;
extern const std::string QV_BFT_OBR;
extern const std::string QV_BFT_A;
extern const std::string QV_BFT_R;
extern const std::string QV_BFT_CX;
extern const std::string QV_BFT_CY;
extern const std::string QV_BFT_CLX;
extern const std::string QV_BFT_CLY;
extern const std::string QV_BFT_CRX;
extern const std::string QV_BFT_CRY;

// (31) Other host keys with QV: roof, generated-line, neighbour-dimension and profile keys.
extern const std::string QVPROP;
extern const std::string QV_GENLINEOWNER;
extern const std::string QV_TREEEDITNAME;
extern const std::string QV_LO_ROOF_LINKS_LOWPOINT_TYPE_L;
extern const std::string QV_LO_ROOF_LINKS_DACH_DREIECK_BREITE_D;
extern const std::string QV_LO_ROOF_LINKS_DACH_DREIECK_HOEHE_D;
extern const std::string QV_LO_ROOF_LINKS_DACH_DREIECK_HOEHE_VERSATZ_D;
extern const std::string QV_LO_ROOF_LINKS_DACH_DREIECK_WINKEL_D;
extern const std::string QV_LO_ROOF_RECHTS_LOWPOINT_TYPE_L;
extern const std::string QV_LO_ROOF_RECHTS_DACH_DREIECK_BREITE_D;
extern const std::string QV_LO_ROOF_RECHTS_DACH_DREIECK_HOEHE_D;
extern const std::string QV_LO_ROOF_RECHTS_DACH_DREIECK_HOEHE_VERSATZ_D;
extern const std::string QV_LO_ROOF_RECHTS_DACH_DREIECK_WINKEL_D;
extern const std::string QV_LO_SEITE_ROOF_CHILD_CLASSID_L;
extern const std::string QV_FRONT_AUSPRAEGUNG_VI_ODER_FEATURENAME_S;
extern const std::string QV_GA_DIMX_NACHBAR_LINKS_D;
extern const std::string QV_GA_DIMX_NACHBAR_RECHTS_D;
extern const std::string QV_GA_DIMY_NACHBAR_LINKS_D;
extern const std::string QV_GA_DIMY_NACHBAR_RECHTS_D;
extern const std::string QV_GA_DIMZ_NACHBAR_LINKS_D;
extern const std::string QV_GA_DIMZ_NACHBAR_RECHTS_D;
extern const std::string QV_GENLINE_PART_OWNER;
extern const std::string KEY_QV_MANU_HASH;  // "_QV_MANU_HASH"
extern const std::string KEY_QV_PROG_HASH;  // "_QV_PROG_HASH"
extern const std::string QV_EXTPOLY_GRAPHIC_OWNER_TYPE_S;
extern const std::string QV_EXTPOLY_GRAPHIC_GENLINE_TYPE_S;
extern const std::string QV_EPLAN_KEY;
extern const std::string QV_ERP_PARTVALUES_TABLENAME;
extern const std::string QVProfileData;
extern const std::string QVTraverseData;
extern const std::string QVProfileInfo;

// (37) Host catalogue tables CTP_.
extern const std::string CTP_ADDITIONAL_SUFFIX_GLOBAL_S;
extern const std::string CTP_QV_GA_GRUNDANBAU_FIX_S;
extern const std::string CTP_QV_SOCKEL_DICKE_D;
extern const std::string CTP_QV_SOCKEL_HOEHE_D;
extern const std::string CTP_QV_UBODEN_DICKE_D;
extern const std::string CTP_QV_OBODEN_DICKE_D;
extern const std::string CTP_QV_AUSSENSEITE_DICKE_D;
extern const std::string CTP_QV_MITTELSEITE_DICKE_D;
extern const std::string CTP_QV_RUECKWAND_DICKE_D;
extern const std::string CTP_QV_FRONT_DICKE_D;
extern const std::string CTP_QV_LO_DX_MAX_D;
extern const std::string CTP_QV_LO_DY_MAX_D;
extern const std::string CTP_QV_LO_DZ_MAX_D;
extern const std::string CTP_QV_RUECKWAND_ABST_2_INNEN_D;
extern const std::string CTP_QV_RUECKWAND_AUFMASS_SCHRAEG_D;
extern const std::string CTP_QV_FRONT_LUFT_Y_D;
extern const std::string CTP_QV_GRIFF_AUFRECHT_POS_X_STD_D;
extern const std::string CTP_QV_FRONT_AUFSCHLAG_SCHRAEG_D;
extern const std::string CTP_QV_OBODEN_UEBERGANG_X_L_L;
extern const std::string CTP_QV_OBODEN_UEBERGANG_X_M_L;
extern const std::string CTP_QV_OBODEN_UEBERGANG_X_R_L;
extern const std::string CTP_QV_SONDERANFERTIGUNG_ERLAUBT_BITCODE_L;
extern const std::string CTP_QV_ROOF_SIDE_OBODEN_GERADE_LAENGE_MIN_D;
extern const std::string CTP_QV_ROOF_BACK_OBODEN_GERADE_BREITE_MIN_D;
extern const std::string CTP_QV_ROOF_SIDE_OBODEN_SCHRAEG_LAENGE_MIN_D;
extern const std::string CTP_QV_ROOF_SIDE_SCHRANKINNEN_SCHRAEG_HOEHE_MIN_D;
extern const std::string CTP_QV_ROOF_BACK_SCHRANKINNEN_SCHRAEG_HOEHE_MIN_D;
extern const std::string CTP_QV_ROOF_STANDARD_DISTANCE_PERPENDICULAR_TO_SIDE_D;
extern const std::string CTP_QV_ROOF_STANDARD_DISTANCE_PERPENDICULAR_TO_BACK_D;
extern const std::string CTP_QV_PLACER_OFFSET_AT_WALL_D;
extern const std::string CTP_QV_VERBAND_ARTNR_AENDERUNG_NACH_MODNR_ANFANG_L;
extern const std::string CTP_QV_VERBAND_ARTTXT_ZUBEHOER_SUFFIX_NACH_MODNR_ANFANG_S;
extern const std::string CTP_QV_GEGENANSCHLAG_HERSTELLERSPEZIFISCH_S;
extern const std::string CTP_QV_BG_HINTER_FRONT_BGNAME_UNTEN_S;
extern const std::string CTP_QV_BG_HINTER_FRONT_BGNAME_OBEN_S;
extern const std::string CTP_QV_AUSFUEHRUNG_NICHT_ERLAUBT_L;
extern const std::string CTP_QV_SCHIEBETUERFUELLUNGEN_BEI_NEUEN_TEILERN_ZURUECKSETZEN_L;

// (22) Host assembly-data keys of generated floors BGAP_QV_CFT_BODEN_.
extern const std::string BGAP_QV_CFT_BODEN_DISTANCE_TO_ROOF_D;
extern const std::string BGAP_QV_CFT_BODEN_MAPPING_MODUS_S;
extern const std::string BGAP_QV_CFT_BODEN_DACHTRAUFEN_MODUS_L;
extern const std::string BGAP_QV_CFT_BODEN_SEITENSTAERKE_FUER_DACHTRAUFE_D;
extern const std::string BGAP_QV_CFT_BODEN_SEGMENT_DISTANZ_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_URSPRUNG_POS_X_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_URSPRUNG_POS_Y_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_URSPRUNG_POS_Z_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_ORIENTIERUNG_X_POS_X_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_ORIENTIERUNG_X_POS_Y_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_ORIENTIERUNG_X_POS_Z_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_ORIENTIERUNG_Y_POS_X_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_ORIENTIERUNG_Y_POS_Y_D;
extern const std::string BGAP_QV_CFT_BODEN_TEXTUR_ORIENTIERUNG_Y_POS_Z_D;
extern const std::string BGAP_QV_CFT_BODEN_ABSTAND_HINTERE_ECKE_LINKS_D;
extern const std::string BGAP_QV_CFT_BODEN_ABSTAND_HINTERE_ECKE_RECHTS_D;
extern const std::string BGAP_QV_CFT_BODEN_VERSCHNITT_ECKE_HINTEN_BULGE_D;
extern const std::string BGAP_QV_CFT_BODEN_VERSCHNITT_ECKE_HINTEN_RADIUS_D;
extern const std::string BGAP_QV_CFT_BODEN_VERSCHUB_KANTE_HINTEN_D;
extern const std::string BGAP_QV_CFT_BODEN_VERSCHUB_KANTE_VORNE_D;
extern const std::string BGAP_QV_CFT_BODEN_VERSCHUB_KANTE_LINKS_D;
extern const std::string BGAP_QV_CFT_BODEN_VERSCHUB_KANTE_RECHTS_D;

// (6) Host program settings PROGINFO_.
extern const std::string PROGINFO_VERBAND_ARTNR_AENDERUNG_NACH_MODNR_ANFANG_L;
extern const std::string PROGINFO_VERBAND_ARTTXT_ZUBEHOER_SUFFIX_NACH_MODNR_ANFANG_L;
extern const std::string PROGINFO_USE_OFFSET_LEFT_RIGHT_FOR_DIMCHANGE_X_L;
extern const std::string PROGINFO_DIMCHANGE_DECPLACES_DISPLAY_L;
extern const std::string PROGINFO_DREHE_OFFSET_VARIABLEN_LINKS_RECHTS_IN_GA_PLATZIERUNG_L;
extern const std::string PROGINFO_GEN_ANIMATIONSICONS_UNTERBINDEN_L;

// (34) ERP output module settings.
extern const std::string ERPPELMAR_VZ_UNTERPOS_AUSWERTEN;
extern const std::string ERPPELMAR_KEINE_MINUSPOS_AUS_SOLLIST;
extern const std::string ERPPELMAR_KEINE_MINUSPOS_AUS_SOLLIST_BEI_VZ;
extern const std::string ERPPELMAR_SAPPROG_UNRELEVANT;
extern const std::string ERPPELMAR_PROG_PRIO;
extern const std::string ERPPELMAR_IGNORE_PRIORITIES_POSITION_HANDLING_L;
extern const std::string ERPPELMAR_PRIORITIES_DEFAULT_PRIO_L;
extern const std::string ERPPELMAR_MODIFICATE_BY_FRONT_GROUPS_L;
extern const std::string ERPPELMAR_PROPERTY_VALUE_CHECK_UNTERBINDEN;
extern const std::string ERPPELMAR_REAL_PROPERTY_VALUES;
extern const std::string ERPPELMAR_CALC_CONTROLER_SPECIAL_SWITCH_1_AUSF_AENDERUNGS_BIT_AUS_OBJEKT;
extern const std::string ERPPELMAR_CALC_CONTROLER_SPECIAL_SWITCH_2_PROG_FOR_CALC_ADDON;
extern const std::string ERPPELMAR_GLEICHE_ARTIKEL_UNABHAENGIG_VON_POSITION_IMMER_ZUSAMMEN_FASSEN;
extern const std::string ERPPELMAR_KEYS_TO_WRITE_ASSOCIATION_TO_MERKMAL_TEXT;
extern const std::string ERPPLEMAR_SORT_OBJECT_HIERARCHIE;
extern const std::string ERPPELMAR_MERGE_COLLECTION_TABLES_S;
extern const std::string ERPPELMAR_GLOBALPROGRAMM_FUER_AUSWERTUNG_NEHMEN;
extern const std::string ERPPELMAR_AUSWERT_PROG_S;
extern const std::string ERPPELMAR_SOLL_IST_VERGLEICH_AUSWERT_PROG_S;
extern const std::string ERPPELMAR_KUMULIERE_ALLE_ARTIKEL_BIT;
extern const std::string ERPPELMAR_ARTIKEL_VERRECHNEN_BIT;
extern const std::string ERPPELMAR_VZ_AUSF_AUTOMATISCH_ERMITTELN_UNTERBINDEN;
extern const std::string ERPPELMAR_VZ_OFFSETMASSE_BEI_EINEM_PO;
extern const std::string ERPPELMAR_ZUGEHOERIGE_POSITIONEN_REFERENZ_POS;
extern const std::string ERPPELMAR_QUANTITY_PRECISION;
extern const std::string ERPPELMAR_QUANTITY_0_NOTE_IN_TEXT;
extern const std::string ERPPELMAR_QUANTITY_NACHKOMMASTELLEN_UNTERBINDEN_L;
extern const std::string AUFPREIS_ERPPELMAR_AUSWERT_POSITION_AUSF_ANHAENGEN_PROG__GLEICH_KATAPROG;
extern const std::string ERPPELMAR_VZ_AUSWERTMASSE_BEI_EINZELNEM_PO_AENDERBAR_L;
extern const std::string ERPPELMAR_VZ_ANDRUCKTEXT_UNTERBINDEN_L;
extern const std::string ERPPELMAR_ARTIKEL_TEXT_MIT_KALKULATION_DIVERSIFIZIERT;
extern const std::string NO_MANUFAC_ERP_INTERFACE_ACTIVE_THEN_DELETE_SOME_ERPPELMAR_POSITIONS;
extern const std::string ErpPelmarHauptpositionsmerkmale;
extern const std::string ErpPelmarHauptpositionsmerkmaleAmPO;

// (46) ERP export settings.
extern const std::string CONST_ERP_2020XML_POS_KUMMULIERUNG_ERLAUBT_L;
extern const std::string CONST_ERP_2020XML_USE_STYLES_FOR_HEAD_VALUES_L;
extern const std::string ERP_PROG_CHANGE;
extern const std::string ERP_EXTENDED_VALUE_LIST;
extern const std::string ERP_EXTENDED_VALUE_LIST_KEY;
extern const std::string ERP_PRINT_FILEEXTENSION;
extern const std::string ERP_EXPORT_PRINT_PREVIEW_IMAGE;
extern const std::string ERP_EXPORT_PRINT_PREVIEW_IMAGE_RESOLUTION_X;
extern const std::string ERP_EXPORT_PRINT_PREVIEW_IMAGE_RESOLUTION_Y;
extern const std::string ERP_EXPORT_PRINT_PERSIMG;
extern const std::string ERP_EXPORT_PRINT_PERSIMG_FRAME_COMPLETE;
extern const std::string ERP_EXPORT_PRINT_PERSIMG_SEPARATE;
extern const std::string ERP_EXPORT_PRINT_PERSIMG_SEPARATE_EXTENSION;
extern const std::string ERP_EXPORT_PRINT_DOUBLE_EXPORT;
extern const std::string ERP_EXPORT_VZ_UNTERPOS_AUSWERTEN;
extern const std::string ERP_FILEPATH_IMMER_VON_REQUEST_XML;
extern const std::string ERP_EXPORT_MIT_MERKMAL_UND_AUSPRAEGUNG;
extern const std::string ERP_EXPORT_MIT_MERKMAL_UND_AUSPRAEGUNG_SPLIT_AUSPRAEGUNG;
extern const std::string ERP_EXPORT_MIT_MAPPING_TABELLE;
extern const std::string ERP_EXPORT_MIT_MAPPING_TABELLE_AUSPRAEGUNG_ON_FIRST_MATCH;
extern const std::string ERP_EXPORT_RAL_NCS_CODE;
extern const std::string ERP_EXPORT_PROPERTIES_GEFILTERT_NACH_PROPERTYBIT;
extern const std::string ERP_EXPORT_PROPERTIES_MODUS_BIT;
extern const std::string ERP_EXPORT_PARTLIST_TABLE100;
extern const std::string ERP_EXPORT_CAD_POS_USE_WORLD_COORDINATES;
extern const std::string ERP_EXPORT_CAD_POS_WORLD_COORDINATES_MAINTAIN_LOC_ROT_XY;
extern const std::string ERP_EXPORT_CAD_POS_GENERATE_DATA_FOR_NON_VISIBLE;
extern const std::string ERP_EXPORT_CAD_POS_USE_BACKSIDE_POS;
extern const std::string ERP_EXPORT_CAD_POS_SUBLINE_ACTIVE;
extern const std::string ERP_EXPORT_VARMAP_ADD_POSNR;
extern const std::string ERP_EXPORT_VARMAP_ERROR_PATTERN;
extern const std::string ERP_EXPORT_VARMAP_ALLOW_EMPTY_VAL;
extern const std::string ERP_EXPORT_EIN_XML_MIT_AUFTRAGSKOPF_UND_PRODUKTDATEN;
extern const std::string ERP_EXPORT_COMPARE_HEADVALUES_WITH_LINES;
extern const std::string ERP_EXPORT_WRITE_CNC_DATA_BEFORE_EXPORT_COMPLETED;
extern const std::string ERP_EXPORT_ATRIVO_VERSION_S;
extern const std::string ERP_DRAWING_SAVE_MODE;
extern const std::string ERP_POS_REMOVE_NEGATIVE_VALUES;
extern const std::string ERP_POS_CHANGE_NONINTEGER_VALUES;
extern const std::string ERPARTMOD_ALLOW_EDIT_REFERENCE_ARTICLE_NUMBER;
extern const std::string ERPARTMOD_PREFIX_CHARACTER_COUNT;
extern const std::string ERPARTMOD_POSTFIX_CHARACTER_COUNT;
extern const std::string ERPARTMOD_ALLOW_REMOVE_ARTICLE_FROM_CALCULATION;
extern const std::string ERP_PRINT_BUYINGGROUP_01;
extern const std::string ERP_PRINT_BUYINGGROUP_02;
extern const std::string ERP_DRAWING_ALL_PORTRAIT;

// (48) Print settings PRINT_.
extern const std::string PRINT_SAP_ON_TOP_BOUNDARY;
extern const std::string PRINT_VCT_FRONT_TOP_PROGRAMMNEUTRAL;
extern const std::string PRINT_ARTNR_PREVENT;
extern const std::string PRINT_RASTER_Z_NUR_AUF_OBERSTER_LO_EBENE;
extern const std::string PRINT_ZUBEHOER_MIT_FUNCTION_GUID_NICHT_DRUCKEN;
extern const std::string PRINT_ZEICHNUNG_KOPFDATEN_IMMER_RECHTS;
extern const std::string PRINT_ZEICHNUNG_KOPFDATEN_UNTERBINDEN;
extern const std::string PRINT_ZEICHNUNG_SONDERAUSF_UNTERBINDEN;
extern const std::string PRINT_ZEICHNUNG_SONDERAUSF_INFOTEXTE;
extern const std::string PRINT_ZEICHNUNG_SONDERMASS_UNTERBINDEN;
extern const std::string PRINT_ZEICHNUNG_ZUBEHOER_UNTERBINDEN;
extern const std::string PRINT_ZEICHNUNG_POSITIONSNUMMER_VOR_ARTIKELNUMMER;
extern const std::string PRINT_ZEICHNUNG_SCALE_DEFAULT;
extern const std::string PRINT_ZEICHNUNG_MAX_STANDARD_CABINET_WALL_HEIGHT_DEFAULT;
extern const std::string PRINT_ZEICHNUNG_MAX_STANDARD_CABINET_WALL_DY_DEFAULT;
extern const std::string PRINT_ZEICHNUNG_ZEILENBUCHSTABE_MIN_ABSTAND;
extern const std::string PRINT_ZEICHNUNG_ECKSCHRANK_SCHENKEL_2_KEIN_INFOPOINT;
extern const std::string PRINT_ZEICHNUNG_ANSICHTEN_DIM_EXTENSIOINS_BIT;
extern const std::string PRINT_ZEICHNUNG_PROGNAME_INTERN_ALWAYS;
extern const std::string PRINT_MEASURE_MM_TO_NEAREST_INT;
extern const std::string PRINT_SPECIALDESIGN_MASSE_PRINT_TOP_X_UNTERBINDEN;
extern const std::string PRINT_SPECIALDESIGN_MASSE_PRINT_TOP_Y_UNTERBINDEN;
extern const std::string PRINT_SPECIALDESIGN_MASSE_PRINT_FRONT_Z_UNTERBINDEN;
extern const std::string PRINT_ARTIKELTEXT_ZEILENUMBRUCH_BEI_ANZAHL_ZEICHEN;
extern const std::string PRINT_POSNUMMER_ZEILENUMBRUCH_BEI_ANZAHL_ZEICHEN;
extern const std::string PRINT_ARTIKELTEXT_POS_X_START;
extern const std::string PRINT_SPECIALDESIGN_PDF;
extern const std::string PRINT_FRONT_TOP_EVERY_RANGEIN_WALL_ON_SEPARATE_PAGE;
extern const std::string PRINT_CABWALL_PRINT_SEPARAT_ANZ_DIFFERENTER_ELEMENTE;
extern const std::string PRINT_FRONT_VIEW_PROPERTY_FILTER_BIT;
extern const std::string PRINT_FRONT_VIEW_PREVENT_EMPTY_PROPERTY;
extern const std::string PRINT_ARTIKEL_COMBI_SUBPOS_HIDE_IGNORIEREN;
extern const std::string PRINT_ARTIKEL_TEXT_ALS_ARTIKELNUMMER;
extern const std::string PRINT_DEALER_PDF_UPOS;
extern const std::string PRINT_IGNORE_LARGE_GRAPHIC_FILES;
extern const std::string PRINT_IGNORE_LARGE_GRAPHIC_FILE_FACE_COUNT_L;
extern const std::string PRINT_INFOTEXT_ID_NACH_GESAMTPREIS;
extern const std::string PRINT_PAGES_BIT;
extern const std::string PRINT_PAGES_WAWI_BIT;
extern const std::string PRINT_ORDER_NEW_PAGE_AFTER_NEW_MANUFAC;
extern const std::string PRINT_ORDER_LINE_AFTER_POSITION;
extern const std::string PRINT_HIDE_0_PRICES;
extern const std::string PRINT_PREVENT_MANUFACTURER_NAME_AND_LOGO;
extern const std::string PRINT_FRONT_TOP__TOP_NOT_ON_THE_RIGHT_SIDE_IF_IT_IS_TO_MUCH_DY;
extern const std::string PRINT_FILENAME_ON_DOCUMENTS;
extern const std::string PRINT_HIDE_PAGE_VIEW_ID;
extern const std::string PRINT_DEALER_PDF_UPOS_3__HPOS_FAKTOR;
extern const std::string PRINT_EXTLAYERDATA;

// (19) Print layout settings MANU_INTERN_PRINT_ and MANU_INTERNAL_.
extern const std::string MANU_INTERN_PRINT_FRONT_PROPTXT_DESCRIPTION_MOVE_X;
extern const std::string MANU_INTERN_PRINT_FRONT_PROPTXT_DESCRIPTION_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_FRONT_PROPTXT_DESCRIPTION_HIGHT;
extern const std::string MANU_INTERN_PRINT_FRONT_PROPTXT_VALUE_MOVE_X;
extern const std::string MANU_INTERN_PRINT_FRONT_PROPTXT_VALUE_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_FRONT_PROPTXT_VALUE_HIGHT;
extern const std::string MANU_INTERN_PRINT_SCHRIFTKOPF_UNTEN_DESCRIPTION_TEXT_HIGHT;
extern const std::string MANU_INTERN_PRINT_SCHRIFTKOPF_UNTEN_DESCRIPTION_TEXT_MOVE_X;
extern const std::string MANU_INTERN_PRINT_SCHRIFTKOPF_UNTEN_DESCRIPTION_TEXT_KOMMI_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_SCHRIFTKOPF_UNTEN_DESCRIPTION_TEXT_KUNDE_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_SCHRIFTKOPF_UNTEN_DESCRIPTION_TEXT_PROJE_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_SCHRIFTKOPF_UNTEN_VALUE_TEXT_MOVE_X;
extern const std::string MANU_INTERN_PRINT_FRONT_LEGENDE_RE_DESCIPTION_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_FRONT_LEGENDE_RE_DESCIPTION_TEXT_HIGHT;
extern const std::string MANU_INTERN_PRINT_FRONT_LEGENDE_RE_VALUE_MOVE_Y;
extern const std::string MANU_INTERN_PRINT_FRONT_LEGENDE_RE_VALUE_TEXT_HIGHT;
extern const std::string MANU_INTERN_PRINT_FRONT_LEGENDE_RE_MAX_CHARACTER_IN_LINE;
extern const std::string MANU_INTERNAL_STANDARD_KATATREE;
extern const std::string MANU_INTERNAL_STANDARD_MERKMALE_AUSPRAEGUNGEN;

// (57) Application buttons and options APP_.
extern const std::string APP_BUTTON_COPY;
extern const std::string APP_BUTTON_MOVE;
extern const std::string APP_BUTTON_ROTATE;
extern const std::string APP_BUTTON_DELETE;
extern const std::string APP_BUTTON_STRETCH;
extern const std::string APP_BUTTON_FACEPICKER;
extern const std::string APP_BUTTON_HELP;
extern const std::string APP_BUTTON_KATA_ONOFF;
extern const std::string APP_BUTTON_PROJECTMANAGER;
extern const std::string APP_BUTTON_FILE_NEW;
extern const std::string APP_BUTTON_FILE_OPEN;
extern const std::string APP_BUTTON_FILE_SAVE;
extern const std::string APP_BUTTON_PRINT;
extern const std::string APP_BUTTON_UNDO;
extern const std::string APP_BUTTON_ACCESSOIRE;
extern const std::string APP_BUTTON_GPRICE;
extern const std::string APP_BUTTON_MAIL;
extern const std::string APP_BUTTON_MAIL_SUPPORT;
extern const std::string APP_BUTTON_MAIL_MAIL;
extern const std::string APP_BUTTON_MAIL_MANUFACTURER_QUESTION;
extern const std::string APP_BUTTON_MAIL_ORDER;
extern const std::string APP_BUTTON_GENERAL_MAIL_RECEIVER;
extern const std::string APP_BUTTON_EXTRAWAWI_ENDARO;
extern const std::string APP_BUTTON_ECO_MOBILIER;
extern const std::string APP_BUTTON_TEAMVIEWER;
extern const std::string APP_BUTTON_OTFUSER_DELETE;
extern const std::string APP_BUTTON_CLOUD;
extern const std::string APP_BUTTON_WALLS;
extern const std::string APP_KATA_ONOFF;
extern const std::string APP_BUTTON_OPTIONS_AREA;
extern const std::string APP_BUTTON_OPTIONS_EXPORT;
extern const std::string APP_BUTTON_OPTIONS_PRINT;
extern const std::string APP_BUTTON_OPTIONS_MEASURE;
extern const std::string APP_BUTTON_OPTIONS_OPTIONS;
extern const std::string APP_BUTTON_PRINT_MANUFACTURER_NAME;
extern const std::string APP_BUTTON_PRINT_PROGRAM_NAME;
extern const std::string APP_BUTTON_PRINT_COMBI_SUBPOS;
extern const std::string APP_BUTTON_GPRICE_RIGHT_MOUSE_CLICK;
extern const std::string APP_BUTTON_HOME_VIEWER;
extern const std::string APP_BUTTON_BRANTO;
extern const std::string APP_BUTTON_PRINT_ARTICLE_OPTIONS;
extern const std::string APP_BUTTON_PRINT_ARTICLE_NUMBERS;
extern const std::string APP_BUTTON_PRINT_TOTAL_PRICE;
extern const std::string APP_BUTTON_PRINT_VIEW_OPTIONS;
extern const std::string APP_BUTTON_PRINT_VIEW_ARTICLE_NUMBERS;
extern const std::string APP_BUTTON_PRINT_VIEW_POS_NUMBERS;
extern const std::string APP_BUTTON_PRINT_PERS_AS_LINE;
extern const std::string APP_BUTTON_PRINT_PERS_AS_COLOR;
extern const std::string APP_BUTTON_PRINT_GROUND_PLAN;
extern const std::string APP_BUTTON_PRINT_GROUND_PLAN_CUPBOARD_SIZES;
extern const std::string APP_BUTTON_PRINT_GROUND_PLAN_TRUE_TO_SCALE;
extern const std::string APP_BUTTON_PRINT_REDLINING;
extern const std::string APP_BUTTON_PRINT_ELECTRONIC_PLAN;
extern const std::string APP_BUTTON_SKAVIO;
extern const std::string APP_BUTTON_VIEW_FINETUNING;
extern const std::string APP_BUTTON_VIEW_GRAPHIC_SETTINGS;
extern const std::string APP_CONTEXT_OPTION_MIRROR_SELECTION;

// (19) Dealer settings DEALER_.
extern const std::string DEALER_PRINT_CHECKNUMBER;
extern const std::string DEALER_MAIL_ORDER_METHOD;
extern const std::string DEALER_MAIL_ORDER_MANUFACTURER;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PFAD;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_ENABLE_DEBUGLOG;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT_ACTIVATION_BIT;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_LOG_ACTIVE;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_PM___kurzbez;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_EXTENSION_DRAWINGS;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_EXTENSION_DRAWINGS_JPG_QUALITY;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_EXTENSION_DRAWINGS_JPG_SIZE_FACTOR;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_EXTENSION_DRAWINGS_COUNT;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_EXTENSION_DRAWINGS_COUNT_DELIMITER;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT__FILENAME_OSTREL_FILENAME_FORMAT;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF__PDF_SEPARATION;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF__PDF_SEPARATION_WAWI_REFERENZARTIKEL;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_EXPORT_BIT;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_PRINT_ARTICLE_NUMBER;
extern const std::string DEALER_ALWAYS_SAVE_QVP_XML_PDF_GENERATE_IN_BACKGROUND;

// (11) XML export settings XML_EXPORT_.
extern const std::string XML_EXPORT_RELEASE_DATE;
extern const std::string XML_EXPORT_FILENAME_INCL_PATH;
extern const std::string XML_EXPORT_FILENAME_WITH_DATE_TIME;
extern const std::string XML_EXPORT_FILENAME_WITH_WINDOWS_USERNAME;
extern const std::string XML_EXPORT_FILENAME_SAVE_ALSO_QVP;
extern const std::string XML_EXPORT_XML_FORMAT;
extern const std::string XML_EXPORT_INCLUDING_PROJECTMANABER_DATA;
extern const std::string XML_EXPORT_INCLUDING_EAN;
extern const std::string XML_EXPORT_EXTENDED_ARTICLE_NR;
extern const std::string XML_EXPORT_FORCE_PROPERTY_MAPPING;
extern const std::string XML_EXPORT_DOCUMENTS_FILENAME_PATTERN;

// (20) Property settings.
extern const std::string PROPERTY_PRINT_COLORPICKER_AS_SPECIAL_DESIGN;
extern const std::string PROPERTY_KEYS;
extern const std::string PROPERTY_NOT_PRINT_HEAD_RELEVANT;
extern const std::string PROPERTY_NOT_PRINT_HEAD_RELEVANT_ONLY_LOCAL;
extern const std::string PROPERTY_NOT_PRINT_LOCAL_RELEVANT;
extern const std::string PROPERTY_NOT_ENTRY_VALID_RELEVANT;
extern const std::string PROPERTY_ORDER_FRAME_DRAWING;
extern const std::string PROPERTY_PREVENT_INFOPOINT_SONDERAUSF;
extern const std::string PROPERTY_2020_HEAD_RELEVANT;
extern const std::string PROPERTY_NOT_PRICEGROUP_AUSF_RELEVANT;
extern const std::string PROPERTY_KEYS_FORCE_DEFAULT_INIT;
extern const std::string PROPERTY_USE_LO_FILTER_LOGIC_L;
extern const std::string PROPERTY_VALUE_LIST_NOT_FOR_PRINT;
extern const std::string PROPERTY__PROG_INFO_GET_PROPERTY__MODUS_4_UNTERDRUECKEN;
extern const std::string PROPERTY_MODIFY_ON_LOAD_OR_INIT_BY_FILTER_L;
extern const std::string PROPERTY_SET_COLOR_PICKER_PROPERTY_NAME_AS_MAT_SUFFIX_ON_TRANSFER_L;
extern const std::string PROPERTY_WEBEXPORT_BLACKLIST_LL;
extern const std::string PROPERTY_FILTER_USE_BUGFIX_FOR_MULTIPLE_CONDITIONS_L;
extern const std::string PROPERTY_SORT_VALUES_BY_PROGPROPERTIES_L;
extern const std::string PROP_TRANSFER;

// (13) Pre-configured combination settings.
extern const std::string VZ_10001_UNTERPOSITIONEN_DOCH_AUSWERTEN;
extern const std::string VZ_PROGINFO_NICHT_AN_UNTEROBJEKTE;
extern const std::string VZ_DIMENSION_AUS_HTML_UEBERNEHMEN;
extern const std::string VZ_PLANUNGSGRUPPE_AUFLOESEN_UNTERBINDEN;
extern const std::string VZ_SOLL_INSERT_INTERAKTION_L;
extern const std::string VZ_DIM_CHANGE_NOT_ALLOWED;
extern const std::string VZ_DELETE_PLANQUADER_BY_INSERT_ONLY_ONE_PO_L;
extern const std::string VZ_ARTIKELNUMMER_SPLITTING;
extern const std::string VZ_PZ_IMMER_AUF_0;
extern const std::string VZINVZ_AKTIV;
extern const std::string CONFIGURABLE_VZ_DESIGN_AUS_AUSF_VI_S;
extern const std::string CONFIGURABLE_VZ_SCHRANK_IN_REIHE_SCHIEBEN_L;
extern const std::string VZ_ARTIKELNUMMER_PREVENT_VS_VZ_TRIM;

// (32) Imported-geometry keys IG_.
extern const std::string IG_NATIVE_ID;
extern const std::string IG_PRODUCT_ID;
extern const std::string IG_IDM_TYPE_NO_REF_S;
extern const std::string IG_GEOMETRYPATH;
extern const std::string IG_VISIBLE;
extern const std::string IG_INUSE_L;
extern const std::string IG_IGNORE_COLLISION_L;
extern const std::string IG_BOUNDING_BOX_P1_D3;
extern const std::string IG_BOUNDING_BOX_P7_D3;
extern const std::string IG_EVALUATOR_S;
extern const std::string IG_VISIBLE_TEMP;
extern const std::string IG_VISIBLE_EVAL;
extern const std::string IG_PATH;
extern const std::string IG_GEOMETRY;
extern const std::string IG_DESCRIPTION;
extern const std::string IG_MATERIL;
extern const std::string IG_SCALEX;
extern const std::string IG_SCALEY;
extern const std::string IG_SCALEZ;
extern const std::string IG_DESC;
extern const std::string IG_PRE_EVAL_SCALEX;
extern const std::string IG_PRE_EVAL_SCALEY;
extern const std::string IG_PRE_EVAL_SCALEZ;
extern const std::string IG_PRE_EVAL_POSX;
extern const std::string IG_PRE_EVAL_POSY;
extern const std::string IG_PRE_EVAL_POSZ;
extern const std::string IG_PRE_EVAL_ROTX;
extern const std::string IG_PRE_EVAL_ROTY;
extern const std::string IG_PRE_EVAL_ROTZ;
extern const std::string IG_PROP_;
extern const std::string IG_MATERIAL_MAPPING;
extern const std::string IG_PROPERTIES_CACHE;

// (43) Calculation and pricing settings.
extern const std::string VI_PROG_PREISAUFSCHLAG_PROZENTUAL_GLOBAL_L;
extern const std::string VI_PROG_PREISAUFSCHLAG_PROZENTUAL_GLOBAL_TXT_S;
extern const std::string VI_PROG_PREISAUFSCHLAG_PROZENTUAL_GLOBAL_ARTNR_S;
extern const std::string CALC_PRICETABLEFINDING_WITH_PRICEREF_TABLE;
extern const std::string CALC_PREISREFERENZ_PREISTABELLE_AUF_PLATTE__DATEINAMEN_VERFAHREN;
extern const std::string CALC_PRICE_TABLE_TYPE;
extern const std::string CALC_ONLY_LOCAL_ADDON;
extern const std::string CALC_WITH_SCANPRIX_FROM_MANUFAC;
extern const std::string CALC_WITH_SCANPRIX_FROM_MANUFAC_PROGDIRECTORY;
extern const std::string CALC_WITH_INDIVIDUAL_DEALER_PRICES;
extern const std::string CALC_WITH_INDIVIDUAL_DEALER_PRICES_REDIRECTION;
extern const std::string CALCULATION_DEFAULT_PRICE;
extern const std::string CALCULATION_ROUND_TYPE;
extern const std::string CALCULATION_MANUFACTURER;
extern const std::string CALCULATION_MANUFACTURER_SPECIAL_SWITCH_01;
extern const std::string CALC_MONTAGE_COL_DEALER_ABSOLUT;
extern const std::string CALC_MONTAGE_COL_DEALER_PERCENT;
extern const std::string CALC_TAKE_PURCHASE_PRICE_WHEN_SINGLE_PRICE_IS_NEGATIVE;
extern const std::string PREISLISTE_BEI_EVALUATION_VERSIONEN;
extern const std::string PRICETABLESEARCH_TABLENAME_IN_ARTICLETABLE_COL;
extern const std::string PRICETABLESEARCH_TABLENAME_IN_ARTICLETABLE_ADDITIONAL_1_COL;
extern const std::string CALC_KATA_VIEW_ALL_ITEMS_L;
extern const std::string CALC_KATA_NOT_VIEW_THIS_L;
extern const std::string PREISFINDUNG_ALTERNATIVE_REFERENZ_ARTNR_AKTIV_L;
extern const std::string PRICEGROUP_SWITCH;
extern const std::string PRICEGROUP_SWITCH_PROG_FROM_PO;
extern const std::string PRICEGROUP_DEFAULT;
extern const std::string STANDARD_PREISGRUPPE;
extern const std::string CALCULATION_ADDON_PERCENT;
extern const std::string PREISREFERENZ;
extern const std::string UVP;
extern const std::string UVP_MINUS_VAT;
extern const std::string PREISSPALTEN_UNTERBINDEN;
extern const std::string VAT_CHECK_ALLWAYS_ACTIVE;
extern const std::string VAT_CUSTOM_RATES;
extern const std::string CALC_PRICE_NOT_ROUNDED;
extern const std::string MONTAGE_PRICE_MINIMAL_CALC_PROG;
extern const std::string MONTAGE_PRICE_MINIMAL_CALC_MANUFAC;
extern const std::string MONTAGE_PRICE_PRICINGTYPE;
extern const std::string MONTAGE_PRICE_ARTICLE_NUMBER;
extern const std::string MONTAGE_MANUFAC;
extern const std::string MONTAGE_ERP_FAMILY_GROUP_TEXT_ID;
extern const std::string MONTAGE_CHECKBOX_ACTIVE;

// (12) CNC output settings and formats.
extern const std::string CNC_OUTPUT_FORMAT;
extern const std::string CNC_LIB_FOLDER;
extern const std::string CNC_WOODWOP_NC_STOP_UNTERBINDEN;
extern const std::string CNC_WOODWOP_SCHREIBE_POSITIONEN_IN_XA_YA_L;
extern const std::string CNC_WOODWOP_BEARBEITUNGSSEITE_AUSGEBEN;
extern const std::string CNC_WOODWOP_KORREKTUR_UNTERPROGRAMME_UEBER_PLATTENMASS_L;
extern const std::string CNC_WOODWOP_HEADER_ZUSATZPARAMETER_LISTE;
extern const std::string CNC_DATNAME_MIT_ZEILENBUCHSTABE_UND_POSNR;
extern const std::string KEY_CNC_NCAD;  // "NCAD"
extern const std::string NCHOPS;
extern const std::string WOODWOP;
extern const std::string NCAD_GRPX;

// (8) Required fields of the mail-order dialog.
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__STORE_NAME;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__STORE_ADRESS;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__STORE_MANUFAC_CUSTOM_NUMBER;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__NAME_SELLER;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__COMMISSION_NUMBER;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__COMMISSION_NAME;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__WISH_DELIVERY_DATE;
extern const std::string MAIL_ORDER_DIALOG_REQUIRED_FIELD__DELIVERY_ADRESS;

// (14) Panel polygon keys POLY_.
extern const std::string POLY_INFOSTRING_CHAIR;
extern const std::string POLY_INFOSTRING_PCDESK;
extern const std::string POLY_PLATTE_CONTOUR_FASENABSTAND;
extern const std::string POLY_PLATTE_KANTE_FaseTop1;
extern const std::string POLY_PLATTE_KANTE_FaseTop2;
extern const std::string POLY_PLATTE_KANTE_FaseBot1;
extern const std::string POLY_PLATTE_KANTE_FaseBot2;
extern const std::string POLY_PLATTE_KANTE_RadTop;
extern const std::string POLY_PLATTE_KANTE_RadBot;
extern const std::string POLY_PLATTE_KANTE_MatTop;
extern const std::string POLY_PLATTE_KANTE_MatBot;
extern const std::string POLY_PLATTE_KANTE_MatEdg;
extern const std::string POLY_PLATTE_KANTE_RadDepth;
extern const std::string POLY_PLATTE_KANTE_TexDir;

// (15) Catalogue table names and table-name suffixes.
extern const std::string KEY_PROGPROPERTY_CORRECTION_SUFFIX;  // "-progproperty-correction"
extern const std::string KEY_IDM_TYPENSCHLUESSEL;  // "idm-typenschluessel"
extern const std::string KEY_IDM_TYPENSCHLUESSEL_SUFFIX;  // "-idm-typenschluessel"
extern const std::string KEY_IDM_TYPENSCHLUESSEL_SUFFIX_2;  // "-idm-typenschluessel"
extern const std::string KEY_FINISH_GROUPS_IDM;  // "finish-groups-idm"
extern const std::string KEY_IDM_PRODUCTGROUPS_SUFFIX;  // "-idm-productgroups"
extern const std::string KEY_AUSF_CENTER_SUFFIX;  // "-ausf-center"
extern const std::string KEY_GRIFFPOS_SUFFIX;  // "-griffpos"
extern const std::string KEY_PROGPROPERTIES_SUFFIX;  // "-progproperties"
extern const std::string KEY_PROPERTIES_SUFFIX;  // "-properties"
extern const std::string KEY_PROGPROPERTY_FILTER_SUFFIX;  // "-progproperty-filter"
extern const std::string KEY_PRICEGROUP_AUSF_SUFFIX;  // "-pricegroup-ausf"
extern const std::string KEY_PRICEGROUP_AUSF_REF_SUFFIX;  // "-pricegroup-ausf-ref"
extern const std::string KEY_ERP_MAP_VARS_SUFFIX;  // "-erp-map-vars"
extern const std::string KEY_ERP_VARMAP_DEFAULT_VALUES_SUFFIX;  // "-erp-varmap-default-values"

// (12) Host neighbour tables (capitalised side names, distinct from the maker tables above).
extern const std::string Nachbarn_Links;
extern const std::string Nachbarn_Rechts;
extern const std::string Nachbarn_Oben;
extern const std::string Nachbarn_Unten;
extern const std::string Nachbarn_Vorne;
extern const std::string Nachbarn_Hinten;
extern const std::string Nachbarn_Vol_Links;
extern const std::string Nachbarn_Vol_Rechts;
extern const std::string Nachbarn_Vol_Oben;
extern const std::string Nachbarn_Vol_Unten;
extern const std::string Nachbarn_Vol_Vorne;
extern const std::string Nachbarn_Vol_Hinten;

// (5) Mouse event names.
extern const std::string OnMouseMove;
extern const std::string OnMouseLButtonDown;
extern const std::string OnMouseLButtonUp;
extern const std::string OnMouseRButtonDown;
extern const std::string OnMouseRButtonUp;

// (10) Numbers 6410 to 6419.
extern const std::string KEY_NUM_6410;  // "6410"
extern const std::string KEY_NUM_6411;  // "6411"
extern const std::string KEY_NUM_6412;  // "6412"
extern const std::string KEY_NUM_6413;  // "6413"
extern const std::string KEY_NUM_6414;  // "6414"
extern const std::string KEY_NUM_6415;  // "6415"
extern const std::string KEY_NUM_6416;  // "6416"
extern const std::string KEY_NUM_6417;  // "6417"
extern const std::string KEY_NUM_6418;  // "6418"
extern const std::string KEY_NUM_6419;  // "6419"

// (12) Colour systems and sample colour codes.
extern const std::string NCS;
extern const std::string RAL;
extern const std::string RAL_DESIGN;
extern const std::string SIKKENS;
extern const std::string RAL_EFFECT;
extern const std::string PANTONE;
extern const std::string NCS_S0300_N;  // "NCS_S0300-N"
extern const std::string RAL9010;
extern const std::string RAL0009000;
extern const std::string SIKKENS_ON_00_90;  // "SIKKENS_ON.00.90"
extern const std::string RAL_110_1;
extern const std::string PANTONE_7541;

// (9) Merchandise-system interface names.
extern const std::string logic_graphics;  // "logic-graphics"
extern const std::string suh;
extern const std::string sap;
extern const std::string msd;
extern const std::string borm;
extern const std::string homagoe;
extern const std::string zeg;
extern const std::string cloudexp;
extern const std::string nowawi;

// (4) Message ids.
extern const std::string GAElementInDachschraegeNichtMoeglich;
extern const std::string DoppelTuerInDachschraegeSeitlichNichtMoeglich;
extern const std::string RechterAnschlagInLinkerDachaschraegeNichtMoeglich;
extern const std::string LinkerAnschlagInRechterDachaschraegeNichtMoeglich;

// (32) Short position and placement codes.
extern const std::string IBEK;
extern const std::string SBEK;
extern const std::string BPI;
extern const std::string SNEK;
extern const std::string LP;
extern const std::string CHAIR;
extern const std::string KEY_SHORT_TABLE;  // "TABLE"
extern const std::string L1;
extern const std::string L2;
extern const std::string R1;
extern const std::string R2;
extern const std::string H1;
extern const std::string H2;
extern const std::string H3;
extern const std::string V1;
extern const std::string V2;
extern const std::string V3;
extern const std::string SMAT;
extern const std::string KEY_SHORT_LINE;  // "LINE"
extern const std::string KEY_SHORT_FREE;  // "FREE"
extern const std::string KEY_UNDERSCORE;  // "_"
extern const std::string KEY_CAT_DEF;  // "_cat_def"
extern const std::string KEY_CAT;  // "_cat"
extern const std::string KEY_SHORT_G;  // "G"
extern const std::string AL;
extern const std::string AR;
extern const std::string KEY_SHORT_M;  // "M"
extern const std::string KEY_SHORT_L;  // "L"
extern const std::string KEY_SHORT_R;  // "R"
extern const std::string FL;
extern const std::string FR;
extern const std::string KEY_SHORT_D;  // "D"

// (12) Generated-part and profile words.
extern const std::string TRETSCHALTER;
extern const std::string GeomCut;
extern const std::string Sockel;
extern const std::string Lichtleiste;
extern const std::string Kranz;
extern const std::string GP_;
extern const std::string Profile;
extern const std::string SingleProfile_;
extern const std::string GenParts;
extern const std::string tretschalter;
extern const std::string GenLoGuidNS;
extern const std::string GenLoGuidNE;

// (10) Address and dealer-information fields.
extern const std::string EMAIL;
extern const std::string HAUSADRESSE;
extern const std::string ZUS_HAUSADRESSE;
extern const std::string ZUS_RECHNUNGS_ADRESSE;
extern const std::string ZUS_LIEFER_ADRESSE;
extern const std::string KUNDENNUMMER_HAENDLER_HERSTELLER;
extern const std::string VERBAND_HAENDLER_HERSTELLER;
extern const std::string HERSTELLERVERSION;
extern const std::string FILIALE;
extern const std::string VARFIELD;

// (155) Further host settings and keys.
extern const std::string NOT_VALID;
extern const std::string manufacturer_longname;
extern const std::string FROM_MANUFACTURER;
extern const std::string MANUFACTURER_HIDE_STANDARD;
extern const std::string iln_manufacturer;
extern const std::string GLOBAL_PROGRAMM;
extern const std::string GLOBAL_SOLLDATA_PROGRAMM;
extern const std::string SOLLIST_PROPERTY_PROGRAMM;
extern const std::string SIMPLE_SET_NO_PROPERTIES;
extern const std::string DA_MODELL_NR_L;
extern const std::string DA_MODELL_NR_ERSATZ_L;
extern const std::string DA_MODELL_NR_PREFIX_S;
extern const std::string DA_MODELL_VORNUMMER_S;
extern const std::string ANIMATION_TUER_DREHPUNKT_HINTEN;
extern const std::string ANIMATION_KLAPPE_DREHPUNKT_VORNE;
extern const std::string DELIVERY_TIME_WEBSERVICE;
extern const std::string PROG_PRINTLOGO;
extern const std::string PROG_MANUFACTURER_NEUTRAL;
extern const std::string PROG_PRINTTEXT;
extern const std::string PROG_PRINTTEXT_EXTRA_INFOTEXT;
extern const std::string PROG_PRINTTEXT_MSDYNAV_EXPORT;
extern const std::string ARTIKEL_VORNUMMER_DIREKT_VOR_DRUCK_S;
extern const std::string LOGO_REQUEST;
extern const std::string INTERFACE_SAP_PROG;
extern const std::string MSDYNAV_INTERFACE;
extern const std::string MSDYNAV_AUSF_HTML_JAVASCRIPT_END_OF_PAGE;
extern const std::string SOLL_IST_VERGLEICH_OHNE_AUSFUEHRUNGEN;
extern const std::string SOLL_IST_VERGLEICH_NUR_RELEVANTE_AUSFUEHRUNGEN_L;
extern const std::string FRONT_ANSCHLAG_WECHSEL_UNTERBINDEN;
extern const std::string GRID_VALUES;
extern const std::string GRID_PRINT;
extern const std::string CATALOG_USE_DYN_ZUB_L;
extern const std::string CHECK_ONLY_RELEVANT_KEYS_FOR_EXPIRED_OPTIONS_L;
extern const std::string anschlagwechsel_doppeltuer;
extern const std::string anschlagwechsel_with_basevars;
extern const std::string ANSCHLAGWECHSEL_QUERY_OHNE_AUSFUEHRUNG_L;
extern const std::string ANSCHLAGWECHSEL_BEI_VZ;
extern const std::string BG_AP_ANSCHLAGWECHSEL;
extern const std::string KEINE_DIMENSIONSAENDERUNG_BEI_PO_VON_VZ;
extern const std::string PO_RIGHT_CLICK_GROUP_ALLWAYS_EXPLODE;
extern const std::string ROOF_NO_REDBOX_WHEN_ABOVE_CEILING;
extern const std::string ROOF_MIN_MOUNTING_DIST_Z_2_ROOMHEIGHT;
extern const std::string FI_ADDITIONAL_SUFFIX_GLOBAL_S;
extern const std::string FD_ADDITIONAL_SUFFIX_GLOBAL_S;
extern const std::string FI_SCHEMA_2_EXTENDED_POSITION_CHECK_L;
extern const std::string BG_AND_BGAP_ADDITIONAL_SUFFIX_LOCAL_S;
extern const std::string BGTEXTURE_ADDITIONAL_SUFFIX_LOCAL_S;
extern const std::string BG_AND_BGAP_ADDITIONAL_SUFFIX_S;
extern const std::string BGTEXTURE_ADDITIONAL_SUFFIX_S;
extern const std::string FLOOR_MATERIAL_DEFAULT;
extern const std::string WALL_MATERIAL_DEFAULT;
extern const std::string GRID_Z_WORLD;
extern const std::string GRID_Z_REFERENCE_POINT;
extern const std::string KATATREE_PROG_SCHALTUNG_VIA_PREISREFEREZTABELLE;
extern const std::string KATATREE_PROG_SCHALTUNG_VIA_PREISREFEREZTABELLE_TROTZ_1_AUSBLENDEN;
extern const std::string ARTIKEL_NUMMER_DELIMITER;
extern const std::string ARTIKEL_NUMMER_DELIMITER_ARTIKEL_POSITION;
extern const std::string ARTIKEL_NUMMER_DELIMITER_CHANGE_LAST_CHARACTER_1_TO;
extern const std::string ARTIKEL_NUMMER_DELIMITER_CHANGE_LAST_CHARACTER_2_TO;
extern const std::string ARTIKEL_TEXT_DELIMITER_FOR_SHORT_BACK_NUMBER;
extern const std::string ARTIKEL_TEXT_SUBSTRING_FOR_SHORT_NUMBER;
extern const std::string ARTIKEL_PRICE_SUBSTRING_FOR_SHORT_NUMBER;
extern const std::string RANGEIN_OFFSET_D;
extern const std::string VERTRIEBSGESELLSCHAFT_PREFIX_S;
extern const std::string SETALIGNBYDROP_DO_ADDITIONAL_CFT_OFFSETS_L;
extern const std::string PROG_FOR_CALC_ADDON_S;
extern const std::string SET_USE_BG2012;
extern const std::string EXTRA_CHECK_FOR_DELETE_CHILDS_WITH_BG2012_L;
extern const std::string DELETE_FITTING_FROM_WRONG_PROGRAM;
extern const std::string DEFAULT_KANTO_DEALER_PRICE_LIST_INTERNAL_NAME;
extern const std::string ARTICLEIMAGE_ALTERNATE_PROGRAMM;
extern const std::string ADDITIONAL_CODE_ALTERNATIVE_AUSWERTMENGE_L;
extern const std::string FALLBACK_MATERIAL_NAME_S;
extern const std::string ATRIVOWEB_SUPPRESS;
extern const std::string SET_EMPTY_DEFAULT_PROPERTIES_L;
extern const std::string EXPORTVECTOR_ON;
extern const std::string PROG_FOR_CALC_ADDON_ALTERNATIVPROG_WARENKORBARTIKEL;
extern const std::string VIH_PLANTYPE_TYPE_ERP_ALTERNATIV__VZW_DELETE;
extern const std::string USE_MATERIALS_2019_L;
extern const std::string SLIDING_DOORS_USE_POLYX_FILLING_GENERATION_L;
extern const std::string AUSF_CENTER_HIDE_AUSF_WITH_SINGLE_VALUES_L;
extern const std::string ROOFTOOLS_ZUSCHNEIDUNG_AUF_DACHSCHRAEGE_L;
extern const std::string GUI_ARTIKELEINGABE_UNTERBINDEN;
extern const std::string CAT_DEF_CUSTOM_PROGTABLE_VALUE_COLUMN_01;
extern const std::string CAT_DEF_CUSTOM_APTABLE_VALUE_KEY_01;
extern const std::string MASSANFERTIGUNG_INFO_AUS_L;
extern const std::string ARTIKELJOB_FITTING_PROG_BY_ARTICLE_ORIGIN;
extern const std::string AP_DESIGN_COL1_AS_ENTRY_VALID;
extern const std::string USE_STRICT_SHOPPING_CART_CLASS_ID_L;
extern const std::string ARTIKELTABELLE;
extern const std::string PROG_PROPERTIES;
extern const std::string KATA_TREE;
extern const std::string AP_TABLE;
extern const std::string QORN_CLOUD_ID;
extern const std::string ENDARO_EXPORT;
extern const std::string AX_WAWI_INFO;
extern const std::string SAVE_LOG_INFO;
extern const std::string GA_RANGEIN;
extern const std::string COPY_AUSF;
extern const std::string COPY_AUSF_VOR_AUSWERTUNG;
extern const std::string FITTING_PICKPOLY_1_DEACTIVATE_BITCODE_L;
extern const std::string FITTING_PICKPOLY_2_DEACTIVATE_BITCODE_L;
extern const std::string FITTING_PICKPOLY_3_DEACTIVATE_BITCODE_L;
extern const std::string LVC_GL_MINLENGTH_LOCAL_D;
extern const std::string LVC_GL_MAXLENGTH_LOCAL_D;
extern const std::string EVALUATION_FRONT_GROUP;
extern const std::string Arial;
extern const std::string ROOM_HEIGHT_DEFAULT;
extern const std::string RANGEIN_WALLS_INCLUDED;
extern const std::string DIMSCALE;
extern const std::string DIMDIGITS;
extern const std::string SAVEMODE;
extern const std::string KANTO_DEALER_INFO_EGAL;
extern const std::string PathCi;
extern const std::string DRAWING_FRAME;
extern const std::string DRAWING_LINE_POS_Z_0_UNDER_FRONT_VIEW;
extern const std::string PROJECTMANAGER_TAB;
extern const std::string QUANTITY_DECIMAL_PLACES;
extern const std::string SUPPRESS_VAT_OPTIONS;
extern const std::string USERINTERFACE_PREFERRED_LANGUAGE;
extern const std::string ZODE_WEBSERVICE_IPPORT;
extern const std::string URL_MHS_PRINT_SOAP_SERVICE;
extern const std::string LAST_FILE_OPEN_FOLDER;
extern const std::string PASSWORD_FOR_DELETE_PLANNINGS;
extern const std::string POSSIBLE_SUPPORT_EMAIL_ADDRESSES;
extern const std::string USE_ALL_SUPPORT_EMAIL_ADDRESSES;
extern const std::string PM_UseOldMDBAccessMethod;
extern const std::string CAM_VIEW_MAX_VALUES;
extern const std::string INITIAL_REG_DEFAULT_VARS_;
extern const std::string ADMIN_CALC_SHOW_ALL_PROG;
extern const std::string EDIDATEI_GENERATED_BY;
extern const std::string EDIDATEI_PFAD_FUER_EDIDATEI;
extern const std::string EDIDATEI_PFAD_FUER_BILDER;
extern const std::string EDIDATEI_PFAD_FUER_PLANUNG;
extern const std::string ADD_CLOUDID_TO_PROG_HEAD_PROPERTY_TEXT;
// "atrivo-node.get-app-connection-data-export-path"
extern const std::string KEY_ATRIVO_NODE_GET_APP_CONNECTION_DATA_EXPORT_PATH;
extern const std::string CREATE_CUSTOM_PDF__MANUFACTURER_ORDERENTRY;
extern const std::string WAWI_CREATE_DOCUMENTS;
extern const std::string WAWI_SKIP_CUSTOM_PRINTCONFIG;
extern const std::string ZUBEHOER_CONVENT;
extern const std::string WALL_THICKNESS_DEFAULT;
extern const std::string PLANTYPE_TYPE_ERP_UNTERBINDEN_RECHTE_MAUSTASTE__INVERSE;
extern const std::string GLOBAL_PLACE_BEHAVIOR_Z_DEACTIVATE;
extern const std::string ALTERNATE_CONSUMER_TEXTS;
extern const std::string PDF_EXPORT_VERSION;
extern const std::string WALLINSERT;
extern const std::string SGENLINE_CONTAINER;
extern const std::string ROOMDATA_CONTAINER;
extern const std::string ArtikelInfoGetPropertyPriceRelevantBitRef;
extern const std::string KEY_QZALIGNTYPE;  // "_QZALIGNTYPE"
extern const std::string HOST_NAME_ATRIVO;  // "atrivo"
extern const std::string EPLAN;
extern const std::string SCHIEBE_NACH_MASS_BIT;
extern const std::string DIMENSION_NACH_MASS_BIT;
extern const std::string AUFPREISE_SOLL_IST_DEFAULT_L;

// (4) Special texts: three empty texts and the 62 digits and letters.
extern const std::string KEY_EMPTY_1;  // ""
extern const std::string KEY_EMPTY_2;  // ""
extern const std::string KEY_EMPTY_3;  // ""
extern const std::string KEY_DIGITS_AND_LETTERS;  // "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"

// ========================================
// Further globals of the catalogue
// ========================================

// Accessory-position list that the initialisation library passes to every automatic accessory-position entry
// of the host; constructed empty at load.
extern CQvVectorString ZELVARO_SHARED_ACCESSORY_LIST;

// The section sign in UTF-8: exactly the two bytes 0xC2 0xA7.
extern const std::string KEY_SECTION_SIGN;
