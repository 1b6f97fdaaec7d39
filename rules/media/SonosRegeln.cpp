// Speaker rules: audio devices of the outside maker (sound bar, subwoofer, amplifier) planned in a carcass are
// tested against the program's table "-sonos-rules". A rule row names the carcass (its model, the interior id of
// one of its flaps, or "ALL") and the device code; it gives the room the device needs beside and above it and the
// least carcass size. A broken rule raises "76" (no room) or "77" (unsuited), and three placeholder boxes outline
// the space beside and above the device. Not traced.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;

namespace {

constexpr const char kMethode[] = "ZelvaroUtil::GetSonosRules";
// The same name as the catalogue's table look-up takes it, made once.
const std::string kMethodeText = kMethode;
const std::string kTabellenSuffix = "-sonos-rules";
const std::string kAlleKorpusse = "ALL";

// Columns of a rule row.
enum Spalte : QvLong {
    kSpalteSchluessel = 0,
    kSpalteGeraetecode = 1,
    kSpalteBreiteLinks = 2,
    kSpalteBreiteRechts = 3,
    kSpalteHoeheOben = 4,
    kSpalteMindestbreite = 6,
    kSpalteMindesthoehe = 7,
    kSpalteMindesttiefe = 8,
    kSpaltePruefmarke = 10,
};

// Sizes are tested strictly, so a limit reaches the carcass size only 0.001 beyond it.
constexpr double kZugabe = 0.001;
// Fixed depth limits of the VELD program and of a TARVO carcass with a named subwoofer.
constexpr double kTiefeVeld = 497.0;
constexpr double kTiefeTarvoSubwoofer = 480.0;
// Side offset of the placeholders: the side wall of the carcass.
constexpr double kSeitenversatz = 16.0;
constexpr double kSeitenversatzTarvo = 19.0;

// Option of a flap's front height code, and of the top object's grip-strip execution.
constexpr QvLong kOptionFronthoehe = 513;
constexpr QvLong kOptionKlappenbeschlag = 507;
const std::string kFronthoeheKlappe = "HE02";
const std::string kKlappenbeschlagMit = "KB_mit";

// Slots of the three placeholders under the carcass: left, right and top.
constexpr QvLong kPlatzhalterLinks[2] = {17654, 54};
constexpr QvLong kPlatzhalterRechts[2] = {17660, 60};
constexpr QvLong kPlatzhalterOben[2] = {17667, 67};

struct GeraeteKlasse {
    const char* code;
    QvLong klasse;
};

constexpr GeraeteKlasse kGeraeteKlassen[] = {
    {"ZU2235", CLASS_SONOS_SOUNDBAR},  {"ZU2236", CLASS_SONOS_SOUNDBAR},
    {"ZU2204", CLASS_SONOS_SOUNDBAR},  {"ZU2205", CLASS_SONOS_SOUNDBAR},
    {"ZU2206", CLASS_SONOS_SUBWOOFER}, {"ZU2207", CLASS_SONOS_SUBWOOFER},
    {"ZU2189", CLASS_SONOS_AMP},
};

// The device class a code belongs to; 0 (which no search finds) for a code outside the maker's range.
QvLong GeraeteKlasseVon(const std::string& code) {
    for (const GeraeteKlasse& g : kGeraeteKlassen) {
        if (code == g.code) return g.klasse;
    }
    return 0;
}

bool IstKlappe(const CPO_QV* objekt) {
    return objekt->GetClassID() == CLASS_KLAPPE || objekt->GetClassID() == CLASS_KLAPPE_SP;
}

// What the rules need of the carcass, read once per call.
struct Korpus {
    CPO_QV* objekt = nullptr;
    CPO_QV* oberstes = nullptr;
    std::string programm;
    std::string modell;
    CSearchLOList oeffnungen;
    double breite = 0.0;
    double tiefe = 0.0;
    double hoehe = 0.0;

    bool IstVeld() const { return zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, programm); }
    bool IstTarvo() const { return zelvaro_lines::IsProgramOf(zelvaro_lines::kTarvo, programm); }
};

// The numbers of one rule row as the checks use them.
struct Regel {
    std::string schluessel;
    std::string geraetecode;
    double breiteLinks = 0.0;
    double breiteRechts = 0.0;
    double hoeheOben = 0.0;   // with the allowance
    double mindestbreite = 0.0;
    double mindesthoehe = 0.0;
    double mindesthoeheWert = 0.0;  // as the table gives it: 0 (or empty) switches the height check off
    double tiefengrenze = 0.0;
    bool pruefmarke = false;
};

std::string Zelle(const CQxStringDataTable* tabelle, QvLong spalte, QvLong zeile) {
    return tabelle->GetString(spalte, zeile, "");
}

