// The rear top plate over a run of carcasses with cable ducts: the line cuts itself into plates of about 4600 mm
// at owner boundaries; each plate collects the duct inserts under it, divides itself into sections at them and
// builds every section from spine parts whose articles come from the catalogue's "-kabelkanal_insert" table; a
// spine part follows the owner's finish and keeps its own from a backup while the scene is loading; the genline
// helper of a carcass asks for its top-plate line and prices each of its top plates. All traced.
#include <cmath>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Kabelkanaleinsatz.h"
#include "rules/media/Steckdosenplaetze.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/genline/Linienteile.h"
#include "rules/pipelines/plates/Plattenablaeufe.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;

// Filled by Einsaetze, one row per insert: 0 GUID, 1 position on the plate, 2 code, 3 is 1 for a
// docking code, 4 is 1 where an insert at its owner's right end cuts the plate. Column 4 stays
// unset otherwise and is read as 0.
constexpr char kEinsatzInfo[] = "KABELKANAL_INFO";
// Filled by Abschnitte, one row per section: 0 start, 1 end, 2 length, 3 left code, 4 right code.
// Columns 5 to 7 hold the positions, codes and GUIDs of the docking inserts inside the section as
// lists with "#" after each entry; they stay unset when there are none.
constexpr char kAbschnitte[] = "KABELKANAL_ABSCHNITTE";
// The pieces of one section at a time, emptied before each use: 0 start, 1 end, 2 left code, 3
// right code, 4 docking code, 5 GUID of the docking insert. Starts and ends are measured along the
// plate, not from the section.
constexpr char kAbschnittTeilung[] = "KABELKANAL_ABSCHNITT_SPLIT";
// Kept on the owner, not on the plate: 0 the finish of a spine part, 1 its x position, by which
// the part finds its row again.
constexpr char kRueckgratSicherung[] = "KABELKANAL_RUECKGRAT_BKP";
constexpr char kRueckgratTabelle[] = "-kabelkanal_insert";

// A plate closes once it is this long, or before an owner that would take it past this length.
constexpr double kPlattenlaenge = 4600.0;
// Docking pieces span this much on each side of their insert.
constexpr double kHalbesDockingstueck = 315.0;
// A plain section is split into two halves up to this half-length.
constexpr double kHalbesRueckgrat = 1260.0;
// Added to an insert's x position to get its centre, which is what the plate's limits and the
// owner's right end are compared with.
constexpr double kHalbeEinsatzbreite = 25.0;
constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionDesign = 520;
constexpr QvLong kOptionFarbe = 630;

std::string Herstellername(CPO_QV* obj) { return obj->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0); }

// ----- The line ------------------------------------------------------------------------------------------------

