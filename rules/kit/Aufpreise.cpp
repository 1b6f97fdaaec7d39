// Surcharge articles, their prices and the surcharge positions that book them.
#include "rules/kit/Aufpreise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

namespace {

// The catalogue option that names the pricing region of an element.
constexpr QvLong kOptionPreisregion = 523;
const std::string kRegionAuto = "REGION_AUTO";
const std::string kRegionPraefix = "REGION_";

constexpr double kCent = 0.01;
constexpr QvLong kCentStellen = 2;

// Rounding goes through AufCent, so a text shows the same amount that a rule gets when it prices
// with AufCent.
std::string Betrag(double amount) { return Qv2String(AufCent(amount), kCentStellen); }

// The GUID of the owner the position names when the rule gives none itself.
std::string BesitzerGuid(CPO_QV* element, const Aufpreis& aufpreis) {
    switch (aufpreis.besitzer) {
        case Besitzer::Hoechstes: return GuidDesHoechstenObjekts(element);
        case Besitzer::Eigenes: return element->GetGUID();
        case Besitzer::Keiner: break;
    }
    // The empty string tells AufpreisPosition to write no owner at all.
    return "";
}

// Writes one temporary, called once for each entry of the position's folge. A value that folge
// doesn't list is not written: with kArtikelMengeMasse the flag is left out, whatever
// aufpreis.flag holds.
void Schreibe(CPO_QV* position, Wert wert, const Aufpreis& aufpreis) {
    switch (wert) {
        case Wert::Artikel: position->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, aufpreis.artikel); break;
        case Wert::Menge: position->AddLongTemp(HOST_ID_SURCHARGE_QUANTITY, aufpreis.menge); break;
        case Wert::Flag: position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, aufpreis.flag); break;
        case Wert::Masse:
            // Without mitMassen all three dimensions are skipped together, even where folge lists
            // Masse.
            if (!aufpreis.mitMassen) break;
            position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, aufpreis.masse[0]);
            position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, aufpreis.masse[1]);
            position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, aufpreis.masse[2]);
            break;
        case Wert::Keiner: break;
    }
}

}  // namespace

std::string ZweiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second) {
    return CQvInfoCenter::ZweiBereicheTableGetInfoValue(element, kAufpreisTabelle, row, first, second);
}

// The row doesn't depend on a size, so zeros are passed for the three measures instead of the
// element's dimensions.
std::string BuerstenschnittArtikel(CPO_QV* element) {
    return DreiBereicheArtikel(element, "AUFPREIS_CA_DP", 0.0, 0.0, 0.0);
}

std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second,
                                double third) {
    return CQvInfoCenter::DreiBereicheTableGetInfoValue(element, kAufpreisTabelle, row, first, second, third);
}

std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row) {
    const double x = element->GetDimX();
    const double z = element->GetDimZ();
    const double y = element->GetDimY();
    // The measures go in as width, height, depth, so z comes before y; swapping them would search
    // the row's ranges with the wrong measure.
    return DreiBereicheArtikel(element, row, x, z, y);
}

// Sets the article on the shared info center, which the price lookup then reads from. Register
// immediately before asking for the price, since each registration names a different current
// article.
void RegistriereArtikel(const CPO_QV* element, const std::string& article) {
    GetQvInfoCenter()->SetArtikel(ManufacturerOf(element), ProgramOf(element), article, "");
}

// The lookup passes only the group and the article, no manufacturer or program, so the article has
// to be registered beforehand. The overload that takes an element does both steps.
double ArtikelPreis(const std::string& article, QvLong gruppe) {
    return GetQvInfoCenter()->ArtikelInfoGetPrice(gruppe, "", article, "", nullptr, "");
}

double ArtikelPreis(const CPO_QV* element, const std::string& article, QvLong gruppe) {
    RegistriereArtikel(element, article);
    return ArtikelPreis(article, gruppe);
}

std::string PreisText(double price) { return " (" + Qv2String(price) + ",-)"; }

std::string TextMitPreis(const std::string& leading, double price) { return leading + PreisText(price); }

// No blank is added before the bracket because the size text already ends in one; PreisText would
// double it.
std::string MasstextMitPreis(const std::string& sizeText, double price) {
    return sizeText + "(" + Qv2String(price) + ",-)";
}

std::string TextMitBetrag(const std::string& text, double amount) { return text + " - " + Betrag(amount) + ",-"; }

std::string TextMitProzentUndBetrag(const std::string& text, double percent, double amount) {
    return text + " - " + Qv2String(percent) + "%: " + Betrag(amount) + ",-";
}

std::string TextMitProzentUndCent(const std::string& text, double percent, double amount) {
    return text + " - " + Qv2String(percent) + "%: " + Betrag(amount);
}

double AufCent(double amount) { return CQvMath3D::RoundRaster(amount, kCent); }

