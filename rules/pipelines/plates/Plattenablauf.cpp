// The plates on and under the carcasses. The plain top plate checks that the catalogue has its size; the fireplace
// and bottom plates book their article as a part position that names the raster slot they start in; the top-plate
// line takes its finish from its owners and its article from the material family; the cover plates check that the
// elements below carry them fully and flush, and turn the TV holders below them into processing notes for the order.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/DeckplattenGenline.h"
#include "rules/panels/GenlineAusfInfo.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/genline/Linienteile.h"
#include "rules/pipelines/plates/Plattenablaeufe.h"

namespace zelvaro_pipelines {

std::string DeckplattenLinie::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{"C_ZELVARO_GENLINE_DPL::GetAusfVonGenlineAusfInfo",
                                                                false, true};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}

namespace {

using zelvaro_rules::Aufpreis;
using zelvaro_rules::AufpreisPosition;
using zelvaro_rules::kToleranz;
using zelvaro_rules::RowsOf;
using zelvaro_rules::ZweiBereicheArtikel;

constexpr QvLong kOptionAusfuehrung = 500;
constexpr QvLong kOptionDesign = 520;
constexpr QvLong kOptionFarbe = 630;

constexpr QvLong kSlotBeschriftung[2] = {10, 0};
constexpr QvLong kSlotEmbrix[2] = {2500, 100};
constexpr QvLong kSlotRegion[2] = {102, 12131};
constexpr QvLong kSlotBodenplatte[2] = {111, 1};
constexpr QvLong kSlotBearbeitung = 15;

// The raster slots the plates are numbered by, along the width of their topmost element.
constexpr double kRasterbreite = 315.0;
// A bottom plate's position stands this much in from the left and books the plate 2 mm lower.
constexpr double kBodenplatteEinzug = 10.0;
constexpr double kBodenplatteMinderhoehe = 2.0;
// The fireplace plate's position stands this much in from the right.
constexpr double kEmbrixEinzug = 10.0;

constexpr char kRegionSchweiz[] = "REGION_CH";
constexpr char kZuschlagSchweiz[] = "ZU1396";
constexpr char kPreisgruppenTabelle[] = "-deckplatte-pricegroup";
constexpr char kPreisgruppeStandard[] = "Standard";
constexpr QvLong kEmbrixSperreHinweis = 1;
constexpr QvLong kEmbrixSperreHinweis2 = 2;

// The raster code of the slot the plate starts in, counted from the left end of its topmost element: "BE" and
// the slot number, two digits at least.
std::string Rastercode(CPO_QV* plate) {
    QvPoint3 p = plate->GetP1w();
    if (CPO_QV* oben = ClTools::SearchHighestPo(plate, 1, false, false, false)) {
        p = CQvMath3D::MatMulPunktInverse(oben->GetMatrix(), p);
    }
    const double x = CQvMath3D::RoundRaster(p.x, 1.0);
    const std::string n = Qv2String(CQvMath3D::RoundDown(x / kRasterbreite + 1.0), 0);
    return "BE" + (n.size() == 1 ? "0" + n : n);
}

// The plate's label child over its body, labelled with the article code of the part.
StepResult Artikelbeschriftung(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           e.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
    return StepResult::Weiter;
}

// ----- The plain top plate ---------------------------------------------------------------------------------------

// The plain plate books nothing; a size the catalogue does not list is a hint to the planner.
StepResult Deckplattenpruefung(C_ZELVARO_CL& e, RunContext&) {
    if (ZweiBereicheArtikel(&e, "DECKPLATTE", e.GetDimX(), e.GetDimY()).empty()) {
        e.RedBoxAddEntry(zelvaro_hint::kDeckplatteOhneArtikel);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kDeckplatte[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Beschriftung", &Artikelbeschriftung},                                      // 2
    {"Artikelpruefung", &Deckplattenpruefung},                                   // 3
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 4
};

// ----- The fireplace top plate -----------------------------------------------------------------------------------

StepResult EmbrixAusfuehrung(C_ZELVARO_CL& e, RunContext& context, EmbrixZustand& platte) {
    context.finishKey = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    context.finish = zelvaro_rules::TextGeerbt(&e, context.finishKey, "");
    platte.farbIdent =
        GetZelvaroUtil()->CalculateColorIdent(&e, context.finishKey, kOptionAusfuehrung);
    return StepResult::Weiter;
}

// The plate's part article in the price group of its colour, with the raster slot it starts in; the pass ends
// when the host makes no position for it.
StepResult EmbrixAufpreis(C_ZELVARO_CL& e, RunContext&, EmbrixZustand& platte) {
    const std::string raster = Rastercode(&e);
    const std::string artikel = ZweiBereicheArtikel(&e, "DECKPLATTE_EMBRIX", e.GetDimX(), e.GetDimY());
    const std::string preisgruppe = CQvInfoCenter::QueryTableGetInfoValue(
        &e, kPreisgruppenTabelle, true, true, 0, artikel, platte.farbIdent,
        kPreisgruppeStandard);
    if (artikel.empty()) return StepResult::Weiter;
    const Aufpreis aufpreis{.artikel = artikel,
                            .masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()},
                            .folge = zelvaro_rules::kArtikelMengeMasseFlag};
    CPO_QV* position = AufpreisPosition(&e, kSlotEmbrix[0], kSlotEmbrix[1], aufpreis);
    if (position == nullptr) return StepResult::Passende;
    position->SetPos(e.GetDimX() - kEmbrixEinzug, 0.0, 0.0);
    position->AddLong(HOST_ID_PRICE_GROUP, atol_QV(preisgruppe), true);
    position->AddKey(PID_SUB_ARTICLE_PART);
    position->AddString(PID_FIREPLACE_PLATE_INFO, raster, true);
    return StepResult::Weiter;
}

// The catalogue may block the plate's finish over a fireplace insert; its switch says which hint the planner gets.
StepResult EmbrixSperre(C_ZELVARO_CL& e, RunContext& context) {
    const QvLong sperre = zelvaro_rules::SchalterLong(&e, "DPL_EMBRIX_BLOCK_PROPERTY", context.finish);
    if (sperre == kEmbrixSperreHinweis) e.RedBoxAddEntry(zelvaro_hint::kEmbrixDeckplatteGesperrt);
    if (sperre == kEmbrixSperreHinweis2) e.RedBoxAddEntry(zelvaro_hint::kEmbrixDeckplatteGesperrt2);
    return StepResult::Weiter;
}

// Priced for Switzerland, the plate carries the Swiss surcharge.
StepResult EmbrixRegion(C_ZELVARO_CL& e, RunContext&) {
    if (zelvaro_rules::Preisregion(&e) != kRegionSchweiz) return StepResult::Weiter;
    AufpreisPosition(&e, kSlotRegion[0], kSlotRegion[1],
                     {.artikel = kZuschlagSchweiz, .folge = zelvaro_rules::kArtikelMengeMasseFlag});
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, EmbrixZustand> kEmbrixDeckplatte[] = {
    {"Ausfuehrung", &EmbrixAusfuehrung},                                         // 1
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 2
    {"Koerper", &Koerper<C_ZELVARO_CL>},                                         // 3
    {"Beschriftung", &Artikelbeschriftung},                                      // 3
    {"Aufpreis", &EmbrixAufpreis},                                               // 4-7
    {"Sperre", &EmbrixSperre},                                                   // 8
    {"Region", &EmbrixRegion},                                                   // 9
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 10
};

// ----- The bottom plate ------------------------------------------------------------------------------------------

StepResult AusfuehrungsKey(C_ZELVARO_CL& e, RunContext& context) {
    context.finishKey = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    return StepResult::Weiter;
}

// The plate's bottom face, which the side panels above it probe for.
StepResult Bodenflaeche(C_ZELVARO_CL& e, RunContext&) {
    CClPolygonHelper::MakeContactPoly(&e, 6, CLASS_DECKPLATTE_UNTEN, e.GetP2(), e.GetP1(), e.GetP4(), e.GetP3());
    return StepResult::Weiter;
}

StepResult Unterverglasungsbeschriftung(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1], "APU");
    return StepResult::Weiter;
}

// The plate's part article with the raster slot it starts in; a size the catalogue does not list is a hint. The
// pass ends when the host makes no position.
StepResult Bodenplattenaufpreis(C_ZELVARO_CL& e, RunContext&) {
    const std::string raster = Rastercode(&e);
    const std::string artikel = ZweiBereicheArtikel(&e, "DECKPLATTE_U", e.GetDimX(), e.GetDimY());
    if (artikel.empty()) {
        e.RedBoxAddEntry(zelvaro_hint::kBodenplatteOhneArtikel);
        return StepResult::Weiter;
    }
    const Aufpreis platte{.artikel = artikel,
                          .masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ() - kBodenplatteMinderhoehe}};
    CPO_QV* position = AufpreisPosition(&e, kSlotBodenplatte[0], kSlotBodenplatte[1], platte);
    if (position == nullptr) return StepResult::Passende;
    position->SetPos(kBodenplatteEinzug, 0.0, 0.0);
    position->AddKey(PID_SUB_ARTICLE_PART);
    position->AddString(PID_BOTTOM_PLATE_INFO, raster, true);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kBodenplatte[] = {
    {"AusfuehrungsKey", &AusfuehrungsKey},                                       // 1
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 2
    {"Koerper", &Koerper<C_ZELVARO_CL>},                                         // 2
    {"Bodenflaeche", &Bodenflaeche},                                             // 3
    {"Beschriftung", &Unterverglasungsbeschriftung},                             // 4
    {"Aufpreis", &Bodenplattenaufpreis},                                         // 5-7
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 8
};

// ----- The top-plate line ----------------------------------------------------------------------------------------

StepResult LinienBasisDpl(DeckplattenLinie& e, RunContext& context) { return Basis(e, context); }

StepResult LinienBesitzer(DeckplattenLinie& e, RunContext& context, DeckplattenlinienZustand& linie) {
    CPO_QV* besitzer = ErsterBesitzer(&e);
    if (besitzer == nullptr) return StepResult::Passende;
    linie.besitzer = besitzer;
    context.manufacturer = besitzer->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0);
    context.program = besitzer->GetStringGlobal(HOST_ID_PROGRAM, "", 0);
    return StepResult::Weiter;
}

