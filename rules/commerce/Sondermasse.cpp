// Special and flexible sizes. A dealer may give a lowboard, top unit or wall-hung element a width, depth or height
// other than its catalogue size: the differences go to production as features, each resized axis books its
// surcharge position and the size text goes to option 524. VESKA and FALVE elements of flexible size get no
// position: they are marked for the order completion, which books the flexible-size article, the dearer one when the
// element is made in a glass or free colour. OEM elements price their special width by a flat article, and an open
// element on or under a narrow panel carcass takes the special width that keeps it flush. Not traced.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::GanzzahlWieHost;
using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::OptionsId;
using zelvaro_rules::OptionsKey;
using zelvaro_rules::ProgramOf;
using zelvaro_rules::RowsOf;
using zelvaro_rules::VorhandeneTabelle;

namespace {

// The option that holds the size text of a resized element.
constexpr QvLong kOptionMasstext = 524;
// The maker's text that opens the size text.
const std::string kTextKuerzung = "txt_KUERZUNG_TARVO";
// The article a larger size registers.
const std::string kArtikelErweiterung = "AP-EXT";
// A depth shortened by this much or less keeps the standard depth parts.
constexpr double kKuerzungOhneTiefensuffix = 40.0;
const std::string kSuffixX = "_KX";
const std::string kSuffixY = "_KY";
// Texts are written in centimetres.
constexpr double kMmInCm = 0.1;

// Catalogue switch: any value prices special sizes elsewhere (no positions here).
const std::string kSchalterFlexAufpreis = "SONDERMASS_FLEX_AUFPREIS";

// The surcharge position of one resized axis.
struct Sonderposition {
    const char* artikel;
    QvLong erste;
    QvLong zweite;
};
constexpr Sonderposition kPositionBreite = {"AP-X", 456, 23473};
constexpr Sonderposition kPositionTiefe = {"AP-Y", 4562, 23473};
constexpr Sonderposition kPositionHoehe = {"AP-Z", 4572, 79355};

// OEM elements: reference width (host double), the options of the top-plate family and of the top plate, the
// veneer family that is not priced here, the range-table row and position of the flexible-size article.
constexpr QvLong kReferenzbreite = 10506;
constexpr QvLong kOptionDeckplattenfamilie = 531;
constexpr QvLong kOptionDeckplatte = 520;
const std::string kFamilieFurnier = "FURNIER_DECKPLATTE";
const std::string kZeileFlex = "FLEX";
constexpr QvLong kFlexErste = 132;
constexpr QvLong kFlexZweite = 164;

// Open elements: the panel carcass width they pair with, their special width, the offsets of a carcass row that
// name its state, and the host string that keeps the request.
constexpr double kBreiteOffenStandard = 315.0;
constexpr double kBreiteOffenSonder = 327.0;
constexpr double kVersatzRechts = 6.0;
constexpr double kVersatzBuendig = 0.0;
constexpr double kVersatzLinks = -6.0;
constexpr int kKeinTraeger = -1;
constexpr int kTraegerRechts = 1;
constexpr int kTraegerBuendig = 2;
constexpr int kTraegerLinks = 3;
constexpr double kSchrittKlein = 6.0;
constexpr double kSchrittGross = 12.0;
constexpr QvLong kKontaktTypKorper = 10;
constexpr QvLong kRechteckModus = 3;

// FALVE elements: reference depth (host double), the construction type whose option numbers come first, the
// options of the colours that decide a glass flexible size.
constexpr QvLong kReferenztiefe = 10508;
const std::string kKonstruktionFQ1 = "FQ1";
const std::string kSchalterFlexGlas = "FLEX_GLAS_RELEVANT";
const std::string kSchalterFlexAusschluss = "FLEX_EXCLUDE";
constexpr QvLong kOptionVeskaPlattenfarbe = 630;
constexpr QvLong kOptionKorpusfarbe = 500;

// One option number per FALVE construction: FQ1 and the others.
struct FalveOption {
    QvLong fq1;
    QvLong sonst;
    QvLong Fuer(bool istFq1) const { return istFq1 ? fq1 : sonst; }
};
constexpr FalveOption kFalvePlattenfarbe = {611, 612};
constexpr FalveOption kFalveFront = {609, 610};
constexpr FalveOption kFalveFrontBeleuchtet = {653, 654};
constexpr FalveOption kFalveRaumteiler = {615, 616};
constexpr FalveOption kFalveTiefe = {613, 614};

// ----- Shared by special and flexible sizes ------------------------------------------------------------------------

void DifferenzenZuruecksetzen(CPO_QV* obj) {
    obj->F_SD(FN_ZELVARO_DIFFERENZ_DX_D, 0.0);
    obj->F_SD(FN_ZELVARO_DIFFERENZ_DZ_D, 0.0);
    obj->F_SD(FN_ZELVARO_DIFFERENZ_DY_D, 0.0);
    obj->F_SD(FN_ZELVARO_ADDITIONAL_DX_D, 0.0);
    obj->F_SS(FN_ZELVARO_KUERZUNG_X_SUFFIX_S, "");
    obj->F_SS(FN_ZELVARO_KUERZUNG_Y_SUFFIX_S, "");
}

// The initial size of the axis when the object has its own and the size differs from it beyond the tolerance.
bool Abweichend(const CPO_QV* obj, std::string_view initialKey, double size, double& initial) {
    if (!obj->FeatureExistsFeatureLocal(initialKey)) return false;
    initial = obj->F_GD(initialKey, 0.0, 0, false, false);
    return !CQvMath3D::Equal(size, initial, kToleranz);
}

// A wider element is extended by the difference; a narrower one is shortened by half of it on each side.
// Returns true when wider.
bool BreitenDifferenz(CPO_QV* obj, double initial, double width) {
    if (CQvMath3D::Lesser(initial, width, kToleranz)) {
        obj->F_SD(FN_ZELVARO_ADDITIONAL_DX_D, width - initial);
        return true;
    }
    obj->F_SD(FN_ZELVARO_DIFFERENZ_DX_D, (initial - width) * 0.5);
    obj->F_SS(FN_ZELVARO_KUERZUNG_X_SUFFIX_S, kSuffixX);
    return false;
}

// The depth difference; a depth shortened by more than 40 mm takes the shortened depth parts. Returns true when
// deeper.
bool TiefenDifferenz(CPO_QV* obj, double initial, double depth) {
    obj->F_SD(FN_ZELVARO_DIFFERENZ_DY_D, depth - initial);
    if (CQvMath3D::Lesser(initial, depth, kToleranz)) return true;
    if (initial - depth > kKuerzungOhneTiefensuffix) obj->F_SS(FN_ZELVARO_KUERZUNG_Y_SUFFIX_S, kSuffixY);
    return false;
}

// " B=170", a size in centimetres behind its letter.
std::string Massangabe(const char* letter, double mm) {
    return std::string(" ") + letter + "=" + Qv2String(mm * kMmInCm);
}

void ErweiterungRegistrieren(const CPO_QV* obj) {
    GetQvInfoCenter()->SetArtikel(ManufacturerOf(obj), ProgramOf(obj), kArtikelErweiterung, "");
}

// ----- Special sizes -----------------------------------------------------------------------------------------------

// One evaluation of the special sizes: whether positions are booked, the text so far and whether a size changed.
struct Sondermass {
    CPO_QV* obj;
    bool ohnePositionen;
    std::string text;
    bool geaendert = false;
};

// A resized axis: its position and price unless the switch prices special sizes elsewhere, and its part of the
// text (" B=170 cm (price,-)" or " B=170 cm"). The text starts with the maker's shortening text, read at the first
// resized axis: most elements have none, and what the evaluation writes before leaves the maker's texts as they are.
void AchseBuchen(Sondermass& s, const Sonderposition& position, const std::string& massangabe) {
    if (!s.geaendert) s.text = zelvaro_rules::MakerGlobalText(ManufacturerOf(s.obj), kTextKuerzung);
    s.geaendert = true;
    if (s.ohnePositionen) {
        s.text += massangabe + " cm";
        return;
    }
    const double preis = zelvaro_rules::ArtikelPreis(s.obj, position.artikel);
    zelvaro_rules::AufpreisPosition(s.obj, position.erste, position.zweite,
                                    {.artikel = position.artikel, .besitzer = zelvaro_rules::Besitzer::Hoechstes});
    s.text += zelvaro_rules::MasstextMitPreis(massangabe + " cm ", preis);
}

// The height differs only by a glass top plate thinner than the standard plate: no special height.
bool NurGlasdeckplatte(CPO_QV* obj, double initial) {
    if (obj->GetLongLocal(PID_GLASS_TOP_PLATE, 0) == 0) return false;
    const double standard = zelvaro_rules::SchalterZahl(obj, zelvaro_rules::kSchalterDeckplatteStandard);
    const double glas = zelvaro_rules::SchalterZahl(obj, zelvaro_rules::kSchalterDeckplatteGlas);
    const double differenz = standard - glas;
    return differenz > 0.0 && CQvMath3D::Equal(obj->GetDimZ(), initial + differenz, CQvMath3D::EpsilonMed);
}

// ----- Open elements -----------------------------------------------------------------------------------------------

// The 315 mm panel carcass an open element stands on or under, and how it lies against it.
struct Traeger {
    int zustand = kKeinTraeger;
    std::string guid;
};

int ZustandNachVersatz(double versatz, int bisher) {
    if (CQvMath3D::Equal(versatz, kVersatzRechts, kToleranz)) return kTraegerRechts;
    if (CQvMath3D::Equal(versatz, kVersatzBuendig, kToleranz)) return kTraegerBuendig;
    if (CQvMath3D::Equal(versatz, kVersatzLinks, kToleranz)) return kTraegerLinks;
    return bisher;
}

// The contacts of one face (a, b, c) of the open element, when it keeps the table of that face; the last panel
// carcass of standard width among them.
Traeger TraegerAnFlaeche(CPO_QV* obj, const std::string& name, const QvPoint3& a, const QvPoint3& b,
                         const QvPoint3& c) {
    Traeger traeger;
    CQxStringDataTable* table = VorhandeneTabelle(obj, name);
    if (table == nullptr) return traeger;
    GetQvMc()->TouchInfoSetFilter(kKontaktTypKorper);
    GetQvMc()->TouchInfoGetRectangleInfo(obj, a, b, c, kRechteckModus, nullptr, "");
    GetQvMc()->TouchInfoGetRectangleContactdataToTable(table);
    for (QvLong row = 0; row < table->GetRowCount(); ++row) {
        const CPO_QV* korpus = LebendesObjekt(table, row);
        if (korpus == nullptr || korpus->GetClassID() != CLASS_BLENDENKORPUS) continue;
        if (!CQvMath3D::Equal(korpus->GetDimX(), kBreiteOffenStandard, kToleranz)) continue;
        traeger.zustand = ZustandNachVersatz(table->GetDouble(4, row, 0.0, -1, 0), traeger.zustand);
        traeger.guid = korpus->GetGUID();
    }
    return traeger;
}

// True when a row of the neighbour table satisfies the test on its column.
template <typename Test>
bool EineZeile(CPO_QV* obj, const std::string& name, QvLong column, Test test) {
    const CQxStringDataTable* table = VorhandeneTabelle(obj, name);
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (test(table->GetDouble(column, row, 0.0, -1, 0))) return true;
    }
    return false;
}