double Zahl(const CQxStringDataTable* tabelle, QvLong spalte, QvLong zeile) {
    return atof_QV(Zelle(tabelle, spalte, zeile), kMethode, __LINE__);
}

Regel LiesRegel(const CQxStringDataTable* tabelle, QvLong zeile) {
    Regel r;
    r.schluessel = Zelle(tabelle, kSpalteSchluessel, zeile);
    r.geraetecode = Zelle(tabelle, kSpalteGeraetecode, zeile);
    r.breiteLinks = Zahl(tabelle, kSpalteBreiteLinks, zeile);
    r.breiteRechts = Zahl(tabelle, kSpalteBreiteRechts, zeile);
    r.hoeheOben = Zahl(tabelle, kSpalteHoeheOben, zeile) + kZugabe;
    r.mindestbreite = Zahl(tabelle, kSpalteMindestbreite, zeile) + kZugabe;
    r.mindesthoeheWert = Zahl(tabelle, kSpalteMindesthoehe, zeile);
    r.mindesthoehe = r.mindesthoeheWert + kZugabe;
    r.tiefengrenze = Zahl(tabelle, kSpalteMindesttiefe, zeile) + kZugabe;
    r.pruefmarke = !Zelle(tabelle, kSpaltePruefmarke, zeile).empty();
    return r;
}

// A row applies to the carcass by its own model, by the interior id of one of its flaps, or to every carcass.
bool GiltFuer(const std::string& schluessel, const Korpus& k) {
    if (schluessel == kAlleKorpusse || schluessel == k.modell) return true;
    for (QvLong i = 0; i < k.oeffnungen.GetLOCount(); ++i) {
        CPO_QV* oeffnung = k.oeffnungen.GetLO(i);
        if (IstKlappe(oeffnung) && oeffnung->F_GS(FN_ZELVARO_INNENAUSSTATTUNG_ID_S, "", 0, false, false) == schluessel) {
            return true;
        }
    }
    return false;
}

// A TARVO cable duct lies where the subwoofer goes: one "76" per duct in use at the subwoofer's position.
void PruefeKabelkanaeleAnSubwoofer(const Korpus& k, const std::string& subwooferPosition) {
    CSearchLOList kanaele;
    kanaele.SearchKey(k.oberstes, CLASS_TARVO_EIGENSCH_KABELKANAL, kSuchtiefe);
    for (QvLong i = 0; i < kanaele.GetLOCount(); ++i) {
        CPO_QV* kanal = kanaele.GetLO(i);
        if (kanal->GetLongLocal(PID_CABLE_DUCT_PRESENT, 0) <= 0) continue;
        const std::string position =
            GetQvInfoCenter()->BgApDataTableGetInfoValue(kanal, FN_ZELVARO_KABELKANAL_POSITION_S, "", 0);
        if (position == subwooferPosition) k.objekt->RedBoxAddEntry(zelvaro_hint::kSonosPlatzFehlt);
    }
}

// TARVO: the carcass height against the row, and every named subwoofer of the plan fixes the depth limit and
// brings its duct check.
void PruefeTarvo(const Korpus& k, Regel& r) {
    if (r.mindesthoeheWert != 0.0 && r.pruefmarke && r.mindesthoehe > k.hoehe) {
        k.objekt->RedBoxAddEntry(zelvaro_hint::kSonosUngeeignet);
    }
    CSearchLOList subwoofer;
    subwoofer.SearchKey(k.oberstes, CLASS_SONOS_SUBWOOFER, kSuchtiefe);
    for (QvLong i = 0; i < subwoofer.GetLOCount(); ++i) {
        CPO_QV* geraet = subwoofer.GetLO(i);
        if (geraet->GetStringLocal(PID_SONOS_CODE, "").empty()) continue;
        r.tiefengrenze = kTiefeTarvoSubwoofer;
        if (r.pruefmarke && r.mindesthoeheWert == 0.0) {
            PruefeKabelkanaeleAnSubwoofer(k, geraet->GetStringLocal(PID_SUBWOOFER_MODEL, ""));
        }
    }
}

// One "76" at most when the carcass is narrower or shallower than the row asks.
void PruefeGroesse(const Korpus& k, const Regel& r) {
    if (r.mindestbreite > k.breite || r.tiefengrenze > k.tiefe) {
        k.objekt->RedBoxAddEntry(zelvaro_hint::kSonosPlatzFehlt);
    }
}

