// The host's function-call registry: the message hooks and named calls the plug-ins hand over, and the host's
// calls back into them.
//
// Where the host leaves the behaviour open:
// - A hook handed over again is kept once, in the place of its first registration; hooks get a message in
//   registration order. A named call is keyed by (manufacturer, name), both compared exactly; registering the pair
//   again replaces its handler and keeps its place.
// - After every collection of the order (ClTools::ErpPelmarCollectAll, and the driver's collections) message 100
//   goes to every hook, then every registered "ModificateErpPelmarDealerCollectTablesFromManufacturer" is called
//   with (0, null), in registration order.
// - Unloading the plug-ins forgets every hook and named call: their code is gone.
// - ClTools::DoAllInitStuffForManufacturer only records the call ("ClTools::DoAllInitStuffForManufacturer", the
//   manufacturer, the number as decimal text and the text).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/FunctionCall.h"
#include "host/ObjKitDll.h"
#include "standin/Internal.h"
#include "standin/OrderInternal.h"
#include "standin/StandIn.h"

namespace {

constexpr QvLong kMessageCollected = 100;
constexpr const char kDealerCollectCall[] = "ModificateErpPelmarDealerCollectTablesFromManufacturer";

struct NamedCall {
    std::string manufacturer;
    std::string name;
    QvNamedFunction handler = nullptr;
};

struct Registrations {
    std::vector<QvHookFunction> hooks;
    std::vector<NamedCall> calls;
};

Registrations& Registered() {
    static Registrations registrations;
    return registrations;
}

const NamedCall* FindCall(const std::string& manufacturer, const std::string& name) {
    for (const NamedCall& call : Registered().calls) {
        if (call.manufacturer == manufacturer && call.name == name) return &call;
    }
    return nullptr;
}

}  // namespace

void CQvFunctionCall::AddFunction(QvHookFunction hook) {
    std::vector<QvHookFunction>& hooks = Registered().hooks;
    if (hook != nullptr && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void CQvFunctionCall::AddFunction(const std::string& manufacturer, const std::string& name, QvNamedFunction handler) {
    for (NamedCall& call : Registered().calls) {
        if (call.manufacturer == manufacturer && call.name == name) {
            call.handler = handler;
            return;
        }
    }
    Registered().calls.push_back({manufacturer, name, handler});
}

CQvFunctionCall* CQvFunctionCallController::GetQvFunctionCallPointer() {
    static CQvFunctionCall registry;
    return &registry;
}

void ClTools::DoAllInitStuffForManufacturer(const std::string& manuf, QvLong mode, const std::string& text) {
    atrivo::detail::RecordCall("ClTools::DoAllInitStuffForManufacturer", nullptr, {manuf, std::to_string(mode), text});
}

namespace atrivo {

namespace detail {

void AfterCollection() {
    StandIn::Instance().SendMessage(kMessageCollected, 0);
    // A handler may register further calls: the list is copied first.
    const std::vector<NamedCall> calls = Registered().calls;
    for (const NamedCall& call : calls) {
        if (call.name == kDealerCollectCall && call.handler != nullptr) call.handler(0, nullptr);
    }
}

void ForgetFunctionCalls() {
    Registered().hooks.clear();
    Registered().calls.clear();
}

}  // namespace detail

bool OrderDriver::HasNamedCall(const std::string& manufacturer, const std::string& name) const {
    return FindCall(manufacturer, name) != nullptr;
}

std::vector<std::pair<std::string, std::string>> OrderDriver::NamedCalls() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const NamedCall& call : Registered().calls) out.emplace_back(call.manufacturer, call.name);
    return out;
}

bool OrderDriver::CallNamed(const std::string& manufacturer, const std::string& name, QvLong value, CPO_QV* object) {
    const NamedCall* call = FindCall(manufacturer, name);
    if (call == nullptr || call->handler == nullptr) return false;
    call->handler(value, object);
    return true;
}

void OrderDriver::SendMessage(QvLong message, QvLong value) {
    const std::vector<QvHookFunction> hooks = Registered().hooks;
    for (QvHookFunction hook : hooks) hook(message, value);
}

std::size_t OrderDriver::HookCount() const { return Registered().hooks.size(); }

void OrderDriver::ForgetFunctionCalls() { detail::ForgetFunctionCalls(); }

}  // namespace atrivo
