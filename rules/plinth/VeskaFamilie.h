// The start of a plinth pass shared by the VESKA family, PRAVEL and LUMBRA lowboards: what the pass reads on entry,
// the group copy of the line's plinth options, and the 200 mm jump when the wall-hung option changes.
#pragma once

#include <span>
#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// What a pass reads before it changes anything.
struct SockelEingang {
    std::string hersteller;
    std::string programm;
    QvLong k506 = 0;
    // The plinth execution the element had on entry (inherited value of option 506).
    std::string ausfuehrung;
    QvLong anfrage = 0;
    QvLong erhalten = 0;
};

// Reads manufacturer, program, option 506, the request and the received mark, then deletes the mark.
SockelEingang LeseSockelEingang(CPO_QV* element);

// The early pass: on request, copies the line's plinth options to the planning group; the wall-hung option moves the
// element up to 200 mm when newly set and down to the floor when cleared; a standing element that received or
// requested options goes to the floor.
void SockelVorlauf(CPO_QV* element, const SockelEingang& eingang, std::span<const QvLong> gruppenoptionen);

}  // namespace zelvaro_rules
