// The plinth transfer shared by every lowboard line: the ids of the plinth options and of the transfer handshake,
// the two-pass protocol's steps that each line's transfer runs (what a pass reads on entry, the early pass's group
// copy and wall-hung jump, received mark, upper-neighbour memory, the base a pass ends with), the plinth child's
// slot and the clearances under the special bases, the catalogue options 504 and 506, the plinth's catalogue values,
// its custom-colour surcharge, and the row leader test of bridge and blade bases.
//
// Each line's transfer (TARVO, TXL, DORSK, VESKA, PRAVEL, LUMBRA) and the mounting methods build on these pieces
// and on the rule kit (rules/kit/RuleSupport.h, rules/kit/Aufpreise.h), which this header brings along.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

// ----- Plinth options and handshake (longs of the element unless stated) ----------------------------------------

// 1 = the element hangs on the wall; arrives with the element's data, the transfers only read and copy it.
inline constexpr QvLong PID_WANDHAENGEND = 7900853;
// Feature: the wall-hung option as the last early pass saw it (-1 = never seen).
inline constexpr std::string_view kVorwertWandhaengend = "FN_ZELVARO_VORWERT_WANDHAENGEND_L";
// Nonzero = the next early pass copies the element's plinth options to its planning group; the final pass
// deletes it.
inline constexpr QvLong PID_PLINTH_TRANSFER_REQUEST = 7900854;
// 1 = a group member copied its options into this element; read and deleted at the start of every pass.
inline constexpr QvLong PID_PLINTH_TRANSFER_RECEIVED = 7900856;
// String: GUID of the last object above the element, kept while nothing touches its top.
inline constexpr QvLong PID_UPPER_NEIGHBOUR_GUID = 7900869;
// String: set-up keyword (or wall-hanging group) of the last pass; also written to PID_MOUNTING_BASE_TYPE.
inline constexpr QvLong PID_SETUP_KEYWORD = 7900793;
// String PID_LED_MOUNTING_INFO (frame/ZelvaroPropertyIds.h): wall-hanging group of a wall-hung element, empty
// otherwise; the ERP attributes read it too.
// Long on a connecting-foot property object: 1 while it forms a connecting foot.
inline constexpr QvLong PID_CONNECTING_FOOT = 7900739;
// String: the plinth choice, removed once the element stands on edge feet.
inline constexpr QvLong PID_PLINTH_CHOICE = 7900745;

// The plinth options the group copy passes on, in the order it copies them: wall-hung, edge feet, feet, castors,
// bridge, blade.
inline constexpr QvLong kSockeloptionen[] = {PID_WANDHAENGEND, PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_758,
                                             PID_CASTORS, PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_893};

// ----- Host ids ------------------------------------------------------------------------------------------------

// String of a highest object: its own GUID text.
inline constexpr QvLong HOST_ID_OWN_GUID = 1600;

// ----- Catalogue options, keywords and texts ---------------------------------------------------------------------

inline constexpr QvLong kOptionAufstellart = 504;
inline constexpr QvLong kOptionSockelausfuehrung = 506;

// Base keywords (values of option 504 and of PID_BASE_TYPE).
inline constexpr const char kFussgleiter[] = "fussgleiter";
inline constexpr const char kRollen[] = "rollen";
inline constexpr const char kFuesse[] = "fuesse";
inline constexpr const char kEdgefuss[] = "edgefuss";
inline constexpr const char kFussschiene[] = "fussschiene";
inline constexpr const char kBridge[] = "BRIDGE";
inline constexpr const char kBlade[] = "BLADE";
inline constexpr const char kGestapelt[] = "gestapelt";
inline constexpr const char kFussgestell[] = "fussgestell";
// Set-up text (FN_ZELVARO_AUFSTELLART_S) of a wall-hung element.
inline constexpr const char kAufstellartWand[] = "_W";

// Clearance under an element on castors, edge feet, a bridge or a blade base: higher up it no longer stands.
inline constexpr double kFreiraumRollen = 50.0;
inline constexpr double kFreiraumEdgefuss = 130.0;
inline constexpr double kFreiraumBridge = 185.0;
inline constexpr double kFreiraumBlade = 160.0;
// Clearance under aluminium feet; a foot rail the catalogue gives no height for stands as high.
inline constexpr double kFreiraumAlufuss = 76.0;
// Height of a plain plinth.
inline constexpr double kSockelhoeheSchlicht = 19.0;

