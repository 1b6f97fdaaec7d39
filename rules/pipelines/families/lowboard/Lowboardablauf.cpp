// The shared steps of the lowboard masters and the table each master walks. The pre-phase remembers where the
// element stood, takes the plinth finish from the neighbour it was dropped on and runs the first plinth-transfer
// pass; the base evaluation follows; the plinth finish is then held locally and handed to the planning group. The
// checks write the drawer surcharge article, the neighbour tables and the stacking hints (not for an element its
// own pre-phase moved); the element below gives a hint on its own program and a lift while the host drops the
// element in. The carcass body child stands on the plinth of an element on the floor; the second
// transfer pass follows it. The output values, the percentage surcharge of a colour-picker finish, the body's
// contact box, the position number and the lighting come next; then placeholders, brushes, speakers and the
// outline, and last the children.
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines::lowboard {

namespace {

using zelvaro_rules::kToleranz;

// The plinth finish: catalogue option 506.
constexpr QvLong kOptionSockelfarbe = 506;
// The finish: catalogue option 500.
constexpr QvLong kOptionFinish = 500;
// The carcass body child.
constexpr QvLong kSlotKorpus[] = {10, 0};
// The percentage surcharge of a colour-picker finish.
constexpr double kNcsAufschlagProzent = 10.0;
// Switch of the program's fixed-price lighting evaluation.
const std::string kGlimraFixpreis = "GLIMRA_FIXPREIS_AUSWERTUNG";

bool ErfuellteBedingung(CPO_QV& e, Bedingung bedingung) {
    switch (bedingung) {
        case Bedingung::Keine: return false;
        case Bedingung::Immer: return true;
        case Bedingung::Rollen: return e.F_GL(FN_ZELVARO_ROLLEN_ERLAUBT_L, 0) != 0;
        case Bedingung::Fuesse: return e.F_GL(FN_ZELVARO_FUESSE_ERLAUBT_L, 0) != 0;
        case Bedingung::Fussgestell: return e.F_GL(FN_ZELVARO_FUSSGESTELL_ERLAUBT_L, 0) != 0;
        case Bedingung::Soundsockel: return e.F_GL(FN_ZELVARO_SOUNDSOCKEL_ERLAUBT_L, 0) != 0;
    }
    return false;
}

// Lays the boxes of the list whose condition holds, each as object key and contact box over the body.
void LegeKontaktboxen(CPO_QV& e, const Boxen& boxen) {
    for (const Box& box : boxen) {
        if (!ErfuellteBedingung(e, box.bedingung)) continue;
        e.AddKey(box.id);
        zelvaro_rules::KontaktboxUeberElement(&e, box.id);
    }
}

void SockelPass(Lowboard& e, Zustand& z, bool vorlauf, bool nachlauf) {
    ZelvaroUtil* util = GetZelvaroUtil();
    switch (z.zeile->sockel) {
        case Sockelroutine::Tarvo: util->SockeluebertragungTarvo(&e, vorlauf, nachlauf, &z.sockelvorgabe); break;
        case Sockelroutine::Veska: util->SockeluebertragungVeska(&e, vorlauf, nachlauf, &z.sockelvorgabe); break;
        case Sockelroutine::Lumbra: util->SockeluebertragungLumbra(&e, vorlauf, nachlauf); break;
        case Sockelroutine::Pravel: util->SockeluebertragungPravel(&e, vorlauf, nachlauf); break;
    }
}

}  // namespace

// The pass starts by reading the flags every later step branches on; the element's world corner is remembered so
// that a move by the pre-phase shows.
StepResult Weltposition(Lowboard& e, RunContext&, Zustand& z) {
    z.oben = ClTools::SearchHighestPo(&e, 1, 0, 0, false);
    z.dorskOben = z.oben != nullptr && z.oben->F_GL(FN_ZELVARO_DORSK_L, 0) != 0;
    z.dorskEigen = e.F_GL(FN_ZELVARO_DORSK_L, 0) != 0;
    z.projektor = z.zeile->projektor && e.F_GL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 0) != 0;
    GetZelvaroUtil()->SaveCurrentWorldPosition(&e);
    return StepResult::Weiter;
}

