// Surcharges as the rules book them: the articles of the program's "-aufpreise" range tables, their registration
// and price, the price as an article text shows it, the surcharge position that carries an article into the
// order, the percentage surcharge on an object's own price and the pricing region a surcharge may depend on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// Program table of the surcharge articles.
inline constexpr char kAufpreisTabelle[] = "-aufpreise";
// Price group the surcharge prices are read in.
inline constexpr QvLong kPreisgruppe = 1;
// The slot of the fabric-flap surcharge position under a lowboard with fabric fronts.
inline constexpr QvLong kSlotStoffklappe[2] = {102, 12135};
// "-aufpreise" rows and articles that rules of several lines book: a TV holder's custom colour, a side panel's
// execution, and the charging kit of the wireless chargers.
inline const std::string kZeileTVHalterWunschfarbe = "TVHALTER_WUNSCHFARBE";
inline constexpr char kZeileSeitenblendeAusfuehrung[] = "SEITENBLENDE_AUSF_AUFPREIS";
inline constexpr char kArtikelLadesatz[] = "ZU1933";

// Article of a "-aufpreise" row by two measures, "" when none.
std::string ZweiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second);
// Article of a "-aufpreise" row by three measures, "" when none.
std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row, double first, double second,
                                double third);
// The same by the element's width, height and depth.
std::string DreiBereicheArtikel(CPO_QV* element, const std::string& row);
// The article of one cut brush cable opening of the element's program (row "AUFPREIS_CA_DP", all measures 0).
std::string BuerstenschnittArtikel(CPO_QV* element);
// Registers the article with the element's manufacturer and program.
void RegistriereArtikel(const CPO_QV* element, const std::string& article);
// The article's price in the surcharge price group, or in the group given.
double ArtikelPreis(const std::string& article, QvLong gruppe = kPreisgruppe);
// The article registered with the element's manufacturer and program, then its price.
double ArtikelPreis(const CPO_QV* element, const std::string& article, QvLong gruppe = kPreisgruppe);
// The price as an article text shows it: " (" price ",-)", the price unrounded in the host's number form.
std::string PreisText(double price);

// LED lighting: the catalogue prices 100 cm; the booked price of a length in cm is a whole amount, halves rounded up.
double LedPreis(double preisJe100Cm, double laengeCm);
// One connection set serves up to 500 cm of LED in a planning group; every further 500 cm or part of it needs one
// more. At least one set.
QvLong AnschlussSets(double laengeCm);

// ----- The four forms of an article text line ----------------------------------------------------------------------

// "<leading> (<price>,-)".
std::string TextMitPreis(const std::string& leading, double price);
// "<size text ending in " cm ">(<price>,-)".
std::string MasstextMitPreis(const std::string& sizeText, double price);
// "<text> - <amount>,-", the amount rounded to 0.01 and written with two decimals.
std::string TextMitBetrag(const std::string& text, double amount);
// "<text> - <percent>%: <amount>,-", the amount as above.
std::string TextMitProzentUndBetrag(const std::string& text, double percent, double amount);

// "<text> - <percent>%: <amount>", the amount as above, without the closing ",-".
std::string TextMitProzentUndCent(const std::string& text, double percent, double amount);

// An amount of money as the rules price it: rounded to the cent.
double AufCent(double amount);
// A share of the element's own price (its model, string 10501): percent / 100 of it, rounded to the cent.
double AnteilAmEigenpreis(CPO_QV* element, double percent);
// The same with the element's article registered under the manufacturer and program given.
double AnteilAmEigenpreis(CPO_QV* element, const std::string& manufacturer, const std::string& program,
                          double percent);

// The percentage surcharge on the object's own price: removed, then set anew with the percentage while the
// condition holds, so that it is gone as soon as the condition ends.
void ProzentualerAufschlag(CPO_QV* obj, bool gilt, double percent);

// The GUID of the element's topmost planning object (a master is its own), "" when it has none.
std::string GuidDesHoechstenObjekts(CPO_QV* element);

// The pricing region of the element (its string under the key of option 523, inherited): "REGION_AUTO" stands for
// the plan's pricing region, "REGION_" followed by the host's pricing upper-cased; any other region as written.
std::string Preisregion(CPO_QV* element);

// Whose GUID a position names as its owner (string 11580) when the rule gives none itself: nobody's, the topmost
// planning object's or the element's own.
enum class Besitzer { Keiner, Hoechstes, Eigenes };

// The temporaries of a position, in the order a rule writes them (Keiner: nothing in that place).
enum class Wert { Artikel, Menge, Flag, Masse, Keiner };
using Schreibfolge = std::array<Wert, 4>;
inline constexpr Schreibfolge kArtikelMengeFlagMasse = {Wert::Artikel, Wert::Menge, Wert::Flag, Wert::Masse};
inline constexpr Schreibfolge kArtikelMengeMasseFlag = {Wert::Artikel, Wert::Menge, Wert::Masse, Wert::Flag};
inline constexpr Schreibfolge kMengeMasseFlagArtikel = {Wert::Menge, Wert::Masse, Wert::Flag, Wert::Artikel};
// A position that carries no flag.
inline constexpr Schreibfolge kArtikelMengeMasse = {Wert::Artikel, Wert::Menge, Wert::Masse, Wert::Keiner};

// What a surcharge position carries. The article, quantity, flag and dimensions are temporaries written afresh at
// every evaluation, so that the position reaches the order only while its rule still books it.
struct Aufpreis {
    std::string artikel{};
    QvLong menge = 1;
    // The dimension temporaries 2030, 2040, 2050, with the values of masse.
    bool mitMassen = true;
    // The price (double 10793), when the rule prices the position itself.
    std::optional<double> preis{};
    // The GUID of the object the position belongs to (string 11580), when not empty.
    std::string besitzerGuid{};
    // The owner named when besitzerGuid is empty.
    Besitzer besitzer = Besitzer::Keiner;
    std::array<double, 3> masse{};
    QvLong flag = 0;
    Schreibfolge folge = kArtikelMengeFlagMasse;
    // An empty article books no position unless the rule asks for one.
    bool leerBuchen = false;
    // The position takes the element's size at its origin; false leaves the host's child as it is.
    bool mitGroesse = true;
};

// The surcharge position in the slot (first, second) under the element: the element's size at its origin, then
// the temporaries in the order given, the price and the owner. Null when the article is empty and the rule does
// not book empty articles, or when the host makes no position.
CPO_QV* AufpreisPosition(CPO_QV* element, QvLong first, QvLong second, const Aufpreis& aufpreis);
// The same position with its own size and place in the element's frame, unrotated (the price position of a part
// the element carries).
CPO_QV* AufpreisPosition(CPO_QV* element, QvLong first, QvLong second, const Aufpreis& aufpreis, const QvPoint3& dim,
                         const QvPoint3& pos);

}  // namespace zelvaro_rules
