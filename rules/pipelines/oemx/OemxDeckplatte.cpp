// The top-plate piece of an OEMX master's generated line: it finds its owner, settles its finish (a plan-wide change
// wins over its own), takes thickness and maximum length from the finish family, prices the plate, books a plate
// running over several owners as an article of its own, and writes finish, thickness, maximum length and print
// texts back onto its owners.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/oemx/OemxAblaeufe.h"

namespace zelvaro_pipelines::oemx {

namespace {

using Zustand = DeckplattenZustand;

// Executions of the piece: mounted plate (on the owner), finish, design texture, print text.
constexpr QvLong kAusfMontiert = 647;
constexpr QvLong kAusfDeckplatte = 531;
constexpr QvLong kAusfTextur = 630;
constexpr QvLong kAusfDruck = 520;
// Switch rows of a finish family and their defaults.
constexpr char kSchalterLaenge[] = "LAENGE";
constexpr double kStaerkeVorgabe = 4.0;
constexpr double kLaengeVorgabe = 3000.0;
// The family of a veneer plate, booked as one article over all its owners.
constexpr char kFurnier[] = "FURNIER_DECKPLATTE";
// The catalogue table of the plate articles by family and owner kind; the owner kind of a table.
constexpr char kPlattenartikel[] = "-aufpreise3";
constexpr char kBesitzerTisch[] = "TISCH";
// The switch row of the article of a plate over several owners.
constexpr char kSchalterDurchgehend[] = "DURCHGEHENDE_DPL";
constexpr char kBeschriftung[] = "Deckplatte";
// Children: plate surcharge, continuous-plate article, label.
constexpr QvLong kSlotAufpreis[2] = {1, 0};
constexpr QvLong kSlotDurchgehend[2] = {2, 0};
constexpr QvLong kSlotBeschriftung[2] = {3, 0};

std::string ErsteBesitzerGuid(CPO_QV* obj) {
    const CQxStringDataTable* tabelle = zelvaro_rules::VorhandeneTabelle(obj, QV_GENLINEOWNER);
    return zelvaro_rules::RowsOf(tabelle) > 0 ? tabelle->GetString(0, 0, "") : "";
}

// 1-3: the owner (the parent's owner table when the piece's own names none); without one the pass ends.
StepResult Besitzer(C_ZELVARO_CL& p, RunContext&, Zustand& z) {
    std::string guid = ErsteBesitzerGuid(&p);
    if (guid.empty()) guid = ErsteBesitzerGuid(p.GetParentLO());
    z.besitzer = guid.empty() ? nullptr : GetQvMc()->SearchLObyGuid(guid, -1);
    if (z.besitzer == nullptr) return StepResult::Passende;
    const CQxStringDataTable* tabelle = zelvaro_rules::VorhandeneTabelle(&p, QV_GENLINEOWNER);
    for (QvLong zeile = 0; zeile < zelvaro_rules::RowsOf(tabelle); ++zeile) {
        z.besitzerGuids.push_back(tabelle->GetString(0, zeile, ""));
    }
    z.hersteller = z.besitzer->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0);
    z.programm = z.besitzer->GetStringGlobal(HOST_ID_PROGRAM, "", 0);
    z.artikel = z.besitzer->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    z.key647 = zelvaro_rules::OptionsId(&p, kAusfMontiert);
    z.key531 = zelvaro_rules::OptionsKey(&p, kAusfDeckplatte);
    z.key630 = zelvaro_rules::OptionsKey(&p, kAusfTextur);
    z.key520 = zelvaro_rules::OptionsId(&p, kAusfDruck);
    return StepResult::Weiter;
}

// 4, 15: the finish of the line's change points; the scene's finish once it changed after the piece saw it.
StepResult Ausfuehrung(C_ZELVARO_CL& p, RunContext&, Zustand& z) {
    const std::string szene = zelvaro_rules::TextGeerbt(GetQvMc()->PointerGetScenePointer(), z.key531);
    const std::string eigene = GetZelvaroUtil()->GetAusfVonGenlineAusfInfo(&p, z.key531);
    z.ausfuehrung = zelvaro_rules::SzenenwertNachAenderung(&p, szene, eigene);
    zelvaro_rules::TextUnterId(&p, z.key531, z.ausfuehrung);
    zelvaro_rules::TextUnterId(&p, z.key630, GetZelvaroUtil()->MapDesignGlasTexture(&p, z.ausfuehrung));
    return StepResult::Weiter;
}

// 5: the body, and the contact box while the host places generated lines.
StepResult Koerper(C_ZELVARO_CL& p, RunContext&) {
    constexpr QvLong kAktionGenline = 9;
    zelvaro_rules::Koerperbox(&p);
    if (GetQvMc()->GetActionMode() == kAktionGenline) {
        CClPolygonHelper::PPQuader11(&p, 0, zelvaro_rules::kKontaktboxFlags, false, zelvaro_rules::kKontaktboxArt, 0);
    }
    return StepResult::Weiter;
}

// 6: thickness and maximum length of the finish family; the thickness is the piece's height.
StepResult Materialstaerke(C_ZELVARO_CL& p, RunContext&, Zustand& z) {
    z.familie = zelvaro_rules::Ausfuehrungsfamilie(z.hersteller, z.programm, z.key531, z.ausfuehrung);
    z.staerke = zelvaro_rules::SchalterZahlOderVorgabe(z.besitzer, z.familie, zelvaro_rules::kSchalterMaterialstaerke,
                                                       kStaerkeVorgabe);
    z.maxLaenge = zelvaro_rules::SchalterZahlOderVorgabe(z.besitzer, z.familie, kSchalterLaenge, kLaengeVorgabe);
    z.furnier = z.familie == kFurnier;
    if (z.staerke != p.GetDimZ()) p.SetDimZ(z.staerke);
    return StepResult::Weiter;
}

// 7-9: the plate article by family and owner kind, the article of a plate over several owners, the print text.
StepResult Artikel(C_ZELVARO_CL& p, RunContext&, Zustand& z) {
    const std::string art = z.besitzer->GetClassID() == CLASS_OEMX_PO_TISCH ? kBesitzerTisch : "";
    z.plattenartikel = CQvInfoCenter::QueryTableGetInfoValue(&p, kPlattenartikel, false, false, 0, z.familie, art);
    z.durchgehendArtikel = zelvaro_rules::SchalterText(z.besitzer, z.artikel, kSchalterDurchgehend);
    CQvInfoCenter::SetArtikel(z.hersteller, z.programm, z.plattenartikel, "");
    const double preis = zelvaro_rules::ArtikelPreis(z.plattenartikel);
    z.druckOhnePreis = GetZelvaroUtil()->GetColorCodeText4Print(z.ausfuehrung, z.key531);
    z.druck = z.druckOhnePreis + (preis > 0.0 ? zelvaro_rules::PreisText(preis) : "");
    return StepResult::Weiter;
}

// 10: the plate surcharge, emptied and refilled; a plate whose article is gone keeps an empty position.
StepResult Aufpreis(C_ZELVARO_CL& p, RunContext&, Zustand& z) {
    CPO_QV* position = zelvaro_rules::Kind(&p, kSlotAufpreis[0], kSlotAufpreis[1], HOST_KIND_SURCHARGE_POSITION);
    if (position == nullptr) return StepResult::Weiter;
    position->DelStringTemp(HOST_ID_SURCHARGE_ARTICLE);
    position->DelLongTemp(HOST_ID_SURCHARGE_QUANTITY);
    position->DelLongTemp(HOST_ID_SURCHARGE_FLAG);
    position->DelString(HOST_ID_OWNER_GUID);
    zelvaro_rules::AufpreisPosition(&p, kSlotAufpreis[0], kSlotAufpreis[1],
                                    {.artikel = z.plattenartikel, .mitMassen = false,
                                     .folge = {zelvaro_rules::Wert::Artikel, zelvaro_rules::Wert::Menge,
                                               zelvaro_rules::Wert::Flag, zelvaro_rules::Wert::Keiner}});
    return StepResult::Weiter;
}

// 11-12: a plate over several owners with its own article is booked once, on child (2, 0); otherwise the owner
// carries the mounted plate.
StepResult DurchgehendeDeckplatte(C_ZELVARO_CL& p, RunContext&, Zustand& z) {
    CPO_QV* position = zelvaro_rules::Kind(&p, kSlotAufpreis[0], kSlotAufpreis[1], HOST_KIND_SURCHARGE_POSITION);
    if (z.besitzerGuids.size() > 1 && !z.durchgehendArtikel.empty()) {
        CPO_QV* platte = zelvaro_rules::KindWieElement(&p, kSlotDurchgehend[0], kSlotDurchgehend[1],
                                                       HOST_KIND_SURCHARGE_POSITION);
        if (platte == nullptr) return StepResult::Weiter;
        platte->AddKey(PID_TOP_PLATE_TAG);
        platte->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, z.durchgehendArtikel);
        platte->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, p.GetDimX());
        platte->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, p.GetDimY());
        platte->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, p.GetDimZ());
        platte->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
        platte->AddString(PID_COLOUR_CODE, z.ausfuehrung, true);
        CQVBasicTools::SetPropertyKeysViaAusfBit(platte, z.durchgehendArtikel, false);
        if (position != nullptr) position->AddString(HOST_ID_OWNER_GUID, platte->GetGUID(), true);
        if (z.furnier) {
            if (position != nullptr) {
                position->AddLongTemp(HOST_ID_SURCHARGE_QUANTITY, static_cast<QvLong>(z.besitzerGuids.size()));
            }
            zelvaro_rules::TextUnterId(platte, z.key520, z.druckOhnePreis);
            platte->AddDouble(HOST_ID_SURCHARGE_PRICE, 0.0, true);
        } else {
            zelvaro_rules::TextUnterId(platte, z.key520, z.druck);
            platte->DelDouble(HOST_ID_SURCHARGE_PRICE);
            ClTools::ErpPelmarPutAdditonalArticleText(platte, zelvaro_rules::LieferzeitText(z.hersteller, z.programm));
        }
        for (const std::string& guid : z.besitzerGuids) {
            zelvaro_rules::KeyUndTextEntfernen(zelvaro_rules::LebendesObjekt(guid), z.key647);
        }
        return StepResult::Weiter;
    }
    if (z.besitzer->GetLongLocal(PID_TOP_PLATE_MOUNTED, 0) == 0) {
        zelvaro_rules::OptionSetzen(z.besitzer, z.key647,
                                    zelvaro_rules::MakerGlobalText(z.hersteller, zelvaro_rules::kTextJa));
    }
    if (position != nullptr) position->AddString(HOST_ID_OWNER_GUID, z.besitzer->GetGUID(), true);
    return StepResult::Weiter;
}