StepResult SockelfarbeVomNachbarn(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->GetSockelColorFromNeighbour(&e);
    return StepResult::Weiter;
}

StepResult SockelVorlauf(Lowboard& e, RunContext&, Zustand& z) {
    const Zeile& zeile = *z.zeile;
    bool laeuft = false;
    switch (zeile.vorlauf) {
        case Vorlauf::OhneDorskOben: laeuft = !z.dorskOben; break;
        case Vorlauf::OhneDorskObenOhneProjektor: laeuft = !z.dorskOben && !z.projektor; break;
        case Vorlauf::OhneDorskEigen: laeuft = !z.dorskEigen; break;
    }
    if (laeuft) SockelPass(e, z, true, false);
    return StepResult::Weiter;
}

// The top units standing on the element follow a change of its width since the previous pass.
StepResult Hoehengruppe(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->CheckTarvoPlanungsgruppeMitAufsatz(&e, e.GetPreviousWidth());
    e.SetPreviousWidth(e.GetDimX());
    return StepResult::Weiter;
}

StepResult Basis(Lowboard& e, RunContext& c) { return zelvaro_pipelines::Basis(static_cast<C_ZELVARO_MASTERPO&>(e), c); }

// The element holds the plinth finish it inherits as its own.
StepResult SockelfarbeLokal(Lowboard& e, RunContext&) {
    const QvLong key = zelvaro_rules::OptionsId(&e, kOptionSockelfarbe);
    zelvaro_rules::KeySetzen(&e, key);
    zelvaro_rules::TextUnterId(&e, key, zelvaro_rules::TextGeerbt(&e, key, ""));
    return StepResult::Weiter;
}

StepResult SockelfarbeSchalten(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->SwitchGlobalLocalProperties(&e, kOptionSockelfarbe);
    return StepResult::Weiter;
}

StepResult SockelfarbeWeitergeben(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->UpdateSockelColorForNeighbour(&e);
    return StepResult::Weiter;
}

StepResult Herkunft(Lowboard& e, RunContext& c) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    return StepResult::Weiter;
}

// The drawer surcharge article of the element's model; an empty one is written as well.
StepResult Schubladenaufpreis(Lowboard& e, RunContext& c) {
    const std::string modell = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const std::string artikel = GetQvInfoCenter()->ApTableGetInfoValue(
        c.manufacturer, c.program, modell, "", FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S, "", 5, 0, nullptr, "", -1);
    e.F_SS(FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S, artikel);
    return StepResult::Weiter;
}

StepResult Verschoben(Lowboard& e, RunContext& c) {
    c.moved = GetZelvaroUtil()->IsObjectMoved(&e);
    return StepResult::Weiter;
}

StepResult Nachbarn(Lowboard& e, RunContext&, Zustand& z) {
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&e, z.zeile->nachbarn);
    return StepResult::Weiter;
}

StepResult Verbindungsfuss(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->SetzeVerbindungsFussOption(&e);
    return StepResult::Weiter;
}

// An element its own pre-phase moved is checked in the pass after, where it stands.
StepResult Stapelpruefung(Lowboard& e, RunContext& c) {
    if (!c.moved) GetZelvaroUtil()->StapelpruefungTarvo(&e);
    return StepResult::Weiter;
}

