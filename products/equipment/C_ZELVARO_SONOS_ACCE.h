// SONOS accessory (speaker on stand or wall).
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SONOS_ACCE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_ACCE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    // Places the speaker itself: centred on the top of the stand made for it, standing on or hanging below a
    // horizontal face, or in front of a vertical face and turned to it; any other drop goes to the host's own drop.
    // Not traced: a failure reaches the host.
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;

private:
    bool SetzeAufStaender(CPO_QV* staender, QvLong seite);
    bool SetzeAufFlaeche(CPO_QV* hit, const CPickPoly& flaeche);
    void StelleAufPunkt(const QvPoint3& p, double z, const CPO_QV* hit);
    void StelleVorWand(const QvPoint3& p, const QvPoint3& normale);
};
