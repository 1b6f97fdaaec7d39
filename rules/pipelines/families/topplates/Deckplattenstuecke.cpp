// What the pieces of the generated top plates share: owner, execution, the line's maximum length, machining rows.
#include "rules/pipelines/families/topplates/Deckplattenstuecke.h"

#include <unordered_set>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/panels/DeckplattenGenline.h"
#include "rules/pipelines/families/genline/Linienteile.h"

namespace zelvaro_pipelines {

// Virtual, and Szenenausfuehrung calls it through the piece, so a class that overrides it changes
// which line execution is weighed against the scene's value.
std::string Deckplattenstueck::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    return GetZelvaroUtil()->GetAusfVonGenlineAusfInfo(segment, key);
}

CPO_QV* StueckBesitzer(CPO_QV* piece, Besitzersuche suche) {
    const CQxStringDataTable* eigene = zelvaro_rules::VorhandeneTabelle(piece, QV_GENLINEOWNER);
    // The holder is asked only when the piece's own table is missing or its first cell is empty. A
    // first cell that holds text settles the search, even if no live object is found for it.
    if (suche == Besitzersuche::AuchHalter &&
        (eigene == nullptr || eigene->GetString(0, 0, "").empty())) {
        eigene = zelvaro_rules::VorhandeneTabelle(piece->GetPOFromLO(), QV_GENLINEOWNER);
    }
    return zelvaro_rules::LebendesObjekt(eigene, 0);
}

StepResult BesitzerFinden(CPO_QV& piece, RunContext& context, Besitzersuche suche, CPO_QV*& besitzer) {
    besitzer = StueckBesitzer(&piece, suche);
    // Leaves before the context is touched, so manufacturer and program keep their earlier values
    // and besitzer is null for the caller.
    if (besitzer == nullptr) return StepResult::Passende;
    // PreisNachGruppe takes manufacturer and program from this context, so the owner has to be
    // found before a piece is priced.
    context.manufacturer = zelvaro_rules::ManufacturerOf(besitzer);
    context.program = zelvaro_rules::ProgramOf(besitzer);
    return StepResult::Weiter;
}

std::vector<CPO_QV*> BesitzerIn(CPO_QV* obj) {
    std::vector<CPO_QV*> besitzer;
    const CQxStringDataTable* tabelle = zelvaro_rules::VorhandeneTabelle(obj, QV_GENLINEOWNER);
    // Filters repeats by object while the vector keeps the table's order: rows naming A, B, A give
    // A, B.
    std::unordered_set<const CPO_QV*> gesehen;
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(tabelle); ++row) {
        CPO_QV* o = zelvaro_rules::LebendesObjekt(tabelle, row);
        if (o != nullptr && gesehen.insert(o).second) besitzer.push_back(o);
    }
    return besitzer;
}

std::string Szenenausfuehrung(Deckplattenstueck& piece, QvLong key, std::string* szene) {
    const std::string wert = zelvaro_rules::TextGeerbt(GetQvMc()->PointerGetScenePointer(), key);
    // Hands out the scene's own value, which can differ from the returned execution when the
    // line's value wins below.
    if (szene != nullptr) *szene = wert;
    const std::string linie = piece.GetAusfVonGenlineAusfInfo(&piece, key);
    return zelvaro_rules::SzenenwertNachAenderung(&piece, wert, linie);
}

void MaxLaengeFuerBesitzer(CPO_QV* piece, double maxLaenge, double dicke) {
    // Reads the piece's own owner table without falling back to the holder, so a piece with no
    // live owner there records nothing.
    for (CPO_QV* o : BesitzerIn(piece)) zelvaro_rules::SchreibeGenlineMaxLength(o->GetGUID(), maxLaenge, dicke);
}

void StueckKontakt(CPO_QV* piece) {
    constexpr QvLong kAktionsmodusKontakt = 9;
    zelvaro_rules::Koerperbox(piece);
    if (GetQvMc()->GetActionMode() == kAktionsmodusKontakt) zelvaro_rules::KontaktboxUeberElement(piece, 0);
}

Gruppenpreis PreisNachGruppe(CPO_QV* piece, const RunContext& context, QvLong key, const std::string& ausfuehrung,
                             double laenge) {
    Gruppenpreis p;
    // The group comes first because the price lookup below needs it together with the article.
    p.gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(context.manufacturer, context.program, "", ausfuehrung);
    p.artikel = zelvaro_rules::DreiBereicheArtikel(piece, "DECKPLATTE_AUFPREIS", laenge, 0.0, 0.0);
    CQvInfoCenter::SetArtikel(context.manufacturer, context.program, p.artikel, "");
    p.preis = zelvaro_rules::ArtikelPreis(p.artikel, p.gruppe);
    p.farbtext = GetZelvaroUtil()->GetColorCodeText4Print(ausfuehrung, key);
    if (p.preis > 0.0) p.farbtext += zelvaro_rules::PreisText(p.preis);
    return p;
}

