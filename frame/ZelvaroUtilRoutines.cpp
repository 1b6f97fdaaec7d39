// The toolbox's small routines: joining and splitting texts, the three-way number comparison, the two-decimal
// number texts of the ERP values, the check of a required value, the scene-to-element synchronisation of a
// catalogue option and the two host version texts. Only the two joining routines are traced; the others let
// exceptions pass to their caller.
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

namespace {

constexpr const char* kAddStringSeparatorsName = "ZelvaroUtil::AddStringSeparators";
constexpr const char* kRoundStrNumVal2PrecName = "ZelvaroUtil::RoundStrNumVal2Prec";

// Values within this distance of zero (both ends included) are reported to the ERP as the code "E001".
constexpr double kErpZeroBand = 0.001;
const std::string kErpZeroCode = "E001";

// Per-object string table whose cell (0, 0) remembers the scene's option value as it was at the end of the
// element's previous synchronisation.
const std::string kOptionMemoryTable = "TempProperties";
// Scene feature holding the host version recorded with the plan.
const std::string kPlanHostVersionFeature = "QV_KANTO_VERSION_INFO";

// The value in hundredths: the integer part, cut toward zero, of value * 100 + 0.5, as a 32-bit host long.
// A sum beyond the host long range saturates at its ends (INT32_MIN or INT32_MAX hundredths) rather than
// overflowing, so the texts of values in range are unchanged and larger values give the text of the nearest
// end; a value that is not a number counts as 0 hundredths.
QvLong HundredthsCutTowardZero(double value) {
    const double shifted = value * 100.0 + 0.5;
    if (std::isnan(shifted)) return 0;
    const double cut = std::trunc(shifted);
    constexpr QvLong kLowest = std::numeric_limits<QvLong>::min();
    constexpr QvLong kHighest = std::numeric_limits<QvLong>::max();
    if (cut <= static_cast<double>(kLowest)) return kLowest;
    if (cut >= static_cast<double>(kHighest)) return kHighest;
    return static_cast<QvLong>(cut);
}

}  // namespace

std::string ZelvaroUtil::AddStringSeparators(const CQvVectorString& texts, char separator) {
    ZELVARO_GUARD_BEGIN(kAddStringSeparatorsName)
        if (texts.size() < 2) return "";
        std::string joined = texts[0];
        for (QvLong i = 1; i < texts.size(); ++i) {
            joined += separator;
            joined += texts[i];
        }
        return joined;
    ZELVARO_GUARD_END
    return "";
}

void ZelvaroUtil::AddStringSeparators(std::string& text, char separator) {
    ZELVARO_GUARD_BEGIN(kAddStringSeparatorsName)
        if (text.size() < 2) return;
        std::string spaced(1, text[0]);
        spaced.reserve(2 * text.size() - 1);
        for (std::size_t i = 1; i < text.size(); ++i) {
            spaced += separator;
            spaced += text[i];
        }
        text = spaced;
    ZELVARO_GUARD_END
}

bool ZelvaroUtil::CheckIfValuesMatchingOrEmpty(std::string required, std::string actual) {
    return required.empty() || required == actual;
}

short ZelvaroUtil::CompareNum(double a, double b, double tolerance) {
    // Every comparison with a value that is not a number is false, so such a pair counts as equal.
    const double d = a - b;
    if (d > tolerance) return 1;
    if (d < -tolerance) return 2;
    return 0;
}

std::string ZelvaroUtil::RoundNumVal2Prec(double value) {
    if (value >= -kErpZeroBand && value <= kErpZeroBand) return kErpZeroCode;
    return Qv2String(HundredthsCutTowardZero(value) / 100.0, 2);
}

std::string ZelvaroUtil::RoundStrNumVal2Prec(std::string text) {
    return RoundNumVal2Prec(atof_QV(text, __LINE__, kRoundStrNumVal2PrecName));
}

void ZelvaroUtil::SplitStrToVec(std::vector<std::string>& parts, std::string text, char separator) {
    parts.clear();
    std::string current;
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        if (pos == text.size() || text[pos] == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += text[pos];
        }
    }
}

void ZelvaroUtil::SwitchGlobalLocalProperties(CPO_QV* object, QvLong option) {
    CQxStringDataTable* memory = object->GetTableContainer()->GetTablePointer(kOptionMemoryTable);
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    // An option the catalogue does not define (key 0 or less) names nothing: nothing is read or written under it.
    if (key <= 0) return;
    const std::string remembered = memory->GetString(0, 0, "");
    CPO_QV* scene = GetQvMc()->PointerGetScenePointer();
    const std::string sceneValue = scene->GetStringGlobal(key, "", 0);
    std::string value = object->GetStringGlobal(key, "", 0);
    if (!sceneValue.empty() && !remembered.empty() && sceneValue != remembered) value = sceneValue;
    object->AddString(key, value, true);
    memory->SetString(0, 0, scene->GetStringGlobal(key, "", 0));
}

std::string ZelvaroUtil::Get_QVP_QZVersion() {
    CPO_QV* scene = GetQvMc()->PointerGetScenePointer();
    return scene->FeatureGetFM()->GetFeatureString(kPlanHostVersionFeature, "");
}

std::string ZelvaroUtil::Get_OWN_QZVersion() { return GetQvInfoCenter()->KantoKantoDVersionGetAtrivoVersion(0); }
