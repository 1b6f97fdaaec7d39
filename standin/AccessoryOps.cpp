// Automatic positions of the collected order, the planned programs and the removal of an order position.
//
// Where the host leaves the behaviour open:
// - An automatic position is a row of the scene's table 150 (0 program, 1 quantity as a whole number, 2 article,
//   3 "", 29 origin, 33 "", 35 manufacturer) and a line of the block (manufacturer, program) of the collected order,
//   the block appended when missing: 0 "" (no position number), 1 "" (no object), 2 article, 5 quantity, 6 the
//   unit price of the article in price group 1 (the block's program of the manufacturer's catalogue first, as for
//   every collected line), 9 text B, 10 "", 21 program. Text A has no place in the order: the call is recorded
//   (manufacturer, program, origin, article, quantity, text A, text B) for the driver. A position
//   added while message 100 runs belongs to that collection; the next collection rebuilds the order without it.
// - The planned programs are the (manufacturer, program) pairs, read inherited, of the planning objects (key
//   20100) of the scene tree in scene-walk order; an object without a program gives no row.
// - Removing position r: r must be a row of table 150; its line is the line of its block that has as many rows of
//   the same (manufacturer, program) before it in table 150 as the row has, since both are appended in the same
//   order. Both go; a row out of range removes nothing.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/ObjKitDll.h"
#include "standin/Internal.h"
#include "standin/KeyIndex.h"
#include "standin/StandIn.h"

using namespace atrivo::detail;

namespace {

constexpr QvLong kTableSceneOrder = 150;
constexpr QvLong kPriceGroupOfAutomaticPositions = 1;
// The message the hooks get before a position is removed, and the global long that names its row of table 150.
constexpr QvLong kMessagePositionRemoved = 510;
constexpr QvLong kVarRemovedOrderRow = 2000;

CQxStringDataTable* SceneOrder(bool create) {
    CTableContainer* tables = AppData().scene->GetTableContainerNumbered();
    return create ? tables->GetOrCreateTable(kTableSceneOrder) : tables->GetTable(kTableSceneOrder);
}

// The block (manufacturer, program) of the collected order: its index, appended when missing and create is set;
// -1 when missing.
QvLong OrderBlock(const std::string& manufacturer, const std::string& program, bool create) {
    CTableContainer& collect = State().erpCollect;
    CQxStringDataTable* blocks = collect.GetOrCreateTable(0);
    for (QvLong block = 0; block < blocks->GetRowCount(); ++block) {
        if (blocks->GetString(0, block, "") == manufacturer && blocks->GetString(2, block, "") == program) {
            return block;
        }
    }
    if (!create) return -1;
    const QvLong block = blocks->GetRowCount();
    blocks->Set(0, block, manufacturer);
    blocks->Set(1, block, std::string());
    blocks->Set(2, block, program);
    blocks->Set(3, block, std::string());
    collect.GetOrCreateTable(block + 1);
    return block;
}

}  // namespace

void CQvInfoCenter::ProgInfoGetPlannedPrograms(CQxStringDataTable* table) {
    if (table == nullptr) return;
    table->Reset();
    std::unordered_set<std::string> seen;  // the pairs of manufacturer and program listed
    std::string_view lastManufacturer;
    std::string_view lastProgram;  // empty: no pair met yet (a pair without a program is never listed)
    // The planning objects below the scene in walk order, from the key index rather than a walk of every object.
    std::vector<CPO_QV*> planning;
    SceneObjectsWithKey(kKeyPlanningObject, std::numeric_limits<QvLong>::max(), planning);
    for (CPO_QV* obj : planning) {
        // An object that inherits both values from a planning object above it has that object's pair, which came
        // earlier in the walk.
        CPO_QV* parent = obj->GetParentLO();
        if (parent != AppData().scene && parent->IfIsKey(kKeyPlanningObject) && !obj->ExistsStringLocal(kIdProgram) &&
            !obj->ExistsStringLocal(kIdManufacturer)) {
            continue;
        }
        // The texts are read in place: nothing below writes a string of an object.
        const std::string_view program = InheritedText(obj, kIdProgram);
        if (program.empty()) continue;
        const std::string_view manufacturer = InheritedText(obj, kIdManufacturer);
        // Objects that follow each other in the walk mostly share their pair; the last pair met is known listed.
        if (program == lastProgram && manufacturer == lastManufacturer) continue;
        lastProgram = program;
        lastManufacturer = manufacturer;
        if (!seen.insert(PairKey(manufacturer, program)).second) continue;
        const QvLong row = table->GetRowCount();
        table->Set(0, row, std::string(manufacturer));
        table->Set(1, row, std::string(program));
    }
}

