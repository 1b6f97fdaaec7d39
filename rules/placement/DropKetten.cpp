// The drop chains of the product classes, as tables of steps, and the walk through a chain.
#include "rules/placement/DropKetten.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/AlignCommon.h"

namespace zelvaro_rules {

namespace {

// The align table of the board and the plinth podium: the program code followed by this suffix.
constexpr const char* kAusrichttabellenSuffix = "-align";
// The fixed arguments of the host's align-table drop.
constexpr QvLong kAusrichttabelleArt = 11;
constexpr QvLong kAusrichttabelleFlag = 0;
constexpr QvLong kAusrichttabelleIndex = -1;

// What a step does.
enum class Art {
    Ausrichten,       // an aligner of the toolbox
    SeitlichNachTyp,  // the viewer side docking beside an element of a given class
    Standarddrop,     // the host's standard drop
    Wandelementdrop,  // the host's wall-unit drop
    Ausrichttabelle,  // the host's drop by the program's align table
    Ablehnen,         // the drop is refused: the chain ends with false
};

// When a step applies; a step that does not apply is passed over.
enum class Wenn {
    Immer,
    Viewer,                   // the host runs as its viewer edition
    Projektorelement,         // the element is a projector element
    TrefferNichtAusrichtbar,  // the hit is of the host class that no module docking accepts
    TarvoAufsatzImViewer,     // the hit is a TARVO top unit, and the host runs as its viewer edition
    NichtBlockiert,           // no docking block: neither element nor hit keeps a left or right docking distance
};

// What follows the success of a step. The takeover copies the class's set-up flags from the hit; the adoption
// takes the hit's depth and height within the element's own limits; both run only when there is a hit, and the
// element is evaluated once more when they changed it. The drop mark is host long 21219.
enum class Danach {
    Nichts,
    Uebernahme,
    UebernahmeUndAnbau,
    Anbau,
    AbwurfmarkeWeg,
    UebernahmeUndAbwurfmarkeWeg,
};

using Ausrichter = bool (ZelvaroUtil::*)(CPO_QV*);

struct Schritt {
    Art art;
    Wenn wenn = Wenn::Immer;
    Ausrichter ausrichter = nullptr;  // Art::Ausrichten
    QvLong klasse = 0;                // Art::SeitlichNachTyp: the class of the hit beside which the element docks
    Danach danach = Danach::Nichts;
};

struct Kette {
    std::span<const Schritt> schritte;
    bool setztAbwurfmarke = false;  // host long 21219 := 1 before any step
    bool merktTreffer = false;      // the hit's GUID as the element's last picked object, before any step
    // Hit classes other than the element's own whose depth and height the element adopts (none: its own only).
    std::span<const QvLong> anbauKlassen = {};
};

constexpr Schritt Ausrichten(Ausrichter ausrichter, Danach danach = Danach::Nichts, Wenn wenn = Wenn::Immer) {
    return {Art::Ausrichten, wenn, ausrichter, 0, danach};
}
constexpr Schritt SeitlichNachTyp(QvLong klasse, Wenn wenn, Danach danach = Danach::Nichts) {
    return {Art::SeitlichNachTyp, wenn, nullptr, klasse, danach};
}
constexpr Schritt Standard(Wenn wenn = Wenn::Immer, Danach danach = Danach::Nichts) {
    return {Art::Standarddrop, wenn, nullptr, 0, danach};
}
constexpr Schritt Ablehnen(Wenn wenn) { return {Art::Ablehnen, wenn}; }
constexpr Schritt Wandelement() { return {Art::Wandelementdrop}; }
constexpr Schritt Ausrichttabelle() { return {Art::Ausrichttabelle}; }

// ---- The chains ---------------------------------------------------------------------------------------------

constexpr Schritt kTarvoLowboard[] = {
    Standard(Wenn::Projektorelement),
    Ablehnen(Wenn::TarvoAufsatzImViewer),
    Ausrichten(&ZelvaroUtil::SetAlignTarvoGestell),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleTarvo, Danach::UebernahmeUndAnbau),
    Standard(),
};

constexpr Schritt kTarvoHaengeelement[] = {
    Ausrichten(&ZelvaroUtil::SetAlignTarvoGestell),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleTarvo),
    Standard(),
};

