// The print texts of the product classes. Each body reads only what the object's last evaluation, the catalogue or
// the host left on the object, and writes nothing onto it. Not traced: a failure of the host reaches the host's
// print.
#include "rules/commerce/Drucktexte.h"

#include <cmath>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

namespace {

// View kinds.
constexpr QvLong kVorderansicht = 50;
constexpr QvLong kDraufsicht = 10;
// Codes and sizes of the text elements.
constexpr QvLong kCodePosition = 1;
constexpr QvLong kCodeAnschlag = 4;
constexpr QvLong kCodeAusstattung = 8;
constexpr double kKleineSchrift = 2.0;
constexpr double kGrosseSchrift = 3.0;
// Line style of every element.
const std::string kLinienart = "CONTINUOUS01";
const std::string kLinienartBereich = "_global";

// Insets of the texts from the object's corners (mm).
constexpr double kRandLinks = 20.0;
constexpr double kRandOben = 20.0;
constexpr double kRandRechtsPosition = 120.0;
constexpr double kZweiteZeileOben = 85.0;
constexpr double kAnschlagRechts = 70.0;
constexpr double kAnschlagOben = 50.0;
constexpr double kSteckdosenleisteVorne = 50.0;
// The TV-holder dimension lines: 100 mm behind the holder's front, the dimension line in front of it.
constexpr double kMasslinieTiefe = 100.0;
const QvPoint3 kMasslinie(0.0, -500.0, 50.0);


QvPoint3 Plus(const QvPoint3& p, double x, double y, double z) { return {p.x + x, p.y + y, p.z + z}; }

struct Druck {
    CPO_QV* obj;
    CGraphicObject* grafik;
    QvLong linienart;

    void Text(const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3, const std::string& text, QvLong code,
              double groesse) const {
        CGraphicText* element = grafik->AddText(obj->m_Matrix, p1, p2, p3, text, code, linienart);
        if (element != nullptr) element->SetSize(groesse);
    }
    void Text(const QvPoint3& p, const std::string& text, QvLong code, double groesse) const {
        Text(p, p, p, text, code, groesse);
    }
    // The dimension from a to b; the host does not read the eighth point.
    void Mass(const QvPoint3& a, const QvPoint3& b, const std::string& text) const {
        const QvPoint3 ungenutzt(0.0, 0.0, 0.0);
        grafik->AddDimLinear(obj->m_Matrix, kMasslinie, a, b, a, b, kMasslinie, ungenutzt, ungenutzt, text, 0,
                             linienart);
    }
};

CPO_QV* Hoechstes(CPO_QV* obj) { return ClTools::SearchHighestPo(obj, 1, false, false, false); }

// The text under the property id that the object's assembly data names for the key.
std::string TextUnterBaugruppenId(CPO_QV* obj, const std::string& key) {
    const QvLong id = CQvInfoCenter::BgApDataTableGetInfoValue(obj, key, QvLong{0}, 0);
    return zelvaro_rules::TextGeerbt(obj, id);
}

void Positionsnummer(const Druck& d, double x) {
    const std::string nummer = d.obj->F_GS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "");
    if (nummer.empty()) return;
    d.Text({x, 0.0, d.obj->GetDimZ() - kRandOben}, nummer, kCodePosition, kGrosseSchrift);
}

void Fronttext(const Druck& d, const std::string& text) {
    d.Text({kRandLinks, 0.0, d.obj->GetDimZ() - kRandOben}, text, kCodePosition, kKleineSchrift);
}

// The hinge side of the carcass (the flap hinge of an exchangeable flap carcass), near the door's upper right
// corner.
void Tuer(const Druck& d) {
    CPO_QV* hoechstes = Hoechstes(d.obj);
    const QvLong id = d.obj->F_GL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 0) != 0 ? PID_FLAP_HINGE : HOST_ID_HINGE_SIDE;
    const std::string seite = hoechstes != nullptr ? hoechstes->GetStringGlobal(id, "", 0) : "";
    const double dx = d.obj->GetDimX() - kAnschlagRechts;
    const double dz = d.obj->GetDimZ() - kAnschlagOben;
    QvPoint3 p1 = d.obj->GetP1();
    p1.x = dx;
    p1.z = dz;
    d.Text(p1, Plus(d.obj->GetP2(), dx, 0.0, dz), Plus(d.obj->GetP3(), dx, 0.0, dz), seite, kCodeAnschlag,
           kKleineSchrift);
}

// The FALVE front: its finish and front id, in two lines for door and glass-door fronts whose finish text names a
// second part ("X, Y (note)").
void FalveFront(const Druck& d) {
    const QvLong zeile = CQvInfoCenter::BgApDataTableGetInfoValue(d.obj, PID_FRONT_BGAP_872, QvLong{0}, 0);
    const QvLong info =
        atol_QV(CQvInfoCenter::QueryTableGetInfoValue(d.obj, "-frontinfo", true, true, 0, Qv2String(zeile), "1"));
    const QvLong frontId = atol_QV(CQvInfoCenter::QueryTableGetInfoValue(d.obj, "-frontId", true, true, 0,
                                                                          Qv2String(info)));
    const std::string suffix = d.obj->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "");
    const std::string finish = MakerText(suffix, kTexteFinish);
    const std::size_t p = finish.find('(');
    if (p == std::string::npos) return;
    const std::size_t c = finish.find(',');
    const std::string id = " (" + Qv2String(frontId) + ")";
    const double z = d.obj->GetDimZ();
    const bool zweiZeilen = c != std::string::npos && c + 2 < p &&
                            (QvStringStartsWith(suffix, "DT", false) || QvStringStartsWith(suffix, "VT", false));
    if (zweiZeilen) {
        Fronttext(d, finish.substr(0, c) + id);
        d.Text({kRandLinks, 0.0, z - kZweiteZeileOben}, finish.substr(c + 2, p - c - 3), kCodePosition,
               kKleineSchrift);
        return;
    }
    Fronttext(d, (p > 0 ? finish.substr(0, p - 1) : finish) + id);
}