// The feet an element stands on, by its plinth options: the name the ERP values and set-up texts give them and the
// height of the element's bottom above the floor.
struct Fuesse {
    QvLong option;  // the plinth option that asks for them; 0 for the plain plinth
    const char* name;
    double hoehe;
};
// The foot table, in the order the options are looked at: the first option set names the feet (edge feet before
// a bridge, a blade or aluminium feet); with none set, the element stands on its plain plinth.
inline constexpr Fuesse kFusstabelle[] = {
    {PID_PLINTH_OPTION_834, "EDGEFUSS", kFreiraumEdgefuss},
    {PID_PLINTH_OPTION_803, kBridge, kFreiraumBridge},
    {PID_PLINTH_OPTION_893, kBlade, kFreiraumBlade},
    {PID_PLINTH_OPTION_758, "ALUFUSS", kFreiraumAlufuss},
};
inline constexpr Fuesse kSchlichterSockel = {0, "SOCKEL", kSockelhoeheSchlicht};
// The feet of the element by its plinth options as it has them or inherits them (set = not 0).
const Fuesse& FuesseVon(const CPO_QV* element);

// The set-up type of a fascia carcass for the ERP system (FN_ZELVARO_ERP_AUFSTELLART_S) and its article text
// line: how it stands (plinth, feet, foot frame, blade, stacked, on the wall) and whether it divides the room; a
// plinth in a chosen colour under the first element of a row is priced.
void SetzeErpAufstellart(CPO_QV* carcass);

// The execution that edge feet, bridge and blade bases do not come in.
inline constexpr const char kAusfuehrungAlu[] = "AM_ALU";

// Row of the plinth's custom-colour surcharge.
inline const std::string kZeileWunschfarbe = "SOCKEL_WUNSCHFARBE";

// ----- Reading the element -------------------------------------------------------------------------------------

// The plinth execution: the value of option 506 under its key k506 (inherited, "" when none).
std::string Sockelausfuehrung(const CPO_QV* element, QvLong k506);
// The element's body height from the catalogue (inherited double 10510); false when the catalogue gives none.
bool Koerperhoehe(const CPO_QV* element, double& hoehe);
// A plinth option counts as set when its own long is not 0.
bool OptionGesetzt(const CPO_QV* element, QvLong id);

// ----- Catalogue ------------------------------------------------------------------------------------------------

// Switch constant CTP_ZELVARO_SCHALTERKONSTANTE_L (base, execution) = 1: that execution costs no colour surcharge.
bool OhneFarbaufpreis(CPO_QV* element, const std::string& base, const std::string& execution);
// What the set-up option shows for feet of a colour: the base's finish text, ", ", the maker's surface text, ": "
// and the print text of the plinth execution.
std::string SockelfarbText(CPO_QV* element, const std::string& base, const std::string& execution, QvLong k506);
// The plinth height of a base keyword (CTP_ZELVARO_SOCKELHOEHE_D, 0.0 when none).
double Sockelhoehe(CPO_QV* element, const std::string& base);
// The same, answered from a height the pass already read for the base gelesenFuer when the bases are equal: for one
// element and base the catalogue answers alike however often it is asked.
double Sockelhoehe(CPO_QV* element, const std::string& base, std::string_view gelesenFuer, double gelesen);
// The catalogue's standard set-up keyword (CTP_ZELVARO_STANDARD_AUFSTELLART_S for "GLOBAL"), "" when none.
std::string StandardAufstellart(CPO_QV* element);
// The standard set-up keyword and its plinth height as the element's early pass read them (vorgabe), or read now
// and kept there for the passes after it; without a shared read (null) read now.
void LiesStandardAufstellart(CPO_QV* element, ZelvaroSockelvorgabe* vorgabe, std::string& standard, double& hoehe);
// The connecting-foot ending of a plinth article: "_LR" with a connecting foot on both sides, "_R" or "_L" with
// one, "" with none.
std::string VerbindungsfussEndung(CPO_QV* element);

// ----- Children ----------------------------------------------------------------------------------------------------

// Slot of the plinth child under the element.
inline constexpr QvLong kSlotSockel[] = {20, 0};
// Slot of the custom-colour surcharge of the TXL, VESKA and TARVO plinths and of the mounting methods.
inline constexpr QvLong kSlotFarbaufpreis[] = {67, 17};
// The plinth's custom-colour surcharge in the slot: the "SOCKEL_WUNSCHFARBE" position owned by the element itself,
// registered and priced; returns the price as the set-up text shows it.
std::string Wunschfarbaufpreis(CPO_QV* element, QvLong first, QvLong second);
// Own GUID text (string 1600) of the element's highest object, "" when none.
std::string EigeneGuidDesHoechstenObjekts(CPO_QV* element);

// ----- The two-pass protocol -------------------------------------------------------------------------------------