constexpr Schritt kTarvoAufsatzelement[] = {
    Ablehnen(Wenn::TarvoAufsatzImViewer),
    Ausrichten(&ZelvaroUtil::SetAlignTarvoAufsatzAnElement),
    Ablehnen(Wenn::Viewer),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModule),
    Standard(),
};

constexpr Schritt kAbdeckplatte[] = {
    Ausrichten(&ZelvaroUtil::SetAlignTopToModule),
    Ausrichten(&ZelvaroUtil::SetAlignTopToTop),
    Standard(),
};

constexpr Schritt kGestellAnElement[] = {
    Ausrichten(&ZelvaroUtil::SetAlignTarvoGestellAnElement),
    Standard(),
};

// The adoption follows the VESKA module docking only once the docking has placed the element, so that an element
// the standard drop places elsewhere keeps its own depth and height.
constexpr Schritt kVeskaLowboard[] = {
    Ausrichten(&ZelvaroUtil::SetAlignModuleToSideOstrel, Danach::UebernahmeUndAnbau, Wenn::Viewer),
    Ausrichten(&ZelvaroUtil::SetAlignVeskaGestell),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleVeska, Danach::UebernahmeUndAnbau, Wenn::NichtBlockiert),
    Standard(),
};

constexpr Schritt kVeskaHaengeelementOffen[] = {
    Ausrichten(&ZelvaroUtil::SetAlignVeskaGestell),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleVeska),
    Standard(),
};

// In the viewer edition a FALVE element is only docked beside a neighbour; otherwise the standard drop places it.
constexpr Schritt kFalveOffenesElement[] = {
    Ausrichten(&ZelvaroUtil::SetAlignModuleToSideOstrel, Danach::Anbau, Wenn::Viewer),
    SeitlichNachTyp(CLASS_FALVE_PO_SIDEBOARD, Wenn::Viewer, Danach::Anbau),
    Ablehnen(Wenn::Viewer),
    Standard(Wenn::Immer, Danach::Anbau),
};

constexpr Schritt kFalveSideboard[] = {
    Ausrichten(&ZelvaroUtil::SetAlignModuleToSideOstrel, Danach::Anbau, Wenn::Viewer),
    SeitlichNachTyp(CLASS_FALVE_PO_OFFENES_ELEMENT, Wenn::Viewer, Danach::Anbau),
    Ablehnen(Wenn::Viewer),
    Standard(Wenn::Immer, Danach::Anbau),
};

constexpr QvLong kFalveKlassen[] = {CLASS_FALVE_PO_SIDEBOARD, CLASS_FALVE_PO_OFFENES_ELEMENT};

constexpr Schritt kLumbraLowboard[] = {
    Ausrichten(&ZelvaroUtil::SetAlignModuleToSideOstrel, Danach::UebernahmeUndAnbau, Wenn::Viewer),
    Standard(Wenn::Immer, Danach::UebernahmeUndAnbau),
};

constexpr Schritt kSeiteImViewer[] = {
    Ausrichten(&ZelvaroUtil::SetAlignModuleToSideOstrel, Danach::Nichts, Wenn::Viewer),
    Standard(),
};

constexpr Schritt kUvenUvenboard[] = {
    Ablehnen(Wenn::Viewer),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleVeska, Danach::Nichts, Wenn::NichtBlockiert),
    Standard(),
};

constexpr Schritt kUvenLowboard[] = {
    SeitlichNachTyp(CLASS_UVEN_UVENBOARD, Wenn::Viewer),
    Ablehnen(Wenn::Viewer),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleVeska, Danach::Nichts, Wenn::NichtBlockiert),
    Standard(),
};

constexpr Schritt kMiralLowboard[] = {
    Ausrichten(&ZelvaroUtil::SetAlignVeskaGestell),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModuleVeska, Danach::Nichts, Wenn::NichtBlockiert),
    Standard(),
};

constexpr Schritt kGrentLowboard[] = {
    Ausrichten(&ZelvaroUtil::SetAlignVeskaGestell),
    Standard(),
};

