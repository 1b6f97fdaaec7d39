// TV holders: what a planning object needs because of the TV holders it can carry. Not traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

namespace {

// Fixed slot of the placeability graphic under its master.
constexpr QvLong kPlaceabilitySlotFirst = 99;
constexpr QvLong kPlaceabilitySlotSecond = 0;

// The graphic id that shows where a TV holder can be placed: the catalogue's switch, replaced by the master's own
// feature when that is not empty.
std::string PlaceabilityGraphicId(CPO_QV* master) {
    const std::string fromCatalogue = GetQvInfoCenter()->CtpTableGetInfoValue(
        master, FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S, std::string(), "", "", false);
    const std::string own = master->F_GS(FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S, "");
    return own.empty() ? fromCatalogue : own;
}

}  // namespace

void ZelvaroUtil::SetzeTVHalterOptionen(CPO_QV* master) {
    const std::string graphicId = PlaceabilityGraphicId(master);
    if (graphicId.empty()) return;
    CPO_QV* graphic = GetQvMc()->CreateOrGetChildLO(kPlaceabilitySlotFirst, kPlaceabilitySlotSecond, master,
                                                    HOST_KIND_GEOMETRY_CHILD, "_global", nullptr);
    if (graphic == nullptr) return;
    graphic->SetDim(master->GetDimX(), master->GetDimY(), master->GetDimZ());
    graphic->SetPos(0.0, 0.0, 0.0);
    graphic->SetRot(0.0, 0.0, 0.0);
    graphic->AddString(HOST_ID_LABEL, graphicId, true);
}
