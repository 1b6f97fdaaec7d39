/*
 * Measures the covered part of an edge by clipping the stretches, sorting them by start and
 * sweeping over them once.
 */
#include "rules/kit/ContactCoverage.h"

#include <algorithm>

namespace zelvaro_rules {

double BedeckteLaenge(std::vector<Kontaktstrecke> strecken, double laenge) {
    for (Kontaktstrecke& s : strecken) {
        // A stretch may be given from either end; its smaller value becomes the start.
        const double von = std::max(std::min(s.von, s.bis), 0.0);
        const double bis = std::min(std::max(s.von, s.bis), laenge);
        s = {von, bis};
    }
    std::sort(strecken.begin(), strecken.end(),
              [](const Kontaktstrecke& a, const Kontaktstrecke& b) { return a.von < b.von; });
    double bedeckt = 0.0;
    double ende = 0.0;
    for (const Kontaktstrecke& s : strecken) {
        if (s.bis <= s.von || s.bis <= ende) continue;
        // After 0 to 300, a stretch from 200 to 500 adds only 500 - 300 = 200, so 500 in total.
        bedeckt += s.bis - std::max(s.von, ende);
        ende = s.bis;
    }
    return bedeckt;
}

}  // namespace zelvaro_rules
