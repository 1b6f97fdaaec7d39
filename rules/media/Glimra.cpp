// GLIMRA LED lighting of lowboards, carcasses and top units: whether an element may carry it, the settings it
// takes from the element it was dropped onto, one lighting choice for the whole planning group, the 20 mm the lit
// element keeps from the wall behind it, the warning about lit elements stacked on one another, and the lighting
// component sized to the element and to the stack standing on it. A second entry books the lighting at a fixed
// price for the lines that price it so. Not traced: an exception ends the calling Run's pass.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::AblagePartner;
using zelvaro_rules::Gleich;
using zelvaro_rules::GuidDerZeile;
using zelvaro_rules::IsCombinationMaster;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;
using zelvaro_rules::kToleranz;

namespace {

// The lit element keeps this distance from the wall behind it, so that the light falls on the wall.
constexpr double kWandabstand = 20.0;
const std::string kSchalterStapelbarkeit = "GLIMRA_STAPELBARKEIT_SPERREN";
const std::string kSchalterFixpreis = "GLIMRA_FIXPREIS_AUSWERTUNG";
// Option whose execution text each lighting check clears.
constexpr QvLong kOptionBeleuchtung = 572;

// The fixed-price surcharge and its label child.
constexpr QvLong kFixpreisGruppe = 743535;
constexpr QvLong kFixpreisArt = 5;
constexpr QvLong kFixpreisMenge = 1;
constexpr QvLong kFixpreisLabelErste = 546456;
constexpr QvLong kFixpreisLabelZweite = 345345;
constexpr const char* kFixpreisLabelPraefix = "GlimraFix_";

// Slot of the lighting component under its element.
constexpr QvLong kKomponenteErste = 12000;
constexpr QvLong kKomponenteZweite = 1;

// The classes whose elements carry the lighting together, in the order of the group walk.
constexpr std::array<QvLong, 11> kLichtKlassen = {
    CLASS_BLENDENKORPUS,      CLASS_TARVO_AUFSATZELEMENT, CLASS_TARVO_LOWBOARD,     CLASS_VESKA_LOWBOARD,
    CLASS_LUMBRA_LOWBOARD,    CLASS_PRAVEL_LOWBOARD,      CLASS_TARVO_HAENGEELEMENT, CLASS_UVEN_LOWBOARD,
    CLASS_UVEN_UVENBOARD,     CLASS_FALVE_PO_SIDEBOARD,   CLASS_FALVE_PO_OFFENES_ELEMENT};

// The values a drop partner passes on, in the order they are copied.
constexpr std::array<QvLong, 6> kUebernommeneWerte = {PID_GLIMRA,          PID_GLIMRA_OPTION_4, PID_GLIMRA_OPTION_3,
                                                      PID_GLIMRA_OPTION_1, PID_GLIMRA_OPTION_2, PID_GLIMRA_GROUP_ON};

// The object keys of a lighting element.
constexpr std::array<QvLong, 5> kLichtSchluessel = {PID_GLIMRA, PID_GLIMRA_OPTION_1, PID_GLIMRA_OPTION_2,
                                                    PID_GLIMRA_OPTION_3, PID_GLIMRA_OPTION_4};

// The four strips every group member wants once a member's lighting check ran.
constexpr std::array<QvLong, 4> kLeisten = {PID_GLIMRA_OPTION_4, PID_GLIMRA_OPTION_3, PID_GLIMRA_OPTION_1,
                                            PID_GLIMRA_OPTION_2};

bool IstFalve(const CPO_QV* element) {
    const QvLong id = element->GetClassID();
    return id == CLASS_FALVE_PO_SIDEBOARD || id == CLASS_FALVE_PO_OFFENES_ELEMENT;
}

CQvVectorLong Lichtklassen() {
    CQvVectorLong classes;
    for (const QvLong id : kLichtKlassen) classes.Add(id, false);
    return classes;
}

QvLong Licht(const CPO_QV* element) { return element->GetLongLocal(PID_GLIMRA, 0); }
bool IstVerschoben(const CPO_QV* element) { return element->GetLongLocal(PID_ONE_TIME_INIT, 0) != 0; }

// The lighting contact polygon: a box over the whole element under the lighting id.
void SetzeLichtPolygon(CPO_QV* element) { zelvaro_rules::KontaktboxMitMassen(element, PID_GLIMRA); }

// Inside a combination the element is placed at its depth position rather than moved, so that the combination's
// layout stays as designed; the Z rotation is set again so the host refreshes the element's pose.
void SetzeTiefenposition(CPO_QV* element, double y) {
    element->SetPos(element->GetPosX(), y, element->GetPosZ());
    element->SetRotZ(element->GetRotZ());
}

// The lit element steps 20 mm forward from the wall once.
void VerschiebeVonWand(CPO_QV* element, const CQxStringDataTable* wand) {
    if (IsCombinationMaster(element->GetPOFromLO())) {
        if (RowsOf(wand) >= 1 && !IstVerschoben(element)) {
            SetzeTiefenposition(element, -kWandabstand);
            element->AddLong(PID_ONE_TIME_INIT, 1, true);
        }
        return;
    }
    if (IstVerschoben(element)) return;
    element->MovePOFrontBack(-kWandabstand);
    element->AddLong(PID_ONE_TIME_INIT, 1, true);
    element->HSRun(0);
}

// The element whose lighting is no longer on goes back to the wall; position, shift flag and wall distance go
// back together.
void NimmWandabstandZurueck(CPO_QV* element) {
    element->DelDouble(HOST_ID_WALL_DISTANCE);
    if (IsCombinationMaster(element->GetPOFromLO())) {
        SetzeTiefenposition(element, 0.0);
        element->AddLong(PID_ONE_TIME_INIT, 0, true);
        return;
    }
    element->MovePOFrontBack(kWandabstand);
    element->AddLong(PID_ONE_TIME_INIT, 0, true);
    element->HSRun(0);
}

// True when a row of the table names a lit element of the element's own class.
bool HatGleichesLichtelement(const CPO_QV* element, CQxStringDataTable* table) {
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        const CPO_QV* other = LebendesObjekt(table, row);
        if (other != nullptr && other->GetClassID() == element->GetClassID() && Licht(other) == 1) return true;
    }
    return false;
}

