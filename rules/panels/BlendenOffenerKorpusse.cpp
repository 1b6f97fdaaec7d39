// Panels of panel carcasses, open carcasses and display cabinets combined into wall arrangements. Per face the
// rule keeps a list of break points that starts with the whole face; every carcass of the panel family touching
// the face takes its stretch out, and what is left, read in pairs, are the open stretches. Each open stretch of
// the left and right face gets a 6 mm side panel, each one of the top a top line (or, on an open carcass, the
// helper carrying its cover board), and each one of the bottom of a carcass hanging with under-glazing a 6 mm
// under-glazing plate. Children are found again by their slots, so a rerun updates them; none is deleted. Not
// traced.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/BlendenNachbarn.h"

using namespace zelvaro_rules;

namespace {

constexpr QvLong kOptionUnterverglasung = 514;
constexpr const char* kMitUnterverglasung = "APU";
// A carcass counts as hanging with under-glazing above this world height of its lowest corner.
constexpr double kMindesthoeheUnterverglasung = 19.0;
// The panel carcass's cover board stands this far in front of it; side panels and under-glazing plates follow.
constexpr double kVorzugBlendenkorpus = 28.0;
// Thickness of side panels and under-glazing plates.
constexpr double kBlendenDicke = 6.0;
// Joints: a panel stops this short of a neighbour's panel and laps this far past a plate or board.
constexpr double kFuge = 1.0;
constexpr double kUeberlappung = 8.0;
// Under a neighbour hanging with under-glazing the joint moves down by the plate and its gap.
constexpr double kVersatzUnterverglasung = 7.0;
// A break point matches a contact value within this distance.
constexpr double kBruchToleranz = 0.01;
// The four plain and the four side-panel tables of the left, right, top and bottom face.
constexpr QvLong kNachbarMaske = 975;
// Width of the open carcass that, wider than its nominal width, carries a carcass on its 6 mm side panels.
constexpr double kRasterbreite = 315.0;

constexpr QvLong kErsteSeitenblendeLinks = 1000;
constexpr QvLong kErsteSeitenblendeRechts = 1050;
constexpr QvLong kErsteUnterverglasung = 1150;
constexpr QvLong kGenlineHelferNummer = 30;
constexpr const char* kSeitenblendeLabel = "SEITENBLENDE";

// Catalogue line types of the top: the top plate (followed by the cable-duct suffix), and with the rear cable
// duct the rear plate and its cut information.
const std::string kLinieDeckplatte = "DPL";
constexpr const char* kLinieHinten = "DPL_Hinten";
constexpr const char* kLinieHintenWert = "HINTEN";
constexpr const char* kLinieHintenSchnitt = "DPL_Hinten_Cutinfo";
// The cable duct that runs behind the top plate.
constexpr QvLong kKabelkanalHinten = 1;

// Construction types whose top is not built here: these carcasses get no top line, no cover-board helper and no
// rear lines.
const std::vector<std::string> kEigeneAbdeckung = {"Embrix_klein", "Embrix_mittel", "Embrix_gross"};

// The carcass the rule works on, with what every step reads of it.
struct Korpus {
    CPO_QV* po;
    double breite;
    double tiefe;
    double hoehe;
    QvLong optionId;
    double vorzug;
    bool erhoeht;
};

std::string Unterverglasungsoption(const CPO_QV* obj, QvLong optionId) {
    return zelvaro_rules::TextGeerbt(obj, optionId, "");
}

bool HaengtMitUnterverglasung(const CPO_QV* obj, QvLong optionId) {
    return Unterverglasungsoption(obj, optionId) == kMitUnterverglasung &&
           obj->GetP1w().z > kMindesthoeheUnterverglasung;
}

// The family member the row names; null for rows of other objects and rows whose object is gone.
CPO_QV* Familienmitglied(const CQxStringDataTable* table, QvLong row) {
    CPO_QV* nachbar = LebendesObjekt(table, row);
    return nachbar != nullptr && IstBlendenfamilie(nachbar) ? nachbar : nullptr;
}

// The break points of one face, in the order they were opened. A point holds its value as a one-column text
// table of the host would give it back (written as its shortest decimal text and read again): every finite value
// as it is, a negative zero as zero, and what is no finite number as zero.
class Bruchliste {
public:
    Bruchliste(double von, double bis) {
        m_punkte.reserve(kPlatzFuerPunkte);
        Anhaengen(von);
        Anhaengen(bis);
    }

