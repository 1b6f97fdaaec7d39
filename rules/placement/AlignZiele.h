// Target points the top-unit and rack aligners share: beside the hit with the bottoms level, and on top of it
// flush with its left or right face; every one with the backs of module and hit flush.
#pragma once

#include "rules/placement/AlignCommon.h"

namespace zelvaro_rules {

inline QvPoint3 DanebenLinks(const Abwurf& a) { return QvPoint3(LinksNeben(a), RueckenBuendig(a), BodenBuendig(a)); }
inline QvPoint3 DanebenRechts(const Abwurf& a) {
    return QvPoint3(RechtsNeben(a), RueckenBuendig(a), BodenBuendig(a));
}
inline QvPoint3 DraufLinks(const Abwurf& a) { return QvPoint3(LinksBuendig(a), RueckenBuendig(a), Darauf(a)); }
inline QvPoint3 DraufRechts(const Abwurf& a) { return QvPoint3(RechtsBuendig(a), RueckenBuendig(a), Darauf(a)); }

// Beside the hit on the picked half of its width.
inline QvPoint3 DanebenNachHaelfte(const Abwurf& a) {
    return a.pick.x < a.treffer->GetDimX() / 2 ? DanebenLinks(a) : DanebenRechts(a);
}

}  // namespace zelvaro_rules