StepResult Platten(C_ZELVARO_CL& e, RunContext&) {
    // Walks the owners from left to right, adds up their stretches and makes a plate whenever the
    // sum has to be closed. Without an owner the pass ends here and no plate is made.
    CPO_QV* besitzer = Linienbesitzer(e);
    if (besitzer == nullptr) return StepResult::Passende;
    const auto [start, ende, tiefe, hoehe] = LinienparameterVon(e);
    const std::string hersteller = Herstellername(besitzer);
    e.AddString(HOST_ID_PROGRAM, zelvaro_rules::ProgramOf(besitzer), true);
    e.AddString(HOST_ID_MANUFACTURER, hersteller, true);
    const double drehung = CQvMath3D::Angle(start, ende) * CQvMath3D::Rad2Deg;
    const QvPoint3 richtung = CQvMath3D::VecGetVector(besitzer->GetP1w(), besitzer->GetP2w());
    if (!HatTabelle(&e, QV_GENLINEOWNER)) return StepResult::Weiter;
    const CQxStringDataTable* zeilen = TableOf(&e, QV_GENLINEOWNER);
    // The last row whose object still exists, not the last row of the table: it forces the
    // remaining length into a plate even when dead rows follow it.
    const QvLong letzte = LetzteVorhandeneZeile(zeilen);
    double laenge = 0.0;
    QvPoint3 lage = start;
    for (QvLong r = 0; r < RowsOf(zeilen); ++r) {
        if (ZeilenObjekt(zeilen, r) == nullptr) continue;
        laenge += zeilen->GetDouble(3, r, 0.0) - zeilen->GetDouble(2, r, 0.0);
        const CPO_QV* naechstes = r + 1 < RowsOf(zeilen) ? ZeilenObjekt(zeilen, r + 1) : nullptr;
        // Looks one owner ahead. With owners of 1200 the sum is 3600 after the third, the fourth
        // would make 4800, so the plate closes at 3600. With owners of 1150 the fourth makes
        // exactly 4600 and is still taken in; the sum is then no longer below the limit and the
        // plate closes.
        const double reichweite = naechstes != nullptr ? naechstes->GetDimX() + laenge : 0.0;
        if (laenge < kPlattenlaenge && r != letzte && reichweite <= kPlattenlaenge) continue;
        // The plate is numbered by the row of the owner that closes it, so the numbers may have
        // gaps. Its origin is raised by its own height above the line's start height.
        CPO_QV* platte = Linienteil(&e, 10, r, CLASS_CL_DECKPLATTE_HINTEN, hersteller, {laenge, tiefe, hoehe},
                              {lage.x, lage.y, lage.z + hoehe}, drehung);
        if (platte != nullptr) platte->AddString(PID_GENLINE_OWNER_GUID, besitzer->GetGUID(), true);
        // The next plate starts where this one ends, along the direction of the line's owner; lage
        // must move on before the length is set back to zero.
        lage = CQvMath3D::VecGoVector(lage, richtung, laenge);
        laenge = 0.0;
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kLinie[] = {
    {"Basis", &LinienBasis},            // 1
    {"Platten", &Platten},              // 2-7
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 8
};

// ----- The plate -----------------------------------------------------------------------------------------------

StepResult PlattenBesitzer(C_ZELVARO_CL& e, RunContext&, RueckdeckplattenZustand& z) {
    // Owner and cut-info line are kept in the state for the later steps: PlattenAusfuehrung and
    // Einsaetze use the owner without testing it again, so this step has to run before them and
    // end the pass when there is none.
    z.besitzer = ErsterBesitzer(&e);
    if (z.besitzer == nullptr) return StepResult::Passende;
    z.schnittinfo = GetZelvaroUtil()->GetCutInfoMain(&e, z.besitzer);
    return StepResult::Weiter;
}

// The plate follows the owner's finish only when it changed since the plate's last run; a finish chosen on the
// plate survives otherwise.
StepResult PlattenAusfuehrung(C_ZELVARO_CL& e, RunContext&, RueckdeckplattenZustand& z) {
    CPO_QV* besitzer = z.besitzer;
    const QvLong k = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    const std::string eigen = zelvaro_rules::TextGeerbt(&e, k, "");
    zelvaro_rules::TextUnterId(&e, k,
                               zelvaro_rules::WertNachAenderung(&e, zelvaro_rules::TextLokal(besitzer, k, ""), eigen));
    return StepResult::Weiter;
}

// An insert at its owner's right end cuts the plate unless the cut-info line has a flagged cut there.
bool AufSchnitt(CPO_QV* schnittinfo, double lage) {
    // Without a table of line cuts no cut is known, and the caller then flags the insert as
    // cutting the plate itself.
    if (!HatTabelle(schnittinfo, zelvaro_rules::kLinienschnitte)) return false;
    const CQxStringDataTable* schnitte = TableOf(schnittinfo, zelvaro_rules::kLinienschnitte);
    for (QvLong row = 0; row < RowsOf(schnitte); ++row) {
        // A row without a position reads as -1.0, so that it is not taken for a cut at the plate's
        // left end, position 0. The cut counts only if column 2 flags it.
        if (CQvMath3D::Equal(schnitte->GetDouble(0, row, -1.0), lage, zelvaro_rules::kToleranz) &&
            schnitte->GetLong(2, row, 0) == 1) {
            return true;
        }
    }
    return false;
}

// Writes finish and position of the plate's spine parts into the owner's backup table, replacing
// what was there. It is called from Einsaetze, before Rueckgrat builds the parts of this pass, so
// it records the parts as the pass finds them. TeilAusfuehrung reads the table back; a part
// without a finish leaves an empty entry, which is ignored there.
void SichereRueckgrat(C_ZELVARO_CL& e, CPO_QV* eigner) {
    CQxStringDataTable* sicherung = TableOf(eigner, kRueckgratSicherung);
    sicherung->Reset();
    CSearchLOList teile;
    teile.SearchKey(&e, CLASS_CL_RUECKGRAT_BAUTEIL, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < teile.GetLOCount(); ++i) {
        CPO_QV* teil = teile.GetLO(i);
        const QvLong k = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(teil, kOptionAusfuehrung, false, false);
        sicherung->Set(0, i, zelvaro_rules::TextLokal(teil, k, ""));
        sicherung->Set(1, i, teil->GetPosX());
    }
}

// The inserts of one owner that lie under the plate, in the order found; none after one at the owner's end.
void EinsaetzeDesEigners(const RueckdeckplattenZustand& z, CPO_QV* eigner, double segment, double versatz,
                         CQxStringDataTable* info) {
    CSearchLOList einsaetze;
    einsaetze.SearchKey(eigner, CLASS_EIGENSCH_KABELKANAL_INSERT, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < einsaetze.GetLOCount(); ++i) {
        CPO_QV* einsatz = einsaetze.GetLO(i);
        // Two coordinates are in play: lage is the insert's place on the plate and goes into the
        // table, while mitte is its centre measured on the owner and serves the tests.
        const double lage = GetZelvaroUtil()->GetRelativePositionAufKabelkanal(einsatz) - versatz;
        const std::string code = einsatz->GetStringLocal(PID_DUCT_INSERT_CODE, "");
        const double mitte = einsatz->GetPosX() + kHalbeEinsatzbreite;
        // Only centres between versatz and versatz + segment count, with 0.001 of slack at both
        // ends. With an offset of 300 and a stretch of 900, centres from 300 to 1200 on the owner
        // pass; an insert that would lie left of the plate's start is dropped as well.
        if (mitte + 0.001 < versatz || segment + versatz < mitte - 0.001 || lage < 0.0) continue;
        // The row number is taken before the first Set, since that call already adds the row; all
        // columns of this insert must use the same number.
        const QvLong row = info->GetRowCount();
        const bool amEnde = CQvMath3D::Equal(mitte, eigner->GetDimX(), zelvaro_rules::kToleranz);
        if (amEnde && !AufSchnitt(z.schnittinfo, lage)) info->Set(4, row, QvLong{1});
        info->Set(0, row, einsatz->GetGUID());
        info->Set(1, row, lage);
        info->Set(2, row, code);
        info->Set(3, row, QvLong{zelvaro_rules::IstDockingCode(code) ? 1 : 0});
        if (amEnde) break;
    }
}

// Collects the inserts of the line's owners into the plate's insert table and, when the conditions
// allow, backs up the finishes of the spine parts on each owner. The table is emptied first, so a
// plate whose line has no owner table ends up with no inserts and becomes a single section.
StepResult Einsaetze(C_ZELVARO_CL& e, RunContext&, RueckdeckplattenZustand& z) {
    CQxStringDataTable* info = TableOf(&e, kEinsatzInfo);
    info->Reset();
    CPO_QV* linie = e.GetPOFromLO();
    if (!HatTabelle(linie, QV_GENLINEOWNER)) return StepResult::Weiter;
    const CQxStringDataTable* zeilen = TableOf(linie, QV_GENLINEOWNER);
    // Backing up waits until the plate has had its first runs of the session and is left out
    // inside a combination. TeilAusfuehrung makes the same test with the part's own run counter
    // and reads the backup in the opposite case; change both together, or finishes not yet
    // restored could overwrite the saved ones.
    const bool sichern = e.RunCounterGetRunCounterThisSession() > zelvaro_rules::kKurzeAnlauflaeufe &&
                         !zelvaro_rules::IsCombinationMaster(z.besitzer->GetPOFromLO());
    double versatz = 0.0;
    for (QvLong r = 0; r < RowsOf(zeilen); ++r) {
        CPO_QV* eigner = ZeilenObjekt(zeilen, r);
        if (eigner == nullptr) continue;
        // The first owner may begin left of the plate; the distance between their corners, rounded
        // to whole millimetres, is taken off its insert positions. It applies to that owner only
        // and is zero for the ones after it.
        if (r == 0) versatz = CQvMath3D::Round1mm(CQvMath3D::Betrag(e.GetP4w(), eigner->GetP8w()));
        EinsaetzeDesEigners(z, eigner, zeilen->GetDouble(3, r, 0.0) - zeilen->GetDouble(2, r, 0.0), versatz, info);
        versatz = 0.0;
        if (sichern) SichereRueckgrat(e, eigner);
    }
    return StepResult::Weiter;
}

void Abschnitt(CQxStringDataTable* abschnitte, double start, double ende, const std::string& links,
               const std::string& rechts) {
    const QvLong row = abschnitte->GetRowCount();
    abschnitte->Set(0, row, start);
    abschnitte->Set(1, row, ende);
    abschnitte->Set(2, row, ende - start);
    abschnitte->Set(3, row, links);
    abschnitte->Set(4, row, rechts);
}

// A code X#L belongs to the section on the insert's left only, X#R to the one on its right only.
std::string OhneSeite(const std::string& code, const char* bleibt, const char* entfaellt) {
    // With "#L" kept and "#R" dropped, "A#L" becomes "A", "A#R" becomes empty and "A" stays as it
    // is. Codes of up to two characters cannot hold both a name and a side mark and pass
    // unchanged.
    if (code.size() <= 2) return code;
    const std::string ende = code.substr(code.size() - 2);
    if (ende == entfaellt) return "";
    if (ende == bleibt) return code.substr(0, code.size() - 2);
    return code;
}

// Cuts the plate at its non-docking inserts, then cleans the side codes and assigns the docking
// inserts. On a plate of 3000 with "A" at 1000 and "B#L" at 2000 the sections are 0 to 1000 with A
// on the right, 1000 to 2000 with A on the left and B on the right, and 2000 to 3000 with no
// codes. The cutting rows have to come in ascending position, because start simply moves on to
// each cut.
StepResult Abschnitte(C_ZELVARO_CL& e, RunContext&) {
    const CQxStringDataTable* info = TableOf(&e, kEinsatzInfo);
    CQxStringDataTable* abschnitte = TableOf(&e, kAbschnitte);
    abschnitte->Reset();
    const double gesamt = e.GetDimX();
    double start = 0.0;
    std::string links;
    for (QvLong row = 0; row < RowsOf(info); ++row) {
        const std::string code = info->GetString(2, row, "");
        const double lage = info->GetDouble(1, row, 0.0);
        const bool schnitt = !code.empty() || info->GetLong(4, row, 0) == 1;
        // Docking inserts do not cut; they are placed inside a section further down. An insert
        // without a code cuts only when column 4 flags it.
        if (info->GetLong(3, row, 0) != 0 || !schnitt) continue;
        // A cut at the plate's left end would make an empty section, so it only hands its code on
        // as the left code of the first one.
        if (std::abs(lage) > zelvaro_rules::kToleranz) {
            Abschnitt(abschnitte, start, lage, links, code);
            start = lage;
        }
        links = code;
    }
    if (RowsOf(abschnitte) == 0) {
        // Without a real cut the whole plate is one section; links may still hold the code of an
        // insert at the left end.
        Abschnitt(abschnitte, 0.0, gesamt, links, "");
    } else if (start != gesamt) {
        // A last cut exactly at the plate's right end leaves nothing over, and no closing section
        // is added.
        Abschnitt(abschnitte, start, gesamt, links, "");
    }
    for (QvLong row = 0; row < RowsOf(abschnitte); ++row) {
        // An insert's code was entered on both sides of its cut, complete with its side mark; here
        // each section keeps only what is meant for it. This must wait until all sections exist,
        // since the loop above hands the full code on to the next section.
        abschnitte->Set(3, row, OhneSeite(abschnitte->GetString(3, row, ""), "#R", "#L"));
        abschnitte->Set(4, row, OhneSeite(abschnitte->GetString(4, row, ""), "#L", "#R"));
        const double von = abschnitte->GetDouble(0, row, 0.0);
        const double bis = abschnitte->GetDouble(1, row, 0.0);
        std::string lagen, codes, guids;
        for (QvLong i = 0; i < RowsOf(info); ++i) {
            const double lage = info->GetDouble(1, i, 0.0);
            // Only docking inserts strictly inside the section count; one lying exactly on a
            // border belongs to neither neighbour. The three lists grow together, so the same
            // index means the same insert in each.
            if (info->GetLong(3, i, 0) != 1 || lage <= von || lage >= bis) continue;
            lagen += Qv2String(lage) + "#";
            codes += info->GetString(2, i, "") + "#";
            guids += info->GetString(0, i, "") + "#";
        }
        if (lagen.empty()) continue;
        abschnitte->Set(5, row, lagen);
        abschnitte->Set(6, row, codes);
        abschnitte->Set(7, row, guids);
    }
    return StepResult::Weiter;
}

// The catalogue key of a piece by its two side codes. A and B give "L-A_R-B"; empty codes keep
// their markers, so a piece without any gives "L-_R-". A docking code is appended by the callers
// after a "#".
std::string Schluessel(const std::string& links, const std::string& rechts) { return "L-" + links + "_R-" + rechts; }

// An empty result means the catalogue has no article for this key and length; the callers then
// divide the section or try the key without the docking code.
std::string Rueckgratartikel(CPO_QV* platte, const std::string& schluessel, double laenge) {
    return CQvInfoCenter::ZweiBereicheTableGetInfoValue(platte, kRueckgratTabelle, schluessel, laenge, 1.0);
}

// One piece of a divided section, start and ende measured along the plate. Only docking pieces
// carry docking and guid.
struct Stueck {
    double start = 0.0;
    double ende = 0.0;
    std::string links{};
    std::string rechts{};
    std::string docking{};
    std::string guid{};
};

void Teilungszeile(CQxStringDataTable* teilung, const Stueck& s) {
    const QvLong row = teilung->GetRowCount();
    teilung->Set(0, row, s.start);
    teilung->Set(1, row, s.ende);
    teilung->Set(2, row, s.links);
    teilung->Set(3, row, s.rechts);
    if (!s.docking.empty()) teilung->Set(4, row, s.docking);
    if (!s.guid.empty()) teilung->Set(5, row, s.guid);
}

// A filler closer to nothing than the tolerance, or of negative length where docking pieces overlap, is left out.
void Fueller(CQxStringDataTable* teilung, const Stueck& s) {
    if (s.ende - s.start > zelvaro_rules::kToleranz) Teilungszeile(teilung, s);
}

// A section with docking inserts: a docking piece centred on each insert, then the fillers between them.
void TeileMitDocking(CQxStringDataTable* teilung, double start, double laenge, const std::string& links,
                     const std::string& rechts, const std::vector<double>& lagen, const CQvVectorString& codes,
                     const CQvVectorString& guids) {
    // For a section from 0 to 2000 with inserts at 500 and 1400 the docking pieces run from 185 to
    // 815 and from 1085 to 1715, the fillers from 0 to 185, 815 to 1085 and 1715 to 2000. The
    // docking rows come first in the table, so its rows are not in order of position.
    const std::size_t n = lagen.size();
    for (std::size_t j = 0; j < n; ++j) {
        const double p = lagen[j];
        Stueck s{.start = p - kHalbesDockingstueck, .ende = p + kHalbesDockingstueck};
        // A docking piece takes a side code of the section only if it ends precisely on that edge;
        // otherwise a filler lies between and carries the code.
        if (s.start == start) s.links = links;
        if (s.ende == start + laenge) s.rechts = rechts;
        s.docking = static_cast<QvLong>(j) < codes.size() ? codes[static_cast<QvLong>(j)] : "";
        s.guid = static_cast<QvLong>(j) < guids.size() ? guids[static_cast<QvLong>(j)] : "";
        Teilungszeile(teilung, s);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const double p = lagen[k];
        if (k == 0 && p - kHalbesDockingstueck - start > 0) {
            Fueller(teilung, {.start = start, .ende = p - kHalbesDockingstueck, .links = links});
        }
        // The piece already reaches the section's right end, so there is no room for a filler
        // after it.
        if (laenge <= p + kHalbesDockingstueck - start) continue;
        if (k == n - 1) {
            Fueller(teilung, {.start = p + kHalbesDockingstueck, .ende = start + laenge, .rechts = rechts});
        } else {
            Fueller(teilung, {.start = p + kHalbesDockingstueck,
                              .ende = lagen[k + 1] - kHalbesDockingstueck,
                              .links = links,
                              .rechts = rechts});
        }
    }
}

// A plain section: two halves, or the catalogue's alternative division; a long section without one gets no part
// and tells the planner.
void TeileOhneDocking(CPO_QV* platte, CQxStringDataTable* teilung, double start, double laenge,
                      const std::string& links, const std::string& rechts) {
    const double haelfte = laenge * 0.5;
    // A length of 2000 asks for two pieces of 1000. A length of 2600 would need halves of 1300,
    // more than 1260, so zeros are passed and only an alternative from the catalogue can divide
    // the section.
    const double v = haelfte <= kHalbesRueckgrat ? haelfte : 0.0;
    const std::string teilungsart = Qv2String(v) + "#" + Qv2String(v) + "#";
    const std::string art = GetZelvaroUtil()->PruefeTeilungsArtAufGueltigkeit(platte, teilungsart, links, rechts);
    // Zeros that come back unchanged mean that no alternative was found. The pieces of length zero
    // still go into the table; Teilstuecke leaves them out later.
    if (v == 0.0 && art == teilungsart) platte->RedBoxAddEntry(zelvaro_hint::kRueckgratOhneTeilung);
    const CQvVectorString stuecke = SplitString(art, "#");
    double von = start;
    // The pieces are laid end to end from the section's start; the first takes the left code, the
    // last the right one, and a single piece takes both.
    for (QvLong j = 0; j < stuecke.size(); ++j) {
        Stueck s{.start = von, .ende = von + atof_QV(stuecke[j])};
        if (j == 0) s.links = links;
        if (j == stuecke.size() - 1) s.rechts = rechts;
        Teilungszeile(teilung, s);
        von = s.ende;
    }
}

// A docking piece without its own article takes the plain one, and its insert loses its code so that it neither
// docks nor cuts any more.
void Teilstuecke(C_ZELVARO_CL& e, RueckdeckplattenZustand& z, const CQxStringDataTable* teilung, const std::string& hersteller) {
    for (QvLong row = 0; row < RowsOf(teilung); ++row) {
        const double start = teilung->GetDouble(0, row, 0.0);
        const double laenge = teilung->GetDouble(1, row, 0.0) - start;
        const std::string ohneDocking = Schluessel(teilung->GetString(2, row, ""), teilung->GetString(3, row, ""));
        const std::string docking = teilung->GetString(4, row, "");
        std::string artikel = Rueckgratartikel(&e, docking.empty() ? ohneDocking : ohneDocking + "#" + docking, laenge);
        if (artikel.empty() && !docking.empty()) {
            artikel = Rueckgratartikel(&e, ohneDocking, laenge);
            // The tables of this pass are already filled, so the deleted code shows only when
            // Einsaetze next reads the insert. The piece itself keeps its docking length in this
            // pass and is built with the plain article.
            if (CPO_QV* einsatz = zelvaro_rules::LebendesObjekt(teilung->GetString(5, row, ""))) {
                einsatz->DelString(PID_DUCT_INSERT_CODE);
                einsatz->DelString(PID_DUCT_INSERT_AUX_659);
                einsatz->DelString(PID_DUCT_INSERT_AUX_663);
                zelvaro_rules::SteckdosenplatzGeaendert(einsatz);
            }
        }
        if (std::abs(laenge) <= zelvaro_rules::kToleranz) continue;
        // The number runs on over all sections of the plate, so pieces of different sections do
        // not take each other's place. Undivided sections use slot 10 with the section's row
        // number instead.
        CPO_QV* teil = Linienteil(&e, 11, z.teilNummer++, CLASS_CL_RUECKGRAT_BAUTEIL, hersteller,
                            {laenge, e.GetDimY(), e.GetDimZ()}, {start, 0.0, 0.0});
        if (teil != nullptr) teil->AddString(HOST_ID_LABEL, artikel, true);
    }
}

std::vector<double> Zahlen(const std::string& text) {
    std::vector<double> zahlen;
    const CQvVectorString teile = SplitString(text, "#");
    for (QvLong i = 0; i < teile.size(); ++i) zahlen.push_back(atof_QV(teile[i]));
    return zahlen;
}

// Tries each section as one part first and divides it only when the catalogue has no article for
// it or it holds more than one docking insert. The parts get their article as label, which
// TeilDarstellung reads.
StepResult Rueckgrat(C_ZELVARO_CL& e, RunContext&, RueckdeckplattenZustand& z) {
    const std::string hersteller = Herstellername(&e);
    const CQxStringDataTable* abschnitte = TableOf(&e, kAbschnitte);
    CQxStringDataTable* teilung = TableOf(&e, kAbschnittTeilung);
    double s = 0.0;
    for (QvLong i = 0; i < RowsOf(abschnitte); ++i) {
        const double laenge = abschnitte->GetDouble(2, i, 0.0);
        const std::string links = abschnitte->GetString(3, i, "");
        const std::string rechts = abschnitte->GetString(4, i, "");
        const std::vector<double> lagen = Zahlen(abschnitte->GetString(5, i, ""));
        const CQvVectorString codes = SplitString(abschnitte->GetString(6, i, ""), "#");
        const CQvVectorString guids = SplitString(abschnitte->GetString(7, i, ""), "#");
        std::string schluessel = Schluessel(links, rechts);
        // A single docking insert belongs to the key of the whole section: left code A, no right
        // code and docking code D give "L-A_R-#D".
        if (lagen.size() == 1 && codes.size() > 0) schluessel += "#" + codes[0];
        const std::string artikel = Rueckgratartikel(&e, schluessel, laenge);
        if (!artikel.empty() && lagen.size() <= 1) {
            CPO_QV* teil = Linienteil(&e, 10, i, CLASS_CL_RUECKGRAT_BAUTEIL, hersteller, {laenge, e.GetDimY(), e.GetDimZ()},
                                {s, 0.0, 0.0});
            if (teil != nullptr) teil->AddString(HOST_ID_LABEL, artikel, true);
        } else if (laenge > 0) {
            teilung->Reset();
            if (lagen.empty()) {
                TeileOhneDocking(&e, teilung, s, laenge, links, rechts);
            } else {
                TeileMitDocking(teilung, s, laenge, links, rechts, lagen, codes, guids);
            }
            Teilstuecke(e, z, teilung, hersteller);
        }
        // Moves on even when the section got no part, so that the following sections keep their
        // place.
        s += laenge;
    }
    return StepResult::Weiter;
}

// The order carries the data: Besitzer fills the state, Einsaetze the insert table, Abschnitte
// turns that into sections and Rueckgrat turns the sections into parts. Moving one of them ahead
// of its predecessor would make it work on the tables of the previous run.
constexpr RunStep<C_ZELVARO_CL, RueckdeckplattenZustand> kPlatte[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Besitzer", &PlattenBesitzer},                                              // 2-3
    {"Ausfuehrung", &PlattenAusfuehrung},                                        // 4
    {"Einsaetze", &Einsaetze},                                                   // 5
    {"Abschnitte", &Abschnitte},                                                 // 6-8
    {"Rueckgrat", &Rueckgrat},                                                   // 9
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 10
};

// ----- The spine part ------------------------------------------------------------------------------------------

StepResult TeilBesitzer(C_ZELVARO_CL& e, RunContext&, RueckgratteilZustand& z) {
    // The owner is looked up from the part's parent, the plate, which leads to the same owner the
    // plate itself uses and so to its backup table.
    z.besitzer = ErsterBesitzer(e.GetPOFromLO());
    if (z.besitzer == nullptr) return StepResult::Passende;
    return StepResult::Weiter;
}

// The part follows the owner's design finish when it changed, else keeps its inherited one; while the scene is
// loading (and inside a combination) the finish the plate backed up for the part's place wins.
StepResult TeilAusfuehrung(C_ZELVARO_CL& e, RunContext&, RueckgratteilZustand& z) {
    CPO_QV* besitzer = z.besitzer;
    e.AddString(HOST_ID_PROGRAM, zelvaro_lines::kProgrammVELD, true);
    const QvLong k500 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionAusfuehrung, false, false);
    const QvLong k630 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionFarbe, false, false);
    const QvLong k520 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionDesign, false, false);
    zelvaro_rules::KeySetzen(&e, k520);
    // The finish is decided under the design option but stored under the finish option k500; the
    // glass texture for the colour option follows from the same value.
    const std::string ausfuehrung = zelvaro_rules::WertNachAenderung(&e, zelvaro_rules::TextLokal(besitzer, k520, ""),
                                                                     zelvaro_rules::TextGeerbt(&e, k520, ""));
    zelvaro_rules::TextUnterId(&e, k500, ausfuehrung);
    zelvaro_rules::TextUnterId(&e, k630, GetZelvaroUtil()->MapDesignGlasTexture(&e, ausfuehrung));
    if (e.RunCounterGetRunCounterThisSession() > zelvaro_rules::kKurzeAnlauflaeufe &&
        !zelvaro_rules::IsCombinationMaster(besitzer->GetPOFromLO())) {
        return StepResult::Weiter;
    }
    const CQxStringDataTable* sicherung =
        HatTabelle(besitzer, kRueckgratSicherung) ? TableOf(besitzer, kRueckgratSicherung) : nullptr;
    std::string gesichert;
    bool gefunden = false;
    for (QvLong row = 0; row < RowsOf(sicherung); ++row) {
        // Parts are matched by position, not by number, because the numbering changes with the
        // division. The loop does not stop at a hit, so the last matching row counts.
        if (!CQvMath3D::Equal(sicherung->GetDouble(1, row, 0.0), e.GetPosX(), zelvaro_rules::kToleranz)) continue;
        gesichert = sicherung->GetString(0, row, "");
        gefunden = true;
    }
    // An empty backup must not wipe the finish set above, and an equal one needs no writing.
    if (gefunden && !gesichert.empty() && gesichert != zelvaro_rules::TextLokal(&e, k500, "")) {
        zelvaro_rules::TextUnterId(&e, k500, gesichert);
    }
    return StepResult::Weiter;
}