bool EinerIst(const Traeger& unten, const Traeger& oben, int zustand) {
    return unten.zustand == zustand || oben.zustand == zustand;
}

// ----- Flexible sizes ------------------------------------------------------------------------------------------

// A colour that makes a flexible size a glass flexible size: listed by the catalogue switch or a picker colour.
bool GlasRelevant(CPO_QV* switchOwner, const std::string& colour) {
    const double schalter = zelvaro_rules::SchalterLongAlsZahl(switchOwner, kSchalterFlexGlas, colour);
    return GanzzahlWieHost(schalter) == 1 || ClTools::CheckIfIsColorPickerValue(colour);
}

void GlasMarkieren(CPO_QV* element) {
    element->DelKey(PID_FLEX_SURCHARGE_1);
    element->AddKey(PID_FLEX_SURCHARGE_2);
}

void FlexMarkenEntfernen(CPO_QV* element) {
    element->DelKey(PID_FLEX_SURCHARGE_1);
    element->DelKey(PID_FLEX_SURCHARGE_2);
}

// Whether an element under a generated top plate is resized, and the option that holds its plate colour.
struct PlattenLinie {
    QvLong klasse;
    bool (*abweichend)(const CPO_QV* element);
    QvLong (*farboption)(const CPO_QV* element);
};

