// The ERP module's order side: ERP variables of an object, the collected order (order blocks per manufacturer and
// program with their lines, the scene's table 150) and the global position table 20002. Every collection ends
// with the hooks' message 100 and the dealer collect calls (FunctionCallOps.cpp).
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/ObjKitDll.h"
#include "standin/Internal.h"
#include "standin/OrderInternal.h"
#include "standin/StandIn.h"
#include "standin/Values.h"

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

// Visits every object below the root, depth first in child order; the visit leaves the tree as it is.
template <class Visit>
void WalkBelow(const CPO_QV* root, Visit&& visit) {
    std::vector<std::pair<const std::vector<CPO_QV*>*, std::size_t>> stack{{&Data(root).children, 0}};
    while (!stack.empty()) {
        auto& [children, next] = stack.back();
        if (next == children->size()) {
            stack.pop_back();
            continue;
        }
        CPO_QV* obj = (*children)[next++];
        visit(obj);
        stack.emplace_back(&Data(obj).children, 0);
    }
}

// Catalogue prices asked during one collection: many lines share an article, and the catalogue does not change
// while the order is collected.
class PriceMemo {
public:
    double Price(const std::string& manufacturer, const std::string& program, const std::string& article,
                 QvLong group) {
        m_key.clear();
        m_key.append(manufacturer).push_back('\0');
        m_key.append(program).push_back('\0');
        m_key.append(article).push_back('\0');
        m_key.append(std::to_string(group));
        const auto [it, added] = m_prices.try_emplace(m_key, 0.0);
        if (added) it->second = CataloguePrice(manufacturer, program, article, group);
        return it->second;
    }

private:
    std::string m_key;
    std::unordered_map<std::string, double> m_prices;
};

double LinePrice(CPO_QV* obj, const std::string& manufacturer, const std::string& program,
                 const std::string& article, PriceMemo& prices) {
    double price = obj->ExistsDoubleLocal(kIdPrice)
                       ? obj->GetDoubleLocal(kIdPrice, 0.0)
                       : prices.Price(manufacturer, program, article, obj->GetLongGlobal(kIdPriceGroup, 1, 0));
    double percent = 0.0;
    for (const PercentSurcharge& p : Data(obj).ReadOutputs().percentSurcharges) percent += p.percent;
    return price * (1.0 + percent / 100.0);
}

// The object's ERP texts one a line, written into an empty text.
void JoinErpTexts(const CPO_QV* obj, std::string& joined) {
    for (const ErpTextLine& t : Data(obj).ReadOutputs().erpTexts) {
        if (!joined.empty()) joined += "\n";
        joined += t.text;
    }
}

std::string TwoDigits(QvLong n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The order blocks (manufacturer, program) in the order their first line came, each with its table of lines.
class OrderBlocks {
public:
    explicit OrderBlocks(CTableContainer& collect) : m_collect(collect), m_blocks(collect.GetOrCreateTable(0)) {}

    CQxStringDataTable& LinesOf(const std::string& manufacturer, const std::string& program) {
        // Lines that follow each other mostly belong to one block: the last block asked for needs no look-up.
        if (m_last != nullptr && m_lastProgram == program && m_lastManufacturer == manufacturer) return *m_last;
        const auto [it, added] = m_index.try_emplace(PairKey(manufacturer, program), nullptr);
        if (added) {
            const QvLong block = m_blocks->GetRowCount();
            m_blocks->Rows().push_back(Row({manufacturer, "", program, ""}));
            it->second = m_collect.GetOrCreateTable(block + 1);
        }
        m_last = it->second;
        m_lastManufacturer = manufacturer;
        m_lastProgram = program;
        return *m_last;
    }

private:
    static QVTABLE::CQVTableRow Row(std::vector<std::string> cells) { return QVTABLE::CQVTableRow{std::move(cells)}; }

    CTableContainer& m_collect;
    CQxStringDataTable* m_blocks;
    std::unordered_map<std::string, CQxStringDataTable*> m_index;
    CQxStringDataTable* m_last = nullptr;
    std::string m_lastManufacturer;
    std::string m_lastProgram;
};

// The cells of the rows of the last collection, taken out of its tables before the next collection rebuilds them:
// handed out again emptied, their texts keep their blocks, so that most cells are written without asking the heap.
class RowStock {
public:
    void Keep(CQxStringDataTable& table) {
        for (QVTABLE::CQVTableRow& row : table.Rows()) m_cells.push_back(std::move(row.m_cells));
    }
    // The cells of a row of the given number of columns, every one empty.
    std::vector<std::string> Take(std::size_t columns) {
        if (m_cells.empty()) return std::vector<std::string>(columns);
        std::vector<std::string> cells = std::move(m_cells.back());
        m_cells.pop_back();
        for (std::string& cell : cells) cell.clear();
        cells.resize(columns);
        return cells;
    }

private:
    std::vector<std::vector<std::string>> m_cells;
};

// Columns of a line of the collected order and of the scene's order table; a row holds the cells up to its last
// column written.
constexpr std::size_t kCollectColumns = 22;
constexpr std::size_t kSceneOrderColumns = 44;

}  // namespace