    // A stretch edge at v: an existing break point there closes up with it, otherwise the point a opens.
    void Umschalten(double v, double a) {
        const auto punkt = Punkt(v);
        if (punkt != m_punkte.end()) {
            m_punkte.erase(punkt);
        } else {
            Anhaengen(a);
        }
    }

    // A contact reaching the face's end takes that end's break point away.
    void Entfernen(double v) {
        const auto punkt = Punkt(v);
        if (punkt != m_punkte.end()) m_punkte.erase(punkt);
    }

    QvLong Anzahl() const { return static_cast<QvLong>(m_punkte.size()); }

    // The open stretches are the ascending break points read in pairs (a last unpaired point opens nothing): the
    // face's points are put in ascending order once its contacts are all in, and its stretches read after that.
    void Aufsteigend() { std::sort(m_punkte.begin(), m_punkte.end()); }
    std::size_t Strecken() const { return m_punkte.size() / 2; }
    std::pair<double, double> Strecke(std::size_t n) const { return {m_punkte[2 * n], m_punkte[2 * n + 1]}; }

private:
    // The first break point within the tolerance of v.
    std::pmr::vector<double>::iterator Punkt(double v) {
        return std::find_if(m_punkte.begin(), m_punkte.end(),
                            [v](double p) { return std::fabs(p - v) <= kBruchToleranz; });
    }

    void Anhaengen(double v) { m_punkte.push_back(std::isfinite(v) && v != 0.0 ? v : 0.0); }

    // Room for the two ends and a few contacts inside the list itself; more points take memory from the heap.
    static constexpr std::size_t kPlatzFuerPunkte = 8;
    alignas(double) std::array<std::byte, kPlatzFuerPunkte * sizeof(double)> m_platz;
    std::pmr::monotonic_buffer_resource m_vorrat{m_platz.data(), m_platz.size()};
    std::pmr::vector<double> m_punkte{&m_vorrat};
};

// Which end of the face a contact end is measured against: its start (0) or its end (width or height).
enum class Rand { Anfang, Ende };

// How a contact end meets that end of the face: flush with it, reaching past it, or stopping short inside the face.
enum class Anschluss { Buendig, Darueber, Innen };

// A contact end at x against the face's end at rand: reaching it takes that end's break point away; stopping short
// toggles a break point at x, opening at `oeffnung` where none is there.
Anschluss Kontaktende(Bruchliste& liste, Rand seite, double rand, double x, double oeffnung) {
    const bool buendig = HostGleich(x, rand, kBlendenToleranz);
    if (buendig || (seite == Rand::Anfang ? x < rand : x > rand)) {
        liste.Entfernen(rand);
        return buendig ? Anschluss::Buendig : Anschluss::Darueber;
    }
    liste.Umschalten(x, oeffnung);
    return Anschluss::Innen;
}

// What the contacts tell about the ends of one side panel.
struct SeitenLage {
    bool obenZu = false;
    bool obenUeberstandMitUnterverglasung = false;
    bool untenZu = false;
    bool unterUeberstand = false;
};

struct Tabellen {
    CQxStringDataTable* links;
    CQxStringDataTable* rechts;
    CQxStringDataTable* oben;
    CQxStringDataTable* unten;
    CQxStringDataTable* sbLinks;
    CQxStringDataTable* sbRechts;
    CQxStringDataTable* sbUnten;
};

// Under a carcass that stands on a neighbour hanging with under-glazing, the side panel of that side ends 7 mm
// lower at the top.
void EckVersaetze(const Korpus& k, const Tabellen& t, double& versatzLinks, double& versatzRechts) {
    for (QvLong row = 0; row < RowsOf(t.oben); ++row) {
        CPO_QV* oben = Familienmitglied(t.oben, row);
        if (oben == nullptr) continue;
        if (HostGleich(Kontakt(t.oben, row, kErsteKanteVon), 0.0, kBlendenToleranz)) {
            const CQxStringDataTable* links = TableOf(oben, Nachbarn_links);
            for (QvLong r = 0; r < RowsOf(links); ++r) {
                if (!HostGleich(Kontakt(links, r, kErsteKanteVon), 0.0, kBlendenToleranz)) continue;
                const CPO_QV* obj = Familienmitglied(links, r);
                if (obj != nullptr && HaengtMitUnterverglasung(obj, k.optionId)) versatzLinks = kVersatzUnterverglasung;
            }
        }
        if (HostGleich(Kontakt(t.oben, row, kErsteKanteBis), k.breite, kBlendenToleranz)) {
            const CQxStringDataTable* rechts = TableOf(oben, Nachbarn_rechts);
            for (QvLong r = 0; r < RowsOf(rechts); ++r) {
                if (!HostGleich(Kontakt(rechts, r, kErsteKanteVon), 0.0, kBlendenToleranz)) continue;
                const CPO_QV* obj = Familienmitglied(rechts, r);
                if (obj != nullptr && HaengtMitUnterverglasung(obj, k.optionId) &&
                    k.po->GetP5w().z >= obj->GetP1w().z) {
                    versatzRechts = kVersatzUnterverglasung;
                }
            }
        }
    }
}

// Side neighbours take their height stretch out of the side's list. One directly beside the carcass leaves a joint
// below a neighbour with under-glazing and above one that is no panel carcass; one standing a panel thickness
// away counts only when it is deeper, and closes up to its own top.
void SeitenKontakte(const Korpus& k, const CQxStringDataTable* table, QvLong spalteVon, QvLong spalteBis,
                    bool einePaneeldickeEntfernt, Bruchliste& liste) {
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        const CPO_QV* nachbar = Familienmitglied(table, row);
        if (nachbar == nullptr) continue;
        if (einePaneeldickeEntfernt && !(nachbar->GetDimY() > k.tiefe)) continue;
        const double versatz = HaengtMitUnterverglasung(nachbar, k.optionId) ? kVersatzUnterverglasung : 0.0;
        const double abschluss = IstBlendenkorpus(nachbar) ? 0.0 : kBlendenDicke;
        const double s = Kontakt(table, row, spalteVon);
        const double e = Kontakt(table, row, spalteBis);
        Kontaktende(liste, Rand::Anfang, 0.0, s, s - versatz);
        Kontaktende(liste, Rand::Ende, k.hoehe, e, einePaneeldickeEntfernt ? e : e - abschluss);
    }
}

