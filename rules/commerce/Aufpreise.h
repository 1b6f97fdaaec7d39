// Surcharges as the rules book them: the articles of the program's "-aufpreise" range tables, their registration
// and price, the price as an article text shows it, and the surcharge position that carries an article into the
// order.
#pragma once

#include <optional>
#include <string>

#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// Program table of the surcharge articles.
inline constexpr char kAufpreisTabelle[] = "-aufpreise";
// Price group the surcharge prices are read in.
inline constexpr QvLong kPreisgruppe = 1;

// Article of a "-aufpreise" row by two measures, "" when none.
std::string ZweiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second);
// Article of a "-aufpreise" row by three measures, "" when none.
std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second,
                                double third);
// The same by the element's width, height and depth.
std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row);
// Registers the article with the element's manufacturer and program.
void RegistriereArtikel(const CPO_QV* element, const std::string& article);
// The article's price in the surcharge price group.
double ArtikelPreis(const std::string& article);
// The price as an article text shows it: " (" price ",-)".
std::string PreisText(double price);

// LED lighting: the catalogue prices 100 cm; the booked price of a length in cm is a whole amount, halves rounded up.
double LedPreis(double preisJe100Cm, double laengeCm);
// One connection set serves up to 500 cm of LED in a planning group; every further 500 cm or part of it needs one
// more. At least one set.
QvLong AnschlussSets(double laengeCm);

// What a surcharge position carries. The article, quantity and flag 0 are temporaries written afresh at every
// evaluation, so that the position reaches the order only while its rule still books it.
struct Aufpreis {
    std::string artikel{};
    QvLong menge = 1;
    // The dimension temporaries, each 0.0.
    bool mitMassen = true;
    // The price (double 10793), when the rule prices the position itself.
    std::optional<double> preis{};
    // The GUID of the object the position belongs to (string 11580), when not empty.
    std::string besitzerGuid{};
};

// The surcharge position in the slot (first, second) under the element: the element's size at its origin, then
// the article, quantity, flag, dimensions, price and owner as given, in that order. Null when the host makes none.
CPO_QV* AufpreisPosition(CPO_QV* element, QvLong first, QvLong second, const Aufpreis& aufpreis);

}  // namespace zelvaro_rules
