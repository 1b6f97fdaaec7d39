// Cable drillings and the subwoofer opening of a carcass. A drilling through the bottom ("U") or the right side
// ("R") is made only in pairs with the matching passage of the neighbouring carcass (the drilling property also
// alone through the bottom of a free-standing element, where its position allows it); a request without partner is
// withdrawn once the element has settled. The subwoofer opening probes downwards for a panel carcass below it.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/equipment/Kabelausstattung.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::kAnlauflaeufe;
using zelvaro_rules::kKurzeAnlauflaeufe;
using zelvaro_rules::KontaktboxMitMassen;

// The platform height up to which a free-standing element's bottom drilling uses the plain vertical rule.
constexpr double kSockelhoehe = 19.0;
constexpr QvLong kOptionUnterbau = 514;
constexpr QvLong kOptionRaumteiler = 508;

bool Angefragt(const CPO_QV* o) {
    return o->GetLongLocal(PID_DRILLING_PENDING_635, 0) != 0 || o->GetLongLocal(PID_AUTO_PASSAGE_REQUEST, 0) != 0;
}

void AnfragenZuruecknehmen(CPO_QV* o) {
    o->DelLong(PID_DRILLING_PENDING_635);
    o->DelLong(PID_AUTO_PASSAGE_REQUEST);
}

// The two requests of a drilling as one pass read them, kept up to date with what the pass withdraws itself, so
// that each is read once.
struct Anfragen {
    explicit Anfragen(const CPO_QV* o)
        : offen(o->GetLongLocal(PID_DRILLING_PENDING_635, 0) != 0),
          automatik(o->GetLongLocal(PID_AUTO_PASSAGE_REQUEST, 0) != 0) {}

    bool Angefragt() const { return offen || automatik; }

    void Zuruecknehmen(CPO_QV* o) {
        AnfragenZuruecknehmen(o);
        offen = false;
        automatik = false;
    }

    bool offen;
    bool automatik;
};

bool MitBohrung(const std::string& seite) { return seite == "U" || seite == "R"; }

// Bottom and right-side drillings carry the drilling key and the key the automatic passages search them by.
void SchluesselNachSeite(CPO_QV* o, const std::string& seite) {
    if (MitBohrung(seite)) {
        o->AddKey(PID_DRILLING_POLY);
    } else {
        o->DelKey(PID_DRILLING_POLY);
    }
    if (seite == "U") o->AddKey(PID_AUTO_PASSAGE_V);
    if (seite == "R") o->AddKey(PID_AUTO_PASSAGE_H);
}

// A drilling on another side exists through its partner's request.
bool Anfrage(bool eigeneAnfrage, const CPO_QV* partner, bool mitBohrung) {
    return eigeneAnfrage || (!mitBohrung && partner != nullptr && Angefragt(partner));
}

// A request as read now marks the requested drilling on side "U" or "R".
void AngefragteBohrung(CPO_QV* o, bool mitBohrung, bool angefragt) {
    if (!mitBohrung || !angefragt) return;
    o->AddKey(PID_DRILLING_POLY_679);
    KontaktboxMitMassen(o, PID_DRILLING_POLY_679);
}

void AngefragteBohrung(CPO_QV* o, const std::string& seite) {
    if (MitBohrung(seite)) AngefragteBohrung(o, true, Angefragt(o));
}

bool Eingelaufen(const CPO_QV* o, QvLong laeufe) { return o->RunCounterGetRunCounterThisSession() > laeufe; }

// ----- Cable-drilling assembly ---------------------------------------------------------------------------------

// A carcass shortened below its catalogue height drills only where its assembly data allow it.
bool SucheErlaubt(C_ZELVARO_CL& e) {
    if (CQvInfoCenter::BgApDataTableGetInfoValue(&e, FN_ZELVARO_DURCHLASSBOHRUNG_NICHT_GEKUERZT_L, QvLong{0}, 0) == 0) {
        return true;
    }
    const double hoehe = e.F_GD(FN_ZELVARO_KORPUSHOEHE_DZ_D, 0.001, 0);
    const double anfang = e.F_GD(FN_ZELVARO_INIT_DZ_D, 0.001, 0);
    return !CQvMath3D::Lesser(hoehe + 0.001, anfang, zelvaro_rules::kToleranz);
}

