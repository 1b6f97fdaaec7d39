// Generated top plates of the product lines. An element asks the host for its top-plate lines after writing the
// line's parameters (stretch along its width, maximum piece length, material thickness); the host cuts the lines
// into plate pieces that rest on the elements below them. None of these rules is traced: an exception ends the
// calling Run's pass.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/DeckplattenGenline.h"

using namespace zelvaro_rules;

namespace {

// ---- TARVO: stretches no upper neighbour covers ---------------------------------------------------------------

constexpr double kEdgeTolerance = 0.001;
constexpr double kBreakPointTolerance = 0.01;
constexpr double kTarvoPlateThickness = 12.0;

constexpr const char kKeyTarvo[] = "DPL_TARVO";
constexpr const char kKeyTarvoGlass[] = "DPL_TARVO_GL";
constexpr const char kKeyTarvoDorsk[] = "DPL_TARVO_DORSK";

// The x positions where the plate starts or stops: every contact on the top cuts its extent out of [0, W].
class BreakPoints {
public:
    // Room for the edges and a few contacts' ends in one block.
    explicit BreakPoints(double width) : m_width(width) {
        m_points.reserve(8);
        m_points.push_back(0.0);
        m_points.push_back(width);
    }

    void TakeContact(double start, double end) {
        if (std::fabs(start) <= kEdgeTolerance || start < 0.0) {
            Remove(0.0);
        } else {
            Toggle(start);
        }
        if (std::fabs(end - m_width) <= kEdgeTolerance || end > m_width) {
            Remove(m_width);
        } else {
            Toggle(end);
        }
    }

    // The stretches: the points in ascending order taken in pairs. With an odd count (contacts overlapping at an
    // edge) the last point has no partner and starts no stretch. The points are sorted in place: they are read
    // only for the stretches.
    std::vector<std::pair<double, double>> Stretches() {
        std::sort(m_points.begin(), m_points.end());
        std::vector<std::pair<double, double>> out;
        out.reserve(m_points.size() / 2);
        for (std::size_t i = 0; i + 1 < m_points.size(); i += 2) out.emplace_back(m_points[i], m_points[i + 1]);
        return out;
    }

private:
    std::vector<double>::iterator Near(double x) {
        return std::find_if(m_points.begin(), m_points.end(),
                            [x](double p) { return std::fabs(p - x) <= kBreakPointTolerance; });
    }
    void Remove(double x) {
        const auto it = Near(x);
        if (it != m_points.end()) m_points.erase(it);
    }
    void Toggle(double x) {
        const auto it = Near(x);
        if (it != m_points.end()) {
            m_points.erase(it);
        } else {
            m_points.push_back(x);
        }
    }

    double m_width;
    std::vector<double> m_points;
};

// The genline key of the plate variant of the element's group; a glass plate also writes its maximum piece length.
std::string TarvoPlattenSchluessel(CPO_QV* element) {
    CPO_QV* top = ClTools::SearchHighestPo(element, 1, false, false, false);
    if (top != nullptr && top->F_GL(FN_ZELVARO_DORSK_L, 0) != 0) return kKeyTarvoDorsk;
    if (top != nullptr && top->GetLongLocal(PID_GLASS_TOP_PLATE, 0) != 0) {
        double maxLength = kDefaultGenlineMaxLength;
        CQxStringDataTable* lengths = nullptr;
        const QvLong row = GenlineMaxLengthRow(element, &lengths);
        if (row >= 0) maxLength = lengths->GetDouble(1, row, 0.0, -1, 0);
        element->F_SD(FN_ZELVARO_DPL_MAXLENGTH_D, maxLength);
        return kKeyTarvoGlass;
    }
    return kKeyTarvo;
}

// ---- VESKA, LUMBRA, MIRAL -------------------------------------------------------------------------------------

constexpr const char kKeyVeska[] = "DPL_VESKA";
constexpr const char kKeyLumbra[] = "DPL_LUMBRA";
constexpr const char kGenlineDataTable[] = "genline_data";
constexpr QvLong kOptionJoined = 578;
constexpr QvLong kOptionJoinedFinish = 531;
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionSidePanels = 533;

// Line key of a LUMBRA-family lowboard by its own program code ("" for other programs).
std::string LumbraSchluessel(const std::string& program) {
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kVeska, program)) return kKeyVeska;
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kLumbra, program)) return kKeyLumbra;
    return "";
}

// The catalogue table "genline_data" of the element's manufacturer, null when it has none.
const CQxStringDataTable* GenlineData(CPO_QV* element) {
    return CQvInfoCenter::ProgTableGet(kGenlineDataTable, ManufacturerOf(element), 255, "", -1, false, "");
}

// Maximum piece length recorded for the element, and the plate thickness of that record.
struct PlattenMasse {
    double maxLength = kDefaultGenlineMaxLength;
    double thickness = 4.0;
};

