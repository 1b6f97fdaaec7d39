// ERP values of planning objects: values mapped to what the ERP system expects, ERP variables by the program's
// attribute table, the ERP group id, and the position number under which an object stands in the order.
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

namespace {

constexpr char kTabelleWertzuordnung[] = "-ERP-VALUE-MAPPING";
constexpr char kTabelleAttribute[] = "-ERP-ATTRIBUTES";
constexpr char kTabelleGruppenId[] = "-ERP-GROUP-ID";

// Lines by which the host's diagnostics name the callers.
constexpr QvLong kZeileZuordnung = 15255;
constexpr QvLong kZeileAttribute = 15200;
constexpr QvLong kZeileModus = 15224;

// Mapping modes: none, strict (a value without a row becomes empty), lenient (it passes unchanged).
constexpr QvLong kModusStreng = 1;

// The global position table: GUID, position number and sub-position ("00" = none).
constexpr QvLong kTabellePositionen = 20002;
constexpr QvLong kSpalteGuid = 0;
constexpr QvLong kSpalteNummer = 2;
constexpr QvLong kSpalteUnterposition = 3;
constexpr char kOhneUnterposition[] = "00";

// The collect tables: position number and GUID; table 0 lists the collect tables.
constexpr QvLong kSpalteSammelNummer = 0;
constexpr QvLong kSpalteSammelGuid = 1;

CQxStringDataTable* Programmtabelle(CPO_QV* object, const char* suffix, const char* caller, QvLong line) {
    return CQvInfoCenter::ProgTableGet(zelvaro_rules::ProgramOf(object), zelvaro_rules::ManufacturerOf(object), suffix,
                                       caller, line);
}

// The position number of the global position table, "" when the object has none there.
std::string NummerAusPositionstabelle(const std::string& guid) {
    const CQxStringDataTable* table = GetVarGlobalTableContainer()->GetTable(kTabellePositionen);
    if (table == nullptr || table->GetRowCount() < 1) return "";
    const QvLong row = table->FindRow(kSpalteGuid, guid);
    if (row < 0) return "";
    std::string nummer = table->GetString(kSpalteNummer, row, "");
    const std::string unter = table->GetString(kSpalteUnterposition, row, "");
    // An empty sub-position is no sub-position: it would leave a dangling comma in the article text.
    if (unter != kOhneUnterposition && !unter.empty()) nummer += "," + unter;
    return nummer;
}

// The row of the collect table that holds the GUID, -1 when the table is missing or holds none.
QvLong SammelZeile(CTableContainer* container, QvLong table, const std::string& guid) {
    const CQxStringDataTable* t = container->GetTable(table);
    return t == nullptr ? -1 : t->FindRow(kSpalteSammelGuid, guid);
}

std::string NummerAusSammeltabellen(const std::string& guid, const std::string& manufacturer,
                                    const std::string& program) {
    CTableContainer* container = CQvInfoCenter::GetErpCollectTableContainer();
    QvLong found = ClTools::ErpPelmarDealerCollectTableIndexGet(manufacturer, program);
    QvLong row = found > 0 ? SammelZeile(container, found, guid) : -1;
    if (row < 0) {
        found = 0;
        if (const CQxStringDataTable* index = container->GetTable(0)) {
            const QvLong count = index->GetRowCount();
            for (QvLong t = 1; t <= count; ++t) {
                const QvLong r = SammelZeile(container, t, guid);
                if (r >= 0) {
                    found = t;
                    row = r;
                }
            }
        }
    }
    if (row < 0) return "";
    return container->GetTable(found)->GetString(kSpalteSammelNummer, row, "");
}

}  // namespace

std::string ZelvaroUtil::DoERPMappingCheck(CPO_QV* object, std::string value, QvLong mode) {
    if (mode > 0) {
        if (const CQxStringDataTable* table =
                Programmtabelle(object, kTabelleWertzuordnung, "ZelvaroUtil::DoERPMappingCheck", kZeileZuordnung)) {
            for (QvLong row = 0; row < table->GetRowCount(); ++row) {
                if (table->GetString(0, row, "") == value) return table->GetString(1, row, "");
            }
        }
    }
    return mode == kModusStreng ? "" : value;
}

bool ZelvaroUtil::PutErpVar(CPO_QV* object, std::string groupId, std::string attributeKey, std::string value, bool) {
    if (groupId.empty() || value.empty()) return false;
    const CQxStringDataTable* table = Programmtabelle(object, kTabelleAttribute, "ZelvaroUtil::PutErpVar", kZeileAttribute);
    if (table == nullptr) return false;
    for (QvLong row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetString(0, row, "") != groupId || table->GetString(1, row, "") != attributeKey) continue;
        const std::string variable = table->GetString(2, row, "");
        std::string modusText = table->GetString(3, row, "");
        if (modusText.empty()) modusText = "0";
        const QvLong mode = atol_QV(modusText, kZeileModus, "ZelvaroUtil::PutErpVar");
        const std::string mapped = DoERPMappingCheck(object, value, mode);
        if (!mapped.empty()) ClTools::ErpPelmarPutVariable(object, variable, mapped, -1);
        return true;
    }
    return false;
}

std::string ZelvaroUtil::GetErpGroupID(CPO_QV* object, std::string key) {
    return CQvInfoCenter::QueryTableGetInfoValue(object, kTabelleGruppenId, true, true, 0, key);
}

std::string ZelvaroUtil::PositionsnummerDerArtikelnummer(const std::string& guid, std::string& articleText,
                                                         const std::string& manufacturer, const std::string& program) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::PositionsnummerDerArtikelnummer")
        const std::string nummer = NummerAusPositionstabelle(guid);
        if (!nummer.empty()) {
            articleText = nummer + "*" + articleText;
            return "";
        }
        return NummerAusSammeltabellen(guid, manufacturer, program);
    ZELVARO_GUARD_END
    return "";
}