bool VeskaAbweichend(const CPO_QV* element) {
    double initial = 0.0;
    return Abweichend(element, FN_ZELVARO_INIT_DX_D, element->GetDimX(), initial) ||
           Abweichend(element, FN_ZELVARO_INIT_DY_D, element->GetDimY(), initial) ||
           Abweichend(element, FN_ZELVARO_INIT_DZ_D, element->GetDimZ(), initial);
}

bool AbweichendVonReferenz(const CPO_QV* element, QvLong reference, double size) {
    return !CQvMath3D::Equal(size, element->GetDoubleGlobal(reference, 0.0, 0), kToleranz);
}

bool FalveAbweichend(const CPO_QV* element) {
    return AbweichendVonReferenz(element, kReferenzbreite, element->GetDimX()) ||
           AbweichendVonReferenz(element, kReferenztiefe, element->GetDimY());
}

bool IstFq1(const CPO_QV* element) {
    return element->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == kKonstruktionFQ1;
}

QvLong VeskaPlattenfarbe(const CPO_QV*) { return kOptionVeskaPlattenfarbe; }
QvLong FalvePlattenfarbe(const CPO_QV* element) { return kFalvePlattenfarbe.Fuer(IstFq1(element)); }

// The owner's top plates of the line's class: every resized element under a plate whose colour (the plate's value
// of the element's colour option) is glass-relevant is marked; one marked element ends the plate.
void PlattenPruefen(CPO_QV* owner, const PlattenLinie& linie) {
    CQvVectorString platten;
    ClTools::SearchIfIsGenlineOwnerQW(owner, platten, linie.klasse);
    for (QvLong i = 0; i < platten.size(); ++i) {
        CPO_QV* platte = GetQvMc()->SearchLObyGuid(platten[i], -1);
        const CQxStringDataTable* teile = VorhandeneTabelle(platte, QV_GENLINE_PART_OWNER);
        for (QvLong row = 0; row < RowsOf(teile); ++row) {
            CPO_QV* element = LebendesObjekt(teile, row);
            if (element == nullptr || !linie.abweichend(element)) continue;
            const QvLong key = OptionsId(element, linie.farboption(element));
            if (GlasRelevant(element, zelvaro_rules::TextLokal(platte, key, ""))) {
                GlasMarkieren(element);
                break;
            }
        }
    }
}