// The line's finish: what the owners' execution memory records for it, the owner's finish when it came newly by
// inheritance, and the owner's design option in the run right after it changed.
StepResult LinienAusfuehrung(DeckplattenLinie& e, RunContext&, DeckplattenlinienZustand& z) {
    z.k500 = zelvaro_rules::OptionsId(&e, kOptionAusfuehrung);
    const QvLong k630 = zelvaro_rules::OptionsId(&e, kOptionFarbe);
    z.k520 = zelvaro_rules::OptionsId(&e, kOptionDesign);
    zelvaro_rules::KeySetzen(&e, z.k520);
    std::string ausfuehrung = e.GetAusfVonGenlineAusfInfo(&e, z.k520);
    if (z.besitzer->GetLongLocal(PID_FINISH_INHERITED_CHANGED, 0) == 1) {
        ausfuehrung = zelvaro_rules::TextGeerbt(z.besitzer, z.k500, "");
    }
    ausfuehrung = zelvaro_rules::WertNachAenderung(&e, zelvaro_rules::TextLokal(z.besitzer, z.k520, ""), ausfuehrung);
    zelvaro_rules::TextUnterId(&e, z.k500, ausfuehrung);
    zelvaro_rules::TextUnterId(&e, k630, GetZelvaroUtil()->MapDesignGlasTexture(&e, ausfuehrung));
    return StepResult::Weiter;
}