StepResult Baugruppenbohrung(C_ZELVARO_CL& e, RunContext&) {
    const std::string seite = CQvInfoCenter::BgApDataTableGetInfoValue(&e, PID_DRILLING_SIDE, "", 0);
    const std::string praefix = CQvInfoCenter::BgApDataTableGetInfoValue(&e, PID_DRILLING_BGAP_831, "", 0);
    const bool suche = SucheErlaubt(e);
    e.DelKey(PID_DRILLING_TAG_680);
    CPO_QV* partner = suche ? GetZelvaroUtil()->GetZugehoerigenDurchlassInNachbar(&e) : nullptr;
    SchluesselNachSeite(&e, seite);
    if (partner != nullptr) KontaktboxMitMassen(&e, PID_DRILLING_POLY);
    if (Anfrage(Angefragt(&e), partner, MitBohrung(seite)) && partner != nullptr) {
        e.AddLong(PID_DRILLING_PRESENT, 1, true);
        zelvaro_rules::GeometrieKindWieElement(&e, 55, 1, praefix + "_" + seite);
    } else {
        e.DelLong(PID_DRILLING_PRESENT);
    }
    if (Angefragt(&e) && partner == nullptr && Eingelaufen(&e, kKurzeAnlauflaeufe)) AnfragenZuruecknehmen(&e);
    AngefragteBohrung(&e, seite);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kKabelbohrung[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Bohrung", &Baugruppenbohrung},                                             // 2-11
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 12
};

// ----- Drilling property ---------------------------------------------------------------------------------------

// Whether the drilling may be made where it is: with a partner both passages must allow it, alone through the
// bottom of a free-standing element the property's own vertical position (on a raised element not over an
// "APU" base nor over an open carcass below).
bool PositionErlaubt(C_ZELVARO_CL& e, CPO_QV* partner, const std::string& seite, bool bodenAllein) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (partner != nullptr && seite == "U") {
        return util->PruefeBohrpositionAufGueltigkeit_Vertikal(&e, "") &&
               util->PruefeBohrpositionAufGueltigkeit_Vertikal(partner, "");
    }
    if (partner != nullptr && seite == "R") {
        return util->PruefeBohrpositionAufGueltigkeit_Horizontal(&e) &&
               util->PruefeBohrpositionAufGueltigkeit_Horizontal(partner);
    }
    if (!bodenAllein) return false;
    CPO_QV* oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    if (oben == nullptr || oben->GetP1w().z <= kSockelhoehe) return util->PruefeBohrpositionAufGueltigkeit_Vertikal(&e, "");
    const QvLong key514 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionUnterbau, false, false);
    if (zelvaro_rules::TextGeerbt(oben, key514, "") == "APU" ||
        util->PruefeObereOffenesElementUnterKabeldurchlass(&e)) {
        return false;
    }
    return util->PruefeBohrpositionAufGueltigkeit_Vertikal(&e, "0");
}

