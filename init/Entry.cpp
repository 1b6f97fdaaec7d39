// The library's one way in: the host hands over its application object through SetQvMcPointer; with an object the
// maker is initialised and the hook and the named calls are handed to the host's function-call registry.
#include "frame/ZelvaroExport.h"
#include "host/FunctionCall.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/Module.h"
#include "init/NamedCalls.h"

namespace zelvaro_init {

namespace {

struct NamedCall {
    const char* name;
    QvNamedFunction handler;
};

// The named calls in the order of registration.
constexpr NamedCall kNamedCalls[] = {
    {"produktion_function_call", &ProduktionFunctionCall},
    {"Version_function_call", &VersionFunctionCall},
    {"WriteXMLPathToReg_function_call", &WriteXMLPathToRegFunctionCall},
    {"WriteEMailXMLToReg_function_call", &WriteEMailXMLToRegFunctionCall},
    {"ModificateErpPelmarDealerCollectTablesFromManufacturer", &ModifyDealerCollectTables},
};

// The maker is initialised and the hook handed over on every call; the named calls only once per session.
void RegisterFunctionCalls() {
    GetClTools()->DoAllInitStuffForManufacturer(kHersteller, 0, "");
    CQvFunctionCall* registry = CQvFunctionCallController::GetQvFunctionCallPointer();
    registry->AddFunction(&ErpCollectHook);
    if (Registriert()) return;
    for (const NamedCall& call : kNamedCalls) registry->AddFunction(kHersteller, call.name, call.handler);
    SetzeRegistriert();
}

}  // namespace

}  // namespace zelvaro_init

extern "C" ZELVARO_EXPORT void SetQvMcPointer(CQvMc* application) {
    zelvaro_init::SetzeAnwendung(application);
    _SetQvMc(application);
    if (application == nullptr) return;
    CPO_QV::_SetQvMcIntern(application);
    zelvaro_init::RegisterFunctionCalls();
}