// Marks glass on the FALVE element when its value of the option is glass-relevant; true when marked.
bool FalveFarbeMarkiert(CPO_QV* element, CPO_QV* farbtraeger, QvLong option) {
    if (!GlasRelevant(element, zelvaro_rules::TextLokal(farbtraeger, OptionsId(element, option), ""))) return false;
    GlasMarkieren(element);
    return true;
}

// The fronts of a FALVE element whose width is flexible, then its room divider, decide a glass flexible size.
void FalveBreitenfarben(CPO_QV* element, bool istFq1) {
    CSearchLOList fronten;
    fronten.SearchKey(element, CLASS_FALVE_FRONT, kSuchtiefe);
    for (QvLong i = 0; i < fronten.GetLOCount(); ++i) {
        CPO_QV* front = fronten.GetLO(i);
        const bool beleuchtet = front->GetLongLocal(PID_FALVE_FRONT_LIGHT, 0) == 1;
        const FalveOption& option = beleuchtet ? kFalveFrontBeleuchtet : kFalveFront;
        if (FalveFarbeMarkiert(element, front, option.Fuer(istFq1))) break;
    }
    if (element->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0) {
        FalveFarbeMarkiert(element, element, kFalveRaumteiler.Fuer(istFq1));
    }
}

}  // namespace