StepResult Eigenschaftsbohrung(C_ZELVARO_CL& e, RunContext&) {
    CPO_QV* partner = GetZelvaroUtil()->GetZugehoerigenDurchlassInNachbar(&e);
    const std::string seite = e.GetStringGlobal(PID_DRILLING_SIDE, "", 0);
    const bool bodenAllein = seite == "U" && partner == nullptr;
    const bool mitBohrung = MitBohrung(seite);
    SchluesselNachSeite(&e, seite);
    // The valid-position key is withdrawn and laid anew by this pass; a key that stays keeps its place among the
    // object's keys.
    const bool erlaubt = PositionErlaubt(e, partner, seite, bodenAllein);
    if (erlaubt) {
        e.AddKey(PID_DRILLING_TAG_680);
        KontaktboxMitMassen(&e, CLASS_EIGENSCH_DURCHLASSBOHRUNG);
    } else {
        e.DelKey(PID_DRILLING_TAG_680);
    }
    // Only this pass changes the requests from here on.
    Anfragen anfragen(&e);
    if (Anfrage(anfragen.Angefragt(), partner, mitBohrung) && (partner != nullptr || bodenAllein)) {
        e.AddLong(PID_DRILLING_PRESENT, 1, true);
        zelvaro_rules::GeometrieKindWieElement(&e, 55, 1,
                                               "BOHRUNG_" + seite + e.F_GS(FN_ZELVARO_DURCHLASSTYP_SPEZIAL_S, "", 0));
        if (!erlaubt && mitBohrung && Eingelaufen(&e, kAnlauflaeufe)) anfragen.Zuruecknehmen(&e);
    } else {
        e.DelLong(PID_DRILLING_PRESENT);
    }
    const bool eingelaufen = Eingelaufen(&e, kKurzeAnlauflaeufe);
    if (anfragen.Angefragt() && partner == nullptr && !bodenAllein && eingelaufen) anfragen.Zuruecknehmen(&e);
    if (anfragen.automatik && partner == nullptr && eingelaufen) {
        const QvLong key508 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionRaumteiler, false, false);
        if (zelvaro_rules::TextGeerbt(&e, key508, "") != "RT_mit") {
            e.DelLong(PID_AUTO_PASSAGE_REQUEST);
            anfragen.automatik = false;
        }
    }
    AngefragteBohrung(&e, mitBohrung, anfragen.Angefragt());
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kDurchlassbohrung[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Bohrung", &Eigenschaftsbohrung},                                           // 1-10
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 11
};

// ----- Subwoofer opening ---------------------------------------------------------------------------------------

constexpr QvLong kKoerperFilter = 10;
constexpr double kSondenlaenge = 10.0;
constexpr double kSondenabstand = 125.0;
constexpr double kSondentiefe = 175.0;

// A panel carcass of the maker right below the probe point.
bool KorpusDarunter(C_ZELVARO_CL& e, double x) {
    CQvMc* mc = GetQvMc();
    const QvPoint3 p1 = e.GetP1();
    QvPoint3 treffer;
    double laenge = kSondenlaenge;
    mc->TouchInfoSetFilter(kKoerperFilter);
    CPO_QV* hit = mc->TouchInfoGetIntersectionLineWithPoly(&e, QvPoint3(x, p1.y + kSondentiefe, p1.z),
                                                           QvPoint3(0.0, 0.0, -1.0), treffer, laenge, 1, "");
    if (hit == nullptr || hit->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0) == zelvaro_rules::kKindName) return false;
    return hit->GetLongGlobal(PID_PANEL_CARCASS, 0, 0) != 0 || hit->IfIsKey(PID_PANEL_CARCASS);
}

StepResult Subwoofer(C_ZELVARO_CL& e, RunContext&) {
    const double mitte = e.GetP1().x + e.GetDimX() * 0.5;
    const bool links = KorpusDarunter(e, mitte - kSondenabstand);
    const bool rechts = KorpusDarunter(e, mitte + kSondenabstand);
    if (!links && !rechts) {
        KontaktboxMitMassen(&e, CLASS_EIGENSCH_SUBWOOFEROEFFNUNG);
    } else {
        e.DelString(PID_SUBWOOFER_OPENING);
    }
    if (e.GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 0) {
        zelvaro_rules::GeometrieKindWieElement(&e, 1, 0, "Subwooferoeffnung");
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kSubwoofer[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Subwoofer", &Subwoofer},                                                   // 2-4
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 5
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Kabelbohrungablauf::Steps<C_ZELVARO_CL>() {
    return kKabelbohrung;
}

template <>
StepTable<C_ZELVARO_CL> Durchlassbohrungablauf::Steps<C_ZELVARO_CL>() {
    return kDurchlassbohrung;
}

template <>
StepTable<C_ZELVARO_CL> Korpussubwooferablauf::Steps<C_ZELVARO_CL>() {
    return kSubwoofer;
}

}  // namespace zelvaro_pipelines