// Start of every pass: reads the request and the received mark, deletes the mark and returns the effective request
// (the mark when set, else the request).
QvLong UebernimmSockelAnfrage(CPO_QV* element);
// Group copy of the early pass when requested: every member of the element's "POGroup" except the highest object
// (and rows whose object is gone) takes the element's six plinth options and is marked as received.
void KopiereSockeloptionenInGruppe(CPO_QV* element);
// The same copy with the plinth options of a line, in the order given.
void KopiereSockeloptionenInGruppe(CPO_QV* element, std::span<const QvLong> ids);
// Keeps the GUID of the last object above the element (unchanged while nothing is above).
void MerkeOberenNachbarn(CPO_QV* element);

// What a pass of the VESKA family, PRAVEL and LUMBRA lowboards reads before it changes anything.
struct SockelEingang {
    QvLong k506 = 0;
    // The plinth execution the element had on entry (inherited value of option 506).
    std::string ausfuehrung;
    QvLong anfrage = 0;
    QvLong erhalten = 0;
};

// Reads option 506, the request and the received mark, then deletes the mark.
SockelEingang LeseSockelEingang(CPO_QV* element);

// The early pass: on request, copies the line's plinth options to the planning group; the wall-hung option moves the
// element up to 200 mm when newly set and down to the floor when cleared; a standing element that received or
// requested options goes to the floor.
void SockelVorlauf(CPO_QV* element, const SockelEingang& eingang, std::span<const QvLong> gruppenoptionen);

// What every pass of those lines knows: the element, which pass it is and what it read on entry. Each line's own
// pass state builds on it.
struct SockelDurchgang {
    CPO_QV* element = nullptr;
    bool fruehPass = false;
    bool endPass = false;
    SockelEingang eingang;
};

// Start of such a pass: reads the entry and, unless it is the final pass, runs the early steps with the line's group
// options.
void BeginneSockelpass(SockelDurchgang& d, CPO_QV* element, bool earlyPass, bool finalPass,
                       std::span<const QvLong> gruppenoptionen);

// The base a pass ends with: the base the element stands on, else the value of its set-up option (key k504).
std::string Endbasis(CPO_QV* element, QvLong k504, const std::string& basis);

// The order in which a line stores the base it ended with.
enum class Basisfolge { MontagebasisZuerst, BasistypZuerst };

// Stores the base the pass ended with for the neighbours (PID_BASE_TYPE) and the mounting rules
// (PID_MOUNTING_BASE_TYPE); the final pass ends the group's request.
void SpeichereSockelbasis(const SockelDurchgang& d, const std::string& wert, Basisfolge folge);

// ----- Rows of bridge and blade bases --------------------------------------------------------------------------------

// True when the element leads its row of the base: its first live left neighbour is missing, of another class or
// of another base type.
bool IstReihenanfang(CPO_QV* element, const std::string& base);
// Width of the row the leader starts: its own width and that of each next right neighbour of its class and base,
// each element counted once.
double Reihenlaenge(CPO_QV* element, const std::string& base);
// The same for a row whose members may be of any of the classes given: a left neighbour continues the row, and a
// right neighbour joins it, only while both it and the element beside it are of those classes.
bool IstReihenanfang(CPO_QV* element, const std::string& base, std::span<const QvLong> classes);
// An element's width along its row (its DimX).
double Elementbreite(const CPO_QV* element);
// The row measured by the given width of each member (its sales width, for instance).
double Reihenlaenge(CPO_QV* element, const std::string& base, std::span<const QvLong> classes,
                    double (*breite)(const CPO_QV*) = Elementbreite);
double Reihenlaenge(CPO_QV* element, const std::string& base, double (*breite)(const CPO_QV*));
// The bridge or blade surcharge of a row's leader in the slot, with the dimensions of its base: the base article
// in the plinth execution (string k506, object key PID_FOOT_FRAME), priced, with the execution's print text as ERP
// text, plus the custom-colour surcharge unless the element's own base type is free of it in that execution. Null
// when the host makes no child.
CPO_QV* GestellAufpreis(CPO_QV* element, QvLong first, QvLong second, const std::string& article, const QvPoint3& dim,
                        QvLong k506, const std::string& execution);
// The same with the base whose switch constant frees the execution of the custom-colour surcharge given.
CPO_QV* GestellAufpreis(CPO_QV* element, QvLong first, QvLong second, const std::string& article, const QvPoint3& dim,
                        QvLong k506, const std::string& execution, const std::string& farbbasis);
// Runs of a plinth option (bridge, blade) of panel carcasses: a neighbour continues the run while it is of its
// neighbour's class and carries the option (inherited long 1); a left neighbour that is gone starts a run.
bool IstReihenanfangMitOption(CPO_QV* element, QvLong option);
double ReihenlaengeMitOption(CPO_QV* element, QvLong option);

}  // namespace zelvaro_rules
