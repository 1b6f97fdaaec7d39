// The ERP module's order side: ERP variables of an object, the collected order (order blocks per manufacturer and
// program with their lines, the scene's table 150) and the global position table 20002. Every collection ends
// with the hooks' message 100 and the dealer collect calls (FunctionCallOps.cpp).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/ObjKitDll.h"
#include "standin/Internal.h"
#include "standin/OrderInternal.h"
#include "standin/StandIn.h"

namespace atrivo::detail {

namespace {

constexpr QvLong kTableErpVariables = 400;
constexpr QvLong kTableSceneOrder = 150;
constexpr QvLong kIdNotInOrder = 10547;
constexpr QvLong kIdPositionArticle = 2000;
constexpr QvLong kIdPositionQuantity = 2010;
constexpr QvLong kIdPriceGroup = 10790;
constexpr QvLong kIdPrice = 10793;
constexpr QvLong kIdOrderText = 10604;

struct OrderLine {
    CPO_QV* obj = nullptr;
    std::string article;
    QvLong quantity = 1;
    std::string number;
};

// The nearest master at or above the object, null when none.
CPO_QV* OwningMaster(CPO_QV* obj) {
    for (CPO_QV* p = obj; p != nullptr; p = p->GetParentLO()) {
        if (Data(p).isMaster) return p;
    }
    return nullptr;
}

double LinePrice(CPO_QV* obj, const std::string& article) {
    double price = obj->ExistsDoubleLocal(kIdPrice) ? obj->GetDoubleLocal(kIdPrice, 0.0)
                                                    : CataloguePrice(obj, article, obj->GetLongGlobal(kIdPriceGroup, 1, 0));
    double percent = 0.0;
    for (const PercentSurcharge& p : Data(obj).percentSurcharges) percent += p.percent;
    return price * (1.0 + percent / 100.0);
}

std::string JoinedErpTexts(const CPO_QV* obj) {
    std::string joined;
    for (const ErpTextLine& t : Data(obj).erpTexts) {
        if (!joined.empty()) joined += "\n";
        joined += t.text;
    }
    return joined;
}

std::string TwoDigits(QvLong n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void CollectOrder() {
    CQvMc_Data& app = AppData();
    std::vector<OrderLine> lines;
    std::map<const CPO_QV*, std::pair<QvLong, QvLong>> numbers;  // master -> (position, last sub-position)
    QvLong nextPosition = 0;
    ForEachInTree(app.scene, [&](CPO_QV* obj) {
        if (obj == app.scene) return;
        if (Data(obj).isMaster) {
            const std::string article = obj->GetStringGlobal(kIdModel, "", 0);
            if (article.empty() || obj->GetLongLocal(kIdNotInOrder, 0) == 1) return;
            numbers[obj] = {++nextPosition, 0};
            lines.push_back({obj, article, 1, std::to_string(nextPosition)});
        } else if (obj->GetClassID() == kKindSurchargePosition) {
            const std::string article = obj->GetStringLocalTemp(kIdPositionArticle, "");
            if (article.empty()) return;
            std::string number;
            if (const auto it = numbers.find(OwningMaster(obj)); it != numbers.end()) {
                number = std::to_string(it->second.first) + "," + TwoDigits(++it->second.second);
            }
            lines.push_back({obj, article, obj->GetLongLocalTemp(kIdPositionQuantity, 1), number});
        }
    });

    CTableContainer& collect = State().erpCollect;
    collect.Clear();
    CQxStringDataTable* blocks = collect.GetOrCreateTable(0);
    CQxStringDataTable* sceneOrder = app.scene->GetTableContainerNumbered()->GetOrCreateTable(kTableSceneOrder);
    sceneOrder->Reset();
    for (const OrderLine& line : lines) {
        const std::string manuf = line.obj->GetStringGlobal(kIdManufacturer, "", 0);
        const std::string program = line.obj->GetStringGlobal(kIdProgram, "", 0);
        QvLong block = 0;
        while (block < blocks->GetRowCount() &&
               !(blocks->GetString(0, block, "") == manuf && blocks->GetString(2, block, "") == program)) {
            ++block;
        }
        if (block == blocks->GetRowCount()) {
            blocks->Set(0, block, manuf);
            blocks->Set(1, block, "");
            blocks->Set(2, block, program);
            blocks->Set(3, block, "");
        }
        CQxStringDataTable* table = collect.GetOrCreateTable(block + 1);
        const QvLong row = table->GetRowCount();
        table->Set(0, row, line.number);
        table->Set(1, row, line.obj->GetGUID());
        table->Set(2, row, line.article);
        table->Set(5, row, line.quantity);
        table->Set(6, row, LinePrice(line.obj, line.article));
        table->Set(9, row, JoinedErpTexts(line.obj));
        table->Set(10, row, "");
        table->Set(21, row, program);

        const QvLong r = sceneOrder->GetRowCount();
        sceneOrder->Set(0, r, program);
        sceneOrder->Set(1, r, line.quantity);
        sceneOrder->Set(2, r, line.article);
        sceneOrder->Set(3, r, line.obj->GetGUID());
        sceneOrder->Set(29, r, "");
        sceneOrder->Set(33, r, "");
        sceneOrder->Set(35, r, manuf);
        sceneOrder->Set(43, r, line.obj->GetStringLocal(kIdOrderText, ""));
    }
    AfterCollection();
}

}  // namespace atrivo::detail

CTableContainer* GetVarGlobalTableContainer() { return &atrivo::detail::State().globalTables; }

CTableContainer* CQvInfoCenter::GetErpCollectTableContainer() { return &atrivo::detail::State().erpCollect; }

QvLong ClTools::ErpPelmarPutVariable(CPO_QV* obj, const std::string& name, const std::string& value, QvLong) {
    if (obj == nullptr) return 1;
    CQxStringDataTable* table = obj->GetTableContainerNumbered()->GetOrCreateTable(atrivo::detail::kTableErpVariables);
    QvLong row = table->FindRow(0, name);
    if (row < 0) {
        row = table->GetRowCount();
        table->Set(0, row, name);
    }
    table->Set(1, row, value);
    return 1;
}

QvLong ClTools::ErpPelmarDealerCollectTableIndexGet(const std::string& manuf, const std::string& program) {
    CQxStringDataTable* blocks = atrivo::detail::State().erpCollect.GetTable(0);
    if (blocks == nullptr) return 0;
    for (QvLong row = 0; row < blocks->GetRowCount(); ++row) {
        if (blocks->GetString(0, row, "") == manuf && blocks->GetString(2, row, "") == program) return row + 1;
    }
    return 0;
}

QvLong ClTools::ErpPelmarCollectAll(bool, bool, const std::string&, QvLong) {
    atrivo::detail::CollectOrder();
    return 1;
}

namespace atrivo {

void SceneDriver::CollectOrder() { detail::CollectOrder(); }

void SceneDriver::SettleOrder() {
    detail::CollectOrder();
    Recalculate();
    detail::CollectOrder();
}

}  // namespace atrivo
