// The lighting component's pass up to its strips and lengths, and the strip component. The component decides per
// side whether the chosen strip is lit (side locks, bottom lock, the strips switched off), measures the lit strips
// in centimetres for pricing, draws its symbol and lays the two interior strips of a FALVE sideboard.
#include <cmath>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/equipment/Glimraablauf.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

using namespace glimra;
using zelvaro_rules::kToleranz;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::ProgramOf;

namespace {

const std::string kSchalterDurchgehend = "LED_DURCHGEHEND";
// This row name equals the switch name above but is used differently: the switch decides whether
// continuous mode is on, the row finds the article for it.
const std::string kZeileDurchgehend = "LED_DURCHGEHEND";
const std::string kZeileLedArtikel = "LED_Artnr";
const std::string kZeileSymbol = "LED_Bg";
// A symbol base that lights no side strips.
const std::string kSymbolOhneSeiten = "LED-TQ-S";

// UVNO mounts its strips 19 mm further in.
constexpr double kYVersatzUvno = 19.0;
// A UVEN board alone in its row: both sides stand back, the strips start further right.
constexpr double kUeberstandUvenAllein = -129.0;
constexpr double kXVerschubUvenAllein = 129.0;
// A lit side strip stands this far over the element's side.
constexpr double kUeberstandSeite = 12.0;

// cm additions of the catalogue's additional length and height.
constexpr double kZugabeLaenge = 1.0;
// Added in centimetres to lengths that are already converted, and only to those above zero.
constexpr double kZugabeHoehe = 0.4;
constexpr double kCmJeMm = 0.1;

// Children of the light: the profile position, the symbol, the FALVE strip pair and their positions.
constexpr QvLong kProfilErste = 2;
constexpr QvLong kProfilZweite = 0;
constexpr QvLong kSymbolErste = 100;
constexpr QvLong kSymbolZweite = 50044;
// Identity of one interior strip: the number pair that finds or creates the strip under the light,
// the pair for its price position, and the name written onto the strip.
struct Leistenplatz {
    QvLong leisteErste;
    QvLong leisteZweite;
    QvLong positionErste;
    QvLong positionZweite;
    const char* name;
};
// Strip and position share the first number 54613 here, so only the second number keeps the two
// pairs apart.
constexpr Leistenplatz kFalveLinks = {54613, 149876, 54613, 6134789, "LED_L"};
constexpr Leistenplatz kFalveRechts = {2416543, 24628, 3213276, 631246, "LED_R"};
// Profile of a FALVE interior strip (width, depth) and how far the left one stands out.
constexpr double kLeisteBreite = 12.0;
constexpr double kLeisteTiefe = 19.0;
// The upper-neighbour walk of a FALVE sideboard goes this many steps at most.
constexpr int kFalveStapelSchritte = 10;
// Interior-lighting position of a FALVE sideboard (catalogue option 651): "U" lights from below.
constexpr QvLong kOptionInnenlicht = 651;
const std::string kInnenlichtUnten = "U";

// Names of the strips by side, as a strip carries them (host string 14099).
constexpr std::array<const char*, kSeiten> kLeistenNamen = {"LED_L", "LED_R", "LED_O", "LED_U"};
// Host double of an element: its working width for the LED, when the program setting asks for it.
constexpr QvLong kArbeitsbreite = 10572;

// Lengths that fall below zero after a deduction become 0.0, so an unlit side cannot reduce the
// total.
double Positiv(double value) { return value > 0.0 ? value : 0.0; }

// The search may give null. Both callers then fall back to the object they started from, so later
// code can use the element without a check.
CPO_QV* Element(CPO_QV* obj) { return ClTools::SearchHighestPo(obj, 1, false, false, false); }

// The element's interior-lighting position ("U", "M", "O"; "" when it has none).
std::string Innenlichtposition(CPO_QV* element) {
    // Two lookups: first the key chosen for option 651 on the element, then the text stored under
    // that key, with "" as the fallback.
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionInnenlicht, false, false);
    return zelvaro_rules::TextLokal(element, key, "");
}

