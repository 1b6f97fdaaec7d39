// Print settings the host's print reads after Run: which open elements are printed with a back view, and the sales
// dimensions the printed documents show. Not traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/commerce/PrintSettings.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::ProgramSettingLong;

// Refreshed for the whole scene whenever a planning object of a program that prints back views is evaluated:
// an element that may need a back view gets one exactly while it carries a room divider.
void ZelvaroUtil::SetBackViewIfNecessary(CPO_QV* po) {
    zelvaro_rules::RueckansichtWennNoetig(zelvaro_rules::ManufacturerOf(po), zelvaro_rules::ProgramOf(po));
}

void zelvaro_rules::RueckansichtWennNoetig(const std::string& manufacturer, const std::string& program) {
    if (ProgramSettingLong(manufacturer, program, PROGINFO_ZELVARO_PRINT_BACKVIEW_L) == 0) return;
    CSearchLOList candidates;
    candidates.SearchKey(GetQvMc()->PointerGetScenePointer(), PID_PRINT_BACK_VIEW, kSuchtiefe);
    for (QvLong i = 0; i < candidates.GetLOCount(); ++i) {
        CPO_QV* element = candidates.GetLO(i);
        if (element->GetLongLocal(PID_ROOM_DIVIDER, 0) != 0) {
            element->AddLong(HOST_ID_PRINT_BACK_VIEW, 1, true);
        } else {
            element->DelLong(HOST_ID_PRINT_BACK_VIEW);
        }
    }
}

// The program's sales-dimension file: one row per article (column 0), with its sales width, height and depth in
// columns 1 to 3.
void ZelvaroUtil::PrintSalesDimensions(CPO_QV* po) {
    const std::string manufacturer = zelvaro_rules::ManufacturerOf(po);
    const std::string program = zelvaro_rules::ProgramOf(po);
    const std::string article = po->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const std::string path =
        Qv2StringFormat("%s\\manufacturer\\%s\\%s\\tables\\_catalog\\%s_sales_dimensions.qvt",
                        CQvEnviromentInfo::PathApplicationGet().c_str(), manufacturer.c_str(), program.c_str(),
                        program.c_str());
    if (!CQvOsUtils::FileExists2(path, false)) return;
    CQxStringDataTable table;
    table.ReadFile(path, "~", "\n");
    const QvLong row = table.FindRow(0, article);
    if (row < 0) return;
    // A cell the row lacks, or one that is no number, gives the object's own dimension.
    const auto cell = [&](QvLong column, double own) {
        return zelvaro_rules::AlsZahl(table.GetString(column, row, "")).value_or(own);
    };
    const double width = cell(1, po->GetDimX());
    const double height = cell(2, po->GetDimZ());
    const double depth = cell(3, po->GetDimY());
    po->AddDouble(HOST_ID_SALES_WIDTH, width, true);
    po->AddDouble(HOST_ID_SALES_DEPTH, depth, true);
    po->AddDouble(HOST_ID_SALES_HEIGHT, height, true);
}