void ZelvaroUtil::SetzeSonderabmessungen(CPO_QV* object) {
    object->DelKey(PID_SPECIAL_SIZE_FLEX);
    const std::string flexSchalter = zelvaro_rules::SchalterText(object, kSchalterFlexAufpreis);
    const double sockel = zelvaro_rules::SockelhoeheAmBoden(object);
    DifferenzenZuruecksetzen(object);
    const QvLong k524 = OptionsKey(object, kOptionMasstext);
    zelvaro_rules::TextEntfernen(object, k524);
    Sondermass s{object, !flexSchalter.empty(), std::string()};

    double initial = 0.0;
    const double breite = object->GetDimX();
    if (Abweichend(object, FN_ZELVARO_INIT_DX_D, breite, initial)) {
        AchseBuchen(s, kPositionBreite, Massangabe("B", object->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0.0)));
        if (BreitenDifferenz(object, initial, breite)) ErweiterungRegistrieren(object);
    }
    const double tiefe = object->GetDimY();
    if (Abweichend(object, FN_ZELVARO_INIT_DY_D, tiefe, initial)) {
        AchseBuchen(s, kPositionTiefe, Massangabe("T", tiefe));
        if (TiefenDifferenz(object, initial, tiefe)) ErweiterungRegistrieren(object);
    }
    const double hoehe = object->GetDimZ();
    const double netto = hoehe - sockel;
    if (Abweichend(object, FN_ZELVARO_INIT_DZ_D, netto, initial)) {
        // A height that differs only by a thinner glass top plate is no special height; the other axes stay.
        if (!NurGlasdeckplatte(object, initial)) AchseBuchen(s, kPositionHoehe, Massangabe("H", hoehe));
        if (netto > initial) ErweiterungRegistrieren(object);
        object->F_SD(FN_ZELVARO_DIFFERENZ_DZ_D, netto - initial);
    }
    if (!s.geaendert) return;
    zelvaro_rules::TextUnterId(object, k524, s.text);
    object->AddKey(PID_SPECIAL_SIZE_FLEX);
}

void ZelvaroUtil::SetzeSonderabmessungenOEM(CPO_QV* object) {
    const std::string manufacturer = ManufacturerOf(object);
    const std::string program = ProgramOf(object);
    const std::string lieferzeit = zelvaro_rules::LieferzeitText(manufacturer, program);
    const QvLong k524 = OptionsId(object, kOptionMasstext);
    zelvaro_rules::KeyEntfernen(object, k524);
    zelvaro_rules::TextEntfernen(object, k524);
    const double breite = object->GetDimX();
    if (CQvMath3D::Equal(breite, object->GetDoubleGlobal(kReferenzbreite, 0.0, 0), kToleranz)) return;

    std::string text = "B=" + Qv2String(breite * kMmInCm) + " cm ";
    const QvLong k531 = OptionsId(object, kOptionDeckplattenfamilie);
    const QvLong k520 = OptionsId(object, kOptionDeckplatte);
    if (zelvaro_rules::HatText(object, k520)) {
        const std::string familie = zelvaro_rules::Ausfuehrungsfamilie(manufacturer, program, k531,
                                                                       object->GetStringLocal(PID_COLOUR_CODE, ""));
        if (familie != kFamilieFurnier) {
            if (HatMontierteDeckplatte(object, CLASS_OEMX_DECKPLATTE)) {
                const std::string artikel = zelvaro_rules::DreiBereicheArtikel(object, kZeileFlex, 0.0, 0.0, 0.0);
                if (!artikel.empty()) {
                    const double preis = zelvaro_rules::ArtikelPreis(object, artikel);
                    zelvaro_rules::AufpreisPosition(
                        object, kFlexErste, kFlexZweite,
                        {.artikel = artikel, .mitMassen = false, .besitzer = zelvaro_rules::Besitzer::Eigenes});
                    text = zelvaro_rules::MasstextMitPreis(text, preis);
                }
            }
            ClTools::ErpPelmarPutAdditonalArticleText(object, lieferzeit, nullptr);
        }
    }
    zelvaro_rules::TextUnterId(object, k524, text);
}