// ----- Steps 1 to 13 ---------------------------------------------------------------------------------------------

StepResult Distanzplattenvorgabe(C_ZELVARO_CL& light, RunContext&) {
    // Only an empty ID is filled, so an ID that is already set stays. The step stands before Basis
    // in the table, so the default is in place when Basis runs.
    if (light.F_GS(FN_ZELVARO_DISTANZPLATTE_ID_S, "").empty()) {
        light.F_SS(FN_ZELVARO_DISTANZPLATTE_ID_S, kDistanzplatteStandard);
    }
    return StepResult::Weiter;
}

// Lays the ground for the later steps: z.element is never null after this, and Arbeitsbreite and
// Ueberstaende read manufacturer and program from the context instead of looking them up again.
StepResult Profilposition(C_ZELVARO_CL& light, RunContext& context, Zustand& z) {
    z.profil = zelvaro_rules::Kind(&light, kProfilErste, kProfilZweite, HOST_KIND_SURCHARGE_POSITION);
    z.element = Element(&light);
    if (z.element == nullptr) z.element = &light;
    context.manufacturer = ManufacturerOf(&light);
    context.program = ProgramOf(&light);
    return StepResult::Weiter;
}

StepResult Durchgehend(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // The article is fetched whether or not continuous mode is on, because FalveLeiste also uses
    // it for the price positions of the interior strips.
    z.durchgehendArtikel = zelvaro_rules::DreiBereicheArtikel(&light, kZeileDurchgehend, 0.0, 0.0, 0.0);
    z.durchgehend =
        zelvaro_rules::SchalterLong(z.element, zelvaro_rules::kSchalterzeileSystem, kSchalterDurchgehend) == 1;
    return StepResult::Weiter;
}

// Settles the width that top and bottom strips are measured with. It comes from the element, not
// the light: its own DimX, or its working width if the program setting is exactly 1. An element
// without a stored working width then yields 0.0, and top and bottom get no length.
StepResult Arbeitsbreite(C_ZELVARO_CL&, RunContext& context, Zustand& z) {
    const QvLong setting = GetQvInfoCenter()->ProgInfoGetInfoValue(
        context.manufacturer, context.program, PROGINFO_ZELVARO_USE_ADDITIONAL_DX_FOR_LED_L, 0, 1);
    z.breite = setting == 1 ? z.element->GetDoubleLocal(kArbeitsbreite, 0.0) : z.element->GetDimX();
    return StepResult::Weiter;
}

// Stores each key at the index of its variable in kOptionsVariablen. OptionsKey depends on this
// matching order when it looks a key up later.
StepResult Optionsschluessel(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    for (std::size_t i = 0; i < kOptionsVariablen.size(); ++i) {
        z.optionsKeys[i] = ClTools::GetAusfKey_With_DaModellNr(&light, kOptionsVariablen[i]);
    }
    return StepResult::Weiter;
}

StepResult Leistenoptionen(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // The four options land in an array that later steps index by side. Rohlaengen takes a value
    // above 0 as "strip chosen", and a missing option reads as 0.
    z.optionen = {light.GetLongLocal(PID_GLIMRA_OPTION_1, 0), light.GetLongLocal(PID_GLIMRA_OPTION_2, 0),
                  light.GetLongLocal(PID_GLIMRA_OPTION_3, 0), light.GetLongLocal(PID_GLIMRA_OPTION_4, 0)};
    // Both table lookups depend on the light's width and height, so another size can give another
    // article or symbol base.
    z.ledArtikel = zelvaro_rules::ZweiBereicheArtikel(&light, kZeileLedArtikel, light.GetDimX(), light.GetDimZ());
    z.symbolBasis = zelvaro_rules::ZweiBereicheArtikel(&light, kZeileSymbol, light.GetDimX(), light.GetDimZ());
    return StepResult::Weiter;
}

