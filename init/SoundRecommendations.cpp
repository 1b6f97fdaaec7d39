// The sound and recommendation positions of a collected order: the sound systems counted per planned program, the
// sound recommendation "ZU2189", the subwoofer recommendation "ZU2231", the sound information article "ZU1864" and
// the dealer's recommendation code under program "ZQAA", which the dealer variant "QMPNL" of the sound offer
// switches on.
#include <set>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/Module.h"
#include "init/OrderCompletion.h"

namespace zelvaro_init {

namespace {

using namespace zelvaro_lines;

// Depth argument of the two SearchKey searches, for furniture in Zaehlen and for large top plates
// in Haendlerempfehlung; SucheRekursiv takes no such number.
constexpr QvLong kSuchtiefe = 16;
constexpr QvLong kTabelleAuftrag = 150;
// Column 0 holds the program, column 1 the sound systems counted in the plan and column 2 the
// information articles already ordered. KlangsystemeZaehlen fills the first two, Klanginfo adds
// the third and compares it with the second.
constexpr char kTabelleKlangsysteme[] = "SOUNDSYSTEME";
constexpr char kAufrufer[] = "zelvaro_init_function_call";

// Scene values of the sound offer and of the dealer recommendation.
constexpr QvLong kIdBestellteInfosZaehlen = 7900723;
// The dealer code is entered only while this value is 1. It is kept apart from the marker below,
// so that a 0 set here after the first run stays in force.
constexpr QvLong kIdQmpnlEmpfehlung = 7900859;
// Records that the switch above has had its first setting; without it each run with QMPNL would
// turn the recommendation on again.
constexpr QvLong kIdQmpnlEmpfehlungGesetzt = 7900923;

constexpr char kKlangoptionQmp[] = "QMP";
// Compared with the sound option of the scene and, in Haendlerempfehlung, with the customer group
// as well.
constexpr char kKlangoptionQmpnl[] = "QMPNL";
constexpr char kKundengruppeEntwicklung[] = "DEV";
constexpr QvLong kBetrachterausgabe = 1;

constexpr char kKlangempfehlung[] = "ZU2189";
constexpr char kSubwooferEmpfehlung[] = "ZU2231";
constexpr char kKlanginfo[] = "ZU1864";
// Only ZU2189 goes under this fixed program; ZU2231 and ZU1864 go under the program they were
// found or counted for.
constexpr const char* kProgrammEmpfehlungen = kProgrammZQZU;
constexpr char kProgrammHaendlercode[] = "ZQAA";
constexpr char kTextKlanginfo[] = "txtzusatzInfoSS";
constexpr char kTextDatenschutz[] = "txt_privacypolicy";
constexpr char kVerzeichnisKlein[] = "zelvaro-global";
constexpr char kVerzeichnisGross[] = "ZELVARO-global";

// Programs whose sound systems are not counted (and after which no information article comes).
constexpr const char* kOhneKlangzaehlung[] = {kProgrammTARVO, kProgrammVESK, kProgrammLUMB, kProgrammLUM1};
// Parts of sound models that are not counted.
constexpr const char* kNichtGezaehlt[] = {"PJP", "QOP", "ADX02"};
// Sound models that get the recommendation.
constexpr const char* kEmpfohleneModelle[] = {"PJP1",
                                              "QOP1",
                                              "Soundsystem_PJP1",
                                              "Soundsystem_QOP1",
                                              "Soundsystem_QOP1_L",
                                              "Soundsystem_QOP1_R"};
// Programs whose subwoofers get the recommendation.
constexpr const char* kSubwooferProgramme[] = {kProgrammVELD, kProgrammVESK, kProgrammLUMB,
                                               kProgrammTARVO, kProgrammPRAV, kProgrammZQZU};

// Matches whole strings only, and the array size is deduced, so a list can grow without another
// change. The parts in kNichtGezaehlt need a substring search instead and do not go through here.
template <std::size_t N>
bool Unter(const std::string& text, const char* const (&liste)[N]) {
    for (const char* eintrag : liste) {
        if (text == eintrag) return true;
    }
    return false;
}

// The functions here use the result straight away, so they need an open scene.
CPO_QV* Szene() { return GetQvMc()->PointerGetScenePointer(); }

// The hits come from the whole scene regardless of program or model, which is why callers filter
// each object themselves.
CSearchLOList SucheRekursiv(QvLong key) {
    CSearchLOList list;
    list.SearchKeyRecursivDown(key, Szene(), false, false);
    return list;
}

// Enters the position only. The caller has to report the article to its ZugefuegteArtikel as well,
// once per piece, as Klanginfo does for amounts above 1.
void Empfehlen(const std::string& program, const std::string& article, double menge = 1.0,
               const std::string& textB = "") {
    PositionEintragen({.hersteller = kHersteller,
                       .programm = program,
                       .herkunft = kHerkunftEmpfehlung,
                       .artikel = article,
                       .menge = menge,
                       .textB = textB});
}

// The row of the program in "SOUNDSYSTEME", appended when missing.
QvLong Klangzeile(CQxStringDataTable& table, const std::string& program) {
    QvLong row = table.FindRow(0, program);
    if (row < 0) {
        // The row count is the index just past the last row, so setting column 0 there creates the
        // row. Its counters are read with a default of 0 until they are first set.
        row = table.GetRowCount();
        table.Set(0, row, program);
    }
    return row;
}

// The sound systems of every counted planned program.
void KlangsystemeZaehlen(const CQvVectorString& programme, CQxStringDataTable& table) {
    // Column 1 is raised in place below, so counts left from an earlier run would be added to.
    table.Reset();
    for (const std::string& program : programme.Items()) {
        if (Unter(program, kOhneKlangzaehlung)) continue;
        const CSearchLOList objects = SucheRekursiv(PID_SOUND_ARTICLE);
        for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
            const CPO_QV* object = objects.GetLO(i);
            if (object == nullptr || object->GetStringGlobal(HOST_ID_PROGRAM, "", 0) != program) continue;
            const std::string model = object->GetStringLocal(PID_SOUND_SYSTEM, "");
            LogCLFStamp2(0, __LINE__, kAufrufer, "soundsystem %s", model.c_str());
            bool gezaehlt = true;
            // One matching part anywhere in the model is enough to leave it out:
            // "Soundsystem_QOP1_L" contains "QOP" and is not counted. All models in
            // kEmpfohleneModelle drop out this way, so they lead to ZU2189 but not to ZU1864. An
            // empty model contains none of the parts and counts.
            for (const char* teil : kNichtGezaehlt) gezaehlt = gezaehlt && model.find(teil) == std::string::npos;
            if (!gezaehlt) continue;
            const QvLong row = Klangzeile(table, program);
            table.Set(1, row, table.GetLong(1, row, 0) + 1);
        }
    }
}

// Two independent parts: ZU2189 depends on the sound offer, the customer group or the edition
// mode, while ZU2231 is looked for in any case. Both enter one position per matching object, so
// three matching sound objects give three positions of amount 1.
void Empfehlungen(const std::string& kundengruppe, ZugefuegteArtikel& added) {
    const std::string klangoption = Szene()->GetStringGlobal(PID_SOUND_OPTION, "", 0);
    const bool angeboten = klangoption == kKlangoptionQmp || klangoption == kKlangoptionQmpnl ||
                           kundengruppe == kKundengruppeEntwicklung ||
                           (Anwendung() != nullptr && Anwendung()->GetEditionMode() == kBetrachterausgabe);
    if (angeboten) {
        const CSearchLOList objects = SucheRekursiv(PID_SOUND_ARTICLE);
        for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
            const CPO_QV* object = objects.GetLO(i);
            if (object == nullptr || !Unter(object->GetStringLocal(PID_SOUND_SYSTEM, ""), kEmpfohleneModelle)) continue;
            // Asked only after a model has matched; a removed article ends the search, since the
            // answer concerns the article and not the single object.
            if (IsRemovedAdditionalPosition(kKlangempfehlung)) break;
            Empfehlen(kProgrammEmpfehlungen, kKlangempfehlung);
            added.Anhaengen(kKlangempfehlung, kProgrammEmpfehlungen);
        }
    }
    // This return skips only the subwoofers, as the sound recommendation above is already entered.
    if (IsRemovedAdditionalPosition(kSubwooferEmpfehlung)) return;
    const CSearchLOList subwoofers = SucheRekursiv(CLASS_SONOS_SUBWOOFER);
    for (QvLong i = 0; i < subwoofers.GetLOCount(); ++i) {
        CPO_QV* subwoofer = subwoofers.GetLO(i);
        if (subwoofer == nullptr) continue;
        // The program is read from the topmost planning object, the piece the subwoofer belongs
        // to. Without one the program stays empty, matches no entry of kSubwooferProgramme and the
        // subwoofer is skipped.
        const CPO_QV* hoechstes = ClTools::SearchHighestPo(subwoofer, 1, false, false, false);
        const std::string program = hoechstes != nullptr ? hoechstes->GetStringGlobal(HOST_ID_PROGRAM, "", 0) : "";
        if (subwoofer->GetStringLocal(PID_SONOS_CODE, "").empty() || !Unter(program, kSubwooferProgramme)) continue;
        Empfehlen(program, kSubwooferEmpfehlung);
        added.Anhaengen(kSubwooferEmpfehlung, program);
    }
}

