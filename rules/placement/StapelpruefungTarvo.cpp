// How a lowboard or wall unit stands on, under or beside the elements around it, judged from its upper and lower
// neighbour tables as the previous pass left them: two TARVO lowboards stacked, a wall-hung element without a
// master to hang on, a TARVO rack below that does not suit the element's depth or that the element overhangs too
// far. An element set straight onto a lowboard master is lifted by the catalogue's stacking gap, so that it stops
// touching the master and is not lifted again. Not traced: a failure reaches the caller's guard.
#include <optional>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::AlsZahl;
using zelvaro_rules::IsCombinationMaster;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;
using zelvaro_rules::kNachbarnObenDistanz;
using zelvaro_rules::kNachbarnUntenDistanz;
using zelvaro_rules::kToleranz;

namespace {

// Tables the support probes fill, one row per master found 12 mm below and above the element.

// Contact polygon type of the element bodies.
constexpr QvLong kKontaktTypKorpus = 10;
// How far below and above the element the support probes look for a master.
constexpr double kSondenAbstand = 12.0;
// Catalogue option of the set-up type, and the set-up of a wall-hung element.
constexpr QvLong kOptionAufstellung = 504;
constexpr const char* kWandhaengend = "wandhaengend";

// Columns of a bottom table's contact along the element's width, and of a top table's.
constexpr QvLong kBreiteUntenVon = 4;
constexpr QvLong kBreiteObenVon = 2;
// A contact cell that is missing reads as this.
constexpr double kKeinKontakt = -1.0;

// Overhangs are compared rounded to this step.
constexpr double kUeberstandRaster = 0.1;
// An element of this catalogue depth suits every rack deeper than the least deep-rack depth.
constexpr QvLong kTiefeFuerTiefesGestell = 480;
constexpr double kMindesttiefeTiefesGestell = 380.0;
// Separator of a rack's depth range "min#max".
constexpr const char* kBereichTrenner = "#";

// A master the host keeps parked off the plan stands at this x and y.
constexpr double kParkposition = 10000.0;
// Switch constant of the stacking gap, and its value when the catalogue has none.
constexpr const char* kStapelabstandSchalter = "STAPELABSTAND_DIFFERENZ";
constexpr double kStapelabstandVorgabe = 12.0;

bool IstKlasse(const CPO_QV* object, QvLong classId) { return object->GetClassID() == classId; }

bool IstLowboardMaster(const CPO_QV* object) { return object->IfIsKey(PID_LOWBOARD_MASTER); }

// True when a row of the table names a live object for which the test holds.
template <class Test>
bool EinNachbar(const CQxStringDataTable* table, Test test) {
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(table, row);
        if (nachbar != nullptr && test(nachbar)) return true;
    }
    return false;
}

// ---- two TARVO lowboards stacked -------------------------------------------------------------------------------

bool TarvoLowboardsGestapelt(const CPO_QV* element, const CQxStringDataTable* unten, const CQxStringDataTable* oben) {
    if (!IstKlasse(element, CLASS_TARVO_LOWBOARD)) return false;
    const auto istTarvoLowboard = [](const CPO_QV* nachbar) { return IstKlasse(nachbar, CLASS_TARVO_LOWBOARD); };
    return EinNachbar(unten, istTarvoLowboard) || EinNachbar(oben, istTarvoLowboard);
}

// ---- support of a wall-hung element ----------------------------------------------------------------------------

std::string Aufstellung(CPO_QV* element) {
    return zelvaro_rules::OptionsWert(element, kOptionAufstellung);
}

// A wall-hung element that the catalogue allows only with a neighbour to hang on.
bool BrauchtStuetze(CPO_QV* element) {
    const std::string aufstellung = Aufstellung(element);
    const QvLong nurMitNachbar = element->F_GL(FN_ZELVARO_TARVO_ELEMENT_HAENGEND_NUR_MIT_NB_L, 0);
    return nurMitNachbar != 0 && aufstellung == kWandhaengend;
}

