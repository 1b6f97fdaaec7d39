// TV holders: what a planning object needs because of the TV holders it can carry: whether a free-standing holder
// can be placed, the recommended TV size, the hint marker of a holder without partner, the holder positions for
// the order, the placeability graphic of a master and the reset of the other holders when one asks for a
// position check. Not traced: an exception passes to the caller.
#include <cmath>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::HatUnter;
using zelvaro_rules::kAnlauflaeufe;
using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::MakerGlobalText;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;

namespace {

// Fixed slot of the placeability graphic under its master.
constexpr QvLong kPlaceabilitySlotFirst = 99;
constexpr QvLong kPlaceabilitySlotSecond = 0;

constexpr QvLong kHalterPlatziert = 1;

// The shallow carcass, and the front function at the end of its model text, leave no room for a free holder.
constexpr const char* kFlacheTiefe = "356";
constexpr const char* kBlockierendeFront = "A002";
constexpr QvLong kLaengeFrontkennung = 4;

const std::string kZeileDemoTV = "DEMO_TV";

// The hint marker of a holder without partner.
constexpr QvLong kMarkerErste = 999999;
constexpr QvLong kMarkerZweite = 99;

// Position codes of the holders of a group: in the left neighbour, in another duct insert of the carcass, in the
// carcass's last duct insert; and the heading of the position text.
constexpr const char* kPositionLinks = "K34-L";
constexpr const char* kPositionMitte = "K34-M";
constexpr const char* kPositionRechts = "K34-R";
constexpr const char* kPositionUeberschrift = "TVHalterPosTxt";
constexpr const char* kMethodeHalterInfo = "ZelvaroUtil::SetzeTVHalterInfo";

CPO_QV* Hoechstes(CPO_QV* obj) { return ClTools::SearchHighestPo(obj, 1, false, false, false); }


bool IstPlatziert(const CPO_QV* holder) { return holder->GetLongLocal(PID_TV_HOLDER_STATE, 0) == kHalterPlatziert; }

// The number of placed holders in the duct insert.
QvLong PlatzierteHalter(CPO_QV* insert) {
    CSearchLOList holders;
    holders.SearchKey(insert, CLASS_EIGENSCH_TVHALTER, kSuchtiefe);
    QvLong placed = 0;
    for (QvLong i = 0; i < holders.GetLOCount(); ++i) {
        if (IstPlatziert(holders.GetLO(i))) ++placed;
    }
    return placed;
}

// True when nothing is to the carcass's right, or a neighbour touching its full height lacks a cable duct: the
// holder then has no complete partner on that side.
bool RechteNachbarschaftUnvollstaendig(CPO_QV* carcass) {
    const CQxStringDataTable* rechts = TableOf(carcass, Nachbarn_rechts);
    if (RowsOf(rechts) == 0) return true;
    for (QvLong row = 0; row < RowsOf(rechts); ++row) {
        CPO_QV* neighbour = LebendesObjekt(rechts, row);
        if (neighbour == nullptr) continue;
        if (std::fabs(rechts->GetDouble(5, row, 0.0, -1, 0) - carcass->GetDimZ()) > kToleranz) continue;
        const CPO_QV* top = Hoechstes(neighbour);
        if (top == nullptr || top->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) != 1) return true;
    }
    return false;
}

void LegeHinweismarker(CPO_QV* insert) {
    zelvaro_rules::Hinweismarker(insert, kMarkerErste, kMarkerZweite, QvPoint3(100.0, 100.0, 400.0),
                                 QvPoint3(-25.0, -100.0, 0.0), zelvaro_hint::kTVHalterOhnePartner);
}

// The left neighbour of the carcass: the object of the last row of its left neighbour table, when it still exists.
CPO_QV* LinkerNachbar(CPO_QV* carcass) {
    const CQxStringDataTable* links = TableOf(carcass, Nachbarn_links);
    const QvLong rows = RowsOf(links);
    return rows > 0 ? LebendesObjekt(links, rows - 1) : nullptr;
}

// "K34-L" for every placed holder in the last duct insert of the left neighbour.
void SammleLinkeHalter(CPO_QV* carcass, std::vector<std::string>& codes) {
    CPO_QV* left = LinkerNachbar(carcass);
    if (left == nullptr) return;
    CSearchLOList inserts;
    inserts.SearchKey(Hoechstes(left), CLASS_EIGENSCH_KABELKANAL_INSERT, kSuchtiefe);
    if (inserts.GetLOCount() == 0) return;
    const QvLong placed = PlatzierteHalter(inserts.GetLO(inserts.GetLOCount() - 1));
    for (QvLong i = 0; i < placed; ++i) codes.emplace_back(kPositionLinks);
}

// "K34-R" for every placed holder in the carcass's last duct insert, "K34-M" for those in its other inserts.
void SammleEigeneHalter(CPO_QV* top, std::vector<std::string>& codes) {
    CSearchLOList inserts;
    inserts.SearchKey(top, CLASS_EIGENSCH_KABELKANAL_INSERT, kSuchtiefe);
    for (QvLong i = 0; i < inserts.GetLOCount(); ++i) {
        const bool last = i + 1 == inserts.GetLOCount();
        const QvLong placed = PlatzierteHalter(inserts.GetLO(i));
        for (QvLong h = 0; h < placed; ++h) codes.emplace_back(last ? kPositionRechts : kPositionMitte);
    }
}

