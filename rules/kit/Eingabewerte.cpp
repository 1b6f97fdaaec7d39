/*
 * Converts texts and doubles to numbers and limits raster counts before a rule expands them. The
 * text readers and GanzzahlImBereich answer a refused value with an empty optional,
 * GanzzahlWieHost always yields a number, and only RasteranzahlPasst reports a refusal, through
 * the host's warning list. The functions share no state and can be called in any order.
 */
#include "rules/kit/Eingabewerte.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/QvMcDLL.h"
#include "host/QvMcInterfaces.h"

namespace zelvaro_rules {

namespace {

// Warning of the host's list for a plan or catalogue value a rule refuses to expand.
constexpr QvLong kWarnungWertAbgelehnt = 189;

std::string_view OhneRandleerzeichen(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

}  // namespace

std::optional<double> AlsZahl(std::string_view text) {
    text = OhneRandleerzeichen(text);
    if (text.empty()) return std::nullopt;
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // "12 mm" stops before the end of the text and is refused; from_chars also reads "inf" and
    // "nan", which the finite check turns away.
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

// Blanks are not trimmed here, unlike in AlsZahl, so " 12" gives none.
std::optional<QvLong> AlsGanzeZahl(std::string_view text) {
    QvLong wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

QvLong GanzzahlWieHost(double wert) {
    constexpr QvLong kKleinste = std::numeric_limits<QvLong>::min();
    constexpr QvLong kGroesste = std::numeric_limits<QvLong>::max();
    if (std::isnan(wert)) return 0;
    const double ganz = std::trunc(wert);
    // Both bounds are checked before the cast, which therefore only sees values strictly between
    // them.
    if (ganz <= static_cast<double>(kKleinste)) return kKleinste;
    if (ganz >= static_cast<double>(kGroesste)) return kGroesste;
    return static_cast<QvLong>(ganz);
}

std::optional<QvLong> GanzzahlImBereich(double wert) {
    if (!std::isfinite(wert)) return std::nullopt;
    const double ganz = std::trunc(wert);
    if (ganz < static_cast<double>(std::numeric_limits<QvLong>::min()) ||
        ganz > static_cast<double>(std::numeric_limits<QvLong>::max())) {
        return std::nullopt;
    }
    return static_cast<QvLong>(ganz);
}

bool RasteranzahlPasst(const CPO_QV* obj, const std::string& raster, QvLong anzahl, double spanne, const char* regel) {
    // A count of zero or less passes because it lays out nothing. On a span of 800.5 mm, 800
    // positions pass and 801 are refused; on 20000 mm the limit of 10000 decides.
    if (anzahl <= 0 || (anzahl <= kMeisteRasterstellen && anzahl <= spanne)) return true;
    GetQvDaInfo()->InfoAddWarning(kWarnungWertAbgelehnt, regel,
                                  "raster %s of %s (class %d) does not fit its %.1f mm: nothing is laid out",
                                  raster.c_str(), obj->GetGUID().c_str(), static_cast<int>(obj->GetClassID()),
                                  spanne);
    return false;
}

}  // namespace zelvaro_rules