// Lit elements of one class must not stand on one another when the catalogue forbids it.
void PruefeGestapeltesLicht(CPO_QV* element) {
    const QvLong gesperrt = zelvaro_rules::SchalterLong(element, kSchalterStapelbarkeit);
    if (gesperrt == 0) return;
    if (HatGleichesLichtelement(element, TableOf(element, Nachbarn_oben)) ||
        HatGleichesLichtelement(element, TableOf(element, Nachbarn_unten))) {
        element->RedBoxAddEntry(zelvaro_hint::kGlimraGestapelt);
    }
}

// Every member of the element's planning group takes the element's lighting with all four strips wanted.
void GruppeBeleuchten(CPO_QV* element, const CQvVectorLong& classes, QvLong licht, bool an) {
    const CQxStringDataTable* gruppe = GetZelvaroUtil()->GetPOGroup(element, classes);
    for (QvLong row = 0; row < RowsOf(gruppe); ++row) {
        CPO_QV* member = LebendesObjekt(gruppe, row);
        if (member == nullptr) continue;
        member->AddLong(PID_GLIMRA, licht, true);
        for (const QvLong leiste : kLeisten) member->AddLong(leiste, 1, true);
        member->AddLong(PID_GLIMRA_GROUP_ON, an ? 1 : 0, true);
    }
}

bool IstGelisteteKlasse(const CPO_QV* other, const CQvVectorLong* classes) {
    return other != nullptr && classes != nullptr && classes->IsValueInList(other->GetClassID());
}

// True when a row of the table names an element of a listed class.
bool HatGelistetenNachbarn(CQxStringDataTable* table, const CQvVectorLong* classes) {
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (IstGelisteteKlasse(LebendesObjekt(table, row), classes)) return true;
    }
    return false;
}

// True when the element stands on a listed element over its full width: that element's light shows below.
bool StehtVollAufLichtelement(CPO_QV* element, const CQvVectorLong* classes) {
    CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        if (!IstGelisteteKlasse(LebendesObjekt(unten, row), classes)) continue;
        if (Gleich(unten->GetDouble(4, row, 0.0, -1, 0), 0.0) &&
            Gleich(unten->GetDouble(5, row, 0.0, -1, 0), element->GetDimX())) {
            return true;
        }
    }
    return false;
}

bool HatAlleNachbartabellen(CPO_QV* element) {
    const CTableContainerString* container = element->GetTableContainer();
    if (container == nullptr) return false;
    for (const std::string* name : {&Nachbarn_links, &Nachbarn_rechts, &Nachbarn_oben, &Nachbarn_unten}) {
        if (!container->ExistsTable(*name)) return false;
    }
    return true;
}