void CollectOrder() {
    CQvMc_Data& app = AppData();
    std::vector<OrderLine> lines;
    std::unordered_map<const CPO_QV*, std::pair<QvLong, QvLong>> numbers;  // master -> (position, last sub-position)
    QvLong nextPosition = 0;
    WalkBelow(app.scene, [&](CPO_QV* obj) {
        if (Data(obj).isMaster) {
            std::string article = obj->GetStringGlobal(kIdModel, "", 0);
            if (article.empty() || obj->GetLongLocal(kIdNotInOrder, 0) == 1) return;
            numbers[obj] = {++nextPosition, 0};
            lines.push_back({obj, std::move(article), 1, std::to_string(nextPosition)});
        } else if (obj->GetClassID() == kKindSurchargePosition) {
            std::string article = obj->GetStringLocalTemp(kIdPositionArticle, "");
            if (article.empty()) return;
            std::string number;
            if (const auto it = numbers.find(OwningMaster(obj)); it != numbers.end()) {
                number = std::to_string(it->second.first) + "," + TwoDigits(++it->second.second);
            }
            lines.push_back({obj, std::move(article), obj->GetLongLocalTemp(kIdPositionQuantity, 1), std::move(number)});
        }
    });

    CTableContainer& collect = State().erpCollect;
    RowStock lineStock;
    for (const auto& [number, table] : collect.Tables()) {
        if (number != 0) lineStock.Keep(*table);
    }
    collect.Clear();
    OrderBlocks blocks(collect);
    CQxStringDataTable* sceneOrder = app.scene->GetTableContainerNumbered()->GetOrCreateTable(kTableSceneOrder);
    RowStock orderStock;
    orderStock.Keep(*sceneOrder);
    sceneOrder->Reset();
    std::vector<QVTABLE::CQVTableRow>& orderRows = sceneOrder->Rows();
    orderRows.reserve(lines.size());
    PriceMemo prices;
    std::string manuf;
    std::string program;
    for (OrderLine& line : lines) {
        manuf.assign(InheritedText(line.obj, kIdManufacturer));
        program.assign(InheritedText(line.obj, kIdProgram));
        const std::string& guid = Data(line.obj).guid;

        std::vector<std::string> cells = lineStock.Take(kCollectColumns);
        cells[0] = std::move(line.number);
        cells[1] = guid;
        cells[2] = line.article;
        cells[5] = Qv2String(line.quantity);
        cells[6] = ShortestDecimal(LinePrice(line.obj, manuf, program, line.article, prices));
        JoinErpTexts(line.obj, cells[9]);
        cells[21] = program;

        std::vector<std::string> order = orderStock.Take(kSceneOrderColumns);
        order[0] = program;
        order[1] = cells[5];
        order[2] = std::move(line.article);
        order[3] = guid;
        order[35] = manuf;
        order[43] = line.obj->GetStringLocal(kIdOrderText, "");
        blocks.LinesOf(manuf, program).Rows().push_back(QVTABLE::CQVTableRow{std::move(cells)});
        orderRows.push_back(QVTABLE::CQVTableRow{std::move(order)});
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