PlattenMasse FalvePlattenMasse(CPO_QV* element) {
    PlattenMasse masse;
    CQxStringDataTable* lengths = nullptr;
    const QvLong row = GenlineMaxLengthRow(element, &lengths);
    if (row >= 0) {
        masse.maxLength = lengths->GetDouble(1, row, 0.0, -1, 0);
        masse.thickness = lengths->GetDouble(2, row, 0.0, -1, 0);
    }
    return masse;
}

// ---- FALVE ----------------------------------------------------------------------------------------------------

constexpr const char kFalveAllowanceType[] = "FQ1";
constexpr double kSidePanelJoint = 1.0;
constexpr double kOpenElementExtra = 0.5;

// How far the plate runs on over the side panels on the left and on the right.
std::pair<double, double> FalveUeberstand(CPO_QV* element, const std::string& constructionType,
                                          const std::string& side) {
    if (constructionType != kFalveAllowanceType) return {0.0, 0.0};
    double allowance = element->F_GD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D, 0.0) + kSidePanelJoint;
    if (element->GetClassID() == CLASS_FALVE_PO_OFFENES_ELEMENT) allowance += kOpenElementExtra;
    if (side == "L") return {allowance, 0.0};
    if (side == "R") return {0.0, allowance};
    if (side == "LR") return {allowance, allowance};
    return {0.0, 0.0};
}

// ---- OEM ------------------------------------------------------------------------------------------------------

constexpr const char kKeyOem[] = "DPL_OEM";

}  // namespace

bool ZelvaroUtil::SetzeDeckplatteTarvo(CPO_QV* element) {
    if (element == nullptr) return false;
    element->F_SD(FN_ZELVARO_DECKPLATTE_DZ_D, 0.0);
    CQxStringDataTable* upper = TableOf(element, Nachbarn_oben);
    if (upper == nullptr) return false;
    BreakPoints points(element->GetDimX());
    for (QvLong row = 0; row < upper->GetRowCount(); ++row) {
        if (LebendesObjekt(upper, row) == nullptr) continue;
        points.TakeContact(upper->GetDouble(2, row, 0.0, -1, 0), upper->GetDouble(3, row, 0.0, -1, 0));
    }
    element->GetGenLines()->Reset();
    const std::vector<std::pair<double, double>> stretches = points.Stretches();
    if (stretches.empty()) return false;
    for (const auto& [left, right] : stretches) {
        SchreibeDeckplattenVersatz(element, left, right);
        ClGenTools::AddGenlineByKey(element, TarvoPlattenSchluessel(element), "");
        element->F_SD(FN_ZELVARO_DECKPLATTE_DZ_D, kTarvoPlateThickness);
    }
    return true;
}

bool ZelvaroUtil::HatMontierteDeckplatte(CPO_QV* element, QvLong classId) {
    if (element == nullptr) return false;
    CQvVectorString pieces;
    ClTools::SearchIfIsGenlineOwnerQW(element, pieces, classId);
    for (QvLong i = 0; i < pieces.size(); ++i) {
        CPO_QV* piece = GetQvMc()->SearchLObyGuid(pieces[i], -1);
        CQxStringDataTable* owners = TableOf(piece, QV_GENLINE_PART_OWNER);
        if (owners != nullptr) return owners->GetRowCount() == 1;
    }
    return false;
}

void ZelvaroUtil::CreateVeskaGenlineDeckplatte(CPO_QV* element) {
    if (element == nullptr) return;
    const std::string joined = DeckplatteVerbundFlag(element, CLASS_VESKA_GENLINE_DECKPLATTE_NEU);
    const QvLong k578 = OptionsId(element, kOptionJoined);
    zelvaro_rules::KeySetzen(element, k578);
    zelvaro_rules::TextUnterId(element, k578, joined);
    double maxLength = kDefaultGenlineMaxLength;
    CQxStringDataTable* lengths = nullptr;
    const QvLong row = GenlineMaxLengthRow(element, &lengths);
    if (row >= 0) maxLength = lengths->GetDouble(1, row, 0.0, -1, 0);
    element->F_SD(FN_ZELVARO_DPL_MAXLENGTH_D, maxLength);
    SchreibeDeckplattenVersatz(element, 0.0, element->GetDimX());
    FordereDeckplattenLinieAn(element, kKeyVeska, "");
}

