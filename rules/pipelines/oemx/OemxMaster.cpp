// The steps of the OEMX masters: the mounting type and the mounting position before the base evaluation, the
// values the pass reads once, the executions the ERP derivation reads back, the rear-wall cut-out, the body and
// contact boxes, the property transfer of the TV holder, the neighbour tables and planning group, the generated top
// plate, the mounting method, side panels and special sizes, the vertical cable brush, the re-mapped colour, the
// wall unit's initial height and door hinge, and the label child.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Anfangshoehe.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/oemx/OemxAblaeufe.h"

namespace zelvaro_pipelines::oemx {

namespace {

// The opening a master without its own choice offers.
constexpr char kOeffnungVorgabe[] = "PTO";
// The mark of a rear wall with cut-out.
constexpr char kMitAusschnitt[] = "X";
// The hinge side of a door carcass follows this prefix under the opening.
constexpr char kDrehtuer[] = "DT";
// The label and the brush child of a master.
constexpr QvLong kSlotBeschriftung[2] = {1, 0};
constexpr QvLong kSlotBuerste[2] = {30, 55};
constexpr char kBuerste[] = "BuersteVertikal";
// The catalogue table of the re-mapped colours and the empty query values after finish and colour code.
constexpr char kFarbumschluesselung[] = "-color-mapping";

}  // namespace

StepResult AufstellartVomNachbarn(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->GetMountingTypeFromNeighbour(&e);
    return StepResult::Weiter;
}

StepResult Montageposition(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetFalveKorpusMountingMethodPosition(&e);
    return StepResult::Weiter;
}

StepResult Werte(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.konstruktionstyp = e.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    if (z.zeile->tiefenversatz) z.tiefenversatz = e.F_GD(FN_ZELVARO_KORPUS_OFFSET_DY_D, 0.0);
    if (z.zeile->aufstellart) {
        z.aufstellart = e.GetStringLocal(PID_MOUNTING_TYPE, "");
        z.sockelhoehe = zelvaro_rules::SchalterZahl(&e, z.aufstellart, zelvaro_rules::kSchalterSockelhoehe, 0.0);
    }
    return StepResult::Weiter;
}

StepResult Ausfuehrungen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.keyFarbe = zelvaro_rules::OptionsId(&e, kAusfFarbe);
    z.farbtext = zelvaro_rules::OptionsWertMitVorgabe(&e, kAusfFarbe, z.keyFarbe);
    zelvaro_rules::KeySetzen(&e, z.keyFarbe);
    if (!z.zeile->oeffnungUndKopie) return StepResult::Weiter;
    z.keyOeffnung = zelvaro_rules::OptionsId(&e, kAusfOeffnung);
    z.keyKopie = zelvaro_rules::OptionsId(&e, kAusfFarbkopie);
    if (z.zeile->kopieMarkieren) zelvaro_rules::KeySetzen(&e, z.keyKopie);
    zelvaro_rules::KeySetzen(&e, z.keyOeffnung);
    if (z.zeile->oeffnungstext) {
        zelvaro_rules::TextUnterId(&e, z.keyOeffnung, e.GetStringLocal(PID_OEM_SIDEBOARD, kOeffnungVorgabe));
        zelvaro_rules::TextUnterId(&e, z.keyKopie, z.farbtext);
    }
    return StepResult::Weiter;
}

// The rear wall with cut-out: its execution tagged and carrying the yes-text while the flag is 1, all of it gone
// in the first pass after the flag is cleared.
StepResult Rueckwand(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong key = zelvaro_rules::OptionsId(&e, kAusfRueckwand);
    if (e.GetLongLocal(PID_OEM_OPTION_901, 0) == 1) {
        zelvaro_rules::OptionSetzen(&e, key, zelvaro_rules::MakerGlobalText(&e, zelvaro_rules::kTextJa));
        e.F_SS(FN_ZELVARO_RUECKWAND_MIT_AUSSCHNITT_S, kMitAusschnitt);
    } else {
        zelvaro_rules::KeyUndTextEntfernen(&e, key);
        e.FeatureDelFeature(FN_ZELVARO_RUECKWAND_MIT_AUSSCHNITT_S);
    }
    return StepResult::Weiter;
}

StepResult Koerperboxen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const double tiefe = e.GetDimY() - z.tiefenversatz;
    if (z.zeile->koerper) CClPolygonHelper::MOQuader02(&e, 0.0, 0.0, 0.0, e.GetDimX(), tiefe, e.GetDimZ(), true);
    for (const QvLong id : z.zeile->kontaktboxen) {
        if (id == 0) break;
        CClPolygonHelper::PPQuader11(&e, 0.0, 0.0, 0.0, e.GetDimX(), tiefe, e.GetDimZ(), id,
                                     zelvaro_rules::kKontaktboxFlags, false, zelvaro_rules::kKontaktboxArt, 0);
    }
    return StepResult::Weiter;
}