// Flaps with a grip strip do not suit a device behind a flap of height code "HE02"; the walk ends at the first
// flap of another height.
void PruefeKlappen(const Korpus& k) {
    for (QvLong i = 0; i < k.oeffnungen.GetLOCount(); ++i) {
        CPO_QV* klappe = k.oeffnungen.GetLO(i);
        if (!IstKlappe(klappe)) continue;
        const QvLong hoehenSchluessel =
            ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(klappe, kOptionFronthoehe, false, false);
        const std::string fronthoehe = zelvaro_rules::TextLokal(klappe, hoehenSchluessel, "");
        QvLong beschlagSchluessel =
            ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(k.oberstes, kOptionKlappenbeschlag, false, false);
        const std::string beschlag = ClTools::GetAusf_Von_VI_Mit_DaModellNr(
            k.oberstes, kOptionKlappenbeschlag, beschlagSchluessel, false, false, "", false);
        if (fronthoehe != kFronthoeheKlappe) return;
        if (beschlag == kKlappenbeschlagMit) k.objekt->RedBoxAddEntry(zelvaro_hint::kSonosUngeeignet);
    }
}

void LegePlatzhalter(CPO_QV* korpus, const QvLong (&slot)[2], const QvPoint3& groesse, const QvPoint3& lage) {
    CPO_QV* platzhalter =
        GetQvMc()->CreateOrGetChildLO(slot[0], slot[1], korpus, HOST_KIND_PLACEHOLDER, "_global", nullptr);
    if (platzhalter == nullptr) return;
    platzhalter->AddLong(HOST_ID_PLACEHOLDER_MODE, HOST_PLACEHOLDER_MODE_VALUE, true);
    platzhalter->SetDim(groesse.x, groesse.y, groesse.z);
    platzhalter->SetPos(lage.x, lage.y, lage.z);
}

// The space the device needs: full-height strips beside it on the left and right, and a strip across the top.
void LegeAllePlatzhalter(const Korpus& k, const Regel& r) {
    const double s = k.IstTarvo() ? kSeitenversatzTarvo : kSeitenversatz;
    LegePlatzhalter(k.objekt, kPlatzhalterLinks, {s + r.breiteLinks, k.tiefe, k.hoehe}, {0.0, 0.0, 0.0});
    LegePlatzhalter(k.objekt, kPlatzhalterRechts, {s + r.breiteRechts, k.tiefe, k.hoehe},
                    {k.breite - s - r.breiteRechts, 0.0, 0.0});
    LegePlatzhalter(k.objekt, kPlatzhalterOben, {k.breite - r.breiteLinks - r.breiteRechts - 2.0 * s, k.tiefe,
                                                 r.hoeheOben},
                    {s + r.breiteLinks, 0.0, k.hoehe - r.hoeheOben});
}

// The checks of one row for one matching device.
void PruefeGeraet(const Korpus& k, Regel r) {
    if (k.IstVeld()) {
        r.tiefengrenze = kTiefeVeld;
        if (r.pruefmarke) k.objekt->RedBoxAddEntry(zelvaro_hint::kSonosUngeeignet);
    }
    if (k.IstTarvo()) PruefeTarvo(k, r);
    PruefeGroesse(k, r);
    PruefeKlappen(k);
    LegeAllePlatzhalter(k, r);
}

}  // namespace

void ZelvaroUtil::GetSonosRules(CPO_QV* carcass) {
    const std::string programm = zelvaro_rules::ProgramOf(carcass);
    GetSonosRules(carcass, programm, zelvaro_rules::ManufacturerOf(carcass));
}

void ZelvaroUtil::GetSonosRules(CPO_QV* carcass, const std::string& program, const std::string& manufacturer) {
    const CQxStringDataTable* tabelle =
        GetQvInfoCenter()->ProgTableGet(program, manufacturer, kTabellenSuffix, kMethodeText, __LINE__);
    if (tabelle == nullptr || tabelle->GetRowCount() == 0) return;

    Korpus k;
    k.objekt = carcass;
    k.programm = program;
    // The openings are searched only for a program that has rules: most programs have none.
    k.oeffnungen.SearchKey(carcass, PID_OPENING_INFILL, kSuchtiefe);
    k.oberstes = ClTools::SearchHighestPo(carcass, 1, false, false, false);
    k.modell = carcass->GetStringLocal(HOST_ID_ARTICLE, "");
    k.breite = carcass->GetDimX();
    k.tiefe = carcass->GetDimY();
    k.hoehe = carcass->GetDimZ();

    for (QvLong zeile = 0; zeile < tabelle->GetRowCount(); ++zeile) {
        const Regel regel = LiesRegel(tabelle, zeile);
        if (!GiltFuer(regel.schluessel, k)) continue;
        CSearchLOList geraete;
        geraete.SearchKey(k.oberstes, GeraeteKlasseVon(regel.geraetecode), kSuchtiefe);
        for (QvLong i = 0; i < geraete.GetLOCount(); ++i) {
            if (geraete.GetLO(i)->GetStringLocal(PID_SONOS_CODE, "") != regel.geraetecode) continue;
            PruefeGeraet(k, regel);
        }
    }
}
