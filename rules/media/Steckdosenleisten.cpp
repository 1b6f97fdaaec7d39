// Power strips: cable-duct inserts of a panel carcass can hold a power station. The order and the ERP attributes
// learn on which side of the carcass the power stations lie ("PS-L" in the left half of the inserts, "PS-R" in the
// right), and a 945 mm carcass warns when a power station meets a TV holder placed left of 920 mm or when it holds
// two power stations. Not traced.
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;
using zelvaro_rules::MakerGlobalText;

namespace {

constexpr QvLong kMitPowerStation = 1;
constexpr QvLong kHalterPlatziert = 1;
constexpr const char kMethodePosition[] = "ZelvaroUtil::SetzePowerStationInfo";

const std::string kPositionLinks = "PS-L";
const std::string kPositionRechts = "PS-R";
const std::string kUeberschrift = "PowerStationPosTxt";

// The carcass width the power strips are checked for, and the X position left of which a TV holder's carcass
// leaves no room for a power station.
constexpr double kReferenzbreite = 945.0;
constexpr double kTVHalterGrenzeX = 920.0;

void SucheEinsaetze(CPO_QV* korpus, CSearchLOList& einsaetze) {
    einsaetze.SearchKey(ClTools::SearchHighestPo(korpus, 1, false, false, false), CLASS_EIGENSCH_KABELKANAL_INSERT,
                        kSuchtiefe);
}

bool HatPowerStation(const CPO_QV* einsatz) {
    return einsatz->GetLongLocal(PID_POWER_STATION, 0) == kMitPowerStation;
}

// The side code of each power station by the index of its insert among all n inserts: up to n / 2 (halves kept)
// left, beyond it right.
std::vector<std::string> PowerStationPositionen(const CSearchLOList& einsaetze) {
    std::vector<std::string> codes;
    const QvLong n = einsaetze.GetLOCount();
    for (QvLong i = 0; i < n; ++i) {
        if (!HatPowerStation(einsaetze.GetLO(i))) continue;
        const std::string& code =
            static_cast<double>(i) <= static_cast<double>(n) / 2.0 ? kPositionLinks : kPositionRechts;
        codes.push_back(code);
        LogCLFStamp2(0, __LINE__, kMethodePosition, "%s", code.c_str());
    }
    return codes;
}

// A placed TV holder whose carcass (the holder's owner's owner) lies left of 920 mm.
bool HatTVHalterKonflikt(CPO_QV* korpus) {
    CSearchLOList halter;
    halter.SearchKey(ClTools::SearchHighestPo(korpus, 1, false, false, false), CLASS_EIGENSCH_TVHALTER, kSuchtiefe);
    for (QvLong i = 0; i < halter.GetLOCount(); ++i) {
        CPO_QV* h = halter.GetLO(i);
        if (h->GetLongLocal(PID_TV_HOLDER_STATE, 0) != kHalterPlatziert) continue;
        CPO_QV* besitzer = h->GetPOFromLO();
        CPO_QV* traeger = besitzer != nullptr ? besitzer->GetPOFromLO() : nullptr;
        if (traeger != nullptr && traeger->GetPosX() < kTVHalterGrenzeX) return true;
    }
    return false;
}

}  // namespace

void ZelvaroUtil::SetzePowerStationInfo(CPO_QV* carcass) {
    CSearchLOList einsaetze;
    SucheEinsaetze(carcass, einsaetze);
    carcass->FeatureDelFeature(FN_ZELVARO_ERP_STECKERLEISTE_POS_S);
    if (einsaetze.GetLOCount() == 0) return;
    const std::vector<std::string> codes = PowerStationPositionen(einsaetze);
    if (codes.empty()) return;

    // The first position is written in full, every further one adds only its side letter: "PS-L", "PS-LR".
    std::string text = MakerGlobalText(carcass, kUeberschrift);
    std::string positionen;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string t = MakerGlobalText(carcass, codes[i]);
        const std::string teil = i == 0 ? t : (t.empty() ? std::string() : t.substr(t.size() - 1));
        if (i == 0) text += " ";
        text += teil;
        positionen += teil;
    }
    carcass->F_SS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, positionen);
    ClTools::ErpPelmarPutAdditonalArticleText(carcass, text, nullptr);
}

void ZelvaroUtil::PruefeSteckdosenleistenAufGueltigkeit(CPO_QV* carcass) {
    if (!CQvMath3D::Equal(carcass->GetDimX(), kReferenzbreite, kToleranz)) return;
    const bool konflikt = HatTVHalterKonflikt(carcass);
    CSearchLOList einsaetze;
    SucheEinsaetze(carcass, einsaetze);
    QvLong anzahl = 0;
    for (QvLong i = 0; i < einsaetze.GetLOCount(); ++i) {
        if (HatPowerStation(einsaetze.GetLO(i))) ++anzahl;
    }
    if (anzahl >= 1 && konflikt) carcass->RedBoxAddEntry(zelvaro_hint::kPowerStationNebenTVHalter);
    if (anzahl == 2) carcass->RedBoxAddEntry(zelvaro_hint::kZweiPowerStations);
}
