// Mounting methods of the OEM range, the project range and the FALVE line. These ranges have no plinth transfer:
// the master's run settles the element's mounting type and plinth height and then asks its range's rule to turn
// the type into the set-up option and its display text, the base-type strings, the plinth height, the graphic of
// the mounting, the priced surcharge positions with their order texts, the FALVE frame line and the hints on
// combinations that do not go together. The connecting-foot check tells edge feet on which sides the element
// shares a foot with its neighbours. Not traced: a failure reaches the caller's guard.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// Mounting-type keywords (values of PID_MOUNTING_TYPE); bridge and blade are the plinth rules' own keywords.
constexpr const char kTypEdgefuss[] = "EDGEFUSS";
constexpr const char kTypFussgleiter[] = "FUSSGLEITER";
constexpr const char kTypWand[] = "WH";
constexpr const char kTypFrame[] = "FRAME";
constexpr const char kTypAlufuss[] = "ALUFUSS";
constexpr const char kTypSockel[] = "SOCKEL";
constexpr const char kTypGestapelt[] = "ST";
// Stored type of a FALVE frame that is also fixed to the wall.
constexpr const char kTypFrameWand[] = "FRAME+WH";

// Catalogue rows and tables.
constexpr const char kZeileVerbindungsfuss[] = "VERBINDUNGSFUSS_";
constexpr const char kZeileFrameAufpreis[] = "FRAME_AUFPREIS";
constexpr const char kZeileFrameWand[] = "FRAME_WH";
constexpr const char kAbfrageTabelle[] = "-aufpreise2";
constexpr const char kSchalterAufstellart[] = "AUFSTELLART_";
constexpr const char kLinieFalveFrame[] = "FALVE_FRAME";
constexpr const char kTextOberflaeche[] = "txtOberflaeche";

constexpr QvLong kOptionVerbindungsfuss = 568;

// Children in their slots under the element.
constexpr QvLong kSlotGrafik[] = {184, 147};
constexpr QvLong kSlotMontageAufpreis[] = {80, 60};
constexpr QvLong kSlotFrameAufpreis[] = {987, 789};
constexpr QvLong kSlotGestellAufpreis[] = {56, 12};
constexpr QvLong kSlotWandgrafik[] = {947, 789};

// A FALVE plinth steps back this far from the front when the element carries a room divider.
constexpr double kSockelVersatzRaumteiler = 24.0;
// Bridge and blade bases run on over FALVE sideboards and open elements alike.
constexpr QvLong kFalveKlassen[] = {CLASS_FALVE_PO_SIDEBOARD, CLASS_FALVE_PO_OFFENES_ELEMENT};

// What one mounting-method run works with and settles: the stored type, the graphic's label, whether the graphic
// hangs below the element by the plinth height, and its width.
struct Montage {
    CPO_QV* element = nullptr;
    std::string methode;
    std::string typ;
    double sockelhoehe = 0.0;
    QvLong k504 = 0;
    QvLong k506 = 0;
    std::string ausfuehrung;
    std::string label;
    bool abgesenkt = true;
    double breite = 0.0;
};

Montage Beginn(CPO_QV* element, const std::string& method, double plinthHeight) {
    Montage m;
    m.element = element;
    m.methode = method;
    m.typ = method;
    m.sockelhoehe = plinthHeight;
    m.k504 = OptionsKey(element, kOptionAufstellart);
    m.k506 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionSockelausfuehrung, false, false);
    m.ausfuehrung = m.k506 > 0 ? Sockelausfuehrung(element, m.k506) : "";
    m.breite = element->GetDimX();
    return m;
}

// Writes a string under a catalogue option's property id; a program without the option gets nothing.
void SetzeOptionswert(CPO_QV* obj, QvLong key, const std::string& value) {
    if (key > 0) obj->AddString(key, value, true);
}

void SetzeAufstellart(const Montage& m, const std::string& text) { SetzeOptionswert(m.element, m.k504, text); }

