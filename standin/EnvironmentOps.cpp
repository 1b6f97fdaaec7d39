// The host's environment beyond its installation folder: the registry master folder, the internal-manufacturer
// switch, the debug folder and the clock.
//
// Where the host leaves the behaviour open:
// - The values come from the catalogue's "environment" block (registryMasterFolder, default "Software\atrivo";
//   manufacturerInternal, default 0; debugPath, default ""; date) and the runner's options (--date, --debug-dir).
// - The clock gives the settable date when one is set, else the system's local date.
#include <ctime>
#include <string>

#include "host/CQvLevelOneCore.h"
#include "standin/Internal.h"

using atrivo::detail::State;

std::string CQvEnviromentInfo::ApplicationInfoGetRegistryMasterFolder() {
    return State().environment.registryMasterFolder;
}

QvLong CQvEnviromentInfo::SwitchManufacturerInternalGet() { return State().environment.manufacturerInternal; }

std::string CQvEnviromentInfo::PathDebugGet() { return State().environment.debugPath; }

CQvEnviromentInfo* GetQvEnviromentInfo() {
    static CQvEnviromentInfo info;
    return &info;
}

std::string CQvDateTime::GetCurrentDateTime_JJJJMMDD() {
    if (!State().environment.date.empty()) return State().environment.date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

CQvDateTime* GetQvDateTime() {
    static CQvDateTime clock;
    return &clock;
}

namespace atrivo {

bool IsHostDate(const std::string& text) {
    if (text.size() != 8) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int year = std::stoi(text.substr(0, 4));
    const int month = std::stoi(text.substr(4, 2));
    const int day = std::stoi(text.substr(6, 2));
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace atrivo
