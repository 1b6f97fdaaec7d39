// Failure switches the driver sets to see how rules meet a failing host call.
#include <algorithm>
#include <stdexcept>

#include "standin/Internal.h"

namespace atrivo::detail {

void ThrowIfMakerTextFails(const std::string& key) {
    const std::vector<std::string>& keys = AppData().makerTextKeysThrow;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
        throw std::runtime_error("reading maker text " + key + " failed (test switch)");
    }
}

void ThrowIfTraceLineFails(std::string_view name) {
    if (!traceLineSwitchUsed) return;
    const std::vector<std::string>& names = AppData().traceLinesThrow;
    if (!names.empty() && std::find(names.begin(), names.end(), name) != names.end()) {
        throw std::runtime_error("tracing " + std::string(name) + " failed (test switch)");
    }
}

}  // namespace atrivo::detail

namespace atrivo {

void TestSwitches::SetMakerTextThrows(const std::string& key, bool on) {
    std::vector<std::string>& keys = detail::AppData().makerTextKeysThrow;
    std::erase(keys, key);
    if (on) {
        keys.push_back(key);
        detail::makerTextSwitchUsed = true;
    }
}

void TestSwitches::SetChildSlotRefused(QvLong first, QvLong second, bool on) {
    std::vector<std::pair<QvLong, QvLong>>& slots = detail::AppData().refusedChildSlots;
    std::erase(slots, std::pair{first, second});
    if (on) slots.emplace_back(first, second);
}

void TestSwitches::SetTraceLineThrows(const std::string& name, bool on) {
    std::vector<std::string>& names = detail::AppData().traceLinesThrow;
    std::erase(names, name);
    if (on) {
        names.push_back(name);
        detail::traceLineSwitchUsed = true;
        detail::TraceWatchChanged();
    }
}

}  // namespace atrivo