// The label child "DPL", turned to read from the front.
StepResult LinienBeschriftung(DeckplattenLinie& e, RunContext&) {
    CPO_QV* kind = zelvaro_rules::GeometrieKind(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                                {e.GetDimX(), e.GetDimY(), e.GetDimZ()},
                                                {e.GetDimX(), 0.0, e.GetDimZ()}, "DPL");
    if (kind != nullptr) kind->SetRot(180.0, 0.0, 180.0);
    return StepResult::Weiter;
}

// The article of the line's size for the material family of its finish.
StepResult LinienArtikel(DeckplattenLinie& e, RunContext& context, DeckplattenlinienZustand& z) {
    const std::string wert = zelvaro_rules::TextLokal(&e, z.k500, zelvaro_rules::TextGeerbt(z.besitzer, z.k500, ""));
    const std::string familie = zelvaro_rules::Ausfuehrungsfamilie(context.manufacturer, context.program, z.k520, wert);
    const std::string suffix = zelvaro_rules::SchalterText(&e, "MATERIAL_SUFFIX_AUFPREIS_DECKPLATTE", familie);
    e.AddString(HOST_ID_ARTICLE, ZweiBereicheArtikel(&e, "DECKPLATTE" + suffix, e.GetDimX(), e.GetDimY()), true);
    return StepResult::Weiter;
}

