// Maker texts, two-range tables and additional article texts as the information centre and the tool object serve
// them to the plug-in.
#include "Internal.h"

using namespace atrivo::detail;

std::string CQvInfoCenter::ZweiBereicheTableGetInfoValue(CPO_QV* obj, const std::string& suffix, const std::string& row,
                                                         const double& v1, const double& v2) {
    const RangeRow* found = obj ? FindRangeRow(obj, suffix, row, {v1, v2}) : nullptr;
    return found ? found->value : "";
}

std::string CQvInfoCenter::GetTextFromManufacturerDirectory(const std::string&, const std::string& key,
                                                            const std::string& directory, const std::string&) {
    for (const auto& [name, cat] : State().catalogues) {
        const auto dir = cat->texts.find(Lower(directory));
        if (dir == cat->texts.end()) continue;
        const auto text = dir->second.find(key);
        if (text != dir->second.end()) return text->second;
    }
    return "";
}

void ClTools::ErpPelmarPutAdditonalArticleText(CPO_QV* obj, const std::string& text, const void*) {
    if (obj) AddErpText(obj, text);
}