// Interior lighting in the middle or at the top of the element leaves no room for a bottom strip.
StepResult Untensperre(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // The table gives the starting value. Positions "M" and "O" override it with 1, while "U" or
    // no interior lighting leave it as it is. Rohlaengen blocks the bottom strip only at exactly
    // 1.
    z.untenSperre = zelvaro_rules::TabellenschalterLong(&light, CTP_ZELVARO_LED_UNTEN_GESPERRT_L,
                                                        zelvaro_rules::kSchalterzeileGlobal);
    const std::string position = Innenlichtposition(z.element);
    if (position == "M" || position == "O") z.untenSperre = 1;
    return StepResult::Weiter;
}

StepResult Elementsperren(C_ZELVARO_CL&, RunContext&, Zustand& z) {
    z.deckplattenSperre = z.element->F_GL(FN_ZELVARO_LED_DPL_GESPERRT_L, 0);
    const QvLong variante = z.element->F_GL(FN_ZELVARO_LED_AUSF_L, 0);
    // The variant becomes part of the symbol name: variant 2 turns a base "X" into "X-S2". Variant
    // 0 adds nothing.
    if (variante != 0) z.symbolBasis += "-S" + std::to_string(variante);
    return StepResult::Weiter;
}

StepResult Seitenfreigabe(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // The comparison uses the base as Elementsperren leaves it, suffix included, so swapping these
    // two steps changes which bases match. The sides need both conditions: another base and no
    // lock of 1 on the light.
    z.seitenErlaubt = z.symbolBasis != kSymbolOhneSeiten && light.F_GL(FN_ZELVARO_LED_SEITEN_GESPERRT_L, 0) != 1;
    return StepResult::Weiter;
}

// A light standing on the floor runs its side strips above the plinth only.
StepResult Sockelhoehe(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // Einzuege adds this height to the symbol's offset from the floor and Zentimeter takes it off
    // the side lengths, so both have to run after this step.
    z.sockel = zelvaro_rules::SockelhoeheAmBoden(&light);
    return StepResult::Weiter;
}

// Builds the ending of the symbol's label from the raw option numbers; strips that are switched
// off still count. Options 1 left, 2 right and 3 top give "1_2_3", in continuous mode "1_2". The
// bottom option is not part of it.
StepResult Optionscode(C_ZELVARO_CL&, RunContext&, Zustand& z) {
    z.optionsCode = std::to_string(z.optionen[kLinks]) + "_" + std::to_string(z.optionen[kRechts]);
    if (!z.durchgehend) z.optionsCode += "_" + std::to_string(z.optionen[kOben]);
    return StepResult::Weiter;
}

// Works out where the symbol starts and how tall it is. With a height of 2000, a plinth of 100 and
// insets of 10 below and 10 above, the offset is 110 and the height 2000 - 110 - 10 = 1880. Symbol
// uses both values.
StepResult Einzuege(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    z.einzugUnten = zelvaro_rules::SystemZahl(&light, CTP_ZELVARO_LED_EINZUG_UNTEN_D);
    z.einzugOben = zelvaro_rules::SystemZahl(&light, CTP_ZELVARO_LED_EINZUG_OBEN_D);
    z.bodenversatz = z.einzugUnten + z.sockel;
    z.seitenhoehe = light.GetDimZ() - z.bodenversatz - z.einzugOben;
    return StepResult::Weiter;
}

// A strip the planner switched off leaves its side unlit.
StepResult Abschaltungen(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    CSearchLOList leisten;
    // The strips carry the flag themselves, so it is gathered from the objects below the light.
    // Leistenabschaltung sets the same flag by rule, which means a side can be dark here without
    // the planner having touched it.
    leisten.SearchKey(&light, CLASS_GLIMRA_LEISTE, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < leisten.GetLOCount(); ++i) {
        CPO_QV* leiste = leisten.GetLO(i);
        // A strip without the flag reads as 0 and counts as lit.
        if (leiste->GetLongLocal(PID_GLIMRA_STRIP_OFF, 0) == 0) continue;
        const std::string name = leiste->GetStringLocal(kLeistenname, "");
        for (std::size_t seite = 0; seite < kSeiten; ++seite) {
            // Names must match exactly: "LED_O" marks the top, while a strip named "LED_U-S" marks
            // no side.
            if (name == kLeistenNamen[seite]) z.aus[seite] = true;
        }
    }
    return StepResult::Weiter;
}