// The top face, where the side panels beside the line find their upper end.
StepResult LinienOberflaeche(DeckplattenLinie& e, RunContext&) {
    CClPolygonHelper::MakeContactPoly(&e, 1, PID_TOP_PLATE_CUT, e.GetP7(), e.GetP8(), e.GetP5(), e.GetP6());
    return StepResult::Weiter;
}

constexpr RunStep<DeckplattenLinie, DeckplattenlinienZustand> kDeckplattenlinie[] = {
    {"Basis", &LinienBasisDpl},               // 1
    {"Besitzer", &LinienBesitzer},            // 2-3
    {"Ausfuehrung", &LinienAusfuehrung},      // 4-5, 11
    {"Koerper", &Koerper<DeckplattenLinie>},  // 6
    {"Beschriftung", &LinienBeschriftung},    // 7
    {"Artikel", &LinienArtikel},              // 8-10
    {"Oberflaeche", &LinienOberflaeche},      // 12
    {"Kinder", &Kinder<DeckplattenLinie>},    // 13
};

// ----- The cover plates ------------------------------------------------------------------------------------------

constexpr QvLong kKontaktKoerper = 10;
constexpr QvLong kRechteckModus = 3;
// A contact this far behind the plate's front edge still counts as flush.
constexpr double kBuendigToleranz = 22.001;
constexpr double kNcsAufschlag = 10.0;

// The elements whose support of the plate is checked: the plain carcasses (carcass, board, plinth podium) or the
// TARVO lowboards and wall units. The TV holders below are always those of the plain carcasses.
enum class Traegerart { Korpusse, TarvoElemente };

// What a cover plate's steps read from its row: which elements below must carry it, and whether its finish goes
// to the debug log.
struct Abdeckzeile {
    Traegerart traeger = Traegerart::Korpusse;
    bool farbprotokoll = false;
};

bool IstTraeger(const CPO_QV* obj, Traegerart traeger) {
    const QvLong klasse = obj->GetClassID();
    if (traeger == Traegerart::TarvoElemente) {
        return klasse == CLASS_TARVO_HAENGEELEMENT || klasse == CLASS_TARVO_LOWBOARD;
    }
    return klasse == CLASS_KORPUS || klasse == CLASS_BOARD || klasse == CLASS_SOCKELPODEST;
}

CPO_QV* Traeger(const CQxStringDataTable* unten, QvLong row, Traegerart traeger) {
    CPO_QV* obj = zelvaro_rules::LebendesObjekt(unten, row);
    return obj != nullptr && IstTraeger(obj, traeger) ? obj : nullptr;
}

// A contact below the plate: from the front to the back of the element below (along the plate's depth) and from
// its left to its right end (along the width), in the plate's coordinates. None when a column is missing.
struct Auflagekontakt {
    double vorne;
    double hinten;
    double links;
    double rechts;
};

std::optional<double> Spalte(const CQxStringDataTable* unten, QvLong spalte, QvLong row) {
    return zelvaro_rules::AlsZahl(unten->GetString(spalte, row, ""));
}

std::optional<Auflagekontakt> KontaktVon(const CQxStringDataTable* unten, QvLong row) {
    const std::optional<double> c = Spalte(unten, 2, row);
    const std::optional<double> d = Spalte(unten, 3, row);
    const std::optional<double> a = Spalte(unten, 4, row);
    const std::optional<double> b = Spalte(unten, 5, row);
    if (!a || !b || !c || !d) return std::nullopt;
    return Auflagekontakt{*c, *d, *a, *b};
}

template <const Abdeckzeile& zeile>
StepResult AbdeckFarbe(C_ZELVARO_MASTERPO& e, RunContext& context) {
    context.finishKey = zelvaro_rules::OptionsKey(&e, kOptionAusfuehrung);
    context.finish = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionAusfuehrung, context.finishKey, true, false,
                                                            "", false);
    if (zeile.farbprotokoll) {
        LogCLFStamp2(0, 0, "C_ZELVARO_PO_ABDECKPLATTE::Run", "Farbe DPL:%s", context.finish.c_str());
    }
    return StepResult::Weiter;
}

StepResult AbdeckBeschriftung(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           zelvaro_rules::KorpusBeschriftung(&e));
    e.AddLong(HOST_ID_MASTER_13271, 1, true);
    return StepResult::Weiter;
}