void ZelvaroUtil::SetzeSonderbreite(CPO_QV* object) {
    const std::string anfrage = object->F_GS(FN_ZELVARO_SONDERBREITE_OFFENES_ELEMENT_S, "", 0, false, false);
    if (anfrage.empty()) return;
    const Traeger unten =
        TraegerAnFlaeche(object, Nachbarn_Offen_Unten, object->GetP1(), object->GetP4(), object->GetP2());
    const Traeger oben =
        TraegerAnFlaeche(object, Nachbarn_Offen_Oben, object->GetP5(), object->GetP8(), object->GetP6());

    // Whether the carcass below is free of side neighbours reaching its top, and the carcass above of side
    // neighbours reaching down to its bottom.
    bool untenLinksFrei = true;
    bool untenRechtsFrei = true;
    bool obenLinksFrei = true;
    bool obenRechtsFrei = true;
    CPO_QV* korpusUnten = unten.guid.empty() ? nullptr : LebendesObjekt(unten.guid);
    CPO_QV* korpusOben = oben.guid.empty() ? nullptr : LebendesObjekt(oben.guid);
    if (korpusUnten != nullptr) {
        const double h = korpusUnten->GetDimZ();
        untenLinksFrei = !EineZeile(korpusUnten, Nachbarn_links, 3, [h](double v) { return v >= h; });
        untenRechtsFrei = !EineZeile(korpusUnten, Nachbarn_rechts, 5, [h](double v) { return v >= h; });
    }
    if (korpusOben != nullptr) {
        obenLinksFrei = !EineZeile(korpusOben, Nachbarn_links, 2, [](double v) { return v <= 0.0; });
        obenRechtsFrei = !EineZeile(korpusOben, Nachbarn_rechts, 4, [](double v) { return v <= 0.0; });
    }

    const bool alleFrei = untenLinksFrei && untenRechtsFrei && obenLinksFrei && obenRechtsFrei;
    if (alleFrei && (korpusUnten != nullptr || korpusOben != nullptr)) {
        object->SetDimX(kBreiteOffenSonder);
        if (EinerIst(unten, oben, kTraegerBuendig)) object->MovePOLeftRight(-kSchrittKlein);
        if (EinerIst(unten, oben, kTraegerLinks)) object->MovePOLeftRight(-kSchrittGross);
        object->AddString(HOST_ID_SPECIAL_SIZE_TEXT, anfrage, true);
        return;
    }
    object->SetDimX(kBreiteOffenStandard);
    const bool zurueckRechts = (!untenLinksFrei && untenRechtsFrei) ||
                               ((untenLinksFrei || !untenRechtsFrei) && !obenLinksFrei && obenRechtsFrei);
    const bool zurueckLinks = (untenLinksFrei && !untenRechtsFrei) ||
                              ((!untenLinksFrei || untenRechtsFrei) && obenLinksFrei && !obenRechtsFrei);
    if (zurueckRechts) {
        if (EinerIst(unten, oben, kTraegerRechts)) object->MovePOLeftRight(kSchrittGross);
        if (EinerIst(unten, oben, kTraegerBuendig)) object->MovePOLeftRight(kSchrittKlein);
    }
    if (zurueckLinks) {
        if (unten.zustand == kTraegerLinks) object->MovePOLeftRight(-kSchrittGross);
        if (unten.zustand == kTraegerBuendig) object->MovePOLeftRight(-kSchrittKlein);
    }
    object->DelString(HOST_ID_SPECIAL_SIZE_TEXT);
}

void ZelvaroUtil::CheckVeskaGenlineFlexDeckplatte(CPO_QV* object) {
    PlattenPruefen(object, {CLASS_VESKA_GENLINE_DECKPLATTE_NEU, &VeskaAbweichend, &VeskaPlattenfarbe});
}

void ZelvaroUtil::CheckFalveGenlineFlexDeckplatte(CPO_QV* object) {
    PlattenPruefen(object, {CLASS_FALVE_DECKPLATTE, &FalveAbweichend, &FalvePlattenfarbe});
}