constexpr Schritt kBlendenkorpus[] = {
    Standard(Wenn::TrefferNichtAusrichtbar),
    Ausrichten(&ZelvaroUtil::SetAlignModuleWithRaster, Danach::UebernahmeUndAbwurfmarkeWeg),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModule, Danach::Uebernahme),
    Standard(),
};

constexpr Schritt kOffenerKorpus[] = {
    Standard(Wenn::TrefferNichtAusrichtbar),
    Ausrichten(&ZelvaroUtil::SetAlignModuleWithRasterOffen, Danach::AbwurfmarkeWeg),
    Ausrichten(&ZelvaroUtil::SetAlignModuleWithRasterOpenModule, Danach::AbwurfmarkeWeg),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModule),
    Standard(),
};

constexpr Schritt kKorpus[] = {
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModule),
    Standard(),
};

constexpr Schritt kBoardUndPodest[] = {
    Ausrichttabelle(),
    Ausrichten(&ZelvaroUtil::SetAlignModuleToModule),
    Wandelement(),
    Standard(),
};

constexpr Schritt kNurStandard[] = {
    Standard(),
};

constexpr std::span<const QvLong> kKeineKlassen = {};

constexpr Kette kKetten[] = {
#define ZELVARO_ABWURFKETTE(name, schritte, setztAbwurfmarke, merktTreffer, anbauKlassen) \
    {schritte, setztAbwurfmarke, merktTreffer, anbauKlassen},
#include "rules/placement/DropKetten.def"
#undef ZELVARO_ABWURFKETTE
};

const Kette& KetteVon(Abwurfkette art) {
    const auto index = static_cast<std::size_t>(art);
    return index < std::size(kKetten) ? kKetten[index] : kKetten[static_cast<std::size_t>(Abwurfkette::NurStandard)];
}

// ---- Walking a chain ----------------------------------------------------------------------------------------

// The drop as a chain sees it: the element, the host's drop data, and the hit, looked up once, when a step first
// needs it.
class Abwurfdaten {
public:
    // The host's drop matrix as a drop handler receives it.
    using Matrix = double (*)[4];

    Abwurfdaten(CPO_QV* element, QvLong code, Matrix matrix) : m_element(element), m_code(code), m_matrix(matrix) {}

    CPO_QV* Element() const { return m_element; }
    QvLong Code() const { return m_code; }
    Matrix DropMatrix() const { return m_matrix; }

    CPO_QV* Treffer() {
        if (!m_trefferGesucht) {
            m_treffer = GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(m_element);
            m_trefferGesucht = true;
        }
        return m_treffer;
    }

    // False when there is no hit.
    bool TrefferIst(QvLong klasse) {
        const CPO_QV* treffer = Treffer();
        return treffer != nullptr && treffer->GetClassID() == klasse;
    }

private:
    CPO_QV* m_element;
    QvLong m_code;
    Matrix m_matrix;
    CPO_QV* m_treffer = nullptr;
    bool m_trefferGesucht = false;
};

// The object keeps a left or right docking distance (strictly above 0).
bool HaeltAbstand(const CPO_QV* obj) {
    return obj->GetDoubleLocal(HOST_ID_DOCK_DISTANCE_LEFT, 0.0) > 0.0 ||
           obj->GetDoubleLocal(HOST_ID_DOCK_DISTANCE_RIGHT, 0.0) > 0.0;
}

bool Blockiert(Abwurfdaten& d) {
    if (HaeltAbstand(d.Element())) return true;
    const CPO_QV* treffer = d.Treffer();
    return treffer != nullptr && HaeltAbstand(treffer);
}

bool IstProjektorelement(const CPO_QV* element) {
    return element->F_GL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 0, 0, false, false) == 1;
}