// The sound information article: per program the sound systems counted less the information articles the order
// already holds (when the scene says they count).
void Klanginfo(const CQvVectorString& programme, CQxStringDataTable& table, ZugefuegteArtikel& added) {
    // The last planned program decides for the whole order: if it is in kOhneKlangzaehlung, no
    // program gets the information article, even one with counted systems. An empty list gives an
    // empty name, which does not stop the function.
    const std::string letztes = programme.size() > 0 ? programme[programme.size() - 1] : "";
    if (Unter(letztes, kOhneKlangzaehlung)) return;
    if (Szene()->GetLongLocal(kIdBestellteInfosZaehlen, 0) != 0) {
        if (const CQxStringDataTable* order = Szene()->GetTableContainerNumbered()->GetTable(kTabelleAuftrag)) {
            for (QvLong r = 0; r < order->GetRowCount(); ++r) {
                // Only rows of ZU1864 with an empty column 33 count as already ordered.
                if (order->GetString(2, r, "") != kKlanginfo || !order->GetString(33, r, "").empty()) continue;
                // A program without counted systems gets a row here too. It has need 0, so the
                // comparison below passes over it.
                const QvLong row = Klangzeile(table, order->GetString(0, r, ""));
                table.Set(2, row, table.GetLong(2, row, 0) + order->GetLong(1, r, 0));
            }
        }
    }
    for (QvLong row = 0; row < table.GetRowCount(); ++row) {
        const std::string program = table.GetString(0, row, "");
        const QvLong need = table.GetLong(1, row, 0);
        const QvLong have = table.GetLong(2, row, 0);
        const std::string text =
            CQvInfoCenter::GetTextFromManufacturerDirectory("", kTextKlanginfo, kVerzeichnisKlein, kHersteller);
        if (need <= have || IsRemovedAdditionalPosition(kKlanginfo)) continue;
        // With 3 systems counted and 1 article ordered, one position with amount 2 is entered, and
        // the loop below reports the article twice, once per piece.
        Empfehlen(program, kKlanginfo, static_cast<double>(need - have), text);
        for (QvLong n = 0; n < need - have; ++n) added.Anhaengen(kKlanginfo, program);
    }
}