std::string ClTools::ErpPelmarZubehoerMoebelprogAutomatischEintragen(
    const std::string& manuf, const std::string& program, const std::string&, const std::string& origin,
    const std::string& article, double quantity, double, double, double, const std::string&, const std::string&,
    const std::string&, const std::string&, const std::string&, const std::string&, const std::string&, QvLong,
    const std::string& textA, const std::string& textB, const std::string&, const std::string&, CQvVectorString&,
    const std::string&) {
    RecordCall("ClTools::ErpPelmarZubehoerMoebelprogAutomatischEintragen", nullptr,
               {manuf, program, origin, article, Qv2String(quantity), textA, textB});
    const auto wholeQuantity = static_cast<QvLong>(std::llround(quantity));
    CQxStringDataTable* sceneOrder = SceneOrder(true);
    const QvLong r = sceneOrder->GetRowCount();
    sceneOrder->Set(0, r, program);
    sceneOrder->Set(1, r, wholeQuantity);
    sceneOrder->Set(2, r, article);
    sceneOrder->Set(3, r, std::string());
    sceneOrder->Set(29, r, origin);
    sceneOrder->Set(33, r, std::string());
    sceneOrder->Set(35, r, manuf);

    const QvLong block = OrderBlock(manuf, program, true);
    CQxStringDataTable* lines = State().erpCollect.GetOrCreateTable(block + 1);
    const QvLong line = lines->GetRowCount();
    lines->Set(0, line, std::string());
    lines->Set(1, line, std::string());
    lines->Set(2, line, article);
    lines->Set(5, line, wholeQuantity);
    lines->Set(6, line, CataloguePrice(manuf, program, article, kPriceGroupOfAutomaticPositions));
    lines->Set(9, line, textB);
    lines->Set(10, line, std::string());
    lines->Set(21, line, program);
    return "";
}

namespace atrivo::detail {

bool RemoveOrderPosition(QvLong row) {
    CQxStringDataTable* sceneOrder = SceneOrder(false);
    if (sceneOrder == nullptr || row < 0 || row >= sceneOrder->GetRowCount()) return false;
    const std::string manufacturer = sceneOrder->GetString(35, row, "");
    const std::string program = sceneOrder->GetString(0, row, "");
    QvLong before = 0;
    for (QvLong r = 0; r < row; ++r) {
        if (sceneOrder->GetString(35, r, "") == manufacturer && sceneOrder->GetString(0, r, "") == program) ++before;
    }
    sceneOrder->DelRow(row);
    const QvLong block = OrderBlock(manufacturer, program, false);
    if (block < 0) return true;
    if (CQxStringDataTable* lines = State().erpCollect.GetTable(block + 1);
        lines != nullptr && before < lines->GetRowCount()) {
        lines->DelRow(before);
    }
    return true;
}

}  // namespace atrivo::detail

namespace atrivo {

void OrderDriver::RemoveOrderPosition(QvLong row) {
    GetVarGlobalTemp()->SetLong(kVarRemovedOrderRow, row);
    SendMessage(kMessagePositionRemoved, 0);
    detail::RemoveOrderPosition(row);
}

}  // namespace atrivo
