#include "rules/panels/GenlineAusfInfo.h"

#include <algorithm>
#include <vector>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

namespace {

constexpr double kEps = 0.001;
// Mark of an execution chosen to be empty, as the lists keep it.
constexpr const char kLeer[] = "#C#LEER#C#";
// Nothing found yet while a piece records; never stored.
constexpr const char kNochNichts[] = "##*LEER*##";
constexpr const char* kAusfInfoTable = kGenlineAusfInfoTabelle;
constexpr QvLong kIdGenlineText = -6024;
// A piece records only after its first runs; before that it always reads.
constexpr QvLong kReadingRuns = 3;

std::string AlsAusfuehrung(const std::string& execution) { return execution == kLeer ? std::string() : execution; }

// An owner that takes part: not flagged out and not in collision.
bool NimmtTeil(CPO_QV* owner) {
    return owner->GetLongLocal(PID_GENLINE_AUSF_EXCLUDED, 0) == 0 &&
           !owner->CollisionGetCollsionInfo()->HasCollision();
}

double XImBesitzer(CPO_QV* owner, const QvPoint3& world) {
    return CQvMath3D::MatMulPunktInverse(owner->m_Matrix, world).x;
}

// Row numbers of the list in ascending order of position.
std::vector<QvLong> Aufsteigend(CQxStringDataTable* list) {
    CQvVectorLong order;
    SortStringDataTable(list, order, 0, 2);
    std::vector<QvLong> rows;
    for (QvLong i = 0; i < order.size(); ++i) rows.push_back(order[i]);
    return rows;
}

void HaengeAn(CQxStringDataTable* list, double position, QvLong key, const std::string& execution) {
    const QvLong row = list->GetRowCount();
    list->SetDouble(0, row, position);
    list->SetLong(1, row, key);
    list->SetString(2, row, execution);
}

// The segment's execution recorded on one owner: the rows of the key inside the segment give way, and the list
// gets the segment's start with its execution and its end with the execution that applied after it.
void ZeichneAufBesitzer(CPO_QV* segment, CPO_QV* owner, QvLong key, const std::string& own) {
    const double width = owner->GetDimX();
    const double p1 = XImBesitzer(owner, segment->GetP1w());
    const double p2 = XImBesitzer(owner, segment->GetP2w());
    const double start = p1 > 0.0 ? p1 : 0.0;
    const double end = width > p2 ? p2 : width;
    if (start - kEps > end) return;
    CQxStringDataTable* list = TableOf(owner, kAusfInfoTable);
    if (list == nullptr) return;
    const bool endsInside = width - kEps > end;
    std::string resume = kNochNichts;
    std::vector<QvLong> consumed;
    for (const QvLong row : Aufsteigend(list)) {
        if (list->GetLong(1, row, -1, -1, 0) != key) continue;
        const double p = list->GetDouble(0, row, 0.0, -1, 0);
        if (!(start - kEps < p && p < end + kEps)) continue;
        consumed.push_back(row);
        if (endsInside) resume = list->GetString(2, row, "");
    }
    std::sort(consumed.rbegin(), consumed.rend());
    for (const QvLong row : consumed) list->DelRow(row);
    if (resume == kNochNichts && endsInside) {
        std::vector<QvLong> ofKey;
        for (const QvLong row : Aufsteigend(list)) {
            if (list->GetLong(1, row, 0, -1, 0) == key) ofKey.push_back(row);
        }
        if (!ofKey.empty()) {
            const double last = list->GetDouble(0, ofKey.back(), 0.0, -1, 0);
            for (const QvLong row : ofKey) {
                const double q = list->GetDouble(0, row, 0.0, -1, 0);
                if (q - kEps < start && last + kEps > start) resume = list->GetString(2, row, "");
            }
        }
    }
    if (resume == kNochNichts) resume.clear();
    HaengeAn(list, start, key, own);
    HaengeAn(list, end, key, resume);
}

void ZeichneAuf(CPO_QV* segment, CQxStringDataTable* owners, QvLong key, std::string& own) {
    if (own.empty()) own = kLeer;
    for (QvLong row = 0; row < owners->GetRowCount(); ++row) {
        CPO_QV* owner = LebendesObjekt(owners, row);
        if (owner == nullptr || !NimmtTeil(owner)) continue;
        ZeichneAufBesitzer(segment, owner, key, own);
    }
}

// The execution recorded on the first owner at the segment's start: the first row (ascending, any key) whose
// stretch up to the next row holds the start and that carries the key decides.
void Lies(CPO_QV* segment, CPO_QV* first, QvLong key, const GenlineAusfAufrufer& caller, std::string& own) {
    const double width = first->GetDimX();
    const double p1 = XImBesitzer(first, segment->GetP1w());
    const double start = p1 > 0.0 ? p1 : 0.0;
    CQxStringDataTable* list = TableOf(first, kAusfInfoTable);
    if (list == nullptr) return;
    const std::vector<QvLong> rows = Aufsteigend(list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double p = list->GetDouble(0, rows[i], width, -1, 0);
        const double next = i + 1 < rows.size() ? list->GetDouble(0, rows[i + 1], 1.0, -1, 0) : width;
        const bool covers = p - kEps <= start && next + kEps >= start;
        if (!covers || list->GetLong(1, rows[i], -1, -1, 0) != key) continue;
        own = list->GetString(2, rows[i], "");
        if (own.empty() || !NimmtTeil(first)) return;
        own = AlsAusfuehrung(own);
        TextUnterId(segment, key, own);
        if (caller.writesLog) {
            LogCLFStamp2(0, __LINE__, caller.traceName, "Ausinfo = %s Key=%d Ausf=%s", segment->GetGUID().c_str(),
                         key, own.c_str());
        }
        return;
    }
}

bool InKombination(CPO_QV* segment) {
    const CPO_QV* holder = segment->GetPOFromLO();
    return holder != nullptr && holder->GetClassID() == HOST_CLASS_COMBINATION_MASTER;
}

}  // namespace

std::string AusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key, const GenlineAusfAufrufer& caller) {
    if (segment == nullptr) return "";
    std::string own = TextLokal(segment, key);
    ZELVARO_GUARD_BEGIN(caller.traceName)
        CQxStringDataTable* owners = TableOf(segment, QV_GENLINEOWNER);
        if (owners == nullptr) return AlsAusfuehrung(own);
        CPO_QV* first = LebendesObjekt(owners, 0);
        if (first == nullptr) return AlsAusfuehrung(own);
        if (segment->GetStringGlobal(kIdGenlineText, "", 0).empty()) return AlsAusfuehrung(own);
        const bool hasOwn = HatText(segment, key);
        bool records = hasOwn && segment->RunCounterGetRunCounterThisSession() > kReadingRuns;
        if (caller.recordsOnlyInCombination) records = records && InKombination(segment);
        if (records) {
            ZeichneAuf(segment, owners, key, own);
        } else if (!hasOwn && first->GetTableContainer()->ExistsTable(kAusfInfoTable)) {
            Lies(segment, first, key, caller, own);
        }
        if (own.empty()) own = TextGeerbt(segment, key);
        return AlsAusfuehrung(own);
    ZELVARO_GUARD_END
    return AlsAusfuehrung(own);
}

}  // namespace zelvaro_rules

std::string ZelvaroUtil::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    static constexpr zelvaro_rules::GenlineAusfAufrufer kToolbox{"ZelvaroUtil::GetAusfVonGenlineAusfInfo", true,
                                                                 false};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kToolbox);
}
