/*
 * Stateless helpers that find objects around a carcass and read front extents, depth texts, table
 * cells and raster steps. The two with an out parameter return false and leave it untouched on
 * failure. The carcass check at the end builds on them: it collects the infills and adds up their
 * front heights.
 */
#include "rules/media/Durchlass.h"

#include <cmath>
#include <limits>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

CPO_QV* HoechstesObjekt(CPO_QV* object) {
    return object != nullptr ? ClTools::SearchHighestPo(object, 1, 0, 0, false) : nullptr;
}

Fundliste OeffnungsFuellungen(CPO_QV* carcass) { return SucheUnter(carcass, PID_OPENING_INFILL); }

bool LiesFrontLage(CPO_QV* infill, FrontLage& lage) {
    CPO_QV* fitting = ClTools::GetFittingPointer(infill);
    CPO_QV* insert = ClTools::GetFittingMasterInsertPointer(infill);
    if (fitting == nullptr || insert == nullptr) return false;
    lage.unten = insert->GetPosZ();
    lage.hoehe = insert->GetDimZ();
    lage.fittinghoehe = fitting->GetDimZ();
    return true;
}

std::string NormierteTiefenklasse(const std::string& tiefe) {
    if (tiefe == "356") return "384";
    if (tiefe == "497") return "525";
    return tiefe;
}

bool HatSpalten(CQxStringDataTable* table, QvLong row, QvLong ersteSpalte, QvLong letzteSpalte) {
    for (QvLong spalte = ersteSpalte; spalte <= letzteSpalte; ++spalte) {
        // An empty cell counts as missing; a range whose last column lies before its first passes
        // unchecked.
        if (table->GetString(spalte, row, "").empty()) return false;
    }
    return true;
}

bool GanzeSchritte(double wert, QvLong& schritte) {
    const std::optional<QvLong> ganz = zelvaro_rules::GanzzahlImBereich(wert);
    if (!ganz) return false;
    schritte = *ganz;
    return true;
}

}  // namespace zelvaro_rules

// The heights of the fronts in the carcass's openings together reach its height.
bool ZelvaroUtil::CheckRTBlendFull(CPO_QV* po) {
    double summe = 0.0;
    for (CPO_QV* infill : zelvaro_rules::OeffnungsFuellungen(po)) {
        zelvaro_rules::FrontLage lage;
        // An infill without fitting or insert adds nothing.
        if (zelvaro_rules::LiesFrontLage(infill, lage)) summe += lage.hoehe;
    }
    // No tolerance applies: at height 840, fronts of 420 and 420 pass, 420 and 419.9 fail; a
    // larger sum passes too.
    return !(po->GetDimZ() > summe);
}
