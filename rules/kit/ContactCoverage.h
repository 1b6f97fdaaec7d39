// How much of an element's edge the contacts of a neighbour table cover: the stretches of several neighbours may
// overlap or reach beyond the element, so a covered length is the length of their union within the element.
#pragma once

#include <vector>

namespace zelvaro_rules {

// A contact along one edge of a face: from and to, millimetres from the face's first corner.
struct Kontaktstrecke {
    double von = 0.0;
    double bis = 0.0;
};

// Length of the union of the stretches, each first clipped to [0, laenge]; overlapping stretches count once,
// stretches outside the element or of no length count nothing.
double BedeckteLaenge(std::vector<Kontaktstrecke> strecken, double laenge);

}  // namespace zelvaro_rules