namespace {

// An element dropped onto another is lifted this far while the host drops it in.
constexpr double kAnhebung = 10.0;
// The host's drop-in state: its global double 1000 (default 10000) and long 10003 (default -1).
constexpr double kEinlageDoubleVorgabe = 10000.0;
constexpr QvLong kEinlageLongVorgabe = -1;
constexpr QvLong kEinlageLongAktiv = 1;
// Programs whose elements stacked on one of the same program raise the hint; PRAVEL elements are never lifted.
constexpr const char* kGestapelteProgramme[] = {zelvaro_lines::kProgrammLUMB, zelvaro_lines::kProgrammLUM1,
                                                zelvaro_lines::kProgrammPRAV};

// The host is dropping an element in: its double 1000 is not 0 and its long 10003 is 1.
bool HostLegtEin() {
    const CVars* vars = GetVarGlobalTemp();
    const double wert = vars->GetDouble(HOST_VAR_DROP_IN_DOUBLE, kEinlageDoubleVorgabe);
    return !CQvMath3D::Equal(wert, 0.0, CQvMath3D::EpsilonMed) &&
           vars->GetLong(HOST_VAR_DROP_IN_LONG, kEinlageLongVorgabe) == kEinlageLongAktiv;
}

bool GleichesGestapeltesProgramm(const std::string& eigen, const std::string& unten) {
    if (eigen != unten) return false;
    for (const char* programm : kGestapelteProgramme) {
        if (eigen == programm) return true;
    }
    return false;
}

// Racks and wall units carry an element as it stands; so does the host's class 100033.
bool Traeger(const CPO_QV* unten) {
    const QvLong klasse = unten->GetClassID();
    return klasse == CLASS_TARVO_HAENGEELEMENT || klasse == CLASS_TARVO_PO_GESTELL || klasse == HOST_CLASS_100033;
}

}  // namespace

// An element standing on a lowboard of its own program is a hint (LUMBRA and PRAVEL programs); while the host drops
// it in, it is lifted once however many elements stand below (not a PRAVEL element, nor one on a rack or wall unit),
// so that a stored plan never moves.
StepResult Unterbau(Lowboard& e, RunContext& c) {
    const CQxStringDataTable* unten = zelvaro_rules::VorhandeneTabelle(&e, Nachbarn_unten);
    const bool legtEin = HostLegtEin();
    bool angehoben = false;
    for (QvLong zeile = 0; zeile < zelvaro_rules::RowsOf(unten); ++zeile) {
        const CPO_QV* darunter = zelvaro_rules::LebendesObjekt(unten, zeile);
        if (darunter == nullptr) continue;
        if (legtEin && !angehoben && !Traeger(darunter) &&
            !zelvaro_lines::IsProgramOf(zelvaro_lines::kPravel, c.program)) {
            e.MovePOTopDown(kAnhebung);
            angehoben = true;
        }
        if (GleichesGestapeltesProgramm(c.program, zelvaro_rules::ProgramOf(darunter))) {
            e.RedBoxAddEntry(zelvaro_hint::kLowboardGestapelt);
        }
    }
    return StepResult::Weiter;
}

StepResult Mittelsteg(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->CheckEinkuerzungMittelsteg(&e);
    return StepResult::Weiter;
}

StepResult Kontaktboxen(Lowboard& e, RunContext&, Zustand& z) {
    LegeKontaktboxen(e, z.zeile->boxen);
    return StepResult::Weiter;
}

StepResult Anschlagwechsel(Lowboard& e, RunContext&) {
    if (e.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0) GetZelvaroUtil()->Anschlagwechsel(&e);
    return StepResult::Weiter;
}

namespace {

// The carcass body stands on the plinth of an element on the floor; a stacked or hung element has none. The body
// keeps the element's height, or ends at its top (the plinth taken off).
void KorpusKind(Lowboard& e, RunContext& c, Zustand& z, bool bisObenkante) {
    c.plinthHeight = zelvaro_rules::SockelhoeheAmBoden(&e);
    const std::string label = zelvaro_rules::KorpusBeschriftung(&e);
    const QvPoint3 masse(e.GetDimX(), e.GetDimY(), e.GetDimZ() - (bisObenkante ? c.plinthHeight : 0.0));
    const QvPoint3 ort(0.0, 0.0, c.plinthHeight);
    zelvaro_rules::GeometrieKind(&e, kSlotKorpus[0], kSlotKorpus[1], masse, ort, label);
    switch (z.zeile->breite) {
        case Ausgabebreite::Korpus: e.AddDouble(HOST_ID_SALES_WIDTH, e.GetDimX()); break;
        case Ausgabebreite::Seitenblende: e.DelDouble(HOST_ID_SALES_WIDTH); break;
        case Ausgabebreite::Keine: break;
    }
}

}  // namespace