void SetzeSockelKey(const Montage& m, bool on) {
    if (m.k506 <= 0) return;
    if (on) {
        zelvaro_rules::KeySetzen(m.element, m.k506);
    } else {
        zelvaro_rules::KeyEntfernen(m.element, m.k506);
    }
}

// The finish text of the stored type under option 504.
std::string FinishText(const Montage& m) { return FinishTextUnterSchluessel(m.k504, m.typ); }

// Finish text, the maker's surface text and the print text of the plinth execution.
std::string FarbText(const Montage& m) {
    return FinishText(m) + ", " + MakerGlobalText(m.element, kTextOberflaeche) + ": " +
           GetZelvaroUtil()->GetColorCodeText4Print(m.ausfuehrung, m.k506);
}

// The finish group of option 506 and the print text of the plinth execution, for a position's order text.
std::string FarbgruppenText(const Montage& m) {
    return MakerText(Qv2String(m.k506), kTexteFinishGroups) + ": " +
           GetZelvaroUtil()->GetColorCodeText4Print(m.ausfuehrung, m.k506);
}

// True when the plinth execution costs no colour surcharge with the stored type.
bool FarbeFrei(const Montage& m) { return OhneFarbaufpreis(m.element, m.typ, m.ausfuehrung); }

// A "-aufpreise" row by the element's width, depth and height.
std::string NachMassen(CPO_QV* element, const std::string& row) {
    return DreiBereicheArtikel(element, row, element->GetDimX(), element->GetDimY(), element->GetDimZ());
}

// The mounting article the OEM range lists for type, construction type and plinth execution.
std::string OemMontageArtikel(const Montage& m, const std::string& konstruktion) {
    const std::string e;
    return CQvInfoCenter::QueryTableGetInfoValue(m.element, kAbfrageTabelle, true, true, 0, m.methode, konstruktion,
                                                 m.ausfuehrung, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e,
                                                 e, e, e, e, e, e, e, e, e);
}

// The priced surcharge position of a mounting or colour article for the element; its price.
double MontagePosition(const Montage& m, const std::string& article) {
    AufpreisPosition(m.element, kSlotMontageAufpreis[0], kSlotMontageAufpreis[1],
                     {.artikel = article, .mitMassen = false, .besitzer = Besitzer::Eigenes, .leerBuchen = true});
    return ArtikelPreis(m.element, article);
}

// "_LR", "_R", "_L" or "" by the sides on which the element shares a connecting foot.
std::string VerbindungsfussSuffix(CPO_QV* element) {
    bool rechts = false;
    bool links = false;
    GetZelvaroUtil()->CheckVerbindungsfuss(element, rechts, links);
    if (rechts && links) return "_LR";
    if (rechts) return "_R";
    if (links) return "_L";
    return "";
}

// A neighbour of the element's depth standing on its level.
bool GleicheAufstellung(const CPO_QV* element, const CPO_QV* nachbar) {
    return CQvMath3D::Equal(nachbar->GetDimY(), element->GetDimY(), kToleranz) &&
           CQvMath3D::Equal(nachbar->GetP1w()[2], element->GetP1w()[2], kToleranz);
}

bool OhneLinkenNachbarn(CPO_QV* element) {
    const CQxStringDataTable* links = TableOf(element, Nachbarn_links);
    for (QvLong row = 0; links != nullptr && row < links->GetRowCount(); ++row) {
        if (LebendesObjekt(links, row) != nullptr) return false;
    }
    return true;
}

bool RaumteilerGesetzt(const CPO_QV* element) { return element->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0; }