// The class groups of the dealer recommendation code.
enum class Klassengruppe { Ausgeschlossen, Staender, Falve, DoranLowboard, DoranAndere, Lift };

// Ties one class id to the group that decides in which set of Zaehlung an object lands.
struct Klassenzeile {
    QvLong klasse;
    Klassengruppe gruppe;
};

// A class missing from this table is not ignored: Zaehlen counts it as other furniture. Classes
// that must not influence the code therefore have to be listed as Ausgeschlossen. The first
// matching row wins.
constexpr Klassenzeile kKlassengruppen[] = {
    {CLASS_GESTELL, Klassengruppe::Ausgeschlossen},
    {CLASS_TARVO_PO_GESTELL, Klassengruppe::Ausgeschlossen},
    {CLASS_VESKA_PO_GESTELL, Klassengruppe::Ausgeschlossen},
    {CLASS_SOCKELPODEST, Klassengruppe::Ausgeschlossen},
    {CLASS_SONOS_ACCE, Klassengruppe::Ausgeschlossen},
    {HOST_CLASS_COMBINATION_MASTER, Klassengruppe::Ausgeschlossen},
    {CLASS_OEMX_PO_SIDEBOARD, Klassengruppe::Ausgeschlossen},
    {CLASS_OEMX_PO_LOWBOARD, Klassengruppe::Ausgeschlossen},
    {CLASS_OEMX_PO_HAENGEELEMENT, Klassengruppe::Ausgeschlossen},
    {CLASS_OEMX_PO_TISCH, Klassengruppe::Ausgeschlossen},
    {CLASS_ORVIK_OEM_PO_LOWBOARD, Klassengruppe::Ausgeschlossen},
    {CLASS_SELKA_OEM_PO_LOWBOARD, Klassengruppe::Ausgeschlossen},
    {CLASS_MUREN_OEM_PO_SIDEBOARD, Klassengruppe::Ausgeschlossen},
    {CLASS_PIRKO_OEM_PO_SCHRANK, Klassengruppe::Ausgeschlossen},
    {CLASS_VARNE_OEM_PO_SIDEBOARD, Klassengruppe::Ausgeschlossen},
    {CLASS_KESMO_OEM_PO_TABLE, Klassengruppe::Ausgeschlossen},
    {CLASS_QELTA_PO_STAND, Klassengruppe::Staender},
    {CLASS_ZANTO_PO_STAND, Klassengruppe::Staender},
    {CLASS_PLOMI_PO_STAND, Klassengruppe::Staender},
    {CLASS_KRELL_PO_STAND, Klassengruppe::Staender},
    {CLASS_NIVRA_PO_STAND, Klassengruppe::Staender},
    {CLASS_TABLES_TISCH, Klassengruppe::Staender},
    {CLASS_HIFI_PO_RACK, Klassengruppe::Staender},
    {CLASS_SPKR_PO_STAND, Klassengruppe::Staender},
    {CLASS_FALVE_PO_SIDEBOARD, Klassengruppe::Falve},
    {CLASS_FALVE_PO_OFFENES_ELEMENT, Klassengruppe::Falve},
    {CLASS_DORAN_ORVIK_PO_LOWBOARD, Klassengruppe::DoranLowboard},
    {CLASS_DORAN_SELKA_PO_LOWBOARD, Klassengruppe::DoranLowboard},
    {CLASS_DORAN_TOLKE_PO_LOWBOARD, Klassengruppe::DoranLowboard},
    {CLASS_DORAN_MUREN_PO_LOWBOARD, Klassengruppe::DoranAndere},
    {CLASS_DORAN_VARNE_PO_SIDEBOARD, Klassengruppe::DoranAndere},
    {CLASS_DORAN_PIRKO_PO_SCHRANK, Klassengruppe::DoranAndere},
    {CLASS_DORAN_KESMO_PO_TABLE, Klassengruppe::DoranAndere},
    {CLASS_DORAN_LIFTS_ELEMENT, Klassengruppe::Lift},
};