// In continuous mode an element without a top-plate line of its own lights top and bottom only while the owner
// of the line it stands under has marked its light.
StepResult Linienabschaltung(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // Outside continuous mode, or when the element has line pieces of its own, the marks are
    // ignored. Otherwise a missing mark reads as 0 and darkens its side. Both results must be in
    // z.aus before Rohlaengen reads it.
    if (!z.durchgehend || LinienStuecke(z.element).size() > 0) return StepResult::Weiter;
    if (light.GetLongLocal(PID_GLIMRA_TOP_CONTINUOUS, 0) != 1) z.aus[kOben] = true;
    if (light.GetLongLocal(PID_GLIMRA_BOTTOM_CONTINUOUS, 0) != 1) z.aus[kUnten] = true;
    return StepResult::Weiter;
}

StepResult Texte(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    z.txtJa = zelvaro_rules::MakerGlobalText(&light, zelvaro_rules::kTextJa);
    z.txtNein = zelvaro_rules::MakerGlobalText(&light, zelvaro_rules::kTextNein);
    z.txtWandhaengend = zelvaro_rules::MakerGlobalText(&light, "txt_wandhaengend");
    const bool links = z.optionen[kLinks] > 0;
    const bool rechts = z.optionen[kRechts] > 0;
    // Describes the chosen sides, not the lit ones: left and right give "LR", one of them "L" or
    // "R", neither "M". A strip switched off in z.aus still counts here.
    z.montage = links && rechts ? "LR" : links ? "L" : rechts ? "R" : "M";
    return StepResult::Weiter;
}

// ----- Steps 16 to 22 --------------------------------------------------------------------------------------------

StepResult Rohlaengen(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // A strip must be chosen and not switched off. The bottom lock and the side release come on
    // top, for their own sides only.
    auto gewaehlt = [&](Seite seite) { return z.optionen[seite] > 0 && !z.aus[seite]; };
    z.roh[kUnten] = gewaehlt(kUnten) && z.untenSperre != 1 ? z.breite : 0.0;
    z.roh[kLinks] = gewaehlt(kLinks) && z.seitenErlaubt ? light.GetDimZ() : 0.0;
    z.roh[kRechts] = gewaehlt(kRechts) && z.seitenErlaubt ? light.GetDimZ() : 0.0;
    z.roh[kOben] = gewaehlt(kOben) ? z.breite : 0.0;
    return StepResult::Weiter;
}

// Sets how far the light reaches past the element on each side. In the UVEN programs this is 0.0,
// except for a board that is both start and end of its row, which gets -129 on both sides.
// Elsewhere a chosen side that is not switched off adds 12.
StepResult Ueberstaende(C_ZELVARO_CL& light, RunContext& context, Zustand& z) {
    double links = 0.0;
    double rechts = 0.0;
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kUven, context.program)) {
        // Holds for every element of these programs, not just the single board. FalveLeiste
        // subtracts it from the strip's depth position.
        z.yVersatz = kYVersatzUvno;
        ZelvaroUtil* util = GetZelvaroUtil();
        if (z.element->GetClassID() == CLASS_UVEN_UVENBOARD && util->IsStartElement(z.element) &&
            util->IsEndElement(z.element)) {
            links = kUeberstandUvenAllein;
            rechts = kUeberstandUvenAllein;
            z.xVerschub = kXVerschubUvenAllein;
        }
    } else {
        if (z.optionen[kLinks] > 0 && !z.aus[kLinks]) links = kUeberstandSeite;
        if (z.optionen[kRechts] > 0 && !z.aus[kRechts]) rechts = kUeberstandSeite;
    }
    // Both values are written on every run, zeros included, so an overhang from an earlier choice
    // does not linger.
    light.F_SD(FN_ZELVARO_LED_OFFSET_L_D, links);
    light.F_SD(FN_ZELVARO_LED_OFFSET_R_D, rechts);
    return StepResult::Weiter;
}

