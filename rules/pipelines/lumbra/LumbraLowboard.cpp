// The LUMBRA lowboard's own block of the lowboard pipeline: the neighbour it was dropped on evaluates again once
// the element has left the drop; side panels before the base evaluation; grip groove and room divider taken from
// the drop partner; fascia and room-divider infos; the drawer and TV-holder hint; the set-up and foot-rail options;
// the felt curtain switched by the set-up type and the lighting; the carcass colours; the sound system chosen; the
// equipment texts and surcharges (subwoofer, TV holders of both kinds, cable passage, wireless charging); the
// genline top plate and the width the last pass saw.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/pipelines/lumbra/LumbraLowboardschritte.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

using zelvaro_rules::HOST_ID_OWN_GUID;
using zelvaro_rules::kAnlauflaeufe;
using zelvaro_rules::kFussschiene;

// Catalogue options of the block.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionTVHalterText = 535;
constexpr QvLong kOptionKabeldurchlass = 536;
constexpr QvLong kOptionLadrix = 537;
constexpr QvLong kOptionGrifffuge = 590;
constexpr QvLong kOptionTVHalterFarbe = 591;
constexpr QvLong kOptionFussschiene = 595;

// TV-holder states.
constexpr QvLong kTVHalterPlatziert = 1;
constexpr QvLong kTVHalterKabeldurchlass = 2;

const std::string kZelvaro = "zelvaro";
const std::string kWHSTW = "WHSTW";
const std::string kTVKK = "_TV_KK";
const std::string kWLC = "WLC";

// Surcharge positions.
constexpr QvLong kSlotTVHalterFarbe[] = {781, 473};
constexpr QvLong kSlotLadrix[] = {1232, 127621};

// An element with one subwoofer opening must be this deep for the subwoofer.
constexpr double kSubwooferMindesttiefe = 482.0;

bool Eingeschwungen(CPO_QV& e) { return e.RunCounterGetRunCounterThisSession() > kAnlauflaeufe; }

bool InAbwurf(CPO_QV& e) { return GetQvMc()->IsLOinDropInBuffer(&e); }

// The first object of the class under the top object, null when there is none.
CPO_QV* ErstesObjekt(CPO_QV* oben, QvLong klasse) {
    CPO_QV* erstes = nullptr;
    JedesObjekt(oben, klasse, [&](CPO_QV* obj) {
        if (erstes == nullptr) erstes = obj;
    });
    return erstes;
}

// The felt curtain goes on unless the catalogue or the host holds it.
void FilzvorhangEin(CPO_QV* filz) {
    if (filz == nullptr || filz->GetLongLocal(PID_FELT_CURTAIN_FIXED, 0) == 1) return;
    if (filz->GetLongLocal(PID_FELT_CURTAIN, -1) <= 0) filz->AddLong(PID_FELT_CURTAIN, 1, true);
}

}  // namespace

// ----- Drop, side panels and neighbours ---------------------------------------------------------------------------

// The element remembers whether it lies in the host's drop; in the pass it has left it, the object it was dropped
// on evaluates again, when it is one of the maker's.
StepResult LumbraAbwurf(Lowboard& e, RunContext&) {
    const QvLong vorher = e.GetLongLocal(PID_DROP_LEFT, 0);
    const QvLong jetzt = e.ExistsLongLocal(HOST_ID_BEING_DROPPED) || InAbwurf(e) ? 0 : 1;
    e.AddLong(PID_DROP_LEFT, jetzt, true);
    if (vorher != 0 || jetzt != 1) return StepResult::Weiter;
    const std::string guid = e.F_GS(FN_ZELVARO_LASTPICKED_GUID_S, "");
    if (guid.empty()) return StepResult::Weiter;
    CPO_QV* partner = GetQvMc()->SearchLObyGuid(guid, -1);
    if (partner != nullptr && zelvaro_rules::ManufacturerOf(partner) == kZelvaro) partner->HSRun(0);
    return StepResult::Weiter;
}

StepResult LumbraSeitenblenden(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->SetzeSeitenblendenVeska(&e);
    return StepResult::Weiter;
}

