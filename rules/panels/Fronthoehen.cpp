// Height-unit codes and position suffixes of front inserts, the top raster test of shelf-insert assemblies, and
// whether a planning object holds drawers, inner drawers or fabric fronts. Fittings are divided into height units of
// 105 mm; the catalogue picks a front's execution and article by these codes. Not traced: a failure reaches the
// caller.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/panels/Fronthoehen.h"


namespace {

constexpr double kHoeheneinheit = 105.0;
// A full-height fitting has twelve units; codes count from its top.
constexpr double kEinheitenVoll = 12.0;
constexpr QvLong kOptionFronthoehe = 513;

constexpr const char kPosSuffixOben[] = "_OBEN";

// Host string of the shelf row suffixes and assembly text of a fitting's raster row prefix.
constexpr QvLong kHostRastersuffixe = 1021;
constexpr QvLong kHostRasterpraefix = 14109;
constexpr QvLong kHostHersteller = 10499;
constexpr const char kRastertabelle[] = "grid";
// Column of the first raster position; 9999 ends the list and stands for an empty cell.
constexpr QvLong kErsteRasterspalte = 5;
constexpr double kRasterEnde = 9999.0;
constexpr double kRasterToleranz = 0.001;

// Front assemblies and the inner-drawer property.
constexpr QvLong kVeskaFront = 7900156;
constexpr QvLong kPravelFront = 7900170;
constexpr QvLong kInnenschubEigenschaft = 7900166;
constexpr QvLong kInnenschubVorhanden = 7900741;

constexpr const char kSuffixSchublade[] = "SL";
constexpr const char kSuffixStoff[] = "FF";
constexpr const char kSuffixStoffSpezial[] = "FFSP";

// The raster cells of a row without its trailing empty cells.
std::vector<std::string> Rasterzeile(const QVTABLE::CQVTableRow& row) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(row.size()));
    for (QvLong col = 0; col < row.size(); ++col) cells.push_back(row.GetAt(col));
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

double Rasterwert(const std::vector<std::string>& cells, std::size_t col) {
    if (col >= cells.size() || cells[col].empty()) return kRasterEnde;
    return atof_QV(cells[col]);
}

// The highest raster position of the row not above the fitting's height (9999 when the row ends first); none when
// even the first position lies above the fitting.
bool HoechsteRasterposition(const std::vector<std::string>& cells, double fittingHeight, double& candidate) {
    if (Rasterwert(cells, kErsteRasterspalte) > fittingHeight) return false;
    for (std::size_t col = kErsteRasterspalte;; ++col) {
        candidate = Rasterwert(cells, col);
        if (candidate == kRasterEnde) return true;
        if (Rasterwert(cells, col + 1) > fittingHeight) return true;
    }
}

// The objects with the key below the topmost planning object of po.
zelvaro_rules::Fundliste Unterobjekte(CPO_QV* po, QvLong key) {
    return zelvaro_rules::SucheUnter(ClTools::SearchHighestPo(po, 1, false, false, false), key);
}

bool HatFrontsuffix(CPO_QV* po, QvLong frontKey, std::initializer_list<std::string_view> suffixes) {
    for (CPO_QV* front : Unterobjekte(po, frontKey)) {
        const std::string suffix = front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "", 0, false, false);
        for (const std::string_view s : suffixes) {
            if (suffix == s) return true;
        }
    }
    return false;
}

}  // namespace

double zelvaro_rules::FronthoeheneinheitImBeschlag(const CPO_QV* fitting, const CPO_QV* insert) {
    const double units = std::trunc(fitting->GetDimZ() / kHoeheneinheit);
    return std::fabs(insert->GetPosZ() / kHoeheneinheit - kEinheitenVoll) - (kEinheitenVoll - units);
}

void ZelvaroUtil::SetFrontHE(CPO_QV* po) {
    CPO_QV* fitting = ClTools::GetFittingPointer(po);
    CPO_QV* master = ClTools::GetFittingMasterInsertPointer(po);
    if (fitting == nullptr || master == nullptr) return;
    const QvLong key = zelvaro_rules::OptionsKey(po, kOptionFronthoehe);
    const double value = zelvaro_rules::FronthoeheneinheitImBeschlag(fitting, master);
    zelvaro_rules::TextUnterId(po, key, ZelvaroHeCode(Qv2String(value, 0)));
}

void ZelvaroUtil::SetPosSuffixFront(CPO_QV* po) {
    CPO_QV* fitting = ClTools::GetFittingPointer(po);
    CPO_QV* master = ClTools::GetFittingMasterInsertPointer(po);
    if (fitting == nullptr || master == nullptr) return;
    const double top = master->GetPosZ() + master->GetDimZ();
    // The insert reaches the top of its fitting only when both meet exactly.
    po->F_SS(FN_ZELVARO_FRONT_POS_SUFFIX_S, fitting->GetDimZ() == top ? kPosSuffixOben : "");
}

bool ZelvaroUtil::CheckIfBodenAufObersterRasterPos(CPO_QV* po) {
    CQvVectorString suffixes;
    SplitString(po->GetStringGlobal(kHostRastersuffixe, "", 0), ";", suffixes, false);
    CPO_QV* fitting = ClTools::GetFittingPointer(po);
    if (fitting == nullptr) return false;
    const std::string prefix = CQvInfoCenter::BgApDataTableGetInfoValue(fitting, kHostRasterpraefix, "", 0);
    const CPO_QV* owner = po->GetPOFromLO();
    const double shelfHeight = owner != nullptr ? owner->GetPosZ() : 0.0;
    const double fittingHeight = fitting->GetDimZ();
    CQxStringDataTable* grid = CQvInfoCenter::ProgTableGet(kRastertabelle, po->GetStringGlobal(kHostHersteller, "", 0),
                                                           255, "", -1, false, "");
    if (grid == nullptr) return false;
    for (QvLong i = 0; i < suffixes.size(); ++i) {
        const std::string suffix = suffixes[i];
        // Only a suffix whose row gives a raster position counts; each suffix starts afresh.
        const QvLong row = grid->FindRow(0, prefix + suffix);
        if (row < 0) continue;
        double candidate = 0.0;
        if (!HoechsteRasterposition(Rasterzeile(grid->GetRow(row)), fittingHeight, candidate)) continue;
        if (std::fabs(candidate - shelfHeight) <= kRasterToleranz) return true;
    }
    return false;
}

bool ZelvaroUtil::HatInnenschub(CPO_QV* po) {
    for (CPO_QV* obj : Unterobjekte(po, kInnenschubEigenschaft)) {
        if (obj->GetLongLocal(kInnenschubVorhanden, 0) != 0) return true;
    }
    return false;
}

bool ZelvaroUtil::HatSchublade(CPO_QV* po) {
    return HatFrontsuffix(po, kVeskaFront, {kSuffixSchublade}) || HatFrontsuffix(po, kPravelFront, {kSuffixSchublade});
}

bool ZelvaroUtil::HatStofffront(CPO_QV* po) {
    return HatFrontsuffix(po, kPravelFront, {kSuffixStoff, kSuffixStoffSpezial});
}
