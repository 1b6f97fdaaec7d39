// The catalogue's switch constants: the value of a switch table (named by its key) at two row keys, rows of the
// object's program first; the host converts the value to the type asked for (a text to a long or a number by its
// leading digits, a number to a text by its shortest decimal), and the default stands when the catalogue has none.
// The rules read every switch table through these readers.
//
// The maker's own switch constants are the three SCHALTERKONSTANTE tables, one per type (_L, _D, _S), each read in
// its own type by SchalterLong, SchalterZahl and SchalterText. Two rules read a table in another type than its own
// and keep the host's conversion of it: SchalterLongAlsZahl and SchalterTextAlsZahl. Any other switch table is read
// by its key (Tabellenschalter...), and a table's "SYSTEM" row by System....
#pragma once

#include <string>

#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// Row keys that many switch tables share.
inline constexpr char kSchalterzeileSystem[] = "SYSTEM";
inline constexpr char kSchalterzeileGlobal[] = "GLOBAL";

// Switch names that rules of several product lines read.
// TV holders: the holder colour's row says "no colour surcharge"; the upper element's model row says the holder is
// a fixed article; the holder's and the wall mount's "ADDPRICE" say the surcharge belongs to the topmost object.
inline const std::string kSchalterTVHalterOhneAufpreis = "TVHALTER_KEIN_AUFPREIS";
inline const std::string kSchalterTVHalterFestartikel = "TV_HALTER_FESTARTIKEL";
inline constexpr char kSchalterTVHalter[] = "TVHALTER";
inline constexpr char kSchalterAufpreis[] = "ADDPRICE";
// The default execution of a catalogue option: this prefix and the option's number.
inline constexpr char kSchalterVorgabeAusfuehrung[] = "DEFAULT_AUSF_";
// The plinth height of a set-up type: the type's row under this column.
inline constexpr char kSchalterSockelhoehe[] = "AUFSTELLART";
// Plates and panels by their family: the material thickness and the longest piece.
inline constexpr char kSchalterMaterialstaerke[] = "MATSTAERKE";
inline constexpr char kSchalterMaxLaenge[] = "MAX_LENGTH";
// Top plates: the least length that is mounted as a large plate.
inline constexpr char kSchalterGrossmontage[] = "DPL_GRENZWERT_MONTAGE_LARGE";
// Top plates: the thickness of the standard and of the glass plate.
inline const std::string kSchalterDeckplatteStandard = "DECKPLATTE_STD_DZ";
inline const std::string kSchalterDeckplatteGlas = "DECKPLATTE_GLAS_DZ";
// Shelf inserts: billed with the carcass, not on their own.
inline const std::string kSchalterEinlegebodenMitKorpus = "EINLEGEBOEDEN_KORPUS_VERRECHNUNG";
// The least height of a display cabinet's front that takes an inner light.
inline constexpr char kSchalterVitrineMinDz[] = "VITRINE_MIN_DZ";

// ----- Any switch table, named by its key ------------------------------------------------------------------------
// hostFlag is the host's last argument: true for every rule but one that asks without it.

QvLong TabellenschalterLong(CPO_QV* obj, const std::string& tabelle, const std::string& zeile,
                            const std::string& spalte = "", QvLong vorgabe = 0, bool hostFlag = true);
double TabellenschalterZahl(CPO_QV* obj, const std::string& tabelle, const std::string& zeile,
                            const std::string& spalte = "", double vorgabe = 0.0, bool hostFlag = true);
std::string TabellenschalterText(CPO_QV* obj, const std::string& tabelle, const std::string& zeile,
                                 const std::string& spalte = "", const std::string& vorgabe = "", bool hostFlag = true);

// The table's value in the row "SYSTEM" (second key ""); 0, 0.0 or "" when missing.
QvLong SystemLong(CPO_QV* obj, const std::string& tabelle);
double SystemZahl(CPO_QV* obj, const std::string& tabelle);
std::string SystemText(CPO_QV* obj, const std::string& tabelle);
// The table's text in the row "GLOBAL" under a whole number as second key, written as the host writes a long
// ("" when missing).
std::string GlobalschalterText(CPO_QV* obj, const std::string& tabelle, QvLong nummer);

// ----- The maker's switch constants (the SCHALTERKONSTANTE tables) --------------------------------------------------

// The long table (_L) as a long.
QvLong SchalterLong(CPO_QV* obj, const std::string& zeile, const std::string& spalte = "", QvLong vorgabe = 0);
// The number table (_D) as a number.
double SchalterZahl(CPO_QV* obj, const std::string& zeile, const std::string& spalte = "", double vorgabe = 0.0);
// The number table (_D) when its value is a number as a whole; the default when it is missing or no number.
double SchalterZahlOderVorgabe(CPO_QV* obj, const std::string& zeile, const std::string& spalte, double vorgabe);
// The text table (_S) as a text.
std::string SchalterText(CPO_QV* obj, const std::string& zeile, const std::string& spalte = "",
                         const std::string& vorgabe = "");
// A switch of the long table that is on: its value is exactly 1 (missing counts as off).
bool SchalterAn(CPO_QV* obj, const std::string& zeile, const std::string& spalte = "");

// The long table (_L) read as a number: the host's conversion to a double (0.0 when missing), which the caller
// then truncates itself.
double SchalterLongAlsZahl(CPO_QV* obj, const std::string& zeile, const std::string& spalte = "");
// The text table (_S) read as a number: the host's reading of the text as a double (0.0 when missing).
double SchalterTextAlsZahl(CPO_QV* obj, const std::string& zeile, const std::string& spalte = "");

}  // namespace zelvaro_rules