void ZelvaroUtil::SetzeVeskaDeckplatte(CPO_QV* element) {
    if (element == nullptr) return;
    const std::string joined = DeckplatteVerbundFlag(element, CLASS_VESKA_BG_GENLINE_DECKPLATTE);
    const QvLong k578 = OptionsId(element, kOptionJoined);
    const QvLong k531 = OptionsId(element, kOptionJoinedFinish);
    zelvaro_rules::KeySetzen(element, k578);
    zelvaro_rules::TextUnterId(element, k578, joined);
    if (joined == "J") zelvaro_rules::TextUnterId(element, k531, "");

    std::string key = LumbraSchluessel(element->GetStringLocal(HOST_ID_PROGRAM, ""));
    const std::string switched =
        zelvaro_rules::SchalterText(element, zelvaro_rules::kSchalterzeileSystem, "DECKPLATTE_ID");
    if (!switched.empty()) key = switched;
    const QvLong noSeeding = zelvaro_rules::SchalterLong(element, "DPL_VERBUND_INITIAL_L");
    // An element of no plate program without a switched key seeds no composite table; its earlier lines are
    // still replaced by the request with the empty key, whose yield is the host's, so no old plate stays behind.
    const CQxStringDataTable* genlineData = GenlineData(element);
    if (!key.empty() && genlineData != nullptr && noSeeding != 1) SeedeVerbundTabelle(element, genlineData, key);

    SchreibeDeckplattenVersatz(element, 0.0, element->GetDimX());
    const std::string finish = zelvaro_rules::TextGeerbt(element, OptionsId(element, kOptionFinish), "");
    FordereDeckplattenLinieAn(element, key, finish);
}

void ZelvaroUtil::CreateFalveGenlineDeckplatte(CPO_QV* element) {
    if (element == nullptr) return;
    const std::string constructionType = element->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    const std::string key = "DPL_" + constructionType;
    const std::string joined = DeckplatteVerbundFlag(element, CLASS_FALVE_DECKPLATTE);
    const QvLong k578 = OptionsId(element, kOptionJoined);
    const QvLong k533 = OptionsId(element, kOptionSidePanels);
    zelvaro_rules::KeySetzen(element, k578);
    zelvaro_rules::TextUnterId(element, k578, joined);

    const std::string side = zelvaro_rules::TextGeerbt(element, k533, "");
    const auto [left, right] = FalveUeberstand(element, constructionType, side);
    const PlattenMasse masse = FalvePlattenMasse(element);
    element->F_SD(FN_ZELVARO_DPL_MAXLENGTH_D, masse.maxLength);
    element->F_SD(FN_ZELVARO_DPL_MATERIALSTAERKE_D, masse.thickness);
    SchreibeDeckplattenVersatz(element, -left, element->GetDimX() + right);

    const CQxStringDataTable* genlineData = GenlineData(element);
    const QvLong noSeeding = zelvaro_rules::SchalterLong(element, "DPL_VERBUND_INITIAL_L", "GENLINE");
    if (genlineData != nullptr && noSeeding != 1) SeedeVerbundTabelle(element, genlineData, key);
    FordereDeckplattenLinieAn(element, key, "");
}

void ZelvaroUtil::CreateOEMGenlineDeckplatte(CPO_QV* element, bool skipComposite) {
    if (element == nullptr) return;
    if (!skipComposite) {
        CQxStringDataTable* composite = TableOf(element, kKeyOem);
        if (composite != nullptr) {
            const double width = element->GetDimX();
            element->AddDouble(PID_DPL_COMPOSITE_WIDTH, width, true);
            composite->SetDouble(0, 0, width);
            composite->SetLong(1, 0, 1);
        }
    }
    FordereDeckplattenLinieAn(element, kKeyOem, "");
}

void ZelvaroUtil::CollectGenlineDeckplatteData(CPO_QV* element, QvLong classId) {
    if (element == nullptr) return;
    CQvVectorString pieces;
    ClTools::SearchIfIsGenlineOwnerQW(element, pieces, classId);
    for (QvLong i = 0; i < pieces.size(); ++i) {
        CPO_QV* piece = GetQvMc()->SearchLObyGuid(pieces[i], -1);
        CQxStringDataTable* owners = TableOf(piece, QV_GENLINE_PART_OWNER);
        const QvLong rows = RowsOf(owners);
        for (QvLong row = 0; row < rows; ++row) {
            CPO_QV* owner = LebendesObjekt(owners, row);
            if (owner == nullptr) continue;
            owner->AddString(PID_COLOUR_CODE, piece->GetStringLocal(PID_COLOUR_CODE, ""), true);
            const std::string side = zelvaro_rules::TextGeerbt(owner, OptionsId(owner, kOptionSidePanels), "");
            owner->AddString(PID_TOP_PLATE_JOINT_SIDE, side, true);
            if (side != "M" || rows <= 1) continue;
            const std::string guid = owners->GetString(0, row, "");
            if (guid == owners->GetString(0, 0, "")) {
                owner->AddString(PID_TOP_PLATE_JOINT_SIDE, "M-L", true);
            } else if (guid == owners->GetString(0, rows - 1, "")) {
                owner->AddString(PID_TOP_PLATE_JOINT_SIDE, "M-R", true);
            }
        }
    }
}