// Converts to centimetres and takes the plinth off the heights only. A lit side of 2000 mm over a
// plinth of 100 gives 190 cm. An unlit side gives (0 - 100) * 0.1 = -10, which Positiv turns into
// 0. A width of 900 gives 90 cm.
StepResult Zentimeter(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    z.hoeheCm = Positiv((light.GetDimZ() - z.sockel) * kCmJeMm);
    z.breiteCm = Positiv(z.breite * kCmJeMm);
    z.cm[kLinks] = Positiv((z.roh[kLinks] - z.sockel) * kCmJeMm);
    z.cm[kRechts] = Positiv((z.roh[kRechts] - z.sockel) * kCmJeMm);
    z.cm[kOben] = Positiv(z.roh[kOben] * kCmJeMm);
    z.cm[kUnten] = Positiv(z.roh[kUnten] * kCmJeMm);
    return StepResult::Weiter;
}

// The catalogue's additions: whole numbers only switch them on (0.9 counts as 0).
StepResult Zugaben(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // Only lengths above zero grow, so an unlit strip stays at 0 and is not charged for an
    // addition. A top of 90 cm becomes 91 while an unlit bottom stays 0, and a side of 190 becomes
    // 190.4.
    auto zugabe = [](double& wert, double plus) {
        if (wert > 0.0) wert += plus;
    };
    const double laenge = zelvaro_rules::SystemZahl(&light, CTP_ZELVARO_LED_ADDITIONAL_LENGTH_L);
    const double hoehe = zelvaro_rules::SystemZahl(&light, CTP_ZELVARO_LED_ADDITIONAL_HEIGHT_L);
    if (std::trunc(laenge) != 0.0) {
        zugabe(z.cm[kOben], kZugabeLaenge);
        zugabe(z.cm[kUnten], kZugabeLaenge);
        zugabe(z.breiteCm, kZugabeLaenge);
    }
    if (std::trunc(hoehe) != 0.0) {
        zugabe(z.cm[kLinks], kZugabeHoehe);
        zugabe(z.cm[kRechts], kZugabeHoehe);
        zugabe(z.hoeheCm, kZugabeHoehe);
    }
    // The reference sizes are taken after the additions. They describe the whole light, whichever
    // strips are lit.
    z.refHoehe = Positiv(z.hoeheCm);
    z.refBreite = Positiv(z.breiteCm);
    return StepResult::Weiter;
}

StepResult Innenlaenge(C_ZELVARO_CL&, RunContext&, Zustand& z) {
    const QvLong klasse = z.element->GetClassID();
    if (klasse == CLASS_FALVE_PO_OFFENES_ELEMENT && z.element->GetLongLocal(PID_OPEN_ELEMENT, 0) == 1) {
        // An open element counts its width twice: 800 mm gives 800 * 0.1 * 2 = 160 cm.
        z.innen = z.element->GetDimX() * kCmJeMm * 2.0;
    } else if (klasse == CLASS_FALVE_PO_SIDEBOARD) {
        z.innen = GetZelvaroUtil()->CalculateFalveVitrinenInnenbeleuchtungLength(z.element);
    }
    return StepResult::Weiter;
}

StepResult Gesamtlaenge(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    // Sides of 190.4 each, a top of 91 and an unlit bottom give 471.8 cm. The interior length is
    // stored under its own property and is not part of this sum.
    z.gesamt = z.cm[kLinks] + z.cm[kOben] + z.cm[kRechts] + z.cm[kUnten];
    light.AddDouble(PID_LED_TOTAL_LENGTH, z.gesamt, true);
    light.AddDouble(PID_LED_LENGTH, z.innen, true);
    return StepResult::Weiter;
}