// A front function text up to the blank before its bracketed note.
std::string OhneAnmerkung(const std::string& text) {
    const std::size_t p = text.find('(');
    return p != std::string::npos && p > 0 ? text.substr(0, p - 1) : text;
}

// Centimetres with one decimal.
std::string Zentimeter(double mm) { return Qv2StringFormat("%.1f", mm * 0.1); }

// The holder's distances to the left and right end of the element it hangs on, then its surcharge article.
void TVHalter(const Druck& d, bool mitMassen) {
    CPO_QV* halter = d.obj;
    if (halter->GetLongLocal(PID_TV_HOLDER_STATE, 0) <= 0 ||
        !zelvaro_lines::IsProgramOf(zelvaro_lines::kZorell, ProgramOf(halter))) {
        return;
    }
    if (mitMassen) {
        const QvPoint3 a = Plus(halter->GetP1(), 0.0, kMasslinieTiefe, 0.0);
        const QvPoint3 b = Plus(a, -halter->GetPosX(), 0.0, 0.0);
        d.Mass(b, a, Zentimeter(CQvMath3D::Betrag(a, b)));
        const CPO_QV* hoechstes = Hoechstes(halter);
        const double breite = hoechstes != nullptr ? hoechstes->GetDimX() : 0.0;
        const QvPoint3 c = Plus(halter->GetP2(), 0.0, kMasslinieTiefe, 0.0);
        const QvPoint3 e = Plus(c, breite - (halter->GetDimX() + halter->GetPosX()), 0.0, 0.0);
        d.Mass(c, e, Zentimeter(CQvMath3D::Betrag(e, c)));
    }
    d.Text(halter->GetP5(), ZweiBereicheArtikel(halter, "TvHalter", halter->GetDimX(), halter->GetDimZ()),
           kCodeAusstattung, kKleineSchrift);
}

void Steckdosenleiste(const Druck& d) {
    if (d.obj->GetLongLocal(PID_POWER_STATION, 0) == 0) return;
    d.Text(Plus(d.obj->GetP5(), 0.0, -kSteckdosenleisteVorne, 0.0),
           " " + MakerGlobalText(d.obj->GetManufacturerName(), "STECKDOSENLEISTE"), kCodeAusstattung, kKleineSchrift);
}

}  // namespace

void DruckTexte(CPO_QV* obj, CQvExportViewData* view, PrintBody body) {
    if (body == PrintBody::HostDruck || view == nullptr || view->m_pGraphicObject == nullptr) return;
    const bool draufsicht = body == PrintBody::Steckdosenleiste;
    const QvLong ansicht = draufsicht ? kDraufsicht : kVorderansicht;
    const QvLong unterdrueckt = draufsicht ? HOST_ID_PRINT_SUPPRESS_PLAN : HOST_ID_PRINT_SUPPRESS_FRONT;
    if (view->m_lViewType != ansicht || obj->GetLongLocal(unterdrueckt, 0) != 0) return;
    const Druck d{obj, view->m_pGraphicObject,
                  GetQvMc()->LineStyleGetLineStyleByName(kLinienart, kLinienartBereich)};
    switch (body) {
        case PrintBody::HostDruck: break;
        case PrintBody::Tuer: Tuer(d); break;
        case PrintBody::KorpusPosition: Positionsnummer(d, kRandLinks); break;
        case PrintBody::LowboardPosition:
        case PrintBody::FalvePosition: Positionsnummer(d, obj->GetDimX() - kRandRechtsPosition); break;
        case PrintBody::PravelFront: Fronttext(d, OhneAnmerkung(TextUnterBaugruppenId(obj, FN_ZELVARO_FRONT_FUNKTION_KEY_L))); break;
        case PrintBody::VeskaFront:
            if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kGrent, ProgramOf(obj))) {
                Fronttext(d, OhneAnmerkung(TextUnterBaugruppenId(obj, FN_ZELVARO_FRONT_FUNKTION_KEY_L)));
            }
            break;
        case PrintBody::TarvoFront: Fronttext(d, TextUnterBaugruppenId(obj, FN_ZELVARO_ERP_FRONT_FUNKTION_L)); break;
        case PrintBody::FalveFront: FalveFront(d); break;
        case PrintBody::TVHalterMitMassen: TVHalter(d, true); break;
        case PrintBody::TVHalter: TVHalter(d, false); break;
        case PrintBody::Steckdosenleiste: Steckdosenleiste(d); break;
    }
}

}  // namespace zelvaro_rules

// The FALVE masters leave their pricing note for the print under catalogue option 631, whatever its key and text.
void ZelvaroUtil::SetFalvePricingInfo4Print(CPO_QV* po) {
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, 631, false, false);
    const std::string text = zelvaro_rules::MakerGlobalText(po->GetManufacturerName(), "txtFalvePricingInfo");
    zelvaro_rules::KeySetzen(po, key);
    zelvaro_rules::TextUnterId(po, key, text);
}