StepResult LumbraVomNachbarn(Lowboard& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->GetLumbraGrifffugeFromNeighbour(&e);
    util->GetRaumteilerFromNeighbour(&e);
    return StepResult::Weiter;
}

// Fascia and room-divider infos and the front transfer; the subwoofer class takes part in the property transfer.
StepResult LumbraInfos(Lowboard& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeVeskaBlendenInfos(&e);
    util->SetzeVeskaRaumteilerInfos(&e);
    util->UebertragbarkeitOstrelFront(&e);
    ClTools::SetElementRelevantToPropTransfer(&e, CLASS_SONOS_SUBWOOFER, CLASS_SONOS_SUBWOOFER);
    return StepResult::Weiter;
}

StepResult LumbraSchubladeTV(Lowboard& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (util->HatSchublade(&e) && util->HatTVHalter(&e)) e.RedBoxAddEntry(zelvaro_hint::kSchubladeMitTVHalter);
    return StepResult::Weiter;
}

// ----- Options, felt curtain, colours, fronts and sound -----------------------------------------------------------

StepResult LumbraOptionen(Lowboard& e, RunContext& c) {
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);
    c.finishKey = zelvaro_rules::OptionsKey(&e, kOptionFinish);
    c.finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, c.finishKey);
    c.setupType = zelvaro_rules::OptionBehalten(&e, kOptionAufstellart);
    zelvaro_rules::OptionBehalten(&e, kOptionGrifffuge);
    zelvaro_rules::OptionBehalten(&e, kOptionFussschiene);
    return StepResult::Weiter;
}

// The foot-rail option stays only with a foot rail, once the element has settled.
StepResult LumbraFussschiene(Lowboard& e, RunContext&) {
    if (e.GetStringLocal(PID_BASE_TYPE, "") != kFussschiene && Eingeschwungen(e)) {
        zelvaro_rules::KeyEntfernen(&e, zelvaro_rules::OptionsId(&e, kOptionFussschiene));
    }
    return StepResult::Weiter;
}

// A hanging element ("WHSTW") gets the felt curtain in place of the room divider, and so does an element with
// lighting; a settled element with neither loses it. A curtain the catalogue or host holds is left alone.
StepResult LumbraFilzvorhang(Lowboard& e, RunContext&, Zustand& z) {
    CPO_QV* filz = ErstesObjekt(z.oben, CLASS_LUMBRA_EIGENSCH_FILZVORHANG);
    const bool abgelegt = Eingeschwungen(e) && !InAbwurf(e);
    if (e.GetStringLocal(PID_BASE_TYPE, "") == kWHSTW && abgelegt) {
        FilzvorhangEin(filz);
        if (e.GetLongLocal(PID_ROOM_DIVIDER, 0) != 0) e.AddLong(PID_ROOM_DIVIDER, 0, true);
    } else if (e.GetLongGlobal(PID_GLIMRA, 0, 0) != 0) {
        FilzvorhangEin(filz);
    } else if (abgelegt && filz != nullptr && filz->GetLongLocal(PID_FELT_CURTAIN_FIXED, 0) != 1) {
        filz->DelLong(PID_FELT_CURTAIN);
    }
    return StepResult::Weiter;
}

StepResult LumbraFarben(Lowboard& e, RunContext& c) {
    Zargenfarbe(e, c.finish);
    return StepResult::Weiter;
}

StepResult LumbraFronten(Lowboard& e, RunContext&) {
    Frontoptionen(e);
    return StepResult::Weiter;
}

// The front material code doubles as the sound system the planner chose; the viewer edition shows none.
StepResult LumbraSoundsystemGewaehlt(Lowboard& e, RunContext&) {
    const std::string gewaehlt = e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    if (!gewaehlt.empty() && !zelvaro_rules::IstViewerModus()) e.F_SS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, gewaehlt);
    return StepResult::Weiter;
}

// Special sizes and their info text, not for a DORSK element.
StepResult LumbraSondermasse(Lowboard& e, RunContext&, Zustand& z) {
    if (z.dorskEigen) return StepResult::Weiter;
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeSonderabmessungen(&e);
    util->KorpusFlexibelInfoText(&e);
    return StepResult::Weiter;
}