// The counted furniture of the plan by kind, each planning object once.
struct Zaehlung {
    // The sets hold GUIDs, so an object found more than once by the search still counts once;
    // Haendlercode uses only their sizes.
    std::set<std::string> doranLowboards, doranAndere, lift, staender, falve, andere;
};

// Null means the class is not listed, which Zaehlen treats differently from a listed class that is
// excluded.
const Klassenzeile* GruppeDer(QvLong klasse) {
    for (const Klassenzeile& zeile : kKlassengruppen) {
        if (zeile.klasse == klasse) return &zeile;
    }
    return nullptr;
}

// Sorts the maker's priced top-level objects into the sets. Without qmpnl the Falve pieces count
// as other furniture and the Doran pieces, apart from lifts, are not counted at all.
Zaehlung Zaehlen(bool qmpnl) {
    Zaehlung z;
    CSearchLOList objects;
    objects.SearchKey(Szene(), HOST_KEY_MASTER_SECOND, kSuchtiefe);
    for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
        CPO_QV* object = objects.GetLO(i);
        if (object == nullptr || object->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0) != kHersteller) continue;
        const CPO_QV* hoechstes = ClTools::SearchHighestPo(object, 1, false, false, false);
        // Keeps only objects that are their own topmost planning object, so parts inside a larger
        // piece do not raise the count.
        if (hoechstes == nullptr || hoechstes->GetGUID() != object->GetGUID()) continue;
        if (object->GetLongLocal(HOST_ID_NOT_PRICED, 0) != 0) continue;
        const Klassenzeile* zeile = GruppeDer(object->GetClassID());
        // The fallback value only fills the variable; the two checks below tell an unlisted class
        // from an excluded one by zeile, not by gruppe.
        const Klassengruppe gruppe = zeile != nullptr ? zeile->gruppe : Klassengruppe::Ausgeschlossen;
        const std::string guid = object->GetGUID();
        if (zeile != nullptr && gruppe == Klassengruppe::Ausgeschlossen) continue;
        if (zeile == nullptr) {
            z.andere.insert(guid);
            continue;
        }
        switch (gruppe) {
            case Klassengruppe::Staender: z.staender.insert(guid); break;
            case Klassengruppe::Falve: (qmpnl ? z.falve : z.andere).insert(guid); break;
            case Klassengruppe::DoranLowboard:
                if (qmpnl) z.doranLowboards.insert(guid);
                break;
            case Klassengruppe::DoranAndere:
                if (qmpnl) z.doranAndere.insert(guid);
                break;
            case Klassengruppe::Lift: z.lift.insert(guid); break;
            case Klassengruppe::Ausgeschlossen: break;
        }
    }
    return z;
}