// 13: every owner still found carries the plate's values; the print text only an owner that has the plate alone.
StepResult Besitzerwerte(C_ZELVARO_CL&, RunContext&, Zustand& z) {
    for (const std::string& guid : z.besitzerGuids) {
        CPO_QV* besitzer = zelvaro_rules::LebendesObjekt(guid);
        if (besitzer == nullptr) continue;
        besitzer->F_SD(FN_ZELVARO_DPL_MAXLENGTH_D, z.maxLaenge);
        besitzer->F_SD(FN_ZELVARO_DPL_MATERIALSTAERKE_D, z.staerke);
        besitzer->AddString(PID_COLOUR_CODE, z.ausfuehrung, true);
        if (z.besitzerGuids.size() == 1) {
            zelvaro_rules::OptionSetzen(besitzer, z.key520, z.druck);
        } else {
            zelvaro_rules::KeyUndTextEntfernen(besitzer, z.key520);
        }
    }
    return StepResult::Weiter;
}

// 14: the label, turned to read from the front.
StepResult Beschriftung(C_ZELVARO_CL& p, RunContext&) {
    CPO_QV* label = zelvaro_rules::GeometrieKind(&p, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                                 {p.GetDimX(), p.GetDimY(), p.GetDimZ()},
                                                 {p.GetDimX(), 0.0, p.GetDimZ()}, kBeschriftung);
    if (label != nullptr) label->SetRot(180.0, 0.0, 180.0);
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_CL, Zustand>;

constexpr Schritt kDeckplattenSchritte[] = {
    {"Basis", &Basis},                                    // 0
    {"Besitzer", &Besitzer},                              // 1-3
    {"Ausfuehrung", &Ausfuehrung},                        // 4, 15
    {"Koerper", &Koerper},                                // 5
    {"Materialstaerke", &Materialstaerke},                // 6
    {"Artikel", &Artikel},                                // 7-9
    {"Aufpreis", &Aufpreis},                              // 10
    {"DurchgehendeDeckplatte", &DurchgehendeDeckplatte},  // 11-12
    {"Besitzerwerte", &Besitzerwerte},                    // 13
    {"Beschriftung", &Beschriftung},                      // 14
    {"Kinder", &Kinder<C_ZELVARO_CL>},                    // 16
};

}  // namespace

}  // namespace zelvaro_pipelines::oemx

namespace zelvaro_pipelines {

template <>
StepTable<C_ZELVARO_CL, oemx::DeckplattenZustand> OemxDeckplattenablauf::Steps<C_ZELVARO_CL>() {
    return oemx::kDeckplattenSchritte;
}

}  // namespace zelvaro_pipelines