// The elements below the plate as the host's contact query finds them; the plate must lie on its carriers over its
// whole width (the union of their contacts), no deeper than they are and flush with their front. While the plate
// is being dropped in, it tells nothing yet. A contact whose extents the host left incomplete is not counted. A
// plate the host keeps no contact table for is not checked and records no TV holders and no processings; looking
// for the table creates none.
template <const Abdeckzeile& zeile>
StepResult Auflage(C_ZELVARO_MASTERPO& e, RunContext&, AbdeckplattenZustand& platte) {
    CQxStringDataTable* unten = zelvaro_rules::VorhandeneTabelle(&e, Nachbarn_Unten);
    platte.unten = unten;
    if (unten == nullptr) return StepResult::Weiter;
    unten->Reset();
    CQvMc* mc = GetQvMc();
    mc->TouchInfoSetFilter(kKontaktKoerper, 0);
    mc->TouchInfoGetRectangleInfo(&e, e.GetP1(), e.GetP4(), e.GetP2(), kRechteckModus, nullptr, "");
    mc->TouchInfoGetRectangleContactdataToTable(unten);
    const Traegerart traeger = zeile.traeger;
    const double breite = e.GetDimX();
    bool zuTief = false;
    bool nichtBuendig = false;
    std::vector<zelvaro_rules::Kontaktstrecke> strecken;
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        if (Traeger(unten, row, traeger) == nullptr) continue;
        const std::optional<Auflagekontakt> k = KontaktVon(unten, row);
        if (!k) continue;
        if (e.GetDimY() > k->hinten) zuTief = true;
        if (!CQvMath3D::Equal(k->vorne, 0.0, kBuendigToleranz)) nichtBuendig = true;
        strecken.push_back({std::max(k->links, 0.0), std::min(k->rechts, breite)});
    }
    if (mc->IsLOinDropInBuffer(&e)) return StepResult::Weiter;
    if (zuTief) {
        e.RedBoxAddEntry(zelvaro_hint::kAbdeckplatteZuTief);
    } else if (nichtBuendig) {
        e.RedBoxAddEntry(zelvaro_hint::kAbdeckplatteNichtBuendig);
    }
    if (std::abs(zelvaro_rules::BedeckteLaenge(strecken, breite) - breite) > kToleranz) {
        e.RedBoxAddEntry(zelvaro_hint::kAbdeckplatteNichtGetragen);
    }
    return StepResult::Weiter;
}

// The TV holders standing in the plain carcasses below, by their centre along the plate's width, written to the
// plate's "TOP_PROPERTIES" (state, centre) in the order found; holders beyond the plate's ends are not the plate's.
StepResult TVHalterDarunter(C_ZELVARO_MASTERPO& e, RunContext&, AbdeckplattenZustand& platte) {
    const CQxStringDataTable* unten = platte.unten;
    if (unten == nullptr) return StepResult::Weiter;
    CQxStringDataTable* top = zelvaro_rules::TableOf(&e, zelvaro_rules::kTopEigenschaften);
    if (top == nullptr) return StepResult::Weiter;
    top->Reset();
    ZelvaroUtil* util = GetZelvaroUtil();
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        CPO_QV* traeger = Traeger(unten, row, Traegerart::Korpusse);
        if (traeger == nullptr) continue;
        const std::optional<double> start = Spalte(unten, 4, row);
        if (!start) continue;
        CSearchLOList halter;
        halter.SearchKey(traeger, CLASS_EIGENSCH_TVHALTER, zelvaro_rules::kSuchtiefe);
        for (QvLong i = 0; i < halter.GetLOCount(); ++i) {
            const CPO_QV* h = halter.GetLO(i);
            const QvLong zustand = h->GetLongLocal(PID_TV_HOLDER_STATE, 0);
            if (zustand <= 0) continue;
            const double lage = std::abs(h->GetPosX()) + h->GetDimX() * 0.5 + *start;
            if (util->CompareNum(lage, 0.0, kToleranz) > 1 || util->CompareNum(lage, e.GetDimX(), kToleranz) == 1) {
                continue;
            }
            const QvLong neu = top->GetRowCount();
            top->Set(0, neu, zustand);
            top->Set(1, neu, lage);
        }
    }
    return StepResult::Weiter;
}