// How far the strips stay in from a side the light runs along.
double Seiteneinzug(CPO_QV* element) {
    const double einzug = zelvaro_rules::SystemZahl(element, CTP_ZELVARO_LED_EINZUG_SEITE_D);
    return einzug == 0.0 ? element->F_GD(FN_ZELVARO_LED_EINZUG_DX_D, 0.0) : einzug;
}

// Height of the element plus the stack standing on it over its full width; a TARVO top unit adds its height less
// the catalogue's inset, FALVE elements on top add nothing. Each element counts once.
void AddiereStapelhoehe(CPO_QV* element, double& height, CQvVectorString& visited) {
    height += element->GetDimZ();
    CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        const std::string& guid = GuidDerZeile(oben, row);
        CPO_QV* upper = LebendesObjekt(guid);
        if (upper == nullptr || IstFalve(upper) || visited.IsValueInList(guid)) continue;
        double reduction = 0.0;
        CPO_QV* top = ClTools::SearchHighestPo(upper, 1, false, false, false);
        if (top != nullptr && top->IfIsKey(CLASS_TARVO_AUFSATZELEMENT)) {
            reduction = zelvaro_rules::SystemZahl(upper, CTP_ZELVARO_LED_EINZUG_AUFSATZELEMENTE_D);
        }
        if (Gleich(oben->GetDouble(2, row, 0.0, -1, 0), 0.0) &&
            Gleich(oben->GetDouble(3, row, 0.0, -1, 0), element->GetDimX())) {
            height -= reduction;
            visited.Add(guid, false);
            AddiereStapelhoehe(upper, height, visited);
        }
    }
}

}  // namespace

void ZelvaroUtil::SetPoGlimra(CPO_QV* po, const CQvVectorLong* accepted) {
    if (po == nullptr) return;
    GetGlimraFromNeighbour(po, accepted);
    const bool raumteiler = po->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0;
    double top = 0.0;
    CQvVectorString visited;
    GetHighestPosZ(po, top, visited);
    const double limit = zelvaro_rules::SystemZahl(po, CTP_ZELVARO_LED_MAX_HOEHE_D);
    po->AddLong(PID_GLIMRA_FLAG_800, 0, true);
    const QvLong option = ClTools::GetAusfKey_With_DaModellNr(po, kOptionBeleuchtung);
    if (option > 0) po->AddString(option, "", true);

    if (!(limit > top) || raumteiler) {
        // Refused lighting counts as off: an element still standing off the wall for it goes back.
        if (IstVerschoben(po)) NimmWandabstandZurueck(po);
        return;
    }
    for (const QvLong key : kLichtSchluessel) po->AddKey(key);
    const CQxStringDataTable* wand = zelvaro_rules::Wandkontakte(po);
    SetzeLichtPolygon(po);

    po->DelDouble(HOST_ID_WALL_DISTANCE);
    QvLong licht = 0;
    bool an = false;
    if (Licht(po) > 0) {
        // The UVEN line's lit elements keep no wall distance.
        if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kUven, po->GetStringLocal(HOST_ID_PROGRAM, ""))) {
            po->AddDouble(HOST_ID_WALL_DISTANCE, kWandabstand, true);
            VerschiebeVonWand(po, wand);
        }
        licht = Licht(po);
        an = true;
        PruefeGestapeltesLicht(po);
    }
    if (IstVerschoben(po) && Licht(po) == 0) NimmWandabstandZurueck(po);

    const CQvVectorLong classes = Lichtklassen();
    GruppeBeleuchten(po, classes, licht, an);
    if (an) CreateGlimra(po, &classes);
}

void ZelvaroUtil::SetPoGlimraFix(CPO_QV* po) {
    if (po == nullptr) return;
    po->AddKey(PID_GLIMRA);
    SetzeLichtPolygon(po);
    if (Licht(po) == 1) {
        CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
        const std::string model = top != nullptr ? top->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
        const std::string article = zelvaro_rules::SchalterText(po, kSchalterFixpreis, model);
        if (CPO_QV* position = CQVBasicTools::ErzeugeAufpreis(po, article, kFixpreisGruppe, kFixpreisArt, 0.0,
                                                               kFixpreisMenge, true, "", false)) {
            position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
        }
        zelvaro_rules::GeometrieKindWieElement(po, kFixpreisLabelErste, kFixpreisLabelZweite,
                                               kFixpreisLabelPraefix + po->GetStringGlobal(HOST_ID_ARTICLE, "", 0));
        if (!IstVerschoben(po)) {
            po->MovePOFrontBack(-kWandabstand);
            po->AddLong(PID_ONE_TIME_INIT, 1, true);
        }
    }
    if (IstVerschoben(po) && Licht(po) == 0) {
        if (IsCombinationMaster(po->GetPOFromLO())) {
            SetzeTiefenposition(po, 0.0);
        } else {
            po->MovePOFrontBack(kWandabstand);
        }
        po->AddLong(PID_ONE_TIME_INIT, 0, true);
    }
}