// Takes only the article and the group from preis; the amount in preis.preis is not passed on.
// besitzer is dereferenced unchecked, so callers need a found owner.
CPO_QV* EinzelcarcassPosition(CPO_QV* piece, const Gruppenpreis& preis, const CPO_QV* besitzer, bool leerBuchen) {
    constexpr QvLong kSlot[] = {200, 0};
    zelvaro_rules::Aufpreis aufpreis;
    aufpreis.artikel = preis.artikel;
    aufpreis.masse = {piece->GetDimX(), piece->GetDimY(), piece->GetDimZ()};
    aufpreis.besitzerGuid = besitzer->GetGUID();
    aufpreis.leerBuchen = leerBuchen;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(piece, kSlot[0], kSlot[1], aufpreis);
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, preis.gruppe, true);
    return position;
}

CPO_QV* Plattenposition(CPO_QV* piece, const std::string& artikel, double breite, std::optional<double> preis) {
    constexpr QvLong kSlot[] = {100, 0};
    zelvaro_rules::Aufpreis aufpreis;
    aufpreis.artikel = artikel;
    // The width comes from the caller instead of the piece's own X dimension; depth and height
    // stay the piece's. The same width sizes the position's geometry and feeds the large-mounting
    // rule below.
    aufpreis.masse = {breite, piece->GetDimY(), piece->GetDimZ()};
    aufpreis.folge = {zelvaro_rules::Wert::Artikel, zelvaro_rules::Wert::Masse, zelvaro_rules::Wert::Flag,
                      zelvaro_rules::Wert::Keiner};
    aufpreis.preis = preis;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(piece, kSlot[0], kSlot[1], aufpreis,
                                                       QvPoint3(breite, piece->GetDimY(), piece->GetDimZ()),
                                                       QvPoint3(0.0, 0.0, 0.0));
    if (position == nullptr) return nullptr;
    // Tests whether a price was given, not its amount: a price of 0.0 still sets the tag,
    // std::nullopt does not.
    if (preis) position->AddKey(PID_TOP_PLATE_TAG);
    zelvaro_rules::GrossmontageSchluessel(piece, position, breite);
    return position;
}

QvPoint3 MitteUnterStueck(const CPO_QV& piece, const CPO_QV& item) {
    const QvPoint3 p = CQvMath3D::MatMulPunktInverse(piece.GetMatrix(), item.GetP1w());
    // The halves are added along the piece's axes, which gives the centre for an item turned the
    // same way as the piece. A corner at (300, 50, -20) in the piece's frame and an item 600 wide
    // and 400 deep give (600, 250, -20); z stays that of the corner.
    return QvPoint3(item.GetDimX() * 0.5 + p.x, item.GetDimY() * 0.5 + p.y, p.z);
}

void BearbeitungenSchreiben(CPO_QV* piece, const std::vector<Bearbeitung>& bearbeitungen) {
    CQxStringDataTable* top = zelvaro_rules::TableOf(piece, zelvaro_rules::kTopEigenschaften);
    if (top == nullptr) return;
    // Cleared even for an empty list, so a piece with nothing left below it keeps no rows from the
    // last pass.
    top->Reset();
    QvLong row = 0;
    for (const Bearbeitung& b : bearbeitungen) {
        top->Set(0, row, b.art);
        top->Set(1, row, b.quer);
        // Without a depth the cell stays unset, which keeps "not given" distinct from a depth of
        // 0.0.
        if (b.tiefe) top->Set(2, row, *b.tiefe);
        ++row;
    }
}

std::vector<Bearbeitung> BearbeitungenVon(CPO_QV* piece) {
    std::vector<Bearbeitung> zeilen;
    const CQxStringDataTable* top = zelvaro_rules::VorhandeneTabelle(piece, zelvaro_rules::kTopEigenschaften);
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(top); ++row) {
        // Only kind and cross position are read back; the depth is left empty even where column 2
        // holds one, so writing these rows back would drop it.
        zeilen.push_back({top->GetString(0, row, ""), top->GetDouble(1, row, 0.0), std::nullopt});
    }
    return zeilen;
}

void BearbeitungstexteAn(CPO_QV* position, const std::string& manufacturer, const std::vector<Bearbeitung>& zeilen,
                         std::string (*lageText)(double quer)) {
    // Lets a caller pass on the result of EinzelcarcassPosition or Plattenposition directly, as
    // both can return null.
    if (position == nullptr) return;
    for (const Bearbeitung& b : zeilen) {
        ClTools::ErpPelmarPutAdditonalArticleText(
            position, zelvaro_rules::BearbeitungsText(manufacturer, b.art, lageText(b.quer)), nullptr);
    }
}

}  // namespace zelvaro_pipelines
