// Colour tones and special colours. Some colour tones are not allowed for a product, or not allowed where a side of a
// top unit stays visible; colours outside the standard palette cost a percentage of the product's price, booked as a
// surcharge position with the amount in the article text. Not traced.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::OptionsId;
using zelvaro_rules::ProgramOf;
using zelvaro_rules::RowsOf;

namespace {

// Colour lists of the catalogue are separated by this.
const std::string kListentrenner = "#";
// Visible sides of a top unit and the neighbour tables that cover them.
const std::string kSichtseiteLinks = "L";
const std::string kSichtseiteRechts = "R";
// Columns of a neighbour row: lower and upper height of the contact.
constexpr QvLong kSpalteKontaktUnten = 4;
constexpr QvLong kSpalteKontaktOben = 5;
// A neighbour that reaches this close to the top covers the side.
constexpr double kFreiraumOben = 12.0;

constexpr QvLong kOptionKorpusfarbe = 500;
constexpr QvLong kOptionKeramikeinlage = 560;
constexpr QvLong kOptionGlasfarbe = 561;

// A special-colour surcharge: its slot, article and the maker's text that opens its article text line.
struct Sonderfarbe {
    QvLong erste;
    QvLong zweite;
    const char* artikel;
    const char* text;
};
constexpr Sonderfarbe kSonderfarbeVeska = {102, 1213451, "AP_KORPUS", "txt_AP_Sonderfarbe_Korpus"};
constexpr Sonderfarbe kSonderfarbeTischKorpus = {102, 1213451, "AP_KORPUS", "txt_AP_Sonderfarbe_Korpus_TB"};
constexpr Sonderfarbe kSonderfarbeTischGlas = {6872, 8456, "AP_GLAS", "txt_AP_Sonderfarbe_Glas_TB"};

bool InListe(const std::string& liste, const std::string& farbe) {
    if (liste.empty()) return false;
    const CQvVectorString eintraege = SplitString(liste, kListentrenner);
    for (QvLong i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i] == farbe) return true;
    }
    return false;
}

// A visible side is covered when it has neighbours and every one of them touches it from the bottom up to at most
// 12 mm below the top. Rows whose neighbour is gone count as no neighbour.
bool SeiteBedeckt(CPO_QV* obj, const std::string& tabelle) {
    const CQxStringDataTable* nachbarn = zelvaro_rules::VorhandeneTabelle(obj, tabelle);
    const double oben = obj->GetDimZ() - kFreiraumOben;
    bool nachbar = false;
    for (QvLong row = 0; row < RowsOf(nachbarn); ++row) {
        if (LebendesObjekt(nachbarn, row) == nullptr) continue;
        nachbar = true;
        if (nachbarn->GetDouble(kSpalteKontaktUnten, row, 0.0, -1, false) > 0.0) return false;
        if (nachbarn->GetDouble(kSpalteKontaktOben, row, 0.0, -1, false) < oben) return false;
    }
    return nachbar;
}

bool SichtseitenBedeckt(CPO_QV* obj) {
    const CQvVectorString seiten =
        SplitString(obj->F_GS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, "", 0, false, false), kListentrenner);
    for (QvLong i = 0; i < seiten.size(); ++i) {
        if (seiten[i] == kSichtseiteLinks && !SeiteBedeckt(obj, Nachbarn_links)) return false;
        if (seiten[i] == kSichtseiteRechts && !SeiteBedeckt(obj, Nachbarn_rechts)) return false;
    }
    return true;
}

// The catalogue's surcharge percentage of the colour's family (of its palette for a picker colour); 0 for a colour
// without a family.
double SonderfarbProzent(CPO_QV* obj, const std::string& manufacturer, const std::string& program, QvLong key,
                         const std::string& farbe) {
    const std::string familie = zelvaro_rules::FarbOderPalettenfamilie(manufacturer, program, key, farbe);
    if (familie.empty()) return 0.0;
    return zelvaro_rules::TabellenschalterZahl(obj, CTP_ZELVARO_AUFPREIS_SONDERFARBE_D, familie);
}

// Books the special-colour surcharge at the percentage of the object's own price and hands its article text line
// (with or without the percentage) to the order.
void SonderfarbeBuchen(CPO_QV* obj, const std::string& manufacturer, const std::string& program,
                       const Sonderfarbe& sonderfarbe, double prozent, bool mitProzent) {
    const double betrag = zelvaro_rules::AnteilAmEigenpreis(obj, manufacturer, program, prozent);
    zelvaro_rules::AufpreisPosition(obj, sonderfarbe.erste, sonderfarbe.zweite,
                                    {.artikel = sonderfarbe.artikel, .mitMassen = false, .preis = betrag,
                                     .besitzer = zelvaro_rules::Besitzer::Hoechstes});
    const std::string text = zelvaro_rules::MakerGlobalText(manufacturer, sonderfarbe.text);
    ClTools::ErpPelmarPutAdditonalArticleText(
        obj,
        mitProzent ? zelvaro_rules::TextMitProzentUndBetrag(text, prozent, betrag)
                   : zelvaro_rules::TextMitBetrag(text, betrag),
        nullptr);
}

}  // namespace