void ObereKontakte(const Korpus& k, const CQxStringDataTable* oben, Bruchliste& liste, SeitenLage& links,
                   SeitenLage& rechts) {
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        const CPO_QV* nachbar = Familienmitglied(oben, row);
        if (nachbar == nullptr) continue;
        const bool mitUnterverglasung = Unterverglasungsoption(nachbar, k.optionId) == kMitUnterverglasung;
        const double s = Kontakt(oben, row, kErsteKanteVon);
        const double e = Kontakt(oben, row, kErsteKanteBis);
        const Anschluss anfang = Kontaktende(liste, Rand::Anfang, 0.0, s, s);
        if (anfang != Anschluss::Innen) links.obenZu = true;
        if (anfang == Anschluss::Darueber) links.obenUeberstandMitUnterverglasung = mitUnterverglasung;
        const Anschluss ende = Kontaktende(liste, Rand::Ende, k.breite, e, e);
        if (ende != Anschluss::Innen) rechts.obenZu = true;
        if (ende == Anschluss::Darueber) rechts.obenUeberstandMitUnterverglasung = mitUnterverglasung;
    }
}

// A 315 wide carcass on a wider open carcass that reaches 6 mm past it on both sides stands on that carcass's
// side panels: both bottom ends are closed.
bool AufBreitemOffenemKorpus(const Korpus& k, const CPO_QV* nachbar, double s, double e) {
    return nachbar->GetDimX() > nachbar->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0) && IstOffenerKorpus(nachbar) &&
           HostGleich(k.breite, kRasterbreite, kBlendenToleranz) && HostGleich(s, -kBlendenDicke, kBlendenToleranz) &&
           CQvMath3D::Equal(e, k.breite + kBlendenDicke, CQvMath3D::EpsilonMed);
}

void UntereKontakte(const Korpus& k, const CQxStringDataTable* unten, Bruchliste& liste, SeitenLage& links,
                    SeitenLage& rechts) {
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        const CPO_QV* nachbar = Familienmitglied(unten, row);
        if (nachbar == nullptr) continue;
        const double s = Kontakt(unten, row, kZweiteKanteVon);
        const double e = Kontakt(unten, row, kZweiteKanteBis);
        if (AufBreitemOffenemKorpus(k, nachbar, s, e)) {
            links.untenZu = true;
            rechts.untenZu = true;
        }
        const Anschluss anfang = Kontaktende(liste, Rand::Anfang, 0.0, s, s);
        if (anfang == Anschluss::Buendig) links.untenZu = true;
        if (anfang == Anschluss::Darueber) links.unterUeberstand = IstBlendenkorpus(nachbar);
        const Anschluss ende = Kontaktende(liste, Rand::Ende, k.breite, e, e);
        if (ende == Anschluss::Buendig) rechts.untenZu = true;
        if (ende == Anschluss::Darueber) rechts.unterUeberstand = true;
    }
}