// Both callers use the same number pair, so they address the same child of the light. Einzuege
// must have run, because height and floor offset come from there.
CPO_QV* Symbol(C_ZELVARO_CL& light, const Zustand& z, const std::string& label) {
    return zelvaro_rules::GeometrieKind(&light, kSymbolErste, kSymbolZweite,
                                        {light.GetDimX(), light.GetDimY(), z.seitenhoehe}, {0.0, 0.0, z.bodenversatz},
                                        label);
}

StepResult Symbolgeometrie(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    Symbol(light, z, z.symbolBasis + "_" + z.optionsCode);
    return StepResult::Weiter;
}

// ----- The strip pair of a FALVE sideboard -----------------------------------------------------------------------

// The element's height with the objects stacked on it one above the other.
double Stapelhoehe(CPO_QV* element) {
    // Starts with the element itself and adds each upper neighbour the walk hands over: 400 with
    // 600 and 300 on top gives 1300.
    double hoehe = element->GetDimZ();
    EinzelnachbarKette(element, Nachbarn_oben, kFalveStapelSchritte, [&](CPO_QV* oben) { hoehe += oben->GetDimZ(); });
    return hoehe;
}

void FalveLeiste(C_ZELVARO_CL& light, const Zustand& z, const Leistenplatz& platz, double x, double hoehe) {
    // An existing strip with this number pair is reused, so a repeated run updates it instead of
    // adding a second one. Without a strip, its price position is left out too.
    CPO_QV* leiste = GetQvMc()->CreateOrGetChildLO(platz.leisteErste, platz.leisteZweite, &light, CLASS_GLIMRA_LEISTE,
                                                   ManufacturerOf(&light), nullptr);
    if (leiste == nullptr) return;
    leiste->SetDim(kLeisteBreite, kLeisteTiefe, hoehe);
    leiste->SetPos(x, light.GetDimY() - z.yVersatz, z.einzugUnten);
    leiste->SetRot(0.0, 0.0, 0.0);
    leiste->AddString(kLeistenname, platz.name, true);
    // The position is requested without dimensions, so the strip's length is written separately as
    // its third dimension below.
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&light, platz.positionErste, platz.positionZweite,
                                                       {.artikel = z.durchgehendArtikel, .mitMassen = false});
    if (position == nullptr) return;
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, hoehe);
    position->AddKey(PID_LED_PROFILE);
}

StepResult FalveLeisten(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    const std::string position = Innenlichtposition(z.element);
    if (z.element->GetClassID() != CLASS_FALVE_PO_SIDEBOARD || position.empty()) {
        // For other elements, or without interior lighting, the marks are deleted rather than set
        // to 0, so marks from an earlier state of the element do not remain.
        light.DelLong(PID_GLIMRA_INTERIOR_1);
        light.DelLong(PID_GLIMRA_INTERIOR_2);
        return StepResult::Weiter;
    }
    light.AddLong(PID_GLIMRA_INTERIOR_1, 1, true);
    light.AddLong(PID_GLIMRA_INTERIOR_2, 1, true);
    // Addresses the symbol child of Symbolgeometrie again, this time with the bare base as label
    // and no option code. It therefore has to come after that step.
    Symbol(light, z, z.symbolBasis);
    // Lit from below, the strips run up the whole stack; otherwise along the sideboard itself.
    const double stapel = position == kInnenlichtUnten ? Stapelhoehe(z.element) : z.element->GetDimZ();
    // The top inset comes off twice: a stack of 1300 with an inset of 10 gives strips of 1280.
    const double hoehe = stapel - 2.0 * z.einzugOben;
    // The left strip starts at -12 and is 12 wide, so it ends exactly at the light's left edge.
    // The right one starts at the light's full width, so both lie outside it.
    if (z.optionen[kLinks] != 0) FalveLeiste(light, z, kFalveLinks, -kLeisteBreite, hoehe);
    if (z.optionen[kRechts] != 0) FalveLeiste(light, z, kFalveRechts, light.GetDimX(), hoehe);
    return StepResult::Weiter;
}

