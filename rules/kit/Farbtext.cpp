// The print text of a colour or finish: what prints, article texts and ERP texts show for the value of a colour
// option. Catalogue finishes are named by the maker's "finish" texts; free colours of the colour picker are named
// by the finish text of their picker property followed by their colour code in the notation of their colour
// system.
#include <algorithm>
#include <string>

#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Farbtext.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kFarbsystemNcs;
using zelvaro_rules::kFarbsystemSikkens;
using zelvaro_rules::kPickerEigenschaft;
using zelvaro_rules::kPickerFarbcode;
using zelvaro_rules::kTexteFinish;
using zelvaro_rules::MakerGlobalText;
using zelvaro_rules::MakerText;

namespace {

// The finish text of "<key>#<value>", else that of the value alone.
std::string FinishText(const std::string& value, QvLong key) {
    std::string text = zelvaro_rules::FinishTextUnterSchluessel(key, value);
    return text.empty() ? MakerText(value, kTexteFinish) : text;
}

// An NCS code loses the two characters after its third and its hyphens, and gets a hyphen after its third
// character ("S1050-Y90R" prints "S10-Y90R"); codes shorter than three characters stay as they are, and a
// hyphen among the first three leaves the code without the closing hyphen.
std::string NcsSchreibweise(std::string code) {
    if (code.size() < 3) return code;
    code.replace(3, 2, "#");
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    if (code.size() > 3) code[3] = '-';
    return code;
}

// A SIKKENS code keeps its two first characters and what follows its next six, with a blank between them; codes
// shorter than two characters stay as they are.
std::string SikkensSchreibweise(std::string code) {
    if (code.size() < 2) return code;
    code.replace(2, 6, " ");
    return code;
}

}  // namespace

namespace zelvaro_rules {

CQvVectorString PickerEigenschaften(const std::string& value) {
    CQvVectorString eigenschaften;
    ClTools::GetColorPickerPropertys(eigenschaften, value, false);
    return eigenschaften;
}

std::string PickerEigenschaft(const std::string& value) { return PickerEigenschaften(value)[kPickerEigenschaft]; }

std::string Farbcode(const std::string& system, const std::string& code) {
    if (system == kFarbsystemNcs) return NcsSchreibweise(code);
    if (system == kFarbsystemSikkens) return SikkensSchreibweise(code);
    return code;
}

}  // namespace zelvaro_rules

std::string ZelvaroUtil::GetColorCodeText4Print(const std::string& code, QvLong key) {
    if (!ClTools::CheckIfIsColorPickerValue(code)) return FinishText(code, key);
    const CQvVectorString eigenschaften = zelvaro_rules::PickerEigenschaften(code);
    const std::string system = ClTools::GetColorPickerType(code);
    return FinishText(eigenschaften[kPickerEigenschaft], key) + " - " +
           zelvaro_rules::Farbcode(system, eigenschaften[kPickerFarbcode]);
}

std::string ZelvaroUtil::GetPriceRegion(CPO_QV* element) { return zelvaro_rules::Preisregion(element); }

std::string ZelvaroUtil::FormatPickerColourCode(const std::string& system, const std::string& code) {
    return zelvaro_rules::Farbcode(system, code);
}
