// The base step of every table: the maker's base evaluation of a master (the host's base evaluation framed by the
// shared rules every master needs: initial dimensions, dimension classes and rasters from the catalogue's range
// tables, the scene's hint flag, pre-configured combinations, TV-holder options, planning-group dissolution, print
// back view and automatic cable passages) and of a component (C_ZELVARO_CL::Run). The master's base evaluation
// reports under its own trace guard: a failing rule ends the base step, not the pass.
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/PrintSettings.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/InitialDimensions.h"
#include "rules/placement/Kombinationen.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

std::string RunContext::Text(const std::string& key) const { return zelvaro_rules::MakerGlobalText(manufacturer, key); }

namespace {

// Suffixes of the catalogue's range tables that give, by the element's dimensions, its width class, depth class,
// height raster and width raster. The catalogue puts the object's program in front.
const std::string kWidthClassSuffix = "-dx_merkmal";
const std::string kDepthClassSuffix = "-dy_merkmal";
const std::string kHeightRasterSuffix = "-raster";
const std::string kWidthRasterSuffix = "-rasterap";

// The value of the object's range table with that suffix for the measure; "" when the table or a row is missing.
// The catalogue's answer is asked of the class itself, so that it is made in place of the returned text.
std::string RangeTableValue(CQvInfoCenter&, CPO_QV& obj, const std::string& suffix, double measure) {
    return CQvInfoCenter::BereichTableGetInfoValue(&obj, suffix, measure, "", "", 0);
}

// The scene shows whether the tree of this master holds a hint marker, so that the host can tell the planner.
void WriteSceneHintFlag(CPO_QV& master) {
    CPO_QV* top = ClTools::SearchHighestPo(&master, 1, 0, 0, false);
    CSearchLOList markers;
    markers.SearchKey(top, HOST_KIND_HINT_MARKER, zelvaro_rules::kSuchtiefe);
    const QvLong shown = markers.GetLOCount() > 0 ? 1 : 0;
    GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, shown, true);
}

// The master's size after the host's base evaluation, read once for the classes, the rasters and the original
// depth (writing the class features leaves the size as it is).
struct Groesse {
    double x;
    double y;
    double z;
};

// Width and depth class follow the current size on every pass, also to nothing; a raster the tables do not give
// keeps the value of the previous pass.
void WriteDimensionClasses(CQvInfoCenter& info, CPO_QV& master, const Groesse& groesse) {
    master.F_SS(FN_ZELVARO_ELEMENTBREITE_S, RangeTableValue(info, master, kWidthClassSuffix, groesse.x));
    master.F_SS(FN_ZELVARO_ELEMENTTIEFE_S, RangeTableValue(info, master, kDepthClassSuffix, groesse.y));
    const std::string heightRaster = RangeTableValue(info, master, kHeightRasterSuffix, groesse.z);
    if (!heightRaster.empty()) master.F_SS(FN_ZELVARO_RASTERHOEHE_S, heightRaster);
    const std::string widthRaster = RangeTableValue(info, master, kWidthRasterSuffix, groesse.x);
    if (!widthRaster.empty()) master.F_SS(FN_ZELVARO_RASTERBREITE_S, widthRaster);
}

// The master's manufacturer (inherited string 10499) and program (10500), read once for the shared rules of the
// base step that ask the catalogue's program settings: the base step writes neither on the master nor above it.
struct Herkunft {
    std::string manufacturer;
    std::string program;
};

// The shared rules that follow the host's base evaluation, in their fixed order. The planning-group dissolution
// takes the GUID the master keeps.
void RunSharedRulesAfterBase(C_ZELVARO_MASTERPO& master, RunContext& context, const Herkunft& herkunft) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeKombinationsEigenschaften(&master);
    util->SetzeTVHalterOptionen(&master);
    if (CPO_QV* management = zelvaro_rules::GruppenverwaltungZurAufloesung(&master)) {
        zelvaro_rules::LoesePlanungsgruppenAuf(management, context.Guid(master));
    }
    zelvaro_rules::RueckansichtWennNoetig(herkunft.manufacturer, herkunft.program);
    zelvaro_rules::VzSichernUndWiederherstellen(&master, herkunft.manufacturer, herkunft.program);
    util->KabeldurchlassAutomatikDurchfuehren(&master);
}

}  // namespace

StepResult Basis(C_ZELVARO_MASTERPO& master, RunContext& context) {
    ZELVARO_GUARD_BEGIN("C_ZELVARO_MASTERPO::Run")
        CQvInfoCenter& info = *GetQvInfoCenter();
        // The host copies the catalogue's article values into the object's variables (5, 2, 1: the host's mode).
        info.ApTable_WriteInfoValuesToVariableIndex(&master, 5, 2, 1);
        const Herkunft herkunft{zelvaro_rules::ManufacturerOf(&master), zelvaro_rules::ProgramOf(&master)};
        zelvaro_rules::Anfangsmasse(&master, herkunft.manufacturer, herkunft.program);
        master.CPO_MASTERPO::Run();
        WriteSceneHintFlag(master);
        const Groesse groesse{master.GetDimX(), master.GetDimY(), master.GetDimZ()};
        WriteDimensionClasses(info, master, groesse);
        master.F_SD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, groesse.y);
        RunSharedRulesAfterBase(master, context, herkunft);
    ZELVARO_GUARD_END
    return StepResult::Weiter;
}

StepResult Basis(C_ZELVARO_CL& component, RunContext&) {
    component.C_ZELVARO_CL::Run();
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines

namespace zelvaro_pipelines {

std::string PositionsnummerMerken(CPO_QV& master, const std::string& guid) {
    std::string artikel = master.GetStringLocal(HOST_ID_ARTICLE, "");
    const std::string nummer = GetZelvaroUtil()->PositionsnummerDerArtikelnummer(
        guid, artikel, zelvaro_rules::ManufacturerOf(&master), zelvaro_rules::ProgramOf(&master));
    if (!nummer.empty()) master.F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, nummer);
    return nummer;
}

}  // namespace zelvaro_pipelines
