// Side panels of lowboards: an end that no other element covers gets a panel. An end counts as covered by a
// neighbour that reaches the lowboard's top and is at least as deep, directly beside it or one panel thickness
// away. The finish of front and top-plate assemblies is kept equal across the sisters of one planning object.
// Neither rule is traced.
#include <string>
#include <utility>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/BlendenNachbarn.h"

using namespace zelvaro_rules;

namespace {

constexpr QvLong kOptionSeitenblende = 533;
constexpr QvLong kOptionOhneBeideBlenden = 544;
constexpr QvLong kOptionAusfuehrung = 500;
constexpr const char* kBeide = "LR";
constexpr const char* kNurLinks = "L";
constexpr const char* kNurRechts = "R";
constexpr const char* kKeine = "M";
constexpr const char* kNichtBeide = "KO_JA";
constexpr const char* kOhneBlende = "_OHNE";

// Contact type of element bodies.
constexpr QvLong kKontaktTypKorpus = 10;

constexpr const char* kMethode = "ZelvaroUtil::SetzeSeitenblendenVeska";

// One end of the lowboard: its direct and its one-panel-out neighbour table, the face probed, the columns of the
// contact's start and upper end in each table, and the debug line a covering direct neighbour leaves (none).
struct Ende {
    const std::string* direkt;
    QvLong direktOben;
    const std::string* aussen;
    ZelvaroUtil::Flaeche flaeche;
    QvLong aussenVon;
    QvLong aussenOben;
    const char* protokoll;
};

const Ende kLinks = {&Nachbarn_links, kErsteKanteBis, &Nachbarn_SB_links, ZelvaroUtil::Flaeche::Links, kErsteKanteVon,
                     kErsteKanteBis,  nullptr};
const Ende kRechts = {&Nachbarn_rechts, kZweiteKanteBis, &Nachbarn_SB_rechts, ZelvaroUtil::Flaeche::Rechts,
                      kZweiteKanteVon,  kZweiteKanteBis, "Rechts false"};

// The row's live neighbour reaches the lowboard's top and is as deep; the contact is read before the look-up.
bool Deckt(const CPO_QV* lowboard, const CQxStringDataTable* table, QvLong row, QvLong obenSpalte) {
    if (!(lowboard->GetDimZ() - Kontakt(table, row, obenSpalte) <= kBlendenToleranz)) return false;
    const CPO_QV* nachbar = LebendesObjekt(table, row);
    return nachbar != nullptr && lowboard->GetDimY() - nachbar->GetDimY() <= kBlendenToleranz;
}

bool DirektAbgedeckt(CPO_QV* lowboard, const Ende& ende) {
    const CQxStringDataTable* table = TableOf(lowboard, *ende.direkt);
    bool abgedeckt = false;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (!Deckt(lowboard, table, row, ende.direktOben)) continue;
        abgedeckt = true;
        if (ende.protokoll != nullptr) LogCLFStamp2(0, __LINE__, kMethode, "%s", ende.protokoll);
    }
    return abgedeckt;
}

// Probes the face one panel thickness out and keeps the contacts in the side-panel table; an element standing
// there from the floor up covers the end as well.
bool AussenAbgedeckt(CPO_QV* lowboard, const Ende& ende, double dicke) {
    CTableContainerString* container = lowboard->GetTableContainer();
    if (container == nullptr || !container->ExistsTable(*ende.aussen)) return false;
    CQxStringDataTable* table = container->GetTablePointer(*ende.aussen);
    GetZelvaroUtil()->SchreibeFlaechenkontakte(lowboard, ende.flaeche, dicke, kKontaktTypKorpus, table);
    bool abgedeckt = false;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        if (!HostGleich(Kontakt(table, row, ende.aussenVon), 0.0, kBlendenToleranz)) continue;
        if (Deckt(lowboard, table, row, ende.aussenOben)) abgedeckt = true;
    }
    return abgedeckt;
}