// Without continuous mode both marks are reset to 0. Otherwise an old 1 would still count in
// Linienabschaltung once continuous mode is switched on again.
StepResult DurchgehendOderAus(C_ZELVARO_CL& light, RunContext& context, Zustand& z) {
    if (z.durchgehend) return DurchgehendesLicht(light, context, z);
    light.AddLong(PID_GLIMRA_TOP_CONTINUOUS, 0, true);
    light.AddLong(PID_GLIMRA_BOTTOM_CONTINUOUS, 0, true);
    return StepResult::Weiter;
}

// The order carries the data: Profilposition supplies the element, the locks and switch-offs come
// before Rohlaengen, and Zentimeter, Zugaben and Gesamtlaenge build on each other's lengths.
// Before moving a row, check which fields of Zustand it reads and writes. The cast picks the Basis
// overload that takes no Zustand.
constexpr RunStep<C_ZELVARO_CL, Zustand> kGlimraablauf[] = {
    {"Distanzplattenvorgabe", &Distanzplattenvorgabe},                           // 1
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Profilposition", &Profilposition},                                         // 2
    {"Durchgehend", &Durchgehend},                                               // 3
    {"Arbeitsbreite", &Arbeitsbreite},                                           // 4
    {"Optionsschluessel", &Optionsschluessel},                                   // 5
    {"Leistenoptionen", &Leistenoptionen},                                       // 6
    {"Untensperre", &Untensperre},                                               // 7
    {"Elementsperren", &Elementsperren},                                         // 8
    {"Seitenfreigabe", &Seitenfreigabe},                                         // 9
    {"Sockelhoehe", &Sockelhoehe},                                               // 10
    {"Optionscode", &Optionscode},                                               // 11
    {"Einzuege", &Einzuege},                                                     // 12
    {"Abschaltungen", &Abschaltungen},                                           // 13
    {"Linienabschaltung", &Linienabschaltung},                                   // 14
    {"Texte", &Texte},                                                           // 15
    {"Rohlaengen", &Rohlaengen},                                                 // 16
    {"Ueberstaende", &Ueberstaende},                                             // 17
    {"Zentimeter", &Zentimeter},                                                 // 18
    {"Zugaben", &Zugaben},                                                       // 19
    {"Innenlaenge", &Innenlaenge},                                               // 20
    {"Gesamtlaenge", &Gesamtlaenge},                                             // 21
    {"Symbolgeometrie", &Symbolgeometrie},                                       // 22
    {"FalveLeisten", &FalveLeisten},                                             // 23
    {"DurchgehendesLicht", &DurchgehendOderAus},                                 // 24
    {"Profilpreis", &Profilpreis},                                               // 25
    {"Anschlusssets", &Anschlusssets},                                           // 25
    {"Profilwerte", &Profilwerte},                                               // 25
    {"ErpWerte", &ErpWerte},                                                     // 25
    {"DistanzplattenId", &DistanzplattenId},                                     // 26
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 26
};

// ----- The strip component ---------------------------------------------------------------------------------------

const std::string kLeisteUnten = "LED_U";
// Second name of a bottom strip. It shares the switched-off start and the "WHSTW" rule, but not
// the VESKA rule, which compares with "LED_U" alone.
const std::string kLeisteUntenS = "LED_U-S";
const std::string kMontageWhstw = "WHSTW";
const std::string kAufstellartWand = "WH";
constexpr QvLong kOptionAufstellart = 504;

bool IstUntereLeiste(const std::string& name) { return name == kLeisteUnten || name == kLeisteUntenS; }

