/*
 * Walks an element's neighbour tables row by row before the element is deleted and runs each live
 * neighbour found, with one list of GUIDs shared across the tables to keep a neighbour from
 * running twice.
 */
#include "rules/placement/NachbarnBeimLoeschen.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

namespace {

// Holds addresses rather than copies, so filling the array does not depend on the key strings
// being constructed first.
const std::array<const std::string*, 2> kLinksRechts = {&Nachbarn_links, &Nachbarn_rechts};
const std::array<const std::string*, 4> kLinksRechtsObenUnten = {&Nachbarn_links, &Nachbarn_rechts, &Nachbarn_oben,
                                                                  &Nachbarn_unten};

std::span<const std::string* const> TabellenDer(NachbarSeiten seiten) {
    if (seiten == NachbarSeiten::LinksRechts) return kLinksRechts;
    return kLinksRechtsObenUnten;
}

// Runs the neighbour a row names, unless it has run already in this walk, no longer lives or is the element itself.
void NachbarNeuBerechnen(CPO_QV* element, const std::string& guid, std::vector<std::string>& gelaufen) {
    if (std::find(gelaufen.begin(), gelaufen.end(), guid) != gelaufen.end()) return;
    CPO_QV* nachbar = GetQvMc()->SearchLObyGuid(guid, -1);
    if (nachbar == nullptr || nachbar == element) return;
    // Noted only once a live neighbour is found: if the left and right tables both name A, the
    // right table's row stops at the search above.
    gelaufen.push_back(guid);
    nachbar->Run();
}

}  // namespace

void NachbarnVorDemLoeschenNeuBerechnen(CPO_QV* element, NachbarSeiten seiten) {
    // Set before the first neighbour runs, and still set when this function returns.
    element->AddLong(PID_BEING_DELETED, 1, true);
    std::vector<std::string> gelaufen;
    for (const std::string* name : TabellenDer(seiten)) {
        const CQxStringDataTable* tabelle = TableOf(element, *name);
        for (QvLong zeile = 0; zeile < RowsOf(tabelle); ++zeile) {
            NachbarNeuBerechnen(element, tabelle->GetString(0, zeile, ""), gelaufen);
        }
    }
}

}  // namespace zelvaro_rules