// ----- Equipment --------------------------------------------------------------------------------------------------

StepResult LumbraSubwoofer(Lowboard& e, RunContext&, Zustand& z) {
    SubwooferDerGruppe(e, z, kSubwooferMindesttiefe);
    return StepResult::Weiter;
}

namespace {

struct Halterwerte {
    QvLong k535 = 0;
    QvLong k536 = 0;
    QvLong k591 = 0;
    std::string farbe;  // resolved value of option 591
};

// A placed holder: its model priced by the element's size, the colour and, unless the colour costs nothing, the
// colour's surcharge; the colour option is the element's again.
void PlatzierterHalter(Lowboard& e, RunContext& c, CPO_QV* halter, const Halterwerte& w) {
    std::string text = TVHalterText(e, *halter) + ", " + c.Text("txtOberflaeche") + ": " +
                       GetZelvaroUtil()->GetColorCodeText4Print(w.farbe, w.k591);
    if (zelvaro_rules::SchalterLong(&e, w.farbe, zelvaro_rules::kSchalterTVHalterOhneAufpreis) != 1) {
        text += Farbaufpreis(e, kSlotTVHalterFarbe, zelvaro_rules::kZeileTVHalterWunschfarbe);
    }
    zelvaro_rules::TextUnterId(&e, w.k535, text);
    e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
}

}  // namespace

// The TV holders of the group, TARVO holders first, then LUMBRA holders: a placed holder writes the holder text,
// one at a cable passage the passage; the last one written wins.
StepResult LumbraTVHalter(Lowboard& e, RunContext& c, Zustand& z) {
    Halterwerte w;
    w.k535 = zelvaro_rules::OptionLeeren(&e, kOptionTVHalterText);
    w.k536 = zelvaro_rules::OptionLeeren(&e, kOptionKabeldurchlass);
    w.k591 = zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
    w.farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionTVHalterFarbe, w.k591);
    zelvaro_rules::KeyEntfernen(&e, w.k591);
    e.FeatureDelFeature(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S);
    CPO_QV* oben = z.oben;
    JedesObjekt(oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand == kTVHalterPlatziert) {
            PlatzierterHalter(e, c, halter, w);
            zelvaro_rules::KeySetzen(&e, w.k591);
        } else if (zustand == kTVHalterKabeldurchlass) {
            TVHalterKabeldurchlass(e, c, w.k536);
        }
    });
    JedesObjekt(oben, CLASS_LUMBRA_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand == kTVHalterPlatziert) {
            PlatzierterHalter(e, c, halter, w);
            zelvaro_rules::OptionBehalten(&e, kOptionTVHalterFarbe);
        } else if (zustand == kTVHalterKabeldurchlass) {
            TVHalterKabeldurchlass(e, c, w.k536);
        }
    });
    return StepResult::Weiter;
}

// Wireless chargers of the group: "WLC" and the charging kit, one per active charger.
StepResult LumbraLadrix(Lowboard& e, RunContext&, Zustand& z) {
    const QvLong k537 = zelvaro_rules::OptionLeeren(&e, kOptionLadrix);
    QvLong aktive = 0;
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_LADRIX, [&](CPO_QV* ladrix) {
        if (GetZelvaroUtil()->LadrixPraesenz(ladrix) == 1) ++aktive;
    });
    if (aktive == 0) return StepResult::Weiter;
    zelvaro_rules::TextUnterId(&e, k537, kWLC);
    zelvaro_rules::AufpreisPosition(&e, kSlotLadrix[0], kSlotLadrix[1],
                                    {.artikel = zelvaro_rules::kArtikelLadesatz, .menge = aktive, .folge = zelvaro_rules::kArtikelMengeMasseFlag});
    return StepResult::Weiter;
}

// ----- Top plate and the last width ----------------------------------------------------------------------------------

StepResult LumbraDeckplatte(Lowboard& e, RunContext&, Zustand& z) {
    if (!z.dorskEigen) GetZelvaroUtil()->SetzeVeskaDeckplatte(&e);
    return StepResult::Weiter;
}

StepResult LumbraLetzteBreite(Lowboard& e, RunContext&) {
    e.SetPreviousWidth(e.GetDimX());
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
