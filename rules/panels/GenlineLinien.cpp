// Generated lines built point by point from an owner's corners (the rear top plate along the back of a carcass top,
// the base frame under a frame assembly), the cut information of the rear top plate, and the QK top deck.
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/GenlineLinien.h"

namespace {

// What distinguishes the point-built lines: their poly id, the class of their parts, and whether their points
// stand on the owner's top (the owner's height added to the corners' heights).
struct PunktLinienArt {
    const char* polyId;
    QvLong partClass;
    bool onTop;
};

constexpr PunktLinienArt kDeckplatteHinten{"Deckplatte_Hinten", CLASS_GENLINE_DECKPLATTE_HINTEN, true};
constexpr PunktLinienArt kGestell{"Gestell", CLASS_GENLINE_GESTELL, false};

constexpr QvLong kLineFlag = 1;
constexpr QvLong kOptionTopDeck = 649;

// Adds one line to the owner's generated lines: along its corners 1 and 2, set forward by the depth inset and down
// by the height inset, the third point above corner 4 giving the direction. The owner's earlier lines stay.
void BauePunktLinie(CPO_QV* creator, CPO_QV* owner, double heightInset, double depthInset,
                    const PunktLinienArt& art) {
    const std::string manufacturer = zelvaro_rules::ManufacturerOf(owner);
    const double base = art.onTop ? owner->GetDimZ() : 0.0;
    const QvPoint3 c1 = owner->GetP1();
    const QvPoint3 c2 = owner->GetP2();
    const QvPoint3 c3 = owner->GetP3();
    const QvPoint3 c4 = owner->GetP4();
    CGenLine line;
    line.Reset();
    CQvMath3D::PCopy(line.m_P[0], QvPoint3(c1.x, c4.y - depthInset, base + c1.z - heightInset));
    CQvMath3D::PCopy(line.m_P[1], QvPoint3(c2.x, c3.y - depthInset, base + c2.z - heightInset));
    CQvMath3D::PCopy(line.m_P[2], QvPoint3(c4.x, c4.y, base + c4.z - heightInset));
    for (QvLong& flag : line.m_lFlags) flag = kLineFlag;
    line.m_pOwner = creator;
    line.m_lClassID = art.partClass;
    for (double& offset : line.m_dOffsets) offset = 0.0;
    line.m_dDepth = depthInset;
    line.m_dHeight = heightInset;
    line.SetPolyIdGuid(art.polyId);
    line.SetManufacturer(manufacturer);
    owner->GetGenLines()->Add(line);
}

}  // namespace

void ZelvaroUtil::MakeGenline4DeckplatteHinten(CPO_QV* creator, CPO_QV* owner, double heightInset,
                                               double depthInset) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::MakeGenline4DeckplatteHinten")
        if (owner == nullptr) return;
        BauePunktLinie(creator, owner, heightInset, depthInset, kDeckplatteHinten);
    ZELVARO_GUARD_END
}

void ZelvaroUtil::MakeGenline4Gestell(CPO_QV* creator, CPO_QV* owner, double heightInset, double depthInset) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::MakeGenline4Gestell")
        if (owner == nullptr) return;
        BauePunktLinie(creator, owner, heightInset, depthInset, kGestell);
    ZELVARO_GUARD_END
}

CPO_QV* ZelvaroUtil::GetCutInfoMain(CPO_QV* /*part*/, CPO_QV* owner) {
    CPO_QV* container = GetQvMc()->PointerGetGenerierteileContainerPointer();
    if (container == nullptr || owner == nullptr) return nullptr;
    const std::string guid = owner->GetGUID();
    for (QvLong g = 0; g < container->GetChildCount(); ++g) {
        CPO_QV* group = container->GetChild(g);
        if (group == nullptr || group->GetChildCount() < 1) continue;
        CPO_QV* holder = group->GetChild(0);
        if (holder == nullptr || holder->GetClassID() != CLASS_CL_DECKPLATTE_HINTEN_CUTINFO) continue;
        CPO_QV* main = holder->GetPOFromLO();
        if (main == nullptr) continue;
        const CQxStringDataTable* owners = main->GetTableContainer()->GetTablePointer(QV_GENLINEOWNER);
        if (owners == nullptr) continue;
        for (QvLong row = 0; row < owners->GetRowCount(); ++row) {
            if (owners->GetString(0, row, "") == guid) return main;
        }
    }
    return nullptr;
}

std::string ZelvaroUtil::PruefeTeilungsArtAufGueltigkeit(CPO_QV* po, std::string divisionType, std::string first,
                                                         std::string second) {
    const std::string alternative = zelvaro_rules::TabellenschalterText(po, CTP_ZELVARO_ALTERNATIVE_TEILUNGSART_S,
                                                                        divisionType, first + "-" + second);
    return alternative.empty() ? divisionType : alternative;
}

void ZelvaroUtil::SetQKTopDeckProperty(CPO_QV* po, const std::string& material) {
    if (po == nullptr) return;
    const QvLong k649 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(po, kOptionTopDeck, false, false);
    zelvaro_rules::TextUnterId(po, k649, material == "AM_ALU" ? "AM_ALU" : "AM_BG_BLACK_SAT");
}

void zelvaro_rules::BaueGestellLinie(CPO_QV* assembly) {
    if (assembly == nullptr) return;
    assembly->GetGenLines()->Reset();
    // The element depth the carcass names, when it names one as a number; the assembly's own depth otherwise, so
    // that a depth text that is no number does not lay the frame at depth 0.
    const double depth =
        zelvaro_rules::AlsZahl(assembly->F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "")).value_or(assembly->GetDimY());
    CPO_QV* creator = ClTools::SearchHighestPo(assembly, 1, false, false, false);
    GetZelvaroUtil()->MakeGenline4Gestell(creator, assembly, assembly->GetDimZ(), depth);
}