void ZelvaroUtil::SetFlexUpchargeVeska(CPO_QV* object) {
    const QvLong k524 = OptionsId(object, kOptionMasstext);
    QvLong k500 = OptionsId(object, kOptionKorpusfarbe);
    const std::string korpusfarbe =
        ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kOptionKorpusfarbe, k500, true, false, "", false);
    const double sockel = zelvaro_rules::SockelhoeheAmBoden(object);
    DifferenzenZuruecksetzen(object);
    object->DelKey(PID_SPECIAL_SIZE_FLEX);
    FlexMarkenEntfernen(object);
    zelvaro_rules::KeyEntfernen(object, k524);
    zelvaro_rules::TextEntfernen(object, k524);

    CheckVeskaGenlineFlexDeckplatte(object);

    // Each resized axis adds its size to the text, stores it and marks the flexible size. The text starts with the
    // maker's shortening text, read at the first resized axis: most elements have none.
    std::string text;
    bool textGelesen = false;
    const auto flexibel = [&](const std::string& massangabe) {
        if (!textGelesen) {
            text = zelvaro_rules::MakerGlobalText(ManufacturerOf(object), kTextKuerzung);
            textGelesen = true;
        }
        text += massangabe + " cm";
        zelvaro_rules::TextUnterId(object, k524, text);
        object->AddKey(PID_FLEX_SURCHARGE_1);
    };
    double initial = 0.0;
    const double breite = object->GetDimX();
    if (Abweichend(object, FN_ZELVARO_INIT_DX_D, breite, initial)) {
        flexibel(Massangabe("B", object->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0.0)));
        BreitenDifferenz(object, initial, breite);
    }
    const double tiefe = object->GetDimY();
    if (Abweichend(object, FN_ZELVARO_INIT_DY_D, tiefe, initial)) {
        flexibel(Massangabe("T", tiefe));
        TiefenDifferenz(object, initial, tiefe);
    }
    const double hoehe = object->GetDimZ();
    const double netto = hoehe - sockel;
    if (Abweichend(object, FN_ZELVARO_INIT_DZ_D, netto, initial)) {
        flexibel(Massangabe("H", hoehe));
        object->F_SD(FN_ZELVARO_DIFFERENZ_DZ_D, netto - initial);
    }
    if (object->IfIsKey(PID_FLEX_SURCHARGE_1) && GlasRelevant(object, korpusfarbe)) GlasMarkieren(object);
}

void ZelvaroUtil::SetFlexUpchargeFalve(CPO_QV* object) {
    const bool istFq1 = IstFq1(object);
    const QvLong k524 = OptionsId(object, kOptionMasstext);
    zelvaro_rules::KeyEntfernen(object, k524);
    zelvaro_rules::TextEntfernen(object, k524);
    FlexMarkenEntfernen(object);

    CheckFalveGenlineFlexDeckplatte(object);

    std::string text;
    if (AbweichendVonReferenz(object, kReferenzbreite, object->GetDimX())) {
        text = "B=" + Qv2String(object->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0.0) * kMmInCm) + " cm ";
        zelvaro_rules::TextUnterId(object, k524, text);
        object->AddKey(PID_FLEX_SURCHARGE_1);
        FalveBreitenfarben(object, istFq1);
    }
    if (AbweichendVonReferenz(object, kReferenztiefe, object->GetDimY())) {
        text += "T=" + Qv2String(object->GetDimY() * kMmInCm) + " cm";
        zelvaro_rules::TextUnterId(object, k524, text);
        object->AddKey(PID_FLEX_SURCHARGE_1);
        FalveFarbeMarkiert(object, object, kFalveTiefe.Fuer(istFq1));
    }
    const double ausschluss = zelvaro_rules::SchalterLongAlsZahl(object, kSchalterFlexAusschluss,
                                                                 object->GetStringGlobal(HOST_ID_ARTICLE, "", 0));
    if (GanzzahlWieHost(ausschluss) != 0) FlexMarkenEntfernen(object);
}
