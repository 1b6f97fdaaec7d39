// The room divider a lowboard row shares and the side-panel set of a lowboard: the decision between the element
// and its first left and right neighbours, and the widths and outline its side panels give it.
#include "rules/panels/Raumteilerwahl.h"

#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

namespace zelvaro_rules {

namespace {

// The room divider: catalogue option 539.
constexpr QvLong kOptionRaumteiler = 539;
// The side-panel set: catalogue option 533.
constexpr QvLong kOptionSeitenblendenset = 533;
// Admission value of an element that has no neighbour on that side.
constexpr QvLong kKeinNachbar = -1;
// Admission values: 0 admits a room divider beside any neighbour, 2 only without an inner drawer.
constexpr QvLong kErlaubt = 0;
constexpr QvLong kOhneInnenschub = 2;
const std::string kOhne = "_OHNE";
const std::string kWandhaengend = "WH";
const std::string kAufstellartWand = "_W";

// The admission value of the first neighbour in the table, or "no neighbour".
QvLong ErsterNachbarWert(CPO_QV* element, const std::string& tabelle) {
    const CQxStringDataTable* table = VorhandeneTabelle(element, tabelle);
    if (RowsOf(table) == 0) return kKeinNachbar;
    const CPO_QV* nachbar = LebendesObjekt(table, 0);
    if (nachbar == nullptr) return kKeinNachbar;
    return nachbar->F_GL(FN_ZELVARO_RAUMTEILER_MIT_NACHBAR_ERLAUBT_L, 0);
}

// Whether the side ends with drawers: a neighbour with drawers closes it, one admitting a room divider beside it
// without drawers opens it again; the last neighbour that says either decides.
bool SeiteMitSchubladen(CPO_QV* element, const std::string& tabelle) {
    bool schubladen = true;
    const CQxStringDataTable* table = VorhandeneTabelle(element, tabelle);
    for (QvLong zeile = 0; zeile < RowsOf(table); ++zeile) {
        CPO_QV* nachbar = LebendesObjekt(table, zeile);
        if (nachbar == nullptr) continue;
        if (GetZelvaroUtil()->HatSchublade(nachbar)) {
            schubladen = true;
        } else if (nachbar->F_GL(FN_ZELVARO_RAUMTEILER_ALS_NACHBAR_ERLAUBT_L, 0) != 0) {
            schubladen = false;
        }
    }
    return schubladen;
}

bool Ausgeschlossen(CPO_QV* element, const RaumteilerVariante& variante) {
    if (element->F_GS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "").empty()) return true;
    switch (variante.ausschluss) {
        case RaumteilerAusschluss::BasistypWH: return element->GetStringLocal(PID_BASE_TYPE, "") == kWandhaengend;
        case RaumteilerAusschluss::AufstellartW: return element->F_GS(FN_ZELVARO_AUFSTELLART_S, "") == kAufstellartWand;
    }
    return true;
}

bool Nimmt(CPO_QV* element) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (util->KorpusGekuerztDim("Y", element)) return false;
    const QvLong eigen = element->F_GL(FN_ZELVARO_RAUMTEILER_MIT_NACHBAR_ERLAUBT_L, 0);
    const QvLong links = ErsterNachbarWert(element, Nachbarn_links);
    const QvLong rechts = ErsterNachbarWert(element, Nachbarn_rechts);
    if (eigen == kErlaubt || links == kErlaubt || rechts == kErlaubt) return true;
    if (eigen != kOhneInnenschub) return false;
    return !util->HatInnenschub(element);
}

void Abschalten(CPO_QV* element) {
    element->F_SS(FN_ZELVARO_RAUMTEILER_S, kOhne);
    element->DelLong(PID_ROOM_DIVIDER);
}

void Nehmen(CPO_QV* element, const RaumteilerVariante& variante) {
    element->AddKey(PID_PRINT_BACK_VIEW);
    element->AddKey(PID_ROOM_DIVIDER_POLY);
    KontaktboxUeberElement(element, PID_ROOM_DIVIDER_POLY);
    if (element->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0) {
        element->FeatureDelFeature(FN_ZELVARO_RAUMTEILER_S);
    } else {
        Abschalten(element);
    }
    if (!variante.nachbarnEntscheiden) return;
    if (GetZelvaroUtil()->HatSchublade(element) && element->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0 &&
        SeiteMitSchubladen(element, Nachbarn_links) && SeiteMitSchubladen(element, Nachbarn_rechts)) {
        element->RedBoxAddEntry(zelvaro_hint::kSchubladeMitRaumteiler);
    }
}

}  // namespace

void RaumteilerZwischenNachbarn(CPO_QV* element, const RaumteilerVariante& variante) {
    const QvLong k539 = OptionsKey(element, kOptionRaumteiler);
    if (element->GetLongLocal(PID_ROOM_DIVIDER, 0) == 0) zelvaro_rules::TextUnterId(element, k539, "");

    const bool ausgeschlossen = Ausgeschlossen(element, variante);
    if (!ausgeschlossen && (!variante.nachbarnEntscheiden || Nimmt(element))) {
        Nehmen(element, variante);
    } else if ((ausgeschlossen && variante.sofortAusBeiAusschluss) ||
               element->RunCounterGetRunCounterThisSession() > kAnlauflaeufe) {
        // A new element keeps what it was given during its first runs, until its neighbours have settled.
        Abschalten(element);
    }
    if (variante.nachbarnAktualisieren) GetZelvaroUtil()->UpdateRaumteilerNeighbours(element);
}

void Seitenblendenset(CPO_QV* element) {
    const std::string set = OptionsWert(element, kOptionSeitenblendenset, OptionsId(element, kOptionSeitenblendenset));
    const double blende = zelvaro_rules::SystemZahl(element, CTP_ZELVARO_SEITENBLENDE_DX_D);
    element->DelDouble(HOST_ID_SALES_WIDTH);
    element->AddLong(HOST_ID_SIDE_PANEL_10761, 0, true);
    const double breite = element->GetDimX();
    QvPoint3 p0(0.0, 0.0, 0.0);
    QvPoint3 p1(breite, element->GetDimY(), element->GetDimZ());
    if (set == "LR") {
        p0.x -= blende;
        p1.x += blende;
        element->AddDouble(HOST_ID_SALES_WIDTH, breite + 2.0 * blende, true);
        element->AddDouble(HOST_ID_SIDE_PANEL_WIDTH, 2.0 * blende, true);
    }
    if (set == "L") {
        p0.x -= blende;
        element->AddDouble(HOST_ID_SALES_WIDTH, breite + blende, true);
        element->AddDouble(HOST_ID_SIDE_PANEL_WIDTH, blende, true);
    }
    if (set == "R") {
        p1.x += blende;
        element->AddDouble(HOST_ID_SALES_WIDTH, breite + blende, true);
        element->AddDouble(HOST_ID_SIDE_PANEL_WIDTH, blende, true);
    }
    if (set == "M") {
        element->AddDouble(HOST_ID_SALES_WIDTH, breite, true);
        element->AddDouble(HOST_ID_SIDE_PANEL_WIDTH, 0.0, true);
    }
    Umriss(element, p0, p1);
}

}  // namespace zelvaro_rules