StepResult Korpus(Lowboard& e, RunContext& c, Zustand& z) {
    KorpusKind(e, c, z, false);
    return StepResult::Weiter;
}

StepResult KorpusUeberSockel(Lowboard& e, RunContext& c, Zustand& z) {
    KorpusKind(e, c, z, true);
    return StepResult::Weiter;
}

// The second transfer pass: under a DORSK top object the line's DORSK routine, a projector element its own,
// otherwise the line's routine.
StepResult SockelNachlauf(Lowboard& e, RunContext& c, Zustand& z) {
    const Zeile& zeile = *z.zeile;
    ZelvaroUtil* util = GetZelvaroUtil();
    if (z.dorskOben) {
        LegeKontaktboxen(e, zeile.dorskBoxen);
        if (zeile.dorsk == Dorskroutine::TarvoDorsk) util->SockeluebertragungTarvoDorsk(&e);
        if (zeile.dorsk == Dorskroutine::Dorsk) util->SockeluebertragungDorsk(&e);
    } else if (z.projektor) {
        util->SockeluebertragungTXL(&e);
    } else {
        SockelPass(e, z, false, true);
        if (zeile.farbaufpreisNachSockel) util->PruefeUndSetzeFarbaufpreisVeska(&e, c.manufacturer, c.program);
    }
    return StepResult::Weiter;
}

StepResult Korpushoehe(Lowboard& e, RunContext& c) {
    e.F_SD(FN_ZELVARO_KORPUSHOEHE_DZ_D, e.GetDimZ() - c.plinthHeight);
    return StepResult::Weiter;
}

StepResult Sockelausgabe(Lowboard& e, RunContext& c) {
    GetZelvaroUtil()->SetzeHaengebeschlagTarvo(&e);
    return Sockelwerte(e, c);
}

namespace {

void Masterwerte(Lowboard& e) {
    e.AddLong(HOST_ID_MASTER_13270, 1);
    e.AddLong(HOST_ID_MASTER_13271, 1);
}

}  // namespace

StepResult Sockelwerte(Lowboard& e, RunContext& c) {
    e.F_SD(FN_ZELVARO_SOCKEL_DZ_D, c.plinthHeight);
    Masterwerte(e);
    return StepResult::Weiter;
}

StepResult SockelausgabeOhneSockelhoehe(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->SetzeHaengebeschlagTarvo(&e);
    Masterwerte(e);
    return StepResult::Weiter;
}

StepResult Ausgabemasse(Lowboard& e, RunContext& c) {
    GetZelvaroUtil()->SetzeAusgabeMasse(&e, c.plinthHeight);
    return StepResult::Weiter;
}

StepResult Mindesthoehe(Lowboard& e, RunContext&) {
    zelvaro_rules::AufMindesthoehe(&e);
    return StepResult::Weiter;
}

StepResult Positionsnummer(Lowboard& e, RunContext& c) {
    std::string modell = e.GetStringLocal(HOST_ID_ARTICLE, "");
    const std::string nummer =
        GetZelvaroUtil()->PositionsnummerDerArtikelnummer(c.Guid(e), modell, c.manufacturer, c.program);
    if (!nummer.empty()) e.F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, nummer);
    return StepResult::Weiter;
}