void ZelvaroUtil::PruefeFarbtonAufGueltigkeit(CPO_QV* object, std::string colour) {
    if (InListe(object->F_GS(FN_ZELVARO_FARBTON_GESPERRT_S, "", 0, false, false), colour)) {
        object->RedBoxAddEntry(zelvaro_hint::kFarbtonGesperrt);
    }
    const bool bedeckt = SichtseitenBedeckt(object);
    if (InListe(object->F_GS(FN_ZELVARO_FARBTON_GESPERRT_FREISTEHEND_S, "", 0, false, false), colour) && !bedeckt) {
        object->RedBoxAddEntry(zelvaro_hint::kFarbtonFreistehendGesperrt);
    }
}

void ZelvaroUtil::PruefeUndSetzeFarbaufpreisVeska(CPO_QV* object) {
    PruefeUndSetzeFarbaufpreisVeska(object, ManufacturerOf(object), ProgramOf(object));
}

void ZelvaroUtil::PruefeUndSetzeFarbaufpreisVeska(CPO_QV* object, const std::string& manufacturer,
                                                  const std::string& program) {
    const std::string frontfarbe = object->F_GS(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S, "", 0, false, false);
    const std::string korpusfarbe = object->F_GS(FN_ZELVARO_VESKA_KORPUSFARBE_RELEVANT_S, "", 0, false, false);
    const QvLong k500 = OptionsId(object, kOptionKorpusfarbe);
    object->DelDouble(PID_COLOUR_SURCHARGE_PRICE);
    object->DelString(PID_COLOUR_SURCHARGE_TEXT);

    const double front = SonderfarbProzent(object, manufacturer, program, k500, frontfarbe);
    const double korpus = SonderfarbProzent(object, manufacturer, program, k500, korpusfarbe);
    if (!(front > 0.0) && !(korpus > 0.0)) return;
    SonderfarbeBuchen(object, manufacturer, program, kSonderfarbeVeska, CQvMath3D::MaxDouble(front, korpus), true);
}

void ZelvaroUtil::SetzeTablesFarbInfos(CPO_QV* object) {
    const std::string manufacturer = ManufacturerOf(object);
    const std::string program = ProgramOf(object);
    QvLong k560 = OptionsId(object, kOptionKeramikeinlage);
    QvLong k561 = OptionsId(object, kOptionGlasfarbe);
    QvLong k500 = zelvaro_rules::OptionsKey(object, kOptionKorpusfarbe);
    object->F_SS(FN_ZELVARO_TB_KORPUSFARBE_S, zelvaro_rules::OptionsWertMitVorgabe(object, kOptionKorpusfarbe, k500));
    if (object->F_GL(FN_ZELVARO_GLASFARBE_RELEVANT_L, 0, 0, false, false) != 0) {
        zelvaro_rules::KeySetzen(object, k561);
        object->F_SS(FN_ZELVARO_TB_GLASFARBE_S, zelvaro_rules::OptionsWertMitVorgabe(object, kOptionGlasfarbe, k561));
    }

    // Chosen ceramic inlays of the table bring the inlay option.
    CSearchLOList inlays;
    inlays.SearchKey(ClTools::SearchHighestPo(object, 1, false, false, false), CLASS_TABLES_KERAMIKEINLAGE,
                     kSuchtiefe);
    for (QvLong i = 0; i < inlays.GetLOCount(); ++i) {
        if (inlays.GetLO(i)->GetLongLocal(PID_CERAMIC_INSERT, 0) == 0) continue;
        zelvaro_rules::KeySetzen(object, k560);
        zelvaro_rules::OptionsWertMitVorgabe(object, kOptionKeramikeinlage, k560);
    }

    const std::string korpusfarbe = object->F_GS(FN_ZELVARO_TB_KORPUSFARBE_S, "", 0, false, false);
    const std::string glasfarbe = object->F_GS(FN_ZELVARO_TB_GLASFARBE_S, "", 0, false, false);
    const double korpus = SonderfarbProzent(object, manufacturer, program, k500, korpusfarbe);
    const double glas = SonderfarbProzent(object, manufacturer, program, k561, glasfarbe);
    if (korpus > 0.0) SonderfarbeBuchen(object, manufacturer, program, kSonderfarbeTischKorpus, korpus, false);
    if (glas > 0.0) SonderfarbeBuchen(object, manufacturer, program, kSonderfarbeTischGlas, glas, false);
}