// The code of the mixed plans: by the number of pieces.
const char* CodeNachAnzahl(std::size_t n) {
    // Callers pass at least 1. Two or three pieces give "A3", four or more "A4"; a 0 would also
    // end up at "A3".
    if (n == 1) return "A2";
    if (n <= 3) return "A3";
    return "A4";
}

// Turns the counts into one code, or an empty string when nothing fits, in which case no position
// is entered. The gross flag matters only without qmpnl.
std::string Haendlercode(bool qmpnl, bool gross) {
    const Zaehlung z = Zaehlen(qmpnl);
    const std::size_t d1 = z.doranLowboards.size(), d2 = z.doranAndere.size(), l = z.lift.size(),
                      s = z.staender.size(), f = z.falve.size(), o = z.andere.size();
    const char* code = "";
    if (qmpnl) {
        // The checks run from weak to strong and later ones overwrite earlier ones, so their order
        // is the ranking. One Doran lowboard, one other Doran piece and a lift pass through "J1",
        // "J2" and "J4" and end as "J5"; without the other Doran piece the result is "J4".
        if ((d1 > 0 || d2 > 0 || l > 0) && o == 0 && s == 0) {
            if (d1 > 0) code = "J1";
            if (d2 == 1) code = "J2";
            if (d2 > 1) code = "J3";
            if (l > 0) code = "J4";
            if (d1 > 0 && d2 > 0) code = "J5";
        }
        // Falve pieces replace a J code set above: one lowboard and two Falve pieces give "S2".
        if (s == 0 && o == 0 && f > 0) code = f == 1 ? "S1" : f == 2 ? "S2" : "S3";
        // Reached without a code when stands or other furniture are present, or nothing was
        // counted. Stands alone give "A1" whatever their number; beside other furniture they are
        // left out of the sum, so one other piece, two Falve pieces and four stands make 3 and
        // "A3".
        if (*code == '\0') {
            if (s > 0 && o == 0) {
                code = "A1";
            } else if (o > 0) {
                code = CodeNachAnzahl(f + o);
            }
        }
        return code;
    }
    // A plan with lifts only returns here, before gross is looked at.
    if (s == 0 && o == 0) return l >= 1 ? "A3" : "";
    // Here stands do count: one alone is "A1", one stand and one other piece make 2 and "A3". A
    // large top plate then raises any of these to "A4".
    code = s == 1 && o == 0 ? "A1" : CodeNachAnzahl(o + s);
    if (gross) code = "A4";
    return code;
}