void ZelvaroUtil::CreateGlimra(CPO_QV* po, const CQvVectorLong* classes) {
    if (po == nullptr || !HatAlleNachbartabellen(po)) return;
    QvLong links = po->GetLongLocal(PID_GLIMRA_OPTION_1, 0);
    QvLong rechts = po->GetLongLocal(PID_GLIMRA_OPTION_2, 0);
    const QvLong dritte = po->GetLongLocal(PID_GLIMRA_OPTION_4, 0);
    const QvLong vierte = po->GetLongLocal(PID_GLIMRA_OPTION_3, 0);
    // Standing fully on a lit element, the element's own light would be hidden; FALVE elements light their inside.
    if (StehtVollAufLichtelement(po, classes) && !IstFalve(po)) return;
    double height = 0.0;
    CheckGesamtHoeheLED(po, height);
    // A side joined to another lighting element carries no strip there.
    if (HatGelistetenNachbarn(TableOf(po, Nachbarn_rechts), classes)) rechts = 0;
    if (HatGelistetenNachbarn(TableOf(po, Nachbarn_links), classes)) links = 0;
    const double einzug = Seiteneinzug(po);
    const double versatzLinks = links != 0 ? einzug : 0.0;
    const double versatzRechts = rechts != 0 ? einzug : 0.0;
    const double width = po->GetDimX() - versatzLinks - versatzRechts;

    CPO_QV* licht = GetQvMc()->CreateOrGetChildLO(kKomponenteErste, kKomponenteZweite, po, CLASS_GLIMRA,
                                                  ManufacturerOf(po), nullptr);
    if (licht == nullptr) return;
    licht->SetDim(width, po->GetDimY(), height);
    licht->SetPos(versatzLinks, 0.0, 0.0);
    licht->SetRot(0.0, 0.0, 0.0);
    licht->AddLong(PID_GLIMRA_OPTION_1, links, true);
    licht->AddLong(PID_GLIMRA_OPTION_2, rechts, true);
    licht->AddLong(PID_GLIMRA_OPTION_4, dritte, true);
    licht->AddLong(PID_GLIMRA_OPTION_3, vierte, true);
}

void ZelvaroUtil::GetGlimraFromNeighbour(CPO_QV* po, const CQvVectorLong* accepted) {
    CPO_QV* partner = AblagePartner(po);
    if (partner == nullptr || partner->GetClassID() == HOST_CLASS_DROP_REFUSED) return;
    const bool gleicheKlasse = partner->GetClassID() == po->GetClassID();
    const bool angenommen = accepted != nullptr && accepted->IsValueInList(partner->GetClassID());
    if (!gleicheKlasse && !angenommen) return;
    for (const QvLong id : kUebernommeneWerte) po->AddLong(id, partner->GetLongGlobal(id, 0, 0), true);
}

double ZelvaroUtil::GetHighestPosZ(CPO_QV* po, double& z, CQvVectorString& visited) {
    if (po == nullptr) return z;
    // The highest top anywhere in the stack counts, whichever branch of the stack reaches it.
    z = po->GetP5w().z;
    CQxStringDataTable* oben = TableOf(po, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        const std::string& guid = GuidDerZeile(oben, row);
        CPO_QV* upper = LebendesObjekt(guid);
        if (upper == nullptr || visited.IsValueInList(guid)) continue;
        visited.Add(guid, false);
        double stack = z;
        GetHighestPosZ(upper, stack, visited);
        z = std::max(z, stack);
    }
    return z;
}

double ZelvaroUtil::CheckGesamtHoeheLED(CPO_QV* po, double& height) {
    if (po == nullptr) return height;
    CQvVectorString visited;
    visited.Add(po->GetGUID(), false);
    AddiereStapelhoehe(po, height, visited);
    return height;
}