// The TV holder below takes these values over from the lowboard.
StepResult Eigenschaftsuebertragung(C_ZELVARO_MASTERPO& e, RunContext&) {
    for (const QvLong id : {PID_OEM_TV_HOLDER_CENTRED, PID_OEM_TV_HOLDER, PID_OEM_TV_HOLDER_ACTIVE}) {
        ClTools::SetElementRelevantToPropTransfer(&e, id, CLASS_OEMX_TVHALTER);
    }
    return StepResult::Weiter;
}

StepResult AufstellartFuerNachbarn(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->UpdateMountingTypeForNeighbour(&e);
    return StepResult::Weiter;
}

StepResult Planungsgruppe(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->GeneratePOGroup(&e);
    return StepResult::Weiter;
}

StepResult Deckplatte(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    GetZelvaroUtil()->CreateOEMGenlineDeckplatte(&e, z.zeile->deckplatteOhneTabelle);
    return StepResult::Weiter;
}

StepResult Montageart(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    GetZelvaroUtil()->CreateOEMMountingMethod(&e, z.aufstellart, z.sockelhoehe, z.zeile->montageUnten,
                                              z.zeile->verbindungsfuesse);
    return StepResult::Weiter;
}

StepResult Sondermasse(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetzeSonderabmessungenOEM(&e);
    return StepResult::Weiter;
}

// The vertical cable brush names the sides on which a connecting foot joins the neighbour.
StepResult BuersteVertikal(C_ZELVARO_MASTERPO& e, RunContext&) {
    bool rechts = false;
    bool links = false;
    GetZelvaroUtil()->CheckVerbindungsfuss(&e, rechts, links);
    const char* seiten = rechts && links ? "_LR" : rechts ? "_R" : links ? "_L" : "";
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBuerste[0], kSlotBuerste[1], std::string(kBuerste) + seiten);
    return StepResult::Weiter;
}

// The colour the catalogue maps the finish and colour code to, else the colour code itself.
StepResult UmgeschluesselteFarbe(C_ZELVARO_MASTERPO& e, RunContext&) {
    const QvLong keyFarbe = zelvaro_rules::OptionsId(&e, kAusfFarbe);
    const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kAusfFarbe, keyFarbe);
    const QvLong key = zelvaro_rules::OptionsId(&e, kAusfUmgeschluesselt);
    const std::string code = e.GetStringLocal(PID_COLOUR_CODE, "");
    const std::string abgebildet =
        CQvInfoCenter::QueryTableGetInfoValue(&e, kFarbumschluesselung, false, false, 0, farbe, code);
    zelvaro_rules::TextUnterId(&e, key, abgebildet.empty() ? code : abgebildet);
    return StepResult::Weiter;
}

StepResult Anfangshoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::AnfangshoeheHalten(&e);
    return StepResult::Weiter;
}

// A door carcass: the hinge side follows a change of the host's, and opening and finish carry it.
StepResult Drehtuer(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    if (e.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) == 0) return StepResult::Weiter;
    GetZelvaroUtil()->Anschlagwechsel(&e);
    zelvaro_rules::TextUnterId(&e, z.keyOeffnung, kDrehtuer + e.F_GS(FN_ZELVARO_ANSCHLAG_DT_S, ""));
    zelvaro_rules::TextUnterId(&e, z.keyKopie, z.farbtext);
    return StepResult::Weiter;
}

// The label child carries the construction type over the full depth.
StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBeschriftung[0], kSlotBeschriftung[1], z.konstruktionstyp);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::oemx

// ----- The masters' rows: each class's parameters and the steps it walks, in its order. The numbers are the steps
// of the maker's lowboard pipeline; the wall unit's own steps carry W and their number.

#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/ranges/Bereichsschritte.h"