// The percentage surcharges start afresh on every pass; a colour-picker finish costs one where the line prices it
// so (the other lines price their colours with the plinth transfer).
StepResult Prozentaufschlag(Lowboard& e, RunContext& c, Zustand& z) {
    QvLong key = zelvaro_rules::OptionsId(&e, kOptionFinish);
    c.finishKey = key;
    c.finish = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionFinish, key, true, false, "", false);
    const bool ncs = z.zeile->ncsAufschlag && GetZelvaroUtil()->IstNCSFarbe(&e, c.finish);
    zelvaro_rules::ProzentualerAufschlag(&e, ncs, kNcsAufschlagProzent);
    return StepResult::Weiter;
}

StepResult Klappenwechsel(Lowboard& e, RunContext&) {
    if (e.F_GL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 0) != 0) GetZelvaroUtil()->Anschlagwechsel_Klappe(&e);
    return StepResult::Weiter;
}

StepResult Kontaktbox(Lowboard& e, RunContext&) {
    zelvaro_rules::KorpusKontaktbox(&e);
    return StepResult::Weiter;
}

StepResult Kombination(Lowboard& e, RunContext& c) {
    GetZelvaroUtil()->CheckIfVZGenuine(&e, c.finishKey);
    return StepResult::Weiter;
}

StepResult Beleuchtung(Lowboard& e, RunContext&, Zustand& z) {
    if (!z.dorskEigen && !z.projektor) GetZelvaroUtil()->SetPoGlimra(&e, nullptr);
    return StepResult::Weiter;
}

bool GlimraFixpreis(Lowboard& e, const Zustand& z) {
    const std::string oberesModell = z.oben != nullptr ? z.oben->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
    return !zelvaro_rules::SchalterText(&e, kGlimraFixpreis, oberesModell).empty();
}

StepResult Beleuchtungsfixpreis(Lowboard& e, RunContext&, Zustand& z) {
    if (GlimraFixpreis(e, z)) GetZelvaroUtil()->SetPoGlimraFix(&e);
    return StepResult::Weiter;
}

StepResult Suchliste(Lowboard&, RunContext&) {
    GetQvMc()->GetSearchLODistanceListPointer()->Reset();
    return StepResult::Weiter;
}

StepResult Platzhalter(Lowboard& e, RunContext&) {
    CSearchLOList platzhalter;
    platzhalter.SearchKey(&e, HOST_KIND_PLACEHOLDER, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < platzhalter.GetLOCount(); ++i) {
        platzhalter.GetLO(i)->AddLong(HOST_ID_PLACEHOLDER_MODE, HOST_PLACEHOLDER_MODE_VALUE);
    }
    return StepResult::Weiter;
}

StepResult Buersten(Lowboard& e, RunContext&, Zustand& z) {
    GetZelvaroUtil()->SetCableCutWithBrush(&e, z.zeile->buersten);
    return StepResult::Weiter;
}

// With the program and manufacturer the pass read in its origin step: nothing of the pass writes them.
StepResult Lautsprecher(Lowboard& e, RunContext& c) {
    GetZelvaroUtil()->GetSonosRules(&e, c.program, c.manufacturer);
    return StepResult::Weiter;
}

// The outline is the element's box, its top raised by the top plate the line lays on it.
StepResult Umriss(Lowboard& e, RunContext&, Zustand& z) {
    const Umrisshoehe& umriss = z.zeile->umriss;
    const double oben = e.GetLongLocal(PID_GLASS_TOP_PLATE, 0) != 0 ? umriss.glas : umriss.sonst;
    zelvaro_rules::Umriss(&e, QvPoint3(0.0, 0.0, 0.0), QvPoint3(e.GetDimX(), e.GetDimY(), e.GetDimZ() + oben));
    return StepResult::Weiter;
}

// The top object, for the blocks that look at the whole group without the pre-phase.
StepResult Oberstes(Lowboard& e, RunContext&, Zustand& z) {
    z.oben = ClTools::SearchHighestPo(&e, 1, 0, 0, false);
    return StepResult::Weiter;
}

StepResult Kinder(Lowboard& e, RunContext&) {
    e.ChildRun(0);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