// The graphic of the mounting and what every mounting method writes last.
void Abschluss(const Montage& m) {
    CPO_QV* e = m.element;
    if (!m.label.empty()) {
        const QvPoint3 masse(m.breite, e->GetDimY(), e->GetDimZ());
        const QvPoint3 lage(0.0, 0.0, m.abgesenkt ? -m.sockelhoehe : 0.0);
        GeometrieKind(e, kSlotGrafik[0], kSlotGrafik[1], masse, lage, m.label);
    }
    e->AddString(PID_BASE_TYPE, m.typ, true);
    e->AddString(PID_MOUNTING_BASE_TYPE, m.typ, true);
    e->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, m.sockelhoehe);
}

// ----- Project range ----------------------------------------------------------------------------------------------

// The frame's surcharge position: the frame article, priced together with the colour unless the colour is free.
void ProjektFrameAufpreis(const Montage& m, bool farbeFrei, double farbPreis) {
    CPO_QV* e = m.element;
    const std::string artikel = DreiBereicheArtikel(e, kZeileFrameAufpreis, 0.0, 0.0, 0.0);
    const double framePreis = ArtikelPreis(e, artikel);
    CPO_QV* position = AufpreisPosition(e, kSlotFrameAufpreis[0], kSlotFrameAufpreis[1],
                                        {.artikel = artikel, .mitMassen = false, .leerBuchen = true});
    if (position == nullptr) return;
    position->AddKey(PID_FOOT_FRAME);
    position->AddKey(PID_FRAME_MOUNTING);
    SetzeOptionswert(position, m.k506, m.ausfuehrung);
    position->AddDouble(HOST_ID_SURCHARGE_PRICE, framePreis, true);
    std::string text = FarbgruppenText(m);
    if (!farbeFrei) {
        text += PreisText(farbPreis);
        position->AddDouble(HOST_ID_SURCHARGE_PRICE, framePreis + farbPreis, true);
    }
    ClTools::ErpPelmarPutAdditonalArticleText(position, text, nullptr);
}

void ProjektFarbigeBasis(const Montage& m) {
    CPO_QV* e = m.element;
    SetzeSockelKey(m, true);
    const std::string farbArtikel = ZweiBereicheArtikel(e, kZeileWunschfarbe, 0.0, 0.0);
    const bool farbeFrei = FarbeFrei(m);
    const double farbPreis = ArtikelPreis(e, farbArtikel);
    std::string text = FinishText(m);
    if (m.methode == kTypEdgefuss) {
        text = FarbText(m);
        if (!farbeFrei && !farbArtikel.empty()) {
            AufpreisPosition(e, kSlotMontageAufpreis[0], kSlotMontageAufpreis[1],
                             {.artikel = farbArtikel, .mitMassen = false, .besitzerGuid = e->GetGUID()});
            if (farbPreis > 0.0) text += PreisText(farbPreis);
        }
    } else {
        ProjektFrameAufpreis(m, farbeFrei, farbPreis);
    }
    SetzeAufstellart(m, text);
}

// ----- FALVE line ------------------------------------------------------------------------------------------------------

// Edge feet, aluminium feet and plinth: the plinth set-back, the colour text and (on the element that starts the
// row) the colour surcharge of the feet, and the graphic by the connecting sides.
void FalveFuesse(Montage& m, bool raumteiler) {
    CPO_QV* e = m.element;
    if (m.methode == kTypSockel && raumteiler) {
        e->F_SD(FN_ZELVARO_SOCKEL_OFFSET_DY_D, kSockelVersatzRaumteiler);
    } else {
        e->FeatureDelFeature(FN_ZELVARO_SOCKEL_OFFSET_DY_D);
    }
    if (m.methode != kTypSockel) {
        std::string text = FarbText(m);
        if (OhneLinkenNachbarn(e) && !FarbeFrei(m)) {
            const std::string farbArtikel = ZweiBereicheArtikel(e, kZeileWunschfarbe, 0.0, 0.0);
            if (!farbArtikel.empty()) {
                AufpreisPosition(e, kSlotFarbaufpreis[0], kSlotFarbaufpreis[1],
                                 {.artikel = farbArtikel, .besitzerGuid = e->GetGUID()});
                text += PreisText(ArtikelPreis(e, farbArtikel));
            }
        }
        SetzeAufstellart(m, text);
    }
    const std::string suffix = VerbindungsfussSuffix(e);
    const std::string zeile = suffix.empty() ? m.methode : kZeileVerbindungsfuss + m.methode + suffix;
    m.label = ZweiBereicheArtikel(e, zeile, e->GetDimX(), 0.0);
}