// The scene's list text for the code position: its parts joined with " | ".
std::string Listentext() {
    CQvVectorString teile;
    // A value of "X;Y" becomes "X | Y"; the separator is added only once text has content.
    SplitString(Szene()->GetStringLocal(PID_TOP_PLATE_LARGE, ""), ";", teile, false);
    std::string text;
    for (const std::string& teil : teile.Items()) text += (text.empty() ? "" : " | ") + teil;
    return text;
}

}  // namespace

// Keeps the programs of the own manufacturer, with column 0 as manufacturer and column 1 as
// program. The sequence matters to Klanginfo, which judges by the last entry.
CQvVectorString GeplanteProgramme() {
    CQxStringDataTable table;
    CQvInfoCenter::ProgInfoGetPlannedPrograms(&table);
    CQvVectorString programme;
    for (QvLong row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetString(0, row, "") == kHersteller) programme.Add(table.GetString(1, row, ""), true);
    }
    return programme;
}

void Klangempfehlungen(const CQvVectorString& programme, const std::string& kundengruppe, ZugefuegteArtikel& added) {
    CQxStringDataTable& table = *Szene()->GetTableContainer()->GetTablePointer(kTabelleKlangsysteme);
    // Has to run before Klanginfo, which reads the counts from the same table; Empfehlungen does
    // not touch the table.
    KlangsystemeZaehlen(programme, table);
    Empfehlungen(kundengruppe, added);
    Klanginfo(programme, table, added);
}

void Haendlerempfehlung(const std::string& kundengruppe, ZugefuegteArtikel& added) {
    CPO_QV* szene = Szene();
    const bool qmpnl =
        szene->GetStringGlobal(PID_SOUND_OPTION, "", 0) == kKlangoptionQmpnl || kundengruppe == kKlangoptionQmpnl;
    // Only the first run with QMPNL sets the switch. If the value is later 0 while the marker is
    // 1, the check below ends the function.
    if (qmpnl && szene->GetLongLocal(kIdQmpnlEmpfehlungGesetzt, 0) == 0) {
        szene->AddLong(kIdQmpnlEmpfehlung, 1, true);
        szene->AddLong(kIdQmpnlEmpfehlungGesetzt, 1, true);
    }
    // The switch alone decides from here on. If it is still 1 after the variant has changed, a
    // code is entered by the rules without qmpnl.
    if (szene->GetLongLocal(kIdQmpnlEmpfehlung, 0) != 1) return;
    CSearchLOList large;
    large.SearchKey(szene, PID_TOP_PLATE_LARGE, kSuchtiefe);
    // A single hit for the large top plate is enough for gross.
    const std::string code = Haendlercode(qmpnl, large.GetLOCount() > 0);
    if (code.empty()) return;
    PositionEintragen({.hersteller = kHersteller,
                       .programm = kProgrammHaendlercode,
                       .artikel = code,
                       .textA = Listentext(),
                       .textB = CQvInfoCenter::GetTextFromManufacturerDirectory("", kTextDatenschutz,
                                                                                kVerzeichnisGross, kHersteller)});
    added.Anhaengen(code, kProgrammHaendlercode);
}

}  // namespace zelvaro_init