const char* Ausfuehrung(bool links, bool rechts) {
    if (links && rechts) return kBeide;
    if (links) return kNurLinks;
    if (rechts) return kNurRechts;
    return kKeine;
}

}  // namespace

void ZelvaroUtil::SetzeSeitenblendenVeska(CPO_QV* po) {
    if (po == nullptr) return;
    const QvLong ausfuehrungId = OptionsKey(po, kOptionSeitenblende);
    const QvLong merkerId = OptionsKey(po, kOptionOhneBeideBlenden);

    // The marker and the two suffixes start empty on every pass; each is written once, in its final state (emptied
    // and written again in the same call, they would be taken out and put back each pass). Nothing in between reads
    // them.
    if (po->F_GL(FN_ZELVARO_SEITENBLENDE_FIX_L, 0, 0, false, false) != 0) {
        zelvaro_rules::TextUnterId(po, merkerId, "");
        po->FeatureDelFeature(FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S);
        po->FeatureDelFeature(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S);
        zelvaro_rules::TextUnterId(po, ausfuehrungId, kBeide);
        return;
    }

    const double dicke = zelvaro_rules::SystemZahl(po, CTP_ZELVARO_SEITENBLENDE_DX_D);
    bool links = !DirektAbgedeckt(po, kLinks);
    bool rechts = !DirektAbgedeckt(po, kRechts);
    if (links && AussenAbgedeckt(po, kLinks, dicke)) links = false;
    if (rechts && AussenAbgedeckt(po, kRechts, dicke)) rechts = false;

    const std::string ausfuehrung = Ausfuehrung(links, rechts);
    const bool beide = ausfuehrung == kBeide;
    // The emptied marker goes before the execution, as when it was emptied first (should both share an id).
    if (beide) zelvaro_rules::TextUnterId(po, merkerId, "");
    zelvaro_rules::TextUnterId(po, ausfuehrungId, ausfuehrung);
    if (!beide) zelvaro_rules::TextUnterId(po, merkerId, kNichtBeide);
    // Each end's suffix: "_OHNE" for an end without a panel, none for an end with one.
    const std::pair<const ZelvaroKey*, bool> suffixe[] = {{&FN_ZELVARO_SEITENBLENDE_L_SUFFIX_S, links},
                                                           {&FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, rechts}};
    for (const auto& [suffix, blende] : suffixe) {
        if (blende) {
            po->FeatureDelFeature(*suffix);
        } else {
            po->F_SS(*suffix, kOhneBlende);
        }
    }
}

void ZelvaroUtil::SwitchVeskaKorpusBlendenIfNecessary(CPO_QV* po, QvLong familyKey) {
    if (po == nullptr) return;
    if (po->GetLongLocal(PID_PANEL_VARIANT_TAKEN_OVER, 0) != 0) {
        po->DelLong(PID_PANEL_VARIANT_TAKEN_OVER);
        return;
    }
    const QvLong ausfuehrungId = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, kOptionAusfuehrung, false, false);
    const std::string ausfuehrung = zelvaro_rules::TextLokal(po, ausfuehrungId, "");
    if (ausfuehrung.empty() || ausfuehrung != po->GetStringLocal(PID_PANEL_VARIANT_TEXT, "")) return;

    CSearchLOList schwestern;
    schwestern.SearchKey(ClTools::SearchHighestPo(po, 1, false, false, false), familyKey, kSuchtiefe);
    for (QvLong i = 0; i < schwestern.GetLOCount(); ++i) {
        CPO_QV* schwester = schwestern.GetLO(i);
        if (schwester == nullptr || schwester->GetGUID() == po->GetGUID()) continue;
        zelvaro_rules::TextUnterId(schwester, ausfuehrungId, ausfuehrung);
        schwester->AddString(PID_PANEL_VARIANT_TEXT, ausfuehrung, true);
        schwester->AddLong(PID_PANEL_VARIANT_TAKEN_OVER, 1, true);
        schwester->HSChildRun(0);
    }
}
