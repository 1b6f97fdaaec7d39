// The small named calls: the host versions on the scene root, the export folder into the registry, and the mail
// export call, which has nothing to do.
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"
#include "host/Registry.h"
#include "init/Module.h"
#include "init/NamedCalls.h"

namespace zelvaro_init {

namespace {

// The registry value that keeps the export folder, under the host's master folder and the maker's key.
constexpr QvLong kRegistryMode = 1;
constexpr char kMakerKey[] = "\\zelvaro";
constexpr char kExportPathValue[] = "ExportPath_ERP";
constexpr char kMissingValue[] = "###||###";

}  // namespace

QvLong VersionFunctionCall(QvLong, CPO_QV*) {
    if (!AnwendungDa()) return 0;
    ZelvaroUtil* util = GetZelvaroUtil();
    const std::string planVersion = util->Get_QVP_QZVersion();
    const std::string runningVersion = util->Get_OWN_QZVersion();
    CPO_QV* scene = GetQvMc()->PointerGetScenePointer();
    scene->AddString(PID_PLAN_HOST_VERSION, planVersion, true);
    scene->AddString(PID_RUNNING_HOST_VERSION, runningVersion, true);
    return 0;
}

// The registry is written only when the user chose a folder and it differs from the stored one; the value is read
// once more afterwards, as the host's registry expects.
QvLong WriteXMLPathToRegFunctionCall(QvLong, CPO_QV*) {
    if (!AnwendungDa()) return 0;
    const std::string folder = GetVarGlobalTemp()->GetString(PID_ERP_EXPORT_FOLDER, "");
    if (folder.empty()) return 0;
    const std::string keyPath = GetQvEnviromentInfo()->ApplicationInfoGetRegistryMasterFolder() + kMakerKey;
    CRegistrySimple* registry = GetRegistrySimple();
    const std::string stored = registry->GetOrSetStringValue(kRegistryMode, keyPath, kExportPathValue, kMissingValue,
                                                             true);
    if (stored != folder) registry->SetStringValue(kRegistryMode, keyPath, kExportPathValue, folder);
    registry->GetOrSetStringValue(kRegistryMode, keyPath, kExportPathValue, kMissingValue, true);
    return 0;
}

QvLong WriteEMailXMLToRegFunctionCall(QvLong, CPO_QV*) { return 0; }

}  // namespace zelvaro_init