// Shows the hint the part's function returns, if any, draws the body and labels it with the
// article the plate gave it. A part without an article keeps its body but gets neither code nor
// label child.
StepResult TeilDarstellung(C_ZELVARO_CL& e, RunContext&) {
    const std::string hinweis = e.F_GS(FN_ZELVARO_REDBOXCODE_L, "", 0);
    if (!hinweis.empty()) e.RedBoxAddEntry(hinweis);
    CClPolygonHelper::PPQuader12(&e, 0, 0, 0, e.GetDimX(), e.GetDimY(), e.GetDimZ(), 1, true);
    const std::string label = e.GetStringLocal(HOST_ID_LABEL, "");
    if (!label.empty()) {
        e.AddString(PID_SPINE_PART_CODE, label, true);
        zelvaro_rules::GeometrieKindWieElement(&e, 10, 0, label);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, RueckgratteilZustand> kTeil[] = {
    {"Besitzer", &TeilBesitzer},                                                 // 1
    {"Ausfuehrung", &TeilAusfuehrung},                                           // 2-5
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 6
    {"Darstellung", &TeilDarstellung},                                           // 7-9
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 10
};

// ----- The genline helper --------------------------------------------------------------------------------------

constexpr char kHelferMethode[] = "C_ZELVARO_BG_GENLINE_HELPER::Run";

StepResult Deckplattenpreise(C_ZELVARO_CL& e, RunContext&) {
    // The helper's list of lines is rebuilt in each run; without the reset the request for "DPL"
    // would be added to the entries already there.
    e.GetGenLines()->Reset();
    ClGenTools::AddGenlineByKey(&e, "DPL", "");
    CQvVectorString guids;
    ClTools::SearchIfIsGenlineOwnerQW(&e, guids, CLASS_GENLINE_DPL);
    for (QvLong i = 0; i < guids.size(); ++i) {
        CPO_QV* linie = GetQvMc()->SearchLObyGuid(guids[i], -1);
        if (linie == nullptr) continue;
        const std::string artikel = linie->GetStringLocal(HOST_ID_ARTICLE, "");
        // A line that has no article yet, or none for its size, is passed over and gets no
        // position.
        if (artikel.empty()) continue;
        const QvLong k = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(linie, kOptionAusfuehrung, false, false);
        const std::string ausfuehrung = zelvaro_rules::TextGeerbt(linie, k, "");
        const QvPoint3 masse(linie->GetDimX(), linie->GetDimY(), linie->GetDimZ());
        const zelvaro_rules::Aufpreis platte{.artikel = artikel,
                                             .masse = {masse.x, masse.y, masse.z},
                                             .folge = zelvaro_rules::kArtikelMengeMasseFlag};
        // The position number follows the line's place in the search result, 100 for the first and
        // 101 for the second; a line passed over leaves its number free.
        CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, 1685, 100 + i, platte);
        // A refused position ends the whole pass: the lines after this one are not priced and the
        // Kinder step is not reached.
        if (position == nullptr) return StepResult::Passende;
        position->SetDim(masse.x, masse.y, masse.z);
        position->SetPos(e.GetDimX() - 10.0, 0.0, 0.0);
        // The position takes over the line's finish under the same key, and the GUID below ties it
        // to the line it prices.
        zelvaro_rules::TextUnterId(position, k, ausfuehrung);
        zelvaro_rules::KeySetzen(position, k);
        position->AddKey(PID_GENLINE_HELPER);
        position->AddString(PID_GENLINE_HELPER_GUID, linie->GetGUID(), true);
        LogCLFStamp2(0, 0, kHelferMethode, "Ausf_DP_Rueckgrat=%s", ausfuehrung.c_str());
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kHelfer[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Deckplattenpreise", &Deckplattenpreise},                                   // 2-4
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 5
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Rueckdeckplattenlinie::Steps<C_ZELVARO_CL>() {
    return kLinie;
}

template <>
StepTable<C_ZELVARO_CL, RueckdeckplattenZustand> Rueckdeckplattenablauf::Steps<C_ZELVARO_CL>() {
    return kPlatte;
}

template <>
StepTable<C_ZELVARO_CL, RueckgratteilZustand> Rueckgratteilablauf::Steps<C_ZELVARO_CL>() {
    return kTeil;
}

template <>
StepTable<C_ZELVARO_CL> GenlineHelferablauf::Steps<C_ZELVARO_CL>() {
    return kHelfer;
}

}  // namespace zelvaro_pipelines
