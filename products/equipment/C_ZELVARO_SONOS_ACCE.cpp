#include "products/equipment/C_ZELVARO_SONOS_ACCE.h"

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Schalter.h"

namespace {

// Switch constants: the model of the stand that belongs to a speaker model, and how far below the stand's top the
// speaker's base is set for a stand model.
constexpr const char* kStaenderArtikel = "SPEAKER_STAND_ART_NR";
constexpr const char* kStaenderDifferenzDz = "ALIGN_SONOS_SPEAKER_DIFFERENZ_DZ";
// The only permission text that lets the speaker sit on its stand.
constexpr const char* kStaenderErlaubt = "1";
// Drop sides from which the speaker is seated on its stand: left, right, on top, and the host's 2048.
constexpr QvLong kSeiteLinks = 4;
constexpr QvLong kSeiteRechts = 8;
constexpr QvLong kSeiteOben = 16;
constexpr QvLong kSeite2048 = 2048;
// A face normal counts as straight up, straight down or horizontal within this tolerance.
constexpr double kNormalenToleranz = 0.000001;
// The speaker in front of a wall is turned a quarter turn from the wall's normal.
constexpr double kViertelDrehung = 90.0;

bool SitzSeite(QvLong seite) {
    return seite == kSeiteLinks || seite == kSeiteRechts || seite == kSeiteOben || seite == kSeite2048;
}

std::string Modell(const CPO_QV* object) { return object->GetStringGlobal(HOST_ID_ARTICLE, "", 0); }

// The stand is the one made for the speaker: its model is the stand article the catalogue names for the speaker.
bool IstEigenerStaender(const std::string& staenderModell, const std::string& staenderArtikel) {
    return !staenderModell.empty() && !staenderArtikel.empty() && staenderModell == staenderArtikel;
}

}  // namespace

bool C_ZELVARO_SONOS_ACCE::SetAlignByDrop(QvLong code, double m[4][4]) {
    const QvLong seite = GetVarGlobalTemp()->GetLong(HOST_VAR_DROP_SIDE, 0);
    CPickPoly* flaeche = GetQvMc()->PickCurrentHitPolyline();
    CPO_QV* hit = GetQvMc()->PickCurrentHitPO();
    const bool aufStaender = hit != nullptr && hit->GetClassID() == CLASS_SPKR_PO_STAND &&
                             GetStringGlobal(HOST_ID_STAND_SEATING_ALLOWED, "", 0) == kStaenderErlaubt;
    if (aufStaender && SetzeAufStaender(hit, seite)) return true;
    if (flaeche == nullptr || hit == nullptr) return CPO_MASTERPO::SetAlignByDrop(code, m);
    if (SetzeAufFlaeche(hit, *flaeche)) return true;
    return CPO_MASTERPO::SetAlignByDrop(code, m);
}

// Seats the speaker centred on the stand's top, its base the catalogue's difference below it, turned like the
// stand; false (nothing written) when the stand is not the one made for this speaker or the drop side does not
// seat it.
bool C_ZELVARO_SONOS_ACCE::SetzeAufStaender(CPO_QV* staender, QvLong seite) {
    const std::string eigenesModell = Modell(this);
    const std::string staenderModell = Modell(staender);
    const std::string staenderArtikel = zelvaro_rules::SchalterText(this, kStaenderArtikel, eigenesModell);
    const double dz = zelvaro_rules::SchalterZahl(this, kStaenderDifferenzDz, staenderModell);
    if (!IstEigenerStaender(staenderModell, staenderArtikel) || !SitzSeite(seite)) return false;
    AddLong(HOST_ID_ACCESSORY_10740, 0, true);
    const QvPoint3 lokal(0.5 * staender->GetP3().x - 0.5 * GetDimX(), 0.5 * staender->GetP3().y - 0.5 * GetDimY(),
                         staender->GetP8().z - dz);
    QvPoint3 welt;
    CQvMath3D::MatMulPunkt(staender->m_Matrix, lokal, welt);
    SetPos(welt);
    SetRotX(staender->GetRotX());
    SetRotY(staender->GetRotY());
    SetRotZ(staender->GetRotZ());
    Run();
    return true;
}

// Places the speaker on the picked face by its world normal: up, down or horizontal; false for a sloping face.
bool C_ZELVARO_SONOS_ACCE::SetzeAufFlaeche(CPO_QV* hit, const CPickPoly& flaeche) {
    const QvPoint3 n = CQvMath3D::CalcNormalToWorld(flaeche.CalcNormal(), hit->m_Matrix);
    QvPoint3 p;
    CQvMath3D::MatMulPunkt(hit->m_Matrix, GetQvMc()->PickGetPickPointLocal(), p);
    if (CQvMath3D::Equal(n.z, 1.0, kNormalenToleranz)) {
        StelleAufPunkt(p, p.z, hit);
        return true;
    }
    if (CQvMath3D::Equal(n.z, -1.0, kNormalenToleranz)) {
        StelleAufPunkt(p, p.z - GetDimZ(), hit);
        return true;
    }
    if (CQvMath3D::Equal(n.z, 0.0, kNormalenToleranz)) {
        StelleVorWand(p, n);
        return true;
    }
    return false;
}

// Standing on a face (or hanging below it, z given): turned like the hit, then centred on the pick point.
void C_ZELVARO_SONOS_ACCE::StelleAufPunkt(const QvPoint3& p, double z, const CPO_QV* hit) {
    SetPosX(p.x);
    SetPosY(p.y);
    SetPosZ(z);
    SetRotZ(hit->GetRotZ());
    Run();
    MovePOLeftRight(-0.5 * GetDimX());
    MovePOFrontBack(-0.5 * GetDimY());
    Run();
}

// One speaker depth in front of a vertical face, turned after its normal and shifted along the face by half the
// speaker's depth.
void C_ZELVARO_SONOS_ACCE::StelleVorWand(const QvPoint3& p, const QvPoint3& normale) {
    QvPoint3 q;
    CQvMath3D::GoVector(p, GetDimY(), normale, q, false);
    const double winkel = CQvMath3D::Angle(p, q) * CQvMath3D::Rad2Deg;
    const QvPoint3 entlang(-normale.y, normale.x, 0.0);
    QvPoint3 r;
    CQvMath3D::GoVector(q, -0.5 * GetDimY(), entlang, r, false);
    SetPosX(r.x);
    SetPosY(r.y);
    SetPosZ(r.z);
    SetRotZ(winkel + kViertelDrehung);
    Run();
}
