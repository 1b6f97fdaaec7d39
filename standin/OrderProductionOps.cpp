// Order production as the host runs it, around the maker's named call "produktion_function_call".
//
// Where the host leaves the behaviour open:
// - Production is preceded by what precedes every output: collection, a full recalculation, collection again.
// - The global position table 20002 is built from that collection: one row per collected line in block order
//   (0 GUID, 1 "", 2 position number, 3 sub-position, "00" for a line without one). It exists only while the call
//   runs; a table 20002 the plan gave is put back afterwards. Both happen also when the call raises, and the
//   exception then passes on.
// - Without a registered "produktion_function_call" of "zelvaro" the host still collects; nothing else happens.
// - Once an order was produced, the written result lists the collected order of the latest collection.
// - The files the XML node writer wrote are listed (each once, in the order first written) until the scene is
//   reset; the result shows them under "xmlFiles".
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"
#include "standin/Internal.h"
#include "standin/OrderInternal.h"
#include "standin/StandIn.h"

namespace {

constexpr QvLong kPositionTable = 20002;
constexpr char kManufacturer[] = "zelvaro";
constexpr char kProductionCall[] = "produktion_function_call";

bool& Produced() {
    static bool produced = false;
    return produced;
}

bool& XmlWriteFailsSwitch() {
    static bool fails = false;
    return fails;
}

std::vector<std::string>& WrittenFiles() {
    static std::vector<std::string> files;
    return files;
}

void BuildPositionTable(CQxStringDataTable& positions) {
    positions.Reset();
    CTableContainer& collect = atrivo::detail::State().erpCollect;
    const CQxStringDataTable* blocks = collect.GetTable(0);
    if (blocks == nullptr) return;
    for (QvLong block = 0; block < blocks->GetRowCount(); ++block) {
        const CQxStringDataTable* lines = collect.GetTable(block + 1);
        if (lines == nullptr) continue;
        for (QvLong line = 0; line < lines->GetRowCount(); ++line) {
            const std::string number = lines->GetString(0, line, "");
            const std::size_t comma = number.find(',');
            const QvLong row = positions.GetRowCount();
            positions.Set(0, row, lines->GetString(1, line, ""));
            positions.Set(1, row, std::string());
            positions.Set(2, row, number.substr(0, comma));
            positions.Set(3, row, comma == std::string::npos ? std::string("00") : number.substr(comma + 1));
        }
    }
}

// Puts the plan's table 20002 back (or removes the production's) when production ends, however it ends.
class PositionTableScope {
public:
    PositionTableScope() {
        CTableContainer* tables = GetVarGlobalTableContainer();
        if (const CQxStringDataTable* given = tables->GetTable(kPositionTable)) {
            m_given = std::make_unique<CQxStringDataTable>(*given);
        }
        BuildPositionTable(*tables->GetOrCreateTable(kPositionTable));
    }
    ~PositionTableScope() {
        CTableContainer* tables = GetVarGlobalTableContainer();
        if (m_given) {
            *tables->GetOrCreateTable(kPositionTable) = *m_given;
        } else {
            tables->RemoveTable(kPositionTable);
        }
    }
    PositionTableScope(const PositionTableScope&) = delete;
    PositionTableScope& operator=(const PositionTableScope&) = delete;

private:
    std::unique_ptr<CQxStringDataTable> m_given;
};

}  // namespace

namespace atrivo {

void detail::ResetOrderProduction() {
    Produced() = false;
    WrittenFiles().clear();
    XmlWriteFailsSwitch() = false;
}

bool detail::XmlWritesFail() { return XmlWriteFailsSwitch(); }

void TestSwitches::SetXmlWriteFails(bool on) { XmlWriteFailsSwitch() = on; }

void detail::NoteWrittenXmlFile(const std::string& path) {
    std::vector<std::string>& files = WrittenFiles();
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

void OrderDriver::ProduceOrder() {
    StandIn::Instance().SettleOrder();
    Produced() = true;
    const PositionTableScope positions;
    CallNamed(kManufacturer, kProductionCall, 0, nullptr);
}

bool OrderDriver::OrderProduced() const { return Produced(); }

std::vector<std::string> OrderDriver::WrittenXmlFiles() const { return WrittenFiles(); }

}  // namespace atrivo