// Probes the face moved 12 mm outward into the table; true when a master found there spans the element's whole
// width (its contact along the width, in the columns from startColumn, starts at 0 or before and ends at the
// width or beyond).
bool MasterUeberGanzeBreite(ZelvaroUtil& util, CPO_QV* element, ZelvaroUtil::Flaeche face, const std::string& tableName,
                            QvLong startColumn) {
    CQxStringDataTable* table = TableOf(element, tableName);
    if (table == nullptr) return false;
    util.SchreibeFlaechenkontakte(element, face, kSondenAbstand, kKontaktTypKorpus, table);
    const double breite = element->GetDimX();
    bool getragen = false;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        const CPO_QV* master = LebendesObjekt(table, row);
        if (master == nullptr || !IstLowboardMaster(master)) continue;
        const double von = table->GetDouble(startColumn, row, kKeinKontakt, -1, 0);
        const double bis = table->GetDouble(startColumn + 1, row, kKeinKontakt, -1, 0);
        if (CQvMath3D::LesserOrEqual(von, 0.0, kToleranz) && bis >= breite) {
            getragen = true;
        }
    }
    return getragen;
}

// A master touches the element above or below, or one 12 mm below or above spans its width. Both probes run
// every time, so their tables always show the current situation.
bool HatStuetze(ZelvaroUtil& util, CPO_QV* element, const CQxStringDataTable* unten, const CQxStringDataTable* oben) {
    const bool anliegend = EinNachbar(unten, IstLowboardMaster) || EinNachbar(oben, IstLowboardMaster);
    const bool darunter =
        MasterUeberGanzeBreite(util, element, ZelvaroUtil::Flaeche::Unten, kNachbarnUntenDistanz, kBreiteUntenVon);
    const bool darueber =
        MasterUeberGanzeBreite(util, element, ZelvaroUtil::Flaeche::Oben, kNachbarnObenDistanz, kBreiteObenVon);
    return anliegend || darunter || darueber;
}

// ---- TARVO rack below ----------------------------------------------------------------------------------------------

struct Tiefenbereich {
    double min = 0.0;
    double max = 0.0;
};

// The depth range "min#max" a rack accepts; a text that is not two numbers joined by "#" gives no range.
std::optional<Tiefenbereich> LiesTiefenbereich(const std::string& text) {
    CQvVectorString teile;
    SplitString(text, kBereichTrenner, teile, false);
    if (teile.size() != 2) return std::nullopt;
    const std::optional<double> min = AlsZahl(teile[0]);
    const std::optional<double> max = AlsZahl(teile[1]);
    if (!min || !max) return std::nullopt;
    return Tiefenbereich{*min, *max};
}

bool TiefeImBereich(const CPO_QV* gestell, double tiefe) {
    const std::string text = gestell->F_GS(FN_ZELVARO_FUSSGESTELL_ABMESSUNG_S, "");
    if (text.empty()) return false;
    const std::optional<Tiefenbereich> bereich = LiesTiefenbereich(text);
    return bereich && bereich->min <= tiefe && tiefe <= bereich->max;
}

// An element of the catalogue's deep-rack depth on a rack deeper than the least deep-rack depth.
bool PasstAufTiefesGestell(const CPO_QV* element, const CPO_QV* gestell) {
    return element->F_GL(FN_ZELVARO_INIT_DY_D, 0) == kTiefeFuerTiefesGestell &&
           gestell->GetDimY() > kMindesttiefeTiefesGestell;
}

bool UeberstandZuGross(const CPO_QV* element, double von, double bis, double erlaubt) {
    const double links = CQvMath3D::RoundRaster(von, kUeberstandRaster);
    const double rechtesEnde = CQvMath3D::RoundRaster(element->GetDimX() - erlaubt, kUeberstandRaster);
    return links > erlaubt || rechtesEnde > CQvMath3D::RoundRaster(bis, kUeberstandRaster);
}

// The verdict over every rack below: the depth verdict is carried from rack to rack (equal depths keep it, a
// suiting range or the deep-rack rule set it again); an overhang, once found, stays.
struct GestellBefund {
    bool tiefePasst = true;
    bool ueberstandPasst = true;
};