// Bridge and blade: the element that starts the row carries the base for the whole row, priced with its colour;
// the other elements of the row carry nothing.
void FalveGestell(Montage& m) {
    CPO_QV* e = m.element;
    if (!IstReihenanfang(e, m.methode, kFalveKlassen)) return;
    const double reihe = Reihenlaenge(e, m.methode, kFalveKlassen);
    m.label = ZweiBereicheArtikel(e, m.methode, reihe, e->GetDimY());
    if (m.label.empty()) {
        e->RedBoxAddEntry(zelvaro_hint::kSockelOhneArtikel);
        return;
    }
    CPO_QV* position = AufpreisPosition(e, kSlotGestellAufpreis[0], kSlotGestellAufpreis[1], {.artikel = m.label});
    double preis = ArtikelPreis(e, m.label);
    std::string text = FarbgruppenText(m);
    if (!FarbeFrei(m)) {
        const std::string farbArtikel = ZweiBereicheArtikel(e, kZeileWunschfarbe, 0.0, 0.0);
        if (!farbArtikel.empty()) {
            const double farbPreis = ArtikelPreis(e, farbArtikel);
            text += PreisText(farbPreis);
            preis += farbPreis;
        }
    }
    if (position != nullptr) {
        SetzeOptionswert(position, m.k506, m.ausfuehrung);
        position->AddKey(PID_FOOT_FRAME);
        position->AddDouble(HOST_ID_SURCHARGE_PRICE, preis, true);
        ClTools::ErpPelmarPutAdditonalArticleText(position, text, nullptr);
    }
    m.breite = reihe;
}

// The frame line under the element; a frame the catalogue fixes to the wall at this height also gets the wall
// fitting's graphic and its own stored type. The frame has no mounting graphic of its own.
void FalveFrame(Montage& m, bool raumteiler) {
    CPO_QV* e = m.element;
    const std::string modus = DreiBereicheArtikel(e, kZeileFrameWand, 0.0, 0.0, e->GetDimZ());
    if (CQvMath3D::Lesser(e->GetDimY() + kToleranz, e->GetDoubleGlobal(HOST_ID_DEPTH_MAX, 0.0, 0), kToleranz)) {
        e->RedBoxAddEntry(zelvaro_hint::kFrameZuFlach);
    }
    if (modus == kTypFrameWand) {
        if (raumteiler) e->RedBoxAddEntry(zelvaro_hint::kWandmontageMitRaumteiler);
        m.typ = kTypFrameWand;
        SetzeAufstellart(m, m.typ);
        GeometrieKind(e, kSlotWandgrafik[0], kSlotWandgrafik[1], QvPoint3(e->GetDimX(), e->GetDimY(), e->GetDimZ()),
                      QvPoint3(0.0, 0.0, 0.0), ZweiBereicheArtikel(e, kTypWand, e->GetDimX(), 0.0));
    }
    ClGenTools::AddGenlineByKey(e, kLinieFalveFrame, "");
    m.label.clear();
}

bool IstGestell(const std::string& method) { return method == kBridge || method == kBlade; }

}  // namespace