// A bottom strip starts switched off; under a wall-hung element on a stand, and under a deepened VESKA element
// hung on the wall, it stays off.
StepResult Leistenabschaltung(C_ZELVARO_CL& leiste, RunContext&) {
    const std::string name = leiste.GetStringLocal(kLeistenname, "");
    CPO_QV* element = Element(&leiste);
    if (element == nullptr) element = &leiste;
    const bool vesk = zelvaro_lines::IsProgramOf(zelvaro_lines::kVeska, ProgramOf(element));
    // VESKA elements are judged by their base type, others by the mounting info stored on them.
    const std::string montage =
        element->GetStringLocal(vesk ? PID_BASE_TYPE : PID_LED_MOUNTING_INFO, "");
    // The test is for existence, not value: a stored 0 means the strip was switched on
    // deliberately, and it must survive the next run.
    if (IstUntereLeiste(name) && !leiste.ExistsLongLocal(PID_GLIMRA_STRIP_OFF)) {
        leiste.AddLong(PID_GLIMRA_STRIP_OFF, 1, true);
    }
    if (montage == kMontageWhstw && IstUntereLeiste(name)) leiste.AddLong(PID_GLIMRA_STRIP_OFF, 1, true);
    // Deepened means deeper than the initial depth stored on the element. If none is stored, it
    // reads as 0.0 and any positive depth passes, leaving the decision to the mounting option.
    if (vesk && element->GetDimY() > element->F_GD(FN_ZELVARO_INIT_DY_D, 0.0) && name == kLeisteUnten) {
        QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&leiste, kOptionAufstellart, false, false);
        const std::string aufstellart =
            ClTools::GetAusf_Von_VI_Mit_DaModellNr(&leiste, kOptionAufstellart, key, false, false, "", false);
        if (aufstellart == kAufstellartWand) leiste.AddLong(PID_GLIMRA_STRIP_OFF, 1, true);
    }
    return StepResult::Weiter;
}

StepResult Leistenkontakt(C_ZELVARO_CL& leiste, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&leiste, CLASS_GLIMRA_LEISTE);
    return StepResult::Weiter;
}

StepResult Leistengeometrie(C_ZELVARO_CL& leiste, RunContext&) {
    // A strip that is off gets no geometry from this step. The flag has to be final by now, which
    // is why Leistenabschaltung stands earlier in the table.
    if (leiste.GetLongLocal(PID_GLIMRA_STRIP_OFF, 0) != 0) return StepResult::Weiter;
    zelvaro_rules::GeometrieKindWieElement(&leiste, 1, 0, leiste.GetStringLocal(kLeistenname, ""));
    return StepResult::Weiter;
}

// These steps share no Zustand. What one step decides reaches the next through the properties of
// the strip itself, above all PID_GLIMRA_STRIP_OFF.
constexpr RunStep<C_ZELVARO_CL> kLeistenablauf[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Leistenabschaltung", &Leistenabschaltung},                                 // 2-5
    {"Leistenkontakt", &Leistenkontakt},                                         // 6
    {"Leistengeometrie", &Leistengeometrie},                                     // 7
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 8
};

}  // namespace

namespace glimra {

// Returns the key that Optionsschluessel stored at the variable's index, so that step must have
// run first. A variable outside kOptionsVariablen gives 0.
QvLong OptionsKey(const Zustand& zustand, QvLong variable) {
    for (std::size_t i = 0; i < kOptionsVariablen.size(); ++i) {
        if (kOptionsVariablen[i] == variable) return zustand.optionsKeys[i];
    }
    return 0;
}

}  // namespace glimra

// The tables are local to this file, so these specialisations are the way to reach them from
// outside.
template <>
StepTable<C_ZELVARO_CL, Zustand> Glimraablauf::Steps<C_ZELVARO_CL>() {
    return kGlimraablauf;
}

template <>
StepTable<C_ZELVARO_CL> Leistenablauf::Steps<C_ZELVARO_CL>() {
    return kLeistenablauf;
}

}  // namespace zelvaro_pipelines