namespace zelvaro_pipelines::oemx {

namespace {

using Schritt = RunStep<C_ZELVARO_MASTERPO, Zustand>;
using bereiche::Nachbarn;
using bereiche::Seitenblenden;

// OEMX lowboard
constexpr Zeile kLowboard{
    .tiefenversatz = true,
    .aufstellart = true,
    .oeffnungUndKopie = true,
    .kopieMarkieren = true,
    .oeffnungstext = true,
    .koerper = true,
    .kontaktboxen = {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE, CLASS_OEMX_PO_LOWBOARD},
    .deckplatteOhneTabelle = true,
    .montageUnten = true,
    .verbindungsfuesse = true,
};
constexpr Schritt kLowboardSchritte[] = {
    {"GetMountingTypeFromNeighbour", &AufstellartVomNachbarn},   // 1
    {"SetFalveKorpusMountingMethodPosition", &Montageposition},  // 2
    {"Basis", &Basis},                                           // 3
    {"Werte", &Werte},                                           // 4
    {"Ausfuehrungen", &Ausfuehrungen},                           // 5-8
    {"Rueckwand", &Rueckwand},                                   // 6, 9
    {"Boxen", &Koerperboxen},                                         // 10
    {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung},     // 11
    {"UpdateMountingTypeForNeighbour", &AufstellartFuerNachbarn},  // 12
    {"Nachbarn", &Nachbarn},                                     // 13
    {"GeneratePOGroup", &Planungsgruppe},                        // 14
    {"CreateOEMGenlineDeckplatte", &Deckplatte},                 // 15
    {"CreateOEMMountingMethod", &Montageart},                    // 16
    {"SetzeSeitenblendenVeska", &Seitenblenden},                 // 17
    {"SetzeSonderabmessungenOEM", &Sondermasse},                 // 18
    {"SetzeBuersteVertikal", &BuersteVertikal},                  // 19
    {"SetzeUmgeschluesselteFarbe", &UmgeschluesselteFarbe},      // 20
    {"Beschriftung", &Beschriftung},                             // 21
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                     // 22
};

// OEMX sideboard
constexpr Zeile kSideboard{
    .aufstellart = true,
    .oeffnungUndKopie = true,
    .oeffnungstext = true,
    .kontaktboxen = {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE},
    .montageUnten = true,
};
constexpr Schritt kSideboardSchritte[] = {
    {"GetMountingTypeFromNeighbour", &AufstellartVomNachbarn},     // 1
    {"SetFalveKorpusMountingMethodPosition", &Montageposition},    // 2
    {"Basis", &Basis},                                             // 3
    {"Werte", &Werte},                                             // 4
    {"Ausfuehrungen", &Ausfuehrungen},                             // 5-8
    {"Boxen", &Koerperboxen},                                           // 10
    {"UpdateMountingTypeForNeighbour", &AufstellartFuerNachbarn},  // 12
    {"Nachbarn", &Nachbarn},                                       // 13
    {"GeneratePOGroup", &Planungsgruppe},                          // 14
    {"CreateOEMGenlineDeckplatte", &Deckplatte},                   // 15
    {"CreateOEMMountingMethod", &Montageart},                      // 16
    {"SetzeSonderabmessungenOEM", &Sondermasse},                   // 18
    {"Beschriftung", &Beschriftung},                               // 21
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                       // 22
};

// OEMX table
constexpr Zeile kTisch{.aufstellart = true};
constexpr Schritt kTischSchritte[] = {
    {"Basis", &Basis},                            // 3
    {"Werte", &Werte},                            // 4
    {"Ausfuehrungen", &Ausfuehrungen},            // 5-6
    {"CreateOEMGenlineDeckplatte", &Deckplatte},  // 15
    {"CreateOEMMountingMethod", &Montageart},     // 16
    {"Beschriftung", &Beschriftung},              // 21
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},      // 22
};

// OEMX wall unit
constexpr Zeile kHaengeelement{.oeffnungUndKopie = true};
constexpr Schritt kHaengeelementSchritte[] = {
    {"Basis", &Basis},                        // 3
    {"Werte", &Werte},                        // W1
    {"Ausfuehrungen", &Ausfuehrungen},        // W2
    {"SetInitHoehe", &Anfangshoehe},          // W3
    {"Anschlagwechsel", &Drehtuer},           // W4
    {"Beschriftung", &Beschriftung},          // W5
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},  // W5
};

}  // namespace

}  // namespace zelvaro_pipelines::oemx

namespace zelvaro_pipelines {

// The state a master's pass starts with holds its row; its table is its step list.
#define ZELVARO_OEMX_ZEILE(klasse, name)                                                                   \
    template <>                                                                                            \
    oemx::Zustand OemxMasterablauf<klasse>::Beginn() {                                                     \
        oemx::Zustand zustand{};                                                                           \
        zustand.zeile = &oemx::name;                                                                       \
        return zustand;                                                                                    \
    }                                                                                                      \
    template <>                                                                                            \
    template <>                                                                                            \
    StepTable<C_ZELVARO_MASTERPO, oemx::Zustand> OemxMasterablauf<klasse>::Steps<C_ZELVARO_MASTERPO>() { \
        return oemx::name##Schritte;                                                                       \
    }

ZELVARO_OEMX_ZEILE(CLASS_OEMX_PO_LOWBOARD, kLowboard)
ZELVARO_OEMX_ZEILE(CLASS_OEMX_PO_SIDEBOARD, kSideboard)
ZELVARO_OEMX_ZEILE(CLASS_OEMX_PO_TISCH, kTisch)
ZELVARO_OEMX_ZEILE(CLASS_OEMX_PO_HAENGEELEMENT, kHaengeelement)

#undef ZELVARO_OEMX_ZEILE

}  // namespace zelvaro_pipelines
