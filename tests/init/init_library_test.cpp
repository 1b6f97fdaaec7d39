// The initialisation library as the host meets it: opened by its path, handed the application object through its
// one export, and called back through the hook and the named calls it registered.
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "support/Scene.h"

namespace {

using SetQvMcPointerFn = void (*)(CQvMc* application);

constexpr char kMaker[] = "zelvaro";

const std::vector<std::pair<std::string, std::string>> kNamedCallsInOrder = {
    {kMaker, "produktion_function_call"},
    {kMaker, "Version_function_call"},
    {kMaker, "WriteXMLPathToReg_function_call"},
    {kMaker, "WriteEMailXMLToReg_function_call"},
    {kMaker, "ModificateErpPelmarDealerCollectTablesFromManufacturer"},
};

// A fresh instance of the library (its module state as after loading): a copy of it under a name of its own,
// opened by the test itself. Closing forgets what it registered and gives the host its application object back.
class FreshLibrary {
public:
    explicit FreshLibrary(const std::string& tag) {
        m_copy = std::filesystem::temp_directory_path() /
                 ("zelvaro_init_" + std::to_string(::getpid()) + "_" + tag + ".so");
        std::filesystem::copy_file(ZELVARO_INIT_PATH, m_copy, std::filesystem::copy_options::overwrite_existing);
        m_handle = dlopen(m_copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_handle == nullptr) {
            ADD_FAILURE() << "dlopen: " << dlerror();
            return;
        }
        m_setQvMc = reinterpret_cast<SetQvMcPointerFn>(dlsym(m_handle, "SetQvMcPointer"));
    }
    ~FreshLibrary() {
        atrivo::StandIn::Instance().ForgetFunctionCalls();
        _SetQvMc(atrivo::StandIn::Instance().App());
        CPO_QV::_SetQvMcIntern(atrivo::StandIn::Instance().App());
        if (m_handle != nullptr) dlclose(m_handle);
        std::error_code ignored;
        std::filesystem::remove(m_copy, ignored);
    }
    FreshLibrary(const FreshLibrary&) = delete;
    FreshLibrary& operator=(const FreshLibrary&) = delete;

    void SetQvMcPointer(CQvMc* application) const {
        ASSERT_NE(m_setQvMc, nullptr);
        m_setQvMc(application);
    }

private:
    std::filesystem::path m_copy;
    void* m_handle = nullptr;
    SetQvMcPointerFn m_setQvMc = nullptr;
};

class InitLibraryTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Host().ForgetFunctionCalls();
    }

    static std::size_t MakerInitialisations() {
        std::size_t count = 0;
        for (const atrivo::RecordedCall& call : Host().RecordedCalls()) {
            if (call.function == "ClTools::DoAllInitStuffForManufacturer") {
                EXPECT_EQ(call.args, (std::vector<std::string>{kMaker, "0", ""}));
                ++count;
            }
        }
        return count;
    }
};

struct RegistrationCase {
    const char* name;
    std::vector<bool> handOver;  // per call of SetQvMcPointer: the application object (true) or null
    std::size_t initialisations;
    std::size_t hooks;
    bool namedCalls;
};

TEST_F(InitLibraryTest, RegistrationFollowsTheHandOversOfTheApplicationObject) {
    const RegistrationCase cases[] = {
        {"null first registers nothing", {false}, 0, 0, false},
        {"a later object registers everything", {false, true}, 1, 1, true},
        {"one object twice: initialised twice, hook and calls kept once", {true, true}, 2, 1, true},
        {"null after an object leaves the registrations", {true, false}, 1, 1, true},
    };
    int n = 0;
    for (const RegistrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = MakerInitialisations();
        {
            const FreshLibrary library("registration" + std::to_string(n++));
            for (const bool object : c.handOver) library.SetQvMcPointer(object ? Host().App() : nullptr);
            EXPECT_EQ(MakerInitialisations() - before, c.initialisations);
            EXPECT_EQ(Host().HookCount(), c.hooks);
            const std::vector<std::pair<std::string, std::string>> none;
            EXPECT_EQ(Host().NamedCalls(), c.namedCalls ? kNamedCallsInOrder : none);
        }
    }
}