// A family member beside the deeper carcass below, flush with its front, makes that side's lower end overlap.
bool FamilieBuendigDaneben(const CQxStringDataTable* table) {
    bool buendig = false;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (Familienmitglied(table, row) != nullptr &&
            HostGleich(Kontakt(table, row, kZweiteKanteVon), 0.0, kBlendenToleranz)) {
            buendig = true;
        }
    }
    return buendig;
}

// Deeper carcasses a panel thickness below: they close the bottom where they reach the carcass's ends.
void UntereKontakteEinePaneeldickeEntfernt(const Korpus& k, const CQxStringDataTable* sbUnten, Bruchliste& liste,
                                           SeitenLage& links, SeitenLage& rechts) {
    for (QvLong row = 0; row < RowsOf(sbUnten); ++row) {
        CPO_QV* nachbar = Familienmitglied(sbUnten, row);
        if (nachbar == nullptr || !(nachbar->GetDimY() > k.tiefe)) continue;
        const double s = Kontakt(sbUnten, row, kZweiteKanteVon);
        const double e = Kontakt(sbUnten, row, kZweiteKanteBis);
        const Anschluss anfang = Kontaktende(liste, Rand::Anfang, 0.0, s, s);
        if (anfang == Anschluss::Buendig) {
            links.untenZu = true;
            if (FamilieBuendigDaneben(TableOf(nachbar, Nachbarn_links))) links.unterUeberstand = true;
        }
        if (anfang == Anschluss::Darueber) links.unterUeberstand = true;
        const Anschluss ende = Kontaktende(liste, Rand::Ende, k.breite, e, e);
        if (ende == Anschluss::Buendig) {
            rechts.untenZu = true;
            if (FamilieBuendigDaneben(TableOf(nachbar, Nachbarn_rechts))) rechts.unterUeberstand = true;
        }
        if (ende == Anschluss::Darueber) rechts.unterUeberstand = true;
    }
}

bool HatLebendeZeile(const CQxStringDataTable* table) {
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (LebendesObjekt(table, row) != nullptr) return true;
    }
    return false;
}

bool HatGenlineHelfer(CPO_QV* po) {
    CSearchLOList helfer;
    helfer.SearchKey(po, CLASS_BG_GENLINE_HELPER, kSuchtiefe);
    return helfer.GetLOCount() > 0;
}

// One side of the carcass: where its panels go and whether the carcass wants them.
struct Seite {
    QvLong ersteNummer;
    const char* kennung;
    bool rechts;
    bool (ZelvaroUtil::*erforderlich)(CPO_QV*);
};

const Seite kSeiteLinks = {kErsteSeitenblendeLinks, "L", false,
                           &ZelvaroUtil::PruefeOffenesElementSeitenblendeLinksErforderlich};
const Seite kSeiteRechts = {kErsteSeitenblendeRechts, "R", true,
                            &ZelvaroUtil::PruefeOffenesElementSeitenblendeRechtsErforderlich};

// Lower end of a side panel over the stretch from a: at the bottom it laps over a plate or board below, reaches
// down past the carcass's own under-glazing, or leaves a joint; higher up it laps over the neighbour's panel.
double UnteresEnde(const Korpus& k, double a, const SeitenLage& lage) {
    if (!HostGleich(a, 0.0, kBlendenToleranz)) return a + kUeberlappung;
    if (lage.unterUeberstand) return kUeberlappung;
    if (k.erhoeht && !lage.untenZu) return -kBlendenDicke;
    return kFuge;
}

// Upper end of a side panel over the stretch to b: under a carcass above it stops short (under that carcass's
// under-glazing by the plate's lap); free at the top, a panel carcass's panel covers the top plate's edge, and so
// does an open carcass's once it carries a cover-board helper.
double OberesEnde(const Korpus& k, double b, const SeitenLage& lage) {
    if (!HostGleich(b, k.hoehe, kBlendenToleranz)) return b - kFuge;
    if (lage.obenZu) return lage.obenUeberstandMitUnterverglasung ? k.hoehe - kUeberlappung : k.hoehe - kFuge;
    if (IstBlendenkorpus(k.po)) return k.hoehe + kBlendenDicke;
    return HatGenlineHelfer(k.po) ? k.hoehe + kBlendenDicke : k.hoehe - kFuge;
}