bool Gilt(Wenn wenn, Abwurfdaten& d) {
    switch (wenn) {
        case Wenn::Immer: return true;
        case Wenn::Viewer: return IstViewerModus();
        case Wenn::Projektorelement: return IstProjektorelement(d.Element());
        case Wenn::TrefferNichtAusrichtbar: return d.TrefferIst(HOST_CLASS_DROP_REFUSED);
        case Wenn::TarvoAufsatzImViewer: return d.TrefferIst(CLASS_TARVO_AUFSATZELEMENT) && IstViewerModus();
        case Wenn::NichtBlockiert: return !Blockiert(d);
    }
    return false;
}

bool Ausrichttabellendrop(Abwurfdaten& d) {
    CPO_QV* element = d.Element();
    const std::string tabelle = element->GetStringGlobal(HOST_ID_PROGRAM, "", 0) + kAusrichttabellenSuffix;
    return GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(
        element, d.Code(), d.DropMatrix(), kAusrichttabelleArt, tabelle, "", "", kAusrichttabelleFlag,
        kAusrichttabelleIndex);
}

// Tries the step; true when it placed the element.
bool Versuche(const Schritt& s, Abwurfdaten& d) {
    CPO_QV* element = d.Element();
    switch (s.art) {
        case Art::Ausrichten: return (GetZelvaroUtil()->*s.ausrichter)(element);
        case Art::SeitlichNachTyp: return GetZelvaroUtil()->SetAlignModuleToSideByTypeInfoOstrel(element, s.klasse);
        case Art::Standarddrop: return GetClAlignAndDrop()->SetAlignByDrop_Masterpo(element, d.Code(), d.DropMatrix());
        case Art::Wandelementdrop:
            return GetClAlignAndDrop()->SetAlignByDropHaengeelement(element, d.Code(), d.DropMatrix());
        case Art::Ausrichttabelle: return Ausrichttabellendrop(d);
        case Art::Ablehnen: break;
    }
    return false;
}

// Takeover and adoption from the hit, with the element's re-run when they changed it. The FALVE classes, the only
// ones that adopt without a takeover, have no set-up flags to take over, so the combined step is their adoption
// alone.
void UebernimmVomTreffer(Danach danach, Abwurfdaten& d, const Kette& kette) {
    CPO_QV* treffer = d.Treffer();
    if (treffer == nullptr) return;
    ZelvaroUtil* util = GetZelvaroUtil();
    if (danach == Danach::Uebernahme || danach == Danach::UebernahmeUndAbwurfmarkeWeg) {
        util->UebernahmeNachDocking(d.Element(), treffer);
        return;
    }
    CQvVectorLong klassen;
    for (const QvLong klasse : kette.anbauKlassen) klassen.Add(klasse);
    util->UebernahmeUndAnbauNachDocking(d.Element(), treffer, kette.anbauKlassen.empty() ? nullptr : &klassen);
}

void NachErfolg(Danach danach, Abwurfdaten& d, const Kette& kette) {
    if (danach == Danach::Nichts) return;
    if (danach != Danach::AbwurfmarkeWeg) UebernimmVomTreffer(danach, d, kette);
    if (danach == Danach::AbwurfmarkeWeg || danach == Danach::UebernahmeUndAbwurfmarkeWeg) {
        d.Element()->DelLong(HOST_ID_DROP_21219);
    }
}

void Vorbereiten(const Kette& kette, Abwurfdaten& d) {
    if (kette.setztAbwurfmarke) d.Element()->AddLong(HOST_ID_DROP_21219, 1, true);
    if (kette.merktTreffer) {
        const CPO_QV* treffer = d.Treffer();
        if (treffer != nullptr) d.Element()->F_SS(FN_ZELVARO_LASTPICKED_GUID_S, treffer->GetGUID());
    }
}

}  // namespace

bool AbwerfenNachKette(CPO_QV* element, QvLong code, double m[4][4], Abwurfkette art) {
    if (element == nullptr) return false;
    const Kette& kette = KetteVon(art);
    Abwurfdaten d(element, code, m);
    Vorbereiten(kette, d);
    for (const Schritt& s : kette.schritte) {
        if (!Gilt(s.wenn, d)) continue;
        if (s.art == Art::Ablehnen) return false;
        if (!Versuche(s, d)) continue;
        NachErfolg(s.danach, d, kette);
        return true;
    }
    return false;
}

}  // namespace zelvaro_rules