double AnteilAmEigenpreis(CPO_QV* element, double percent) {
    return AnteilAmEigenpreis(element, ManufacturerOf(element), ProgramOf(element), percent);
}

// Registers the element's own model before reading its price in the default price group. With a
// price of 850 and 15 percent the result is 15 / 100 * 850 = 127.5, rounded to the cent.
double AnteilAmEigenpreis(CPO_QV* element, const std::string& manufacturer, const std::string& program,
                          double percent) {
    const std::string modell = element->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    GetQvInfoCenter()->SetArtikel(manufacturer, program, modell, "");
    return AufCent(percent / 100.0 * ArtikelPreis(modell));
}

void ProzentualerAufschlag(CPO_QV* obj, bool gilt, double percent) {
    ClTools::ErpPelmarProzentualerAufschlagReset(obj);
    if (gilt) ClTools::ErpPelmarProzentualerAufschlagSet(obj, percent, "", "");
}

std::string GuidDesHoechstenObjekts(CPO_QV* element) {
    const CPO_QV* hoechstes = ClTools::SearchHighestPo(element, 1, false, false, false);
    return hoechstes != nullptr ? hoechstes->GetGUID() : "";
}

std::string Preisregion(CPO_QV* element) {
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionPreisregion, false, false);
    std::string region = zelvaro_rules::TextGeerbt(element, key, "");
    // Only the exact text "REGION_AUTO" is resolved; an empty region is returned empty, so callers
    // must expect "".
    if (region != kRegionAuto) return region;
    std::string pricing = GetQvInfoCenter()->GetCurrentPricing("", "");
    QVStringToUpper_(pricing);
    // A host pricing of "ch" becomes "REGION_CH".
    return kRegionPraefix + pricing;
}

double LedPreis(double preisJe100Cm, double laengeCm) {
    const double preis = preisJe100Cm / 100.0 * laengeCm;
    const double ganz = std::trunc(preis);
    // At 12.5 per 100 cm, 180 cm cost 22.5: the fraction reaches 0.5, so 23.5 is truncated to 23.
    // For 170 cm, 21.25 becomes 21. A negative price never reaches the 0.5 and is cut toward zero.
    return preis - ganz >= 0.5 ? std::trunc(preis + 1.0) : ganz;
}

QvLong AnschlussSets(double laengeCm) {
    constexpr double kLaengeJeSet = 500.0;
    // 500 cm give 1 set and 501 cm give 2. A length of zero or less, or one that is not a number
    // (which GanzzahlWieHost turns into 0), is lifted to 1.
    return std::max<QvLong>(GanzzahlWieHost(std::ceil(laengeCm / kLaengeJeSet)), 1);
}

CPO_QV* AufpreisPosition(CPO_QV* element, QvLong first, QvLong second, const Aufpreis& aufpreis) {
    const QvPoint3 dim(element->GetDimX(), element->GetDimY(), element->GetDimZ());
    return AufpreisPosition(element, first, second, aufpreis, dim, QvPoint3(0.0, 0.0, 0.0));
}

CPO_QV* AufpreisPosition(CPO_QV* element, QvLong first, QvLong second, const Aufpreis& aufpreis, const QvPoint3& dim,
                         const QvPoint3& pos) {
    // Decided before Kind is called, so an article that isn't booked neither requests a child nor
    // writes any temporaries.
    if (aufpreis.artikel.empty() && !aufpreis.leerBuchen) return nullptr;
    // Without mitGroesse the dim and pos arguments are ignored, also those the caller passed
    // explicitly.
    CPO_QV* position = aufpreis.mitGroesse ? Kind(element, first, second, HOST_KIND_SURCHARGE_POSITION, dim, pos)
                                           : Kind(element, first, second, HOST_KIND_SURCHARGE_POSITION);
    if (position == nullptr) return nullptr;
    for (const Wert wert : aufpreis.folge) Schreibe(position, wert, aufpreis);
    // Tests whether a price was given, not its value: a price of 0 is written, while an empty
    // optional leaves the property untouched. Unlike the article and quantity, the price is not
    // written as a temporary.
    if (aufpreis.preis) position->AddDouble(HOST_ID_SURCHARGE_PRICE, *aufpreis.preis, true);
    // A GUID the rule gives is written as it is, without a copy.
    if (!aufpreis.besitzerGuid.empty()) {
        // A given GUID takes precedence, and besitzer is then not consulted.
        position->AddString(HOST_ID_OWNER_GUID, aufpreis.besitzerGuid, true);
        return position;
    }
    const std::string besitzer = BesitzerGuid(element, aufpreis);
    if (!besitzer.empty()) position->AddString(HOST_ID_OWNER_GUID, besitzer, true);
    return position;
}

}  // namespace zelvaro_rules
