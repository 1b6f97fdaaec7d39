// The two base classes: their constructors (the manufacturer name and the host's manufacturer string on every
// object of the maker, and on masters the two host longs 13270 and 13271) and their base Run.
#include "frame/ZelvaroBase.h"

#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"

namespace {

// Suffixes of the catalogue's range tables that give, by the element's dimensions, its width class, depth class,
// height raster and width raster. The catalogue puts the object's program in front.
const std::string kWidthClassSuffix = "-dx_merkmal";
const std::string kDepthClassSuffix = "-dy_merkmal";
const std::string kHeightRasterSuffix = "-raster";
const std::string kWidthRasterSuffix = "-rasterap";

// Depth of the searches below a topmost planning object.
constexpr QvLong kSearchDepth = 16;

void MarkAsMakersObject(CPO_QV& obj) {
    obj.SetManufacturerName(MANUFACTURER_ZELVARO);
    obj.AddString(HOST_ID_MANUFACTURER, MANUFACTURER_ZELVARO, true);
}

// The value of the object's range table with that suffix for the measure; "" when the table or a row is missing.
std::string RangeTableValue(CPO_QV& obj, const std::string& suffix, double measure) {
    return GetQvInfoCenter()->BereichTableGetInfoValue(&obj, suffix, measure, "", "", 0);
}

// The scene shows whether the tree of this master holds a hint marker, so that the host can tell the planner.
void WriteSceneHintFlag(CPO_QV& master) {
    CPO_QV* top = ClTools::SearchHighestPo(&master, 1, 0, 0, false);
    CSearchLOList markers;
    markers.SearchKey(top, HOST_KIND_HINT_MARKER, kSearchDepth);
    const QvLong shown = markers.GetLOCount() > 0 ? 1 : 0;
    GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, shown, true);
}

// Width and depth class follow the current size on every pass, also to nothing; a raster the tables do not give
// keeps the value of the previous pass.
void WriteDimensionClasses(CPO_QV& master) {
    master.F_SS(FN_ZELVARO_ELEMENTBREITE_S, RangeTableValue(master, kWidthClassSuffix, master.GetDimX()));
    master.F_SS(FN_ZELVARO_ELEMENTTIEFE_S, RangeTableValue(master, kDepthClassSuffix, master.GetDimY()));
    const std::string heightRaster = RangeTableValue(master, kHeightRasterSuffix, master.GetDimZ());
    if (!heightRaster.empty()) master.F_SS(FN_ZELVARO_RASTERHOEHE_S, heightRaster);
    const std::string widthRaster = RangeTableValue(master, kWidthRasterSuffix, master.GetDimX());
    if (!widthRaster.empty()) master.F_SS(FN_ZELVARO_RASTERBREITE_S, widthRaster);
}

// The shared rules that follow the host's base evaluation, in their fixed order.
void RunSharedRulesAfterBase(CPO_QV& master) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeKombinationsEigenschaften(&master);
    util->SetzeTVHalterOptionen(&master);
    util->AufloesungPlanungsgruppe(&master);
    util->SetBackViewIfNecessary(&master);
    util->SetVzRestoreInformation(&master);
    util->VzRestoreInformation(&master);
    util->KabeldurchlassAutomatikDurchfuehren(&master);
}

}  // namespace

C_ZELVARO_CL::C_ZELVARO_CL() { MarkAsMakersObject(*this); }

C_ZELVARO_CL::~C_ZELVARO_CL() = default;

void C_ZELVARO_CL::Run() {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_CL::Run")
        CPO_CL::Run();
    ZELVARO_GUARD_END
}

C_ZELVARO_MASTERPO::C_ZELVARO_MASTERPO() {
    MarkAsMakersObject(*this);
    AddLong(HOST_ID_MASTER_13270, 1, true);
    AddLong(HOST_ID_MASTER_13271, 1, true);
}

C_ZELVARO_MASTERPO::~C_ZELVARO_MASTERPO() = default;

void C_ZELVARO_MASTERPO::Run() {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_MASTERPO::Run")
        // The host copies the catalogue's article values into the object's variables (5, 2, 1: the host's mode).
        GetQvInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
        GetZelvaroUtil()->SetDefaultInitValues(this);
        CPO_MASTERPO::Run();
        WriteSceneHintFlag(*this);
        WriteDimensionClasses(*this);
        F_SD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, GetDimY());
        RunSharedRulesAfterBase(*this);
    ZELVARO_GUARD_END
}
