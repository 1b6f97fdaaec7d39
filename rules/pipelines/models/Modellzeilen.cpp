// The rows of the model pipeline: each DORAN and OEM model class's parameters and the steps it walks, in its order
// (a step left out is not run). The numbers at the entries are the steps of the maker's model pipeline; the class
// methods all carry 11.
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/models/Modellablauf.h"

namespace zelvaro_pipelines::modell {

namespace {

// The neighbour tables the TV-lift element fills: left and right.
constexpr QvLong kNachbarnLinksRechts = 3;

using Schritt = RunStep<C_ZELVARO_MASTERPO, Zustand>;

// OEM ORVIK lowboard
constexpr Zeile kOrvikOem{.kontaktboxen = {PID_MOUNTING_TYPE, PID_GLIMRA}, .sockel = Sockelmitglied::OemOrvikSelka};
// Array position alone sets the order; the trailing numbers are plain comments. SetColors returns
// Weiter even when the carcass colour has no mapping row, so SetSockel still runs after it. This
// plinth entry asks AUFSTELLART_EIGENE_POS: when the switch is on for the set-up type, the article
// is booked without owner and option 504 gets its text without a price.
constexpr Schritt kOrvikOemSchritte[] = {
    {"Basis", &Basis},                          // 3
    {"Beschriftungstext", &Beschriftungstext},  // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},    // 5
    {"Kontaktboxen", &Kontaktboxen},            // 8
    {"SetColors", &FarbenOrvikOem},             // 11
    {"SetSockel", &Sockel},                     // 11
    {"SetTVHalter", &TVHalter},                 // 11
    {"SetLEDAufpreis", &LedAufpreis},           // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// OEM SELKA lowboard
constexpr Zeile kSelkaOem{.kontaktboxen = {PID_MOUNTING_TYPE, PID_GLIMRA}, .sockel = Sockelmitglied::OemOrvikSelka};
// FarbenSelkaOem sets apart the door and the colour shown. If carcass colour A maps to parts
// colour B on a satin surface, option 532 gets B_SAT while door option 618 gets plain A, and
// option 630 is left alone. SetSockel shares its entry with OEM ORVIK, so a change to that entry
// changes both models.
constexpr Schritt kSelkaOemSchritte[] = {
    {"Basis", &Basis},                          // 3
    {"Beschriftungstext", &Beschriftungstext},  // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},    // 5
    {"Kontaktboxen", &Kontaktboxen},            // 8
    {"SetColors", &FarbenSelkaOem},             // 11
    {"SetSockel", &Sockel},                     // 11
    {"SetTVHalter", &TVHalter},                 // 11
    {"SetLEDAufpreis", &LedAufpreis},           // 11
    {"SetBackWallDistance", &Wandabstand},      // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// OEM MUREN sideboard
constexpr Zeile kMurenOem{.kontaktboxen = {PID_MOUNTING_TYPE, PID_GLIMRA}, .sockel = Sockelmitglied::OemMurenVarne};
// No SetColors here, so this model books no colour surcharge. Its plinth entry uses Preis::Immer,
// which short-circuits the own-position switch: whenever an article is found, the position names
// the element as owner and its price is appended to the text in option 504. SetFrontAnschlag runs
// although the row names no anschlag, so it works with the default that Zeile gives that field.
constexpr Schritt kMurenOemSchritte[] = {
    {"Basis", &Basis},                                // 3
    {"Beschriftungstext", &Beschriftungstext},        // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},          // 5
    {"Kontaktboxen", &Kontaktboxen},                  // 8
    {"SetFrontAnschlag", &FrontAnschlag},             // 11
    {"SetDeckplatte", &Deckplatte},                   // 11
    {"SetDeckplatteMontiert", &DeckplatteMontiert},   // 11
    {"SetSockel", &Sockel},                           // 11
    {"SetLEDAufpreis", &LedAufpreis},                 // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// OEM PIRKO cabinet
constexpr Zeile kPirkoOem{.anschlag = Anschlagmitglied::Pirko};
// Without a SetSockel step the row's sockel field stays at its default and is not read by Sockel,
// and Sockel leaves neither set-up type nor plinth height in the run context. Whoever adds the
// step must also name a sockel in the row, because its value is used directly as an index into
// kMitglieder.
constexpr Schritt kPirkoOemSchritte[] = {
    {"Basis", &Basis},                          // 3
    {"Beschriftungstext", &Beschriftungstext},  // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},    // 5
    {"SetFrontAnschlag", &FrontAnschlag},       // 11
    {"SetInitHoehe", &InitHoehe},               // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// OEM VARNE sideboard
constexpr Zeile kVarneOem{
    .spurNachTreffer = true,
    .beschriftung = Beschriftungsquelle::ModellGeerbt,
    .beschriftungsslot = {2, 0},
    .kontaktboxen = {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE, PID_GLIMRA},
    .sockel = Sockelmitglied::OemMurenVarne,
    .anschlag = Anschlagmitglied::Varne,
    .led = Ledmitglied::OemVarne,
};
// Shares the plinth entry of OEM MUREN but has no Korpushoehe step. SetSockel moves the element up
// and hangs the label down by the same amount: with a plinth height of 120 the element gets Z 120
// and its label child -120. For set-up type WH the label stays at 0, at the element's own bottom.
constexpr Schritt kVarneOemSchritte[] = {
    {"AufstellartVomTreffer", &AufstellartVomTreffer},  // 2
    {"Basis", &Basis},                                  // 3
    {"Beschriftungstext", &Beschriftungstext},          // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},            // 5
    {"Kontaktboxen", &Kontaktboxen},                    // 8
    {"SetFrontAnschlag", &FrontAnschlag},               // 11
    {"SetDeckplatte", &Deckplatte},                     // 11
    {"SetDeckplatteMontiert", &DeckplatteMontiert},     // 11
    {"SetSockel", &Sockel},                             // 11
    {"SetLEDAufpreis", &LedAufpreis},                   // 11
    {"Beschriftung", &Beschriftung},                    // 12
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},            // 14
};

// OEM KESMO table
constexpr Zeile kKesmoOem{};
// The row is empty, so each parameter keeps its Zeile default, yet it can't be dropped: Beginn
// takes its address, and the macro builds the name of this table from the row's name. With neither
// SetColors nor SetSockel, no colour or plinth position is booked on this path.
constexpr Schritt kKesmoOemSchritte[] = {
    {"Basis", &Basis},                          // 3
    {"Beschriftungstext", &Beschriftungstext},  // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},    // 5
    {"SetDeckplatte", &Deckplatte},             // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// DORAN ORVIK lowboard
constexpr Zeile kDoranOrvik{
    .beschriftung = Beschriftungsquelle::KonstruktionstypVorModell,
    .kontaktboxen = {PID_MOUNTING_TYPE, PID_GLIMRA},
    .sockel = Sockelmitglied::DoranOrvikSelka,
    .led = Ledmitglied::DoranOrvikSelka,
    .lager = Lagermitglied::Orvik,
    .tvHalter = TVHaltermitglied::DoranOrvik,
};
// SetColors reads what options 532 and 618 already hold, so a step moved ahead of it that writes
// them changes its result. Outside DORSK, take a design glass G of family CM mapped to W, with
// both options empty: 520, 630, 532 and 618 all get W. As texture W now differs from G, the design
// glass article is looked up; if there is one, 630 is overwritten with G's print text and the
// price. SetSockel leaves pricing to the host and does not touch option 504.
constexpr Schritt kDoranOrvikSchritte[] = {
    {"Basis", &Basis},                                        // 3
    {"Beschriftungstext", &Beschriftungstext},                // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},                  // 5
    {"LagertextLoeschen", &LagertextLoeschen},                // 7
    {"Modellnummer", &Modellnummer},                          // 7
    {"Kontaktboxen", &Kontaktboxen},                          // 8
    {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung},  // 9
    {"SetColors", &FarbenDoranOrvik},                         // 11
    {"SetSockel", &Sockel},                                   // 11
    {"SetLEDAufpreis", &LedAufpreis},                         // 11
    {"SetLagermodell", &Lagermodell},                         // 11
    {"SetTVHalter", &TVHalter},                               // 11
    {"Beschriftung", &Beschriftung},                          // 12
    {"Korpushoehe", &Korpushoehe},                            // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                  // 14
};

// DORAN SELKA lowboard
constexpr Zeile kDoranSelka{
    .kontaktboxen = {PID_MOUNTING_TYPE, PID_GLIMRA},
    .sockel = Sockelmitglied::DoranOrvikSelka,
    .led = Ledmitglied::DoranOrvikSelka,
    .tvHalter = TVHaltermitglied::DoranSelka,
};
// SetColors adds up its surcharges before writing option 630 once: satin at 80 and a differing
// texture at 45 show 125 with the glass text. A surcharge row without an article counts as 0, and
// a sum of 0 leaves the text without a price. Unlike DORAN ORVIK it writes no order text and tests
// only the chosen glass for satin, matt and wish colour.
constexpr Schritt kDoranSelkaSchritte[] = {
    {"Basis", &Basis},                                        // 3
    {"Beschriftungstext", &Beschriftungstext},                // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},                  // 5
    {"LagertextLoeschen", &LagertextLoeschen},                // 7
    {"Kontaktboxen", &Kontaktboxen},                          // 8
    {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung},  // 9
    {"SetColors", &FarbenDoranSelka},                         // 11
    {"SetSockel", &Sockel},                                   // 11
    {"SetTVHalter", &TVHalter},                               // 11
    {"SetLEDAufpreis", &LedAufpreis},                         // 11
    {"SetBackWallDistance", &Wandabstand},                    // 11
    {"Beschriftung", &Beschriftung},                          // 12
    {"Korpushoehe", &Korpushoehe},                            // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                  // 14
};

// DORAN MUREN lowboard
constexpr Zeile kDoranMuren{
    .kontaktboxen = {PID_MOUNTING_TYPE, PID_GLIMRA},
    .sockel = Sockelmitglied::DoranMuren,
    .deckplatte = Deckplattenmitglied::DoranMurenKesmo,
    .led = Ledmitglied::DoranMuren,
};
// The plinth entry behind DoranMuren is all defaults: the element's own set-up type with the
// standard as fallback, label in slot 188/56, article in slot 1/0, priced by the host. Changing a
// default in Mitglied therefore changes this model directly, along with other entries that don't
// override that field.
constexpr Schritt kDoranMurenSchritte[] = {
    {"Basis", &Basis},                                // 3
    {"Beschriftungstext", &Beschriftungstext},        // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},          // 5
    {"LagertextLoeschen", &LagertextLoeschen},        // 7
    {"Kontaktboxen", &Kontaktboxen},                  // 8
    {"SetFrontAnschlag", &FrontAnschlag},             // 11
    {"SetDeckplatte", &Deckplatte},                   // 11
    {"SetDeckplatteMontiert", &DeckplatteMontiert},   // 11
    {"SetSockel", &Sockel},                           // 11
    {"SetLEDAufpreis", &LedAufpreis},                 // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// DORAN PIRKO cabinet
constexpr Zeile kDoranPirko{.anschlag = Anschlagmitglied::Pirko};
// Row values equal those of the OEM cabinet, but the walk has LagertextLoeschen in addition. The
// two rows can't be merged under one name, since the macro derives the step table from the row
// name and both classes would then walk the same steps.
constexpr Schritt kDoranPirkoSchritte[] = {
    {"Basis", &Basis},                          // 3
    {"Beschriftungstext", &Beschriftungstext},  // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},    // 5
    {"LagertextLoeschen", &LagertextLoeschen},  // 7
    {"SetFrontAnschlag", &FrontAnschlag},       // 11
    {"SetInitHoehe", &InitHoehe},               // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// DORAN VARNE sideboard
constexpr Zeile kDoranVarne{
    .beschriftungsslot = {2, 0},
    .kontaktboxen = {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE, PID_GLIMRA},
    .sockel = Sockelmitglied::DoranVarne,
    .deckplatte = Deckplattenmitglied::DoranVarne,
    .anschlag = Anschlagmitglied::Varne,
    .led = Ledmitglied::DoranVarne,
};
// SetSockel looks up twice: the set-up type gives a graphic id, and that id is then the row name
// for the article. A graphic that is no whole number counts as not given, so the article lookup is
// skipped and nothing is booked, though the label child is still set, with an empty graphic. The
// slots are this model's own: 3/0 for the label, 4/0 for the article.
constexpr Schritt kDoranVarneSchritte[] = {
    {"Basis", &Basis},                                // 3
    {"Beschriftungstext", &Beschriftungstext},        // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},          // 5
    {"LagertextLoeschen", &LagertextLoeschen},        // 7
    {"Kontaktboxen", &Kontaktboxen},                  // 8
    {"SetFrontAnschlag", &FrontAnschlag},             // 11
    {"SetDeckplatte", &Deckplatte},                   // 11
    {"SetDeckplatteMontiert", &DeckplatteMontiert},   // 11
    {"SetSockel", &Sockel},                           // 11
    {"SetLEDAufpreis", &LedAufpreis},                 // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

// DORAN TV-lift element
constexpr Zeile kDoranLift{
    .beschriftungsslot = {4, 0},
    .nachbarn = kNachbarnLinksRechts,
    .kontaktboxen = {PID_MOUNTING_TYPE, CLASS_DORAN_LIFTS_ELEMENT},
    .sockel = Sockelmitglied::DoranLift,
    .deckplatte = Deckplattenmitglied::DoranLift,
    .sound = Soundmitglied::Lift,
};
// SetSockel does no table lookup for graphic or article here: the label shows the set-up type
// itself, nothing is booked and no base type is kept. The wall test is off, so even type WH has
// its label lowered by the plinth height. This is the one plinth entry that runs under its own
// trace guard.
constexpr Schritt kDoranLiftSchritte[] = {
    {"AufstellartVomTreffer", &AufstellartVomTreffer},  // 2
    {"Basis", &Basis},                                  // 3
    {"Beschriftungstext", &Beschriftungstext},          // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},            // 5
    {"Nachbarn", &Nachbarn},                            // 6
    {"LagertextLoeschen", &LagertextLoeschen},          // 7
    {"Kontaktboxen", &Kontaktboxen},                    // 8
    {"SetFrontAnschlag", &FrontAnschlag},               // 11
    {"SetDeckplatte", &Deckplatte},                     // 11
    {"SetSockel", &Sockel},                             // 11
    {"SetSoundmodell", &Soundmodell},                   // 11
    {"Beschriftung", &Beschriftung},                    // 12
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},            // 14
};

// DORAN TOLKE lowboard
constexpr Zeile kDoranTolke{
    .beschriftung = Beschriftungsquelle::KonstruktionstypVorModell,
    .kontaktboxen = {PID_SOUND_SYSTEM},
    .sockel = Sockelmitglied::DoranTolke,
    .lager = Lagermitglied::Tolke,
    .sound = Soundmitglied::Tolke,
};
// LagertextLoeschen comes after Eigenschaftsuebertragung here, whereas DORAN ORVIK and SELKA run
// it before. SetColors reads the sound model flag as it stands before SetSoundmodell runs.
// SetSockel ignores the element's own PID_MOUNTING_TYPE: an element carrying WH still takes the
// height and graphic of the catalogue's standard, and no plinth article is booked.
constexpr Schritt kDoranTolkeSchritte[] = {
    {"Basis", &Basis},                                        // 3
    {"Beschriftungstext", &Beschriftungstext},                // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},                  // 5
    {"Kontaktboxen", &Kontaktboxen},                          // 8
    {"Eigenschaftsuebertragung", &Eigenschaftsuebertragung},  // 9
    {"LagertextLoeschen", &LagertextLoeschen},                // 10
    {"SetColors", &FarbenDoranTolke},                         // 11
    {"SetSockel", &Sockel},                                   // 11
    {"SetSoundmodell", &Soundmodell},                         // 11
    {"SetLagermodell", &Lagermodell},                         // 11
    {"Beschriftung", &Beschriftung},                          // 12
    {"Korpushoehe", &Korpushoehe},                            // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                  // 14
};

// DORAN KESMO table
constexpr Zeile kDoranKesmo{.deckplatte = Deckplattenmitglied::DoranMurenKesmo};
// Differs from the OEM table by LagertextLoeschen and by a row that names the deckplatte value
// shared with DORAN MUREN. Code that handles that value therefore serves both a lowboard and a
// table.
constexpr Schritt kDoranKesmoSchritte[] = {
    {"Basis", &Basis},                          // 3
    {"Beschriftungstext", &Beschriftungstext},  // 4
    {"Eigenschaftskeys", &Eigenschaftskeys},    // 5
    {"LagertextLoeschen", &LagertextLoeschen},  // 7
    {"SetDeckplatte", &Deckplatte},             // 11
    {"Beschriftung", &Beschriftung},            // 12
    {"Korpushoehe", &Korpushoehe},              // 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},    // 14
};

}  // namespace

}  // namespace zelvaro_pipelines::modell

namespace zelvaro_pipelines {

// The state a model's pass starts with holds its row; its table is its step list.
#define ZELVARO_MODELLZEILE(klasse, name)                                                              \
    template <>                                                                                        \
    modell::Zustand Modellablauf<klasse>::Beginn() {                                                   \
        return modell::Zustand{.zeile = &modell::name, .beschriftung = {}};                            \
    }                                                                                                  \
    template <>                                                                                        \
    template <>                                                                                        \
    StepTable<C_ZELVARO_MASTERPO, modell::Zustand> Modellablauf<klasse>::Steps<C_ZELVARO_MASTERPO>() { \
        return modell::name##Schritte;                                                                 \
    }

// Each line defines two explicit specialisations, so a class may appear just once, and the name
// must exist both as a row and, with Schritte appended, as a step table: kOrvikOem needs
// kOrvikOemSchritte. The compiler doesn't check that class and row belong together, as all rows
// share one type; a swapped name builds and runs another model's steps. The pointer in Zustand
// stays valid because the rows are constants with static storage.
ZELVARO_MODELLZEILE(CLASS_ORVIK_OEM_PO_LOWBOARD, kOrvikOem)
ZELVARO_MODELLZEILE(CLASS_SELKA_OEM_PO_LOWBOARD, kSelkaOem)
ZELVARO_MODELLZEILE(CLASS_MUREN_OEM_PO_SIDEBOARD, kMurenOem)
ZELVARO_MODELLZEILE(CLASS_PIRKO_OEM_PO_SCHRANK, kPirkoOem)
ZELVARO_MODELLZEILE(CLASS_VARNE_OEM_PO_SIDEBOARD, kVarneOem)
ZELVARO_MODELLZEILE(CLASS_KESMO_OEM_PO_TABLE, kKesmoOem)
ZELVARO_MODELLZEILE(CLASS_DORAN_ORVIK_PO_LOWBOARD, kDoranOrvik)
ZELVARO_MODELLZEILE(CLASS_DORAN_SELKA_PO_LOWBOARD, kDoranSelka)
ZELVARO_MODELLZEILE(CLASS_DORAN_MUREN_PO_LOWBOARD, kDoranMuren)
ZELVARO_MODELLZEILE(CLASS_DORAN_PIRKO_PO_SCHRANK, kDoranPirko)
ZELVARO_MODELLZEILE(CLASS_DORAN_VARNE_PO_SIDEBOARD, kDoranVarne)
ZELVARO_MODELLZEILE(CLASS_DORAN_LIFTS_ELEMENT, kDoranLift)
ZELVARO_MODELLZEILE(CLASS_DORAN_TOLKE_PO_LOWBOARD, kDoranTolke)
ZELVARO_MODELLZEILE(CLASS_DORAN_KESMO_PO_TABLE, kDoranKesmo)

#undef ZELVARO_MODELLZEILE

}  // namespace zelvaro_pipelines
