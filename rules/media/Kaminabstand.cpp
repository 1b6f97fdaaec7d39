// Fireplace clearance: a carcass with an EMBRIX fireplace insert needs 600 mm of free space above it and 49 mm
// below it. The host is asked for the bodies inside that space over the carcass's top or bottom face, kept 0.1 mm
// inside its side faces so that elements standing beside it do not count. Not traced.
#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"

namespace {

// Contact type of element bodies.
constexpr QvLong kKoerperFilter = 10;
constexpr double kAbstandOben = 600.0;
constexpr double kAbstandUnten = 49.0;
// How far the probe stays inside the carcass's left and right faces.
constexpr double kEinzug = 0.1;

QvPoint3 Versetzt(const QvPoint3& p, double dx) { return QvPoint3(p.x + dx, p.y, p.z); }

// True when no live object lies in the space of the given depth beyond the face p1, p2, p3 (local corners, already
// moved inwards). Rows whose GUID no longer finds an object are bodies on their way out and do not count.
bool RaumFrei(CPO_QV* korpus, const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3, double tiefe) {
    CQvMc* mc = GetQvMc();
    mc->TouchInfoFilterReset();
    mc->TouchInfoFilterAddFilter(kKoerperFilter);
    const QvPoint3 w1 = CQvMath3D::MatMulPunkt(korpus->m_Matrix, p1);
    const QvPoint3 w2 = CQvMath3D::MatMulPunkt(korpus->m_Matrix, p2);
    const QvPoint3 w3 = CQvMath3D::MatMulPunkt(korpus->m_Matrix, p3);
    CQxStringDataTable treffer;
    const QvLong anzahl = mc->TouchGetVolumeInfo(w1, w2, w3, tiefe, 1, &treffer, korpus, 0.0, "", false);
    if (anzahl <= 0 || treffer.GetRowCount() == 0) return true;
    for (QvLong zeile = 0; zeile < treffer.GetRowCount(); ++zeile) {
        if (mc->SearchLObyGuid(treffer.GetString(0, zeile, ""), -1) != nullptr) return false;
    }
    return true;
}

}  // namespace

bool ZelvaroUtil::PruefeAbstandEmbrixOben(CPO_QV* carcass) {
    return RaumFrei(carcass, Versetzt(carcass->GetP6(), -kEinzug), Versetzt(carcass->GetP7(), -kEinzug),
                    Versetzt(carcass->GetP5(), kEinzug), kAbstandOben);
}

bool ZelvaroUtil::PruefeAbstandEmbrixUnten(CPO_QV* carcass) {
    return RaumFrei(carcass, Versetzt(carcass->GetP3(), -kEinzug), Versetzt(carcass->GetP2(), -kEinzug),
                    Versetzt(carcass->GetP4(), kEinzug), kAbstandUnten);
}