void Seitenblende(const Korpus& k, const Seite& seite, QvLong i, double a, double z0, double z1) {
    const QvPoint3 masse(kBlendenDicke, k.tiefe + k.vorzug, z1 - z0);
    const QvPoint3 lage(seite.rechts ? k.breite : -kBlendenDicke, -k.vorzug, z0);
    CPO_QV* blende = GeometrieKind(k.po, seite.ersteNummer + i, 0, masse, lage, kSeitenblendeLabel);
    if (blende == nullptr) return;
    blende->AddString(PID_SIDE_PANEL_SIDE, seite.kennung, true);
    blende->F_SD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, a);
}

void Seitenblenden(const Korpus& k, const Tabellen& t, const Seite& seite, Bruchliste& liste, SeitenLage lage) {
    if (liste.Anzahl() < 2) return;
    // In its first runs an open carcass gets its panels whatever its neighbours say.
    const bool frueh = IstOffenerKorpus(k.po) && k.po->RunCounterGetRunCounterThisSession() < kAnlauflaeufe;
    liste.Aufsteigend();
    for (std::size_t n = 0; n < liste.Strecken(); ++n) {
        const auto [a, b] = liste.Strecke(n);
        if (HostGleich(a, 0.0, kBlendenToleranz) && lage.unterUeberstand && HatLebendeZeile(t.sbUnten)) {
            lage.unterUeberstand = false;
        }
        const double z0 = UnteresEnde(k, a, lage);
        const double z1 = OberesEnde(k, b, lage);
        const bool hoehe = z1 - z0 > 0.0 || frueh;
        if (hoehe && (IstBlendenkorpus(k.po) || frueh || (GetZelvaroUtil()->*seite.erforderlich)(k.po))) {
            Seitenblende(k, seite, static_cast<QvLong>(2 * n), a, z0, z1);
        }
    }
}

bool HatEigeneAbdeckung(const CPO_QV* po) {
    const std::string typ = po->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    for (const std::string& eigene : kEigeneAbdeckung) {
        if (typ == eigene) return true;
    }
    return false;
}

// The helper assembly that carries an open carcass's cover board spans the whole carcass behind the board.
void GenlineHelfer(const Korpus& k, QvLong i) {
    CPO_QV* helfer = GetQvMc()->CreateOrGetChildLO(kGenlineHelferNummer, i + 1, k.po, CLASS_BG_GENLINE_HELPER,
                                                   ManufacturerOf(k.po), nullptr);
    if (helfer == nullptr) return;
    helfer->SetDim(k.breite, k.tiefe - kVorzugBlendenkorpus, k.hoehe);
    helfer->SetPos(0, kVorzugBlendenkorpus, 0);
    helfer->SetRot(0, 0, 0);
}

// Each open top stretch gets its top line: on a panel carcass the top plate, on an open carcass the cover-board
// helper where a cover board is needed; with the rear cable duct the rear plate and its cut information as well.
// The carcass's earlier lines go in any case, so a closed stretch loses its line.
void Oberseite(const Korpus& k, Bruchliste& liste) {
    k.po->GetGenLines()->Reset();
    if (liste.Anzahl() < 2 || HatEigeneAbdeckung(k.po)) return;
    liste.Aufsteigend();
    // The chosen duct and the top line's cable-duct suffix it gives are the same for every stretch: the lines and
    // helpers written below change neither.
    const QvLong kabelkanal = k.po->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0);
    const std::string suffix = zelvaro_rules::GlobalschalterText(k.po, CTP_ZELVARO_KABELKANAL_SUFFIX_S, kabelkanal);
    for (std::size_t n = 0; n < liste.Strecken(); ++n) {
        const auto [a, b] = liste.Strecke(n);
        k.po->F_SD(FN_ZELVARO_DPL_OFFSET_LI_L, a);
        k.po->F_SD(FN_ZELVARO_DPL_OFFSET_RE_L, b);
        if (IstBlendenkorpus(k.po)) {
            ClGenTools::AddGenlineByKey(k.po, kLinieDeckplatte + suffix, "");
        } else if (GetZelvaroUtil()->PruefeOffenesElementDeckblattErforderlich(k.po)) {
            GenlineHelfer(k, static_cast<QvLong>(2 * n));
        }
        if (kabelkanal == kKabelkanalHinten) {
            ClGenTools::AddGenlineByKey(k.po, kLinieHinten, kLinieHintenWert);
            ClGenTools::AddGenlineByKey(k.po, kLinieHintenSchnitt, "");
        }
    }
}