TEST_F(InitLibraryTest, TheLibraryExportsOnlyItsEntryAndUsesTheProductLibrarysToolboxAndAccessoryList) {
    const std::string command = std::string("nm -D --defined-only --extern-only -C '") + ZELVARO_INIT_PATH + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> defined(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(defined, nullptr);
    std::vector<std::string> functions;
    char line[4096];
    while (std::fgets(line, sizeof line, defined.get()) != nullptr) {
        const std::string text(line);
        // "<address> T <name>": the functions the library defines and offers by name (the weak copies of
        // standard-library templates aside).
        if (text.size() > 19 && text[17] == 'T') functions.push_back(text.substr(19, text.size() - 20));
    }
    EXPECT_EQ(functions, std::vector<std::string>{"SetQvMcPointer"});

    const std::string undefinedCommand = std::string("nm -D --undefined-only -C '") + ZELVARO_INIT_PATH + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> undefined(popen(undefinedCommand.c_str(), "r"), pclose);
    ASSERT_NE(undefined, nullptr);
    std::string imported;
    while (std::fgets(line, sizeof line, undefined.get()) != nullptr) imported += line;
    // Taken from the product library by name, so that both libraries have one toolbox and one accessory list.
    for (const char* name : {"GetZelvaroUtil()", "ZelvaroSharedAccessoryList()", "ZelvaroUtil::Get_QVP_QZVersion",
                             "ZelvaroUtil::Get_OWN_QZVersion"}) {
        EXPECT_NE(imported.find(name), std::string::npos) << name;
    }
}

TEST_F(InitLibraryTest, VersionCallStoresThePlansAndTheRunningHostsVersionOnTheScene) {
    LoadCatalogueJson({{"manufacturer", "zelvaro"}, {"environment", {{"hostVersion", "7.4.1"}}}});
    Scene()->F_SS("QV_KANTO_VERSION_INFO", "7.2.0");
    const FreshLibrary library("version");
    library.SetQvMcPointer(Host().App());
    ASSERT_TRUE(Host().CallNamed(kMaker, "Version_function_call"));
    EXPECT_EQ(Scene()->GetStringLocal(PID_PLAN_HOST_VERSION, "-"), "7.2.0");
    EXPECT_EQ(Scene()->GetStringLocal(PID_RUNNING_HOST_VERSION, "-"), "7.4.1");
}

struct ExportFolderCase {
    const char* name;
    const char* folder;     // global text 7900724
    const char* stored;     // the registry's value before, null = none
    const char* expected;   // the registry's value after, "" = none
    std::size_t writes;
    std::size_t reads;
};

TEST_F(InitLibraryTest, ExportFolderReachesTheRegistryOnlyWhenChosenAndChanged) {
    const std::string key = "Software\\atrivo\\zelvaro";
    const ExportFolderCase cases[] = {
        {"no folder chosen: the registry is not touched", "", "C:\\old", "C:\\old", 0, 0},
        {"the same folder: read twice, nothing written", "C:\\export", "C:\\export", "C:\\export", 0, 2},
        {"another folder: written once", "C:\\new", "C:\\old", "C:\\new", 1, 2},
        {"no value yet: created with the placeholder, then written", "C:\\new", nullptr, "C:\\new", 2, 2},
    };
    const FreshLibrary library("exportfolder");
    library.SetQvMcPointer(Host().App());
    for (const ExportFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ClearRegistry();
        if (c.stored != nullptr) {
            atrivo::LoadError error;
            const nlohmann::json registry = {{"1", {{key, {{"ExportPath_ERP", c.stored}}}}}};
            ASSERT_TRUE(Host().LoadRegistryText(registry.dump(), "registry.json", &error)) << error.ToString();
        }
        GetVarGlobalTemp()->SetString(PID_ERP_EXPORT_FOLDER, c.folder);
        ASSERT_TRUE(Host().CallNamed(kMaker, "WriteXMLPathToReg_function_call"));
        EXPECT_EQ(Host().RegistryValue(1, key, "ExportPath_ERP"), c.expected);
        EXPECT_EQ(Host().RegistryWrites(), c.writes);
        EXPECT_EQ(Host().RegistryReads(), c.reads);
    }
}

// The host may withdraw its application object after the library registered: the handlers and the hook then
// return at once, with nothing read or written (without the object there is no scene to write to).
TEST_F(InitLibraryTest, CallsAfterTheApplicationObjectWasWithdrawnTouchNothing) {
    const FreshLibrary library("withdrawn");
    library.SetQvMcPointer(Host().App());
    library.SetQvMcPointer(nullptr);
    GetVarGlobalTemp()->SetString(PID_ERP_EXPORT_FOLDER, "C:\\export");
    for (const auto& [maker, name] : kNamedCallsInOrder) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Host().CallNamed(maker, name));
    }
    Host().SendMessage(100);
    Host().SendMessage(510);
    EXPECT_EQ(Host().RegistryReads(), 0u);
    EXPECT_EQ(Host().RegistryWrites(), 0u);
    _SetQvMc(Host().App());
    EXPECT_FALSE(Scene()->ExistsStringLocal(PID_RUNNING_HOST_VERSION));
}

}  // namespace
