// Surcharge articles, their prices and the surcharge positions that book them.
#include "rules/commerce/Aufpreise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "rules/RuleSupport.h"

namespace zelvaro_rules {

std::string ZweiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second) {
    return GetQvInfoCenter()->ZweiBereicheTableGetInfoValue(element, kAufpreisTabelle, row, first, second);
}

std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second,
                                double third) {
    return GetQvInfoCenter()->DreiBereicheTableGetInfoValue(element, kAufpreisTabelle, row, first, second, third);
}

std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row) {
    const double x = element->GetDimX();
    const double z = element->GetDimZ();
    const double y = element->GetDimY();
    // The order is X, Z, Y: an element with X 120, Y 40 and Z 60 is looked up as 120, 60, 40.
    return DreiBereicheArtikel(element, row, x, z, y);
}

// Files the article under the element's inherited manufacturer and program, each an empty string
// when there is none.
void RegistriereArtikel(const CPO_QV* element, const std::string& article) {
    GetQvInfoCenter()->SetArtikel(ManufacturerOf(element), ProgramOf(element), article, "");
}

double ArtikelPreis(const std::string& article) {
    return GetQvInfoCenter()->ArtikelInfoGetPrice(kPreisgruppe, "", article, "", nullptr, "");
}

std::string PreisText(double price) { return " (" + Qv2String(price) + ",-)"; }

// Scales the price per 100 cm to the length and rounds halves up to a whole amount: 50 at 125 cm
// gives 62.5, so 63, while 124.5 cm gives 62.25, so 62. A negative amount just loses its fraction.
double LedPreis(double preisJe100Cm, double laengeCm) {
    const double preis = preisJe100Cm / 100.0 * laengeCm;
    const double ganz = std::trunc(preis);
    return preis - ganz >= 0.5 ? std::trunc(preis + 1.0) : ganz;
}

QvLong AnschlussSets(double laengeCm) {
    constexpr double kLaengeJeSet = 500.0;
    const double most = static_cast<double>(std::numeric_limits<QvLong>::max());
    // One set for each started 500 cm, and at least one: 0 and 500 give 1, 501 gives 2. The clamp
    // precedes the cast because converting an out-of-range double to an integer is undefined.
    return static_cast<QvLong>(std::clamp(std::ceil(laengeCm / kLaengeJeSet), 1.0, most));
}

// Fills the child position obtained for the element; the result is null when there is none, so
// callers must check it.
CPO_QV* AufpreisPosition(CPO_QV* element, QvLong first, QvLong second, const Aufpreis& aufpreis) {
    CPO_QV* position = KindWieElement(element, first, second, HOST_KIND_SURCHARGE_POSITION);
    if (position == nullptr) return nullptr;
    position->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, aufpreis.artikel);
    position->AddLongTemp(HOST_ID_SURCHARGE_QUANTITY, aufpreis.menge);
    position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
    // The three dimension entries are written, as zeros, only when mitMassen is set.
    if (aufpreis.mitMassen) {
        position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 0.0);
        position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, 0.0);
        position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, 0.0);
    }
    // An unset price writes no entry, which keeps it distinct from a price of 0; an empty owner
    // GUID is likewise left out.
    if (aufpreis.preis) position->AddDouble(HOST_ID_SURCHARGE_PRICE, *aufpreis.preis, true);
    if (!aufpreis.besitzerGuid.empty()) position->AddString(HOST_ID_OWNER_GUID, aufpreis.besitzerGuid, true);
    return position;
}

}  // namespace zelvaro_rules