// Each TV holder below is a processing of the plate: a note in the order and a mark on the drawing at its place.
StepResult Bearbeitungen(C_ZELVARO_MASTERPO& e, RunContext&, AbdeckplattenZustand& platte) {
    if (platte.unten == nullptr) return StepResult::Weiter;
    const CQxStringDataTable* top = zelvaro_rules::TableOf(&e, zelvaro_rules::kTopEigenschaften);
    const std::string hersteller = e.GetManufacturerName();
    for (QvLong row = 0; row < RowsOf(top); ++row) {
        const std::string zustand = top->GetString(0, row, "");
        const double lage = top->GetDouble(1, row, 0.0);
        const std::string text = zelvaro_rules::BearbeitungsText(hersteller, zustand, Qv2StringFormat("%.1f", lage));
        ClTools::ErpPelmarPutAdditonalArticleText(&e, text, nullptr);
        zelvaro_rules::GeometrieKind(&e, kSlotBearbeitung, row, {e.GetDimX(), e.GetDimY(), e.GetDimZ()},
                                     {lage, 0.0, 0.0}, "BEARBEITUNG_" + zustand);
    }
    return StepResult::Weiter;
}

StepResult NcsAufschlag(C_ZELVARO_MASTERPO& e, RunContext& context) {
    zelvaro_rules::ProzentualerAufschlag(&e, GetZelvaroUtil()->IstNCSFarbe(&e, context.finish), kNcsAufschlag);
    return StepResult::Weiter;
}

using Abdeckschritt = RunStep<C_ZELVARO_MASTERPO, AbdeckplattenZustand>;
constexpr Abdeckschritt::Lauf kMasterBasis = &Basis;

// The plain cover plate lies on the plain carcasses, writes its finish to the debug log and costs the NCS
// surcharge for a colour-picker finish.
constexpr Abdeckzeile kAbdeckplatte{.traeger = Traegerart::Korpusse, .farbprotokoll = true};
constexpr Abdeckschritt kAbdeckplatteSchritte[] = {
    {"Basis", kMasterBasis},                  // 1
    {"Farbe", &AbdeckFarbe<kAbdeckplatte>},   // 2
    {"Beschriftung", &AbdeckBeschriftung},    // 3-4
    {"Auflage", &Auflage<kAbdeckplatte>},     // 5
    {"TVHalter", &TVHalterDarunter},          // 6
    {"Bearbeitungen", &Bearbeitungen},        // 7
    {"NcsAufschlag", &NcsAufschlag},          // 8
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},  // 9
};

// The TARVO cover plate lies on the TARVO lowboards and wall units; it costs no NCS surcharge.
constexpr Abdeckzeile kTarvoAbdeckplatte{.traeger = Traegerart::TarvoElemente};
constexpr Abdeckschritt kTarvoAbdeckplatteSchritte[] = {
    {"Basis", kMasterBasis},                      // 1
    {"Farbe", &AbdeckFarbe<kTarvoAbdeckplatte>},  // 2
    {"Beschriftung", &AbdeckBeschriftung},        // 3
    {"Auflage", &Auflage<kTarvoAbdeckplatte>},    // 4-6
    {"TVHalter", &TVHalterDarunter},              // 7
    {"Bearbeitungen", &Bearbeitungen},            // 8
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},      // 9
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Deckplattenablauf::Steps<C_ZELVARO_CL>() {
    return kDeckplatte;
}

template <>
StepTable<C_ZELVARO_CL, EmbrixZustand> EmbrixDeckplattenablauf::Steps<C_ZELVARO_CL>() {
    return kEmbrixDeckplatte;
}

template <>
StepTable<C_ZELVARO_CL> Bodenplattenablauf::Steps<C_ZELVARO_CL>() {
    return kBodenplatte;
}

template <>
StepTable<DeckplattenLinie, DeckplattenlinienZustand> Deckplattenlinienablauf::Steps<DeckplattenLinie>() {
    return kDeckplattenlinie;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO, AbdeckplattenZustand>
Abdeckplattenablauf<CLASS_PO_ABDECKPLATTE>::Steps<C_ZELVARO_MASTERPO>() {
    return kAbdeckplatteSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO, AbdeckplattenZustand>
Abdeckplattenablauf<CLASS_TARVO_PO_ABDECKPLATTE>::Steps<C_ZELVARO_MASTERPO>() {
    return kTarvoAbdeckplatteSchritte;
}

}  // namespace zelvaro_pipelines