void ZelvaroUtil::CheckVerbindungsfuss(CPO_QV* element, bool& right, bool& left) {
    const QvLong k568 = OptionsKey(element, kOptionVerbindungsfuss);
    SetzeOptionswert(element, k568, "");
    const CQxStringDataTable* rechts = TableOf(element, Nachbarn_rechts);
    for (QvLong row = 0; rechts != nullptr && row < rechts->GetRowCount(); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(rechts, row);
        if (nachbar != nullptr && GleicheAufstellung(element, nachbar)) right = true;
    }
    const CQxStringDataTable* links = TableOf(element, Nachbarn_links);
    for (QvLong row = 0; links != nullptr && row < links->GetRowCount(); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(links, row);
        if (nachbar == nullptr || !GleicheAufstellung(element, nachbar)) continue;
        left = true;
        zelvaro_rules::KeySetzen(element, k568);
        SetzeOptionswert(element, k568, MakerGlobalText(element, zelvaro_rules::kTextJa));
    }
}

void ZelvaroUtil::CreateOEMMountingMethod(CPO_QV* element, const std::string& method, double plinthHeight,
                                          bool lowerGeometry, bool connectingFeet) {
    Montage m = Beginn(element, method, plinthHeight);
    const std::string konstruktion = element->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    const std::string artikel = OemMontageArtikel(m, konstruktion);
    SetzeSockelKey(m, false);
    SetzeAufstellart(m, method);
    m.label = method;
    m.abgesenkt = lowerGeometry;

    if (method == kTypEdgefuss) {
        SetzeSockelKey(m, true);
        std::string text = FarbText(m);
        if (!artikel.empty()) {
            text += PreisText(MontagePosition(m, artikel));
            SetzeAufstellart(m, text);
        }
        const std::string suffix = VerbindungsfussSuffix(element);
        m.label = NachMassen(element, !suffix.empty() && connectingFeet ? kZeileVerbindungsfuss + method + suffix
                                                                         : method);
    } else if (method == kTypFussgleiter || method == kTypWand) {
        if (!artikel.empty()) {
            const std::string text = FinishText(m);
            SetzeAufstellart(m, text + PreisText(MontagePosition(m, artikel)));
        }
        // Glides always show below the element, the wall fitting always at its bottom.
        m.abgesenkt = method == kTypFussgleiter;
        m.label = zelvaro_rules::SchalterText(element, kSchalterAufstellart + method, konstruktion);
    }
    Abschluss(m);
}

void ZelvaroUtil::CreateProjectMountingMethod(CPO_QV* element, const std::string& method, double plinthHeight) {
    Montage m = Beginn(element, method, plinthHeight);
    SetzeSockelKey(m, false);
    SetzeAufstellart(m, method);
    if (method == kTypEdgefuss || method == kTypFrame) ProjektFarbigeBasis(m);
    m.label = NachMassen(element, method);
    m.abgesenkt = true;
    Abschluss(m);
}

void ZelvaroUtil::CreateFalveMountingMethod(CPO_QV* element, const std::string& method, double plinthHeight) {
    Montage m = Beginn(element, method, plinthHeight);
    const bool raumteiler = RaumteilerGesetzt(element);
    // A stacked element stands on the one below like a wall-hung one; only its graphic shows it stacked.
    if (method == kTypGestapelt) m.typ = kTypWand;
    SetzeAufstellart(m, m.typ);
    if (m.ausfuehrung == kAusfuehrungAlu && (method == kTypEdgefuss || IstGestell(method))) {
        element->RedBoxAddEntry(zelvaro_hint::kAluMitSonderfuss);
    }

    m.abgesenkt = true;
    if (method == kTypEdgefuss || method == kTypAlufuss || method == kTypSockel) {
        FalveFuesse(m, raumteiler);
    } else if (IstGestell(method)) {
        FalveGestell(m);
    } else if (method == kTypFrame) {
        FalveFrame(m, raumteiler);
    } else if (method == kTypWand) {
        if (raumteiler) element->RedBoxAddEntry(zelvaro_hint::kWandmontageMitRaumteiler);
        m.abgesenkt = false;
        m.label = ZweiBereicheArtikel(element, kTypWand, element->GetDimX(), 0.0);
    } else {
        m.label = method;
    }
    Abschluss(m);
}