// Only a carcass hanging with under-glazing and an open stretch at its bottom gets plates: a panel carcass always,
// an open carcass where its chain of neighbours allows them. That question (which writes nothing) is asked only
// where its answer decides.
void Unterverglasungsplatten(const Korpus& k, Bruchliste& liste) {
    if (!k.erhoeht || liste.Anzahl() < 2) return;
    if (!IstBlendenkorpus(k.po) && !GetZelvaroUtil()->PruefeOffenesElementUnterverglasungmoeglich(k.po)) return;
    liste.Aufsteigend();
    for (std::size_t n = 0; n < liste.Strecken(); ++n) {
        const auto [a, b] = liste.Strecke(n);
        CPO_QV* platte =
            GetQvMc()->CreateOrGetChildLO(kErsteUnterverglasung + static_cast<QvLong>(2 * n), 0, k.po,
                                          CLASS_DECKPLATTE_UNTEN, ManufacturerOf(k.po), nullptr);
        if (platte == nullptr) continue;
        platte->SetDim(b - a, k.tiefe + k.vorzug, kBlendenDicke);
        platte->SetPos(a, -k.vorzug, -kBlendenDicke);
        platte->SetRot(0, 0, 0);
    }
}

// Beyond the settling runs, and inside a combination, the rule refreshes the neighbour tables itself.
bool NachbarnNeuAbfragen(CPO_QV* po) {
    if (po->RunCounterGetRunCounterThisSession() > kAnlauflaeufe) return true;
    return IsCombinationMaster(po->GetPOFromLO());
}

}  // namespace

void ZelvaroUtil::CreateBlenden(CPO_QV* po) {
    if (po == nullptr) return;
    const double vorzug = IstBlendenkorpus(po) ? kVorzugBlendenkorpus : 0.0;
    po->F_SD(FN_ZELVARO_VORZUG_DECKBLATT_D, vorzug);
    const QvLong optionId = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, kOptionUnterverglasung, false, false);
    const Korpus k = {
        po, po->GetDimX(), po->GetDimY(), po->GetDimZ(), optionId, vorzug, HaengtMitUnterverglasung(po, optionId)};

    if (NachbarnNeuAbfragen(po)) CheckNeighboursAndWriteToTable(po, kNachbarMaske);
    const Tabellen t = {TableOf(po, Nachbarn_links),   TableOf(po, Nachbarn_rechts),   TableOf(po, Nachbarn_oben),
                        TableOf(po, Nachbarn_unten),   TableOf(po, Nachbarn_SB_links), TableOf(po, Nachbarn_SB_rechts),
                        TableOf(po, Nachbarn_SB_unten)};
    if (t.links == nullptr || t.rechts == nullptr || t.oben == nullptr || t.unten == nullptr) return;

    double versatzLinks = 0.0;
    double versatzRechts = 0.0;
    EckVersaetze(k, t, versatzLinks, versatzRechts);
    Bruchliste links(0.0, k.hoehe - versatzLinks);
    Bruchliste rechts(0.0, k.hoehe - versatzRechts);
    Bruchliste oben(0.0, k.breite);
    Bruchliste unten(0.0, k.breite);
    SeitenLage lageLinks;
    SeitenLage lageRechts;

    SeitenKontakte(k, t.links, kErsteKanteVon, kErsteKanteBis, false, links);
    SeitenKontakte(k, t.rechts, kZweiteKanteVon, kZweiteKanteBis, false, rechts);
    SeitenKontakte(k, t.sbLinks, kErsteKanteVon, kErsteKanteBis, true, links);
    SeitenKontakte(k, t.sbRechts, kZweiteKanteVon, kZweiteKanteBis, true, rechts);
    ObereKontakte(k, t.oben, oben, lageLinks, lageRechts);
    UntereKontakte(k, t.unten, unten, lageLinks, lageRechts);
    UntereKontakteEinePaneeldickeEntfernt(k, t.sbUnten, unten, lageLinks, lageRechts);

    Seitenblenden(k, t, kSeiteLinks, links, lageLinks);
    Seitenblenden(k, t, kSeiteRechts, rechts, lageRechts);
    Oberseite(k, oben);
    Unterverglasungsplatten(k, unten);
}