// The graphic id that shows where a TV holder can be placed: the catalogue's switch, replaced by the master's own
// feature when that is not empty.
std::string PlaceabilityGraphicId(CPO_QV* master) {
    const std::string fromCatalogue = zelvaro_rules::TabellenschalterText(master, FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S,
                                                                          "", "", std::string(), false);
    const std::string own = master->F_GS(FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S, "");
    return own.empty() ? fromCatalogue : own;
}

}  // namespace

void ZelvaroUtil::SetzeTVHalterOptionen(CPO_QV* master) {
    const std::string graphicId = PlaceabilityGraphicId(master);
    if (graphicId.empty()) return;
    zelvaro_rules::GeometrieKindWieElement(master, kPlaceabilitySlotFirst, kPlaceabilitySlotSecond, graphicId);
}

std::string ZelvaroUtil::GetRecommendedTVSize(CPO_QV* po) {
    if (po == nullptr) return "";
    return zelvaro_rules::DreiBereicheArtikel(po, kZeileDemoTV, po->GetDimX(), 0.0, 0.0);
}

bool ZelvaroUtil::PruefeTVHalterFreiPlatzierbarkeit(CPO_QV* carcass) {
    if (carcass == nullptr) return false;
    if (HatUnter(carcass, CLASS_SCHUBLADE)) return false;
    const std::string model = carcass->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    if (carcass->F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "") != kFlacheTiefe) return true;
    if (HatUnter(carcass, CLASS_SOUNDSYSTEM)) return false;
    const auto length = static_cast<QvLong>(model.size());
    return QVSubstr(model, length - kLaengeFrontkennung, kLaengeFrontkennung, "") != kBlockierendeFront;
}

void ZelvaroUtil::PruefeTVHalterMitHalter(CPO_QV* insert) {
    if (insert == nullptr) return;
    CPO_QV* carcass = Hoechstes(insert);
    if (carcass != nullptr && !RechteNachbarschaftUnvollstaendig(carcass)) return;
    insert->DelKey(PID_DUCT_INSERT_658);
    if (insert->GetStringLocal(PID_DUCT_INSERT_CODE, "").empty()) return;
    CSearchLOList holders;
    holders.SearchKey(insert, CLASS_EIGENSCH_TVHALTER, kSuchtiefe);
    if (holders.GetLOCount() == 1 && holders.GetLO(0)->GetLongLocal(PID_TV_HOLDER_STATE, 0) != 0) {
        LegeHinweismarker(insert);
    }
}

void ZelvaroUtil::SetzeTVHalterInfo(CPO_QV* carcass) {
    if (carcass == nullptr) return;
    if (!HatUnter(carcass, CLASS_EIGENSCH_KABELKANAL_INSERT)) {
        carcass->F_SS(FN_ZELVARO_ERP_TVHALTER_POS_S, "");
        return;
    }
    CPO_QV* top = Hoechstes(carcass);
    std::vector<std::string> codes;
    if (top != nullptr) SammleLinkeHalter(top, codes);
    // From the settling runs on, the old position text is cleared before the holders are read again.
    if (carcass->RunCounterGetRunCounterThisSession() >= kAnlauflaeufe) {
        carcass->FeatureDelFeature(FN_ZELVARO_ERP_TVHALTER_POS_S);
    }
    if (top != nullptr) SammleEigeneHalter(top, codes);
    if (codes.empty()) return;

    std::string text = MakerGlobalText(carcass, kPositionUeberschrift);
    std::string positions;
    const auto count = static_cast<int>(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string t = MakerGlobalText(carcass, codes[i]);
        LogCLFStamp2(0, __LINE__, kMethodeHalterInfo, "infoId: %s,size%d", t.c_str(), count);
        if (i == 0) {
            text += " " + t;
            positions += t;
        } else if (!t.empty()) {
            // Further holders add only their side letter: "K34-L", "-M", "-R" read as "K34-LMR".
            text += t.back();
            positions += t.back();
        }
    }
    ClTools::ErpPelmarPutAdditonalArticleText(carcass, text, nullptr);
    carcass->F_SS(FN_ZELVARO_ERP_TVHALTER_POS_S, positions);
}

void ZelvaroUtil::TVHalterPositionenCheck(CPO_QV* holder) {
    if (holder == nullptr) return;
    CSearchLOList holders;
    holders.SearchKey(Hoechstes(holder), CLASS_EIGENSCH_TVHALTER, kSuchtiefe);
    for (QvLong i = 0; i < holders.GetLOCount(); ++i) {
        CPO_QV* other = holders.GetLO(i);
        if (other->GetGUID() != holder->GetGUID()) other->DelLong(PID_TV_HOLDER_STATE);
    }
    holder->DelLong(PID_TV_HOLDER_CHECK_RUN);
}