void PruefeGestell(CPO_QV* element, const CPO_QV* gestell, const CQxStringDataTable* unten, QvLong row,
                   GestellBefund& befund) {
    const double von = unten->GetDouble(kBreiteUntenVon, row, kKeinKontakt, -1, 0);
    const double bis = unten->GetDouble(kBreiteUntenVon + 1, row, kKeinKontakt, -1, 0);
    const double erlaubt = zelvaro_rules::SystemZahl(element, CTP_ZELVARO_UEBERSTAND_FUSSGESTELL_D);
    if (UeberstandZuGross(element, von, bis, erlaubt)) befund.ueberstandPasst = false;
    const double tiefe = element->GetDimY();
    befund.tiefePasst = befund.tiefePasst && CQvMath3D::Equal(gestell->GetDimY(), tiefe, kToleranz);
    if (TiefeImBereich(gestell, tiefe)) befund.tiefePasst = true;
    if (PasstAufTiefesGestell(element, gestell)) befund.tiefePasst = true;
}

GestellBefund PruefeGestelle(CPO_QV* element, const CQxStringDataTable* unten) {
    GestellBefund befund;
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        const CPO_QV* gestell = LebendesObjekt(unten, row);
        if (gestell != nullptr && IstKlasse(gestell, CLASS_TARVO_PO_GESTELL)) {
            PruefeGestell(element, gestell, unten, row, befund);
        }
    }
    return befund;
}

// ---- lift onto a lower master ----------------------------------------------------------------------------------

bool Geparkt(const CPO_QV* master) {
    const QvPoint3 p1 = master->GetP1w();
    return CQvMath3D::Equal(p1.x, kParkposition, CQvMath3D::EpsilonMed) &&
           CQvMath3D::Equal(p1.y, kParkposition, CQvMath3D::EpsilonMed);
}

// A standing lowboard master below the element, other than a TARVO wall unit, that is not parked and whose bottom
// is not level with the element's.
bool IstTragenderMaster(const CPO_QV* element, const CPO_QV* darunter) {
    if (!IstLowboardMaster(darunter) || darunter->GetLongLocal(PID_WALL_UNIT_HANGING, 0) != 0 ||
        IstKlasse(darunter, CLASS_TARVO_HAENGEELEMENT)) {
        return false;
    }
    const bool gleicherBoden = CQvMath3D::Equal(darunter->GetP1w().z, element->GetP1w().z, CQvMath3D::EpsilonMed);
    return !gleicherBoden && !Geparkt(darunter);
}

// Lifts the element's topmost planning object once by the stacking gap, however many masters it rests on.
void HebeUmStapelabstand(CPO_QV* element) {
    CPO_QV* oberstes = ClTools::SearchHighestPo(element, 1, false, false, false);
    if (oberstes == nullptr) return;
    const double abstand = zelvaro_rules::SchalterZahl(oberstes, kStapelabstandSchalter, "", kStapelabstandVorgabe);
    oberstes->SetPosZ(oberstes->GetPosZ() + abstand);
}

void HebeAufUnterenMaster(CPO_QV* element, const CQxStringDataTable* unten) {
    if (IsCombinationMaster(element->GetPOFromLO())) return;
    const auto traegt = [element](const CPO_QV* darunter) { return IstTragenderMaster(element, darunter); };
    if (EinNachbar(unten, traegt)) HebeUmStapelabstand(element);
}

}  // namespace

void ZelvaroUtil::StapelpruefungTarvo(CPO_QV* element) {
    const CQxStringDataTable* unten = TableOf(element, Nachbarn_unten);
    const CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    if (TarvoLowboardsGestapelt(element, unten, oben)) element->RedBoxAddEntry(zelvaro_hint::kTarvoGestapelt);
    if (BrauchtStuetze(element) && !HatStuetze(*this, element, unten, oben) &&
        !GetQvMc()->IsLOinDropInBuffer(element)) {
        element->RedBoxAddEntry(zelvaro_hint::kOhneAuflage);
    }
    const GestellBefund befund = PruefeGestelle(element, unten);
    if (!befund.tiefePasst) element->RedBoxAddEntry(zelvaro_hint::kGestelltiefe);
    if (!befund.ueberstandPasst) element->RedBoxAddEntry(zelvaro_hint::kGestellueberstand);
    HebeAufUnterenMaster(element, unten);
}
