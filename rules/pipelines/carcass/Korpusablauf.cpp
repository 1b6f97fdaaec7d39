// The steps of the plain carcass masters and the plinth component, and each class's row: the steps it runs in its
// own order, with the options they read. The carcass runs most of them: its own GUID and neighbour tables, finish
// and set-up type, hinge side and ZORELL contact check, the plinth from the set-up type, the label children over
// the body above the plinth, the wall-hanging fitting, the plinth outputs, the minimum height, the surcharge for a
// colour-picker finish, its contact box, the combination watch and the lighting. The board adds its clearance hint
// and sound system, the table goes back to the floor and books the surcharge of its article, the frame goes back to
// the floor, and the plinth component shows its article code.
#include <array>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Aufpreise.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/carcass/Korpusablaeufe.h"
#include "rules/pipelines/families/carcass/Korpusschritte.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::kToleranz;

// Catalogue options the steps read.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionFront = 502;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionSoundsystem = 505;

// Slots of the label children and of the table's surcharge position.
constexpr QvLong kSlotBeschriftung[] = {10, 0};
constexpr QvLong kSlotInnenteilung[] = {10, 1};
constexpr QvLong kSlotTischAufpreis[] = {102, 12131};

// What the neighbour detection refreshes for a carcass: the tables above and below.
constexpr QvLong kNachbarnObenUnten = 12;

// The surcharge of a colour-picker finish, in percent.
constexpr double kNcsAufschlagProzent = 10.0;

// Set-up type of a hanging element placed on a frame.
constexpr char kAufstellartGestell[] = "gestell";

// Where the label comes from: the construction type (the model as fallback) or the part's article code.
enum class Beschriftung { Konstruktionstyp, Artikelcode };

// Up to two catalogue options, in the order read; 0 = none.
using Optionen = std::array<QvLong, 2>;

// What a class's carcass steps read from its row: the options it reads early and the set-up type option it reads
// late, the options a pre-configured combination watches, where its label comes from, whether a second label child
// shows its interior division, and whether a hanging element that may stand on a frame keeps its height there.
struct KorpusZeile {
    Optionen optionen{};
    QvLong spaeteOption = 0;
    Optionen kombination{};
    Beschriftung beschriftung = Beschriftung::Konstruktionstyp;
    bool innenteilung = false;
    bool haengeelementAufGestell = false;
};

// Reads one catalogue option: its property id becomes an object key when above 0; the id and the value that
// later steps need are kept for the pass (the value of the finish and of the set-up type only).
void Option(CPO_QV& obj, RunContext& context, QvLong vi) {
    QvLong key = zelvaro_rules::OptionsKey(&obj, vi);
    if (vi == kOptionFinish) {
        context.finish = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&obj, vi, key, true, false, "", false);
        context.finishKey = key;
    } else if (vi == kOptionFront) {
        context.frontKey = key;
    } else if (vi == kOptionAufstellart) {
        context.setupType = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&obj, vi, key, true, false, "", false);
    }
}

template <class Obj>
StepResult Grundlauf(Obj& obj, RunContext& context) {
    return Basis(obj, context);
}

// The master keeps its own GUID; before or after the generated lines are reset, as its row places the step.
template <class Obj>
StepResult Guid(Obj& obj, RunContext&) {
    obj.AddString(HOST_ID_OWN_GUID, obj.GetGUID());
    return StepResult::Weiter;
}

template <class Obj>
StepResult Linien(Obj& obj, RunContext&) {
    obj.GetGenLines()->Reset();
    return StepResult::Weiter;
}

// A table or frame stands on the floor whatever moved it.
template <class Obj>
StepResult AufDenBoden(Obj& obj, RunContext&) {
    obj.SetPosZ(0.0);
    return StepResult::Weiter;
}

template <class Obj>
StepResult Nachbarn(Obj& obj, RunContext&) {
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&obj, kNachbarnObenUnten);
    return StepResult::Weiter;
}

template <const KorpusZeile& zeile, class Obj>
StepResult Optionsschritt(Obj& obj, RunContext& context) {
    for (const QvLong vi : zeile.optionen) {
        if (vi != 0) Option(obj, context, vi);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Anschlagwechsel(Obj& obj, RunContext&) {
    if (obj.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0) GetZelvaroUtil()->Anschlagwechsel(&obj);
    return StepResult::Weiter;
}

template <class Obj>
StepResult ZorellKontakt(Obj& obj, RunContext&) {
    if (obj.F_GL(FN_ZELVARO_ZORELL_SK_KONTAKTPRUEFUNG_L, 0) == 1) GetZelvaroUtil()->KontaktPruefungZorell_SK(&obj);
    return StepResult::Weiter;
}

// A board that needs free space below it tells the planner when something stands there.
template <class Obj>
StepResult Abstandshinweis(Obj& obj, RunContext&) {
    if (obj.F_GD(FN_ZELVARO_ABSTAND_ERFORDERLICH_UNTEN_D, 0.0) > 0.0 &&
        !GetZelvaroUtil()->PruefeAbstandEmbrixUnten(&obj)) {
        obj.RedBoxAddEntry(zelvaro_hint::kAbstandUntenBelegt);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Sockeluebertragung(Obj& obj, RunContext&) {
    obj.AddLong(PID_PLINTH_TRANSFER, 1);
    if (obj.GetLongLocal(PID_PLINTH_TRANSFER, 0) != 0) GetZelvaroUtil()->SockeluebertragungEinfach(&obj);
    return StepResult::Weiter;
}

// The plinth counts only under an element standing on the floor; one placed higher has none, whatever the
// plinth transfer noted. A class without a plinth keeps the pass's plinth height of 0.
template <class Obj>
StepResult Sockelhoehe(Obj& obj, RunContext& context) {
    context.plinthHeight = zelvaro_rules::SockelhoeheAmBoden(&obj);
    return StepResult::Weiter;
}

// The label child over the body above the plinth, and for a carcass or board a second one with its interior
// division when it has one.
template <const KorpusZeile& zeile, class Obj>
StepResult Beschriftungskinder(Obj& obj, RunContext& context) {
    const std::string text = zeile.beschriftung == Beschriftung::Artikelcode
                                 ? obj.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "")
                                 : zelvaro_rules::KorpusBeschriftung(&obj);
    const double h = context.plinthHeight;
    const QvPoint3 masse(obj.GetDimX(), obj.GetDimY(), obj.GetDimZ() - h);
    const QvPoint3 ort(0.0, 0.0, h);
    zelvaro_rules::GeometrieKind(&obj, kSlotBeschriftung[0], kSlotBeschriftung[1], masse, ort, text);
    if (zeile.innenteilung) {
        const std::string innen = obj.F_GS(FN_ZELVARO_KORPUS_INNENEINTEILUNG_S, "");
        if (!innen.empty()) {
            zelvaro_rules::GeometrieKind(&obj, kSlotInnenteilung[0], kSlotInnenteilung[1], masse, ort, innen);
        }
    }
    return StepResult::Weiter;
}

// The board carries the sound system chosen under its topmost element; with several, the last one found wins.
template <class Obj>
StepResult Soundsystem(Obj& obj, RunContext&) {
    const std::string gewaehlt = GewaehltesSoundsystem(&obj);
    if (gewaehlt.empty()) return StepResult::Weiter;
    const QvLong id = zelvaro_rules::OptionsKey(&obj, kOptionSoundsystem);
    // Without the option the board has no place for the text.
    zelvaro_rules::TextUnterId(&obj, id, gewaehlt);
    return StepResult::Weiter;
}

// The wall-hanging fitting; before or after the plinth height output, as its row places the step.
template <class Obj>
StepResult Haengebeschlag(Obj& obj, RunContext&) {
    GetZelvaroUtil()->SetzeHaengebeschlag(&obj);
    return StepResult::Weiter;
}

template <class Obj>
StepResult SockelDz(Obj& obj, RunContext& context) {
    obj.F_SD(FN_ZELVARO_SOCKEL_DZ_D, context.plinthHeight);
    return StepResult::Weiter;
}

template <class Obj>
StepResult HostLongs(Obj& obj, RunContext&) {
    obj.AddLong(HOST_ID_MASTER_13270, 1);
    obj.AddLong(HOST_ID_MASTER_13271, 1);
    return StepResult::Weiter;
}

template <class Obj>
StepResult Ausgabemasse(Obj& obj, RunContext& context) {
    GetZelvaroUtil()->SetzeAusgabeMasse(&obj, context.plinthHeight);
    return StepResult::Weiter;
}

template <const KorpusZeile& zeile, class Obj>
StepResult Aufstellart(Obj& obj, RunContext& context) {
    Option(obj, context, zeile.spaeteOption);
    return StepResult::Weiter;
}

// The element is raised to its minimum bottom height, never lowered; inside a pre-configured combination the
// combination places it.
template <const KorpusZeile& zeile, class Obj>
StepResult Mindesthoehe(Obj& obj, RunContext& context) {
    if (zeile.haengeelementAufGestell && obj.F_GL(FN_ZELVARO_HAENGEELEMENT_OPTIONAL_FG_L, 0) == 1 &&
        context.setupType == kAufstellartGestell) {
        return StepResult::Weiter;
    }
    zelvaro_rules::AufMindesthoehe(&obj);
    return StepResult::Weiter;
}

// A colour-picker finish costs a percentage surcharge; cleared first on every pass, so a catalogue finish
// chosen later removes it.
template <class Obj>
StepResult NcsAufschlag(Obj& obj, RunContext& context) {
    ClTools::ErpPelmarProzentualerAufschlagReset(&obj);
    if (GetZelvaroUtil()->IstNCSFarbe(&obj, context.finish)) {
        ClTools::ErpPelmarProzentualerAufschlagSet(&obj, kNcsAufschlagProzent, "", "");
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Kontaktbox(Obj& obj, RunContext&) {
    zelvaro_rules::KorpusKontaktbox(&obj);
    return StepResult::Weiter;
}

// The options a pre-configured combination fixes, in the row's order.
template <const KorpusZeile& zeile, class Obj>
StepResult Kombination(Obj& obj, RunContext& context) {
    for (const QvLong vi : zeile.kombination) {
        if (vi == kOptionFinish) GetZelvaroUtil()->CheckIfVZGenuine(&obj, context.finishKey);
        if (vi == kOptionFront) GetZelvaroUtil()->CheckIfVZGenuine(&obj, context.frontKey);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Beleuchtung(Obj& obj, RunContext&) {
    GetZelvaroUtil()->SetPoGlimra(&obj, nullptr);
    return StepResult::Weiter;
}

// The table's article from the catalogue reaches the order through its surcharge position.
template <class Obj>
StepResult TischAufpreis(Obj& obj, RunContext&) {
    const std::string artikel = obj.GetStringGlobal(HOST_ID_TABLE_SURCHARGE_ARTICLE, "", 0);
    if (!artikel.empty()) {
        const zelvaro_rules::Aufpreis aufpreis = {.artikel = artikel, .mitMassen = false};
        zelvaro_rules::AufpreisPosition(&obj, kSlotTischAufpreis[0], kSlotTischAufpreis[1], aufpreis);
    }
    return StepResult::Weiter;
}

using Master = C_ZELVARO_MASTERPO;
using Bauteil = C_ZELVARO_CL;

// ----- The rows: each class's parameters and the steps it runs, in its order ---------------------------------------

// The carcass: its own GUID and neighbour tables, finish and set-up type, hinge side and ZORELL contact check, the
// plinth from the set-up type, the label children over the body above the plinth, the wall-hanging fitting, the
// plinth outputs, the minimum height, the surcharge for a colour-picker finish, its contact box, the combination
// watch and the lighting.
constexpr KorpusZeile kKorpus{.optionen = {kOptionFinish, kOptionAufstellart},
                              .kombination = {kOptionFinish},
                              .innenteilung = true};
constexpr RunStep<Master> kKorpusSchritte[] = {
    {"Basis", &Grundlauf<Master>},                            // 1
    {"Guid", &Guid<Master>},                                  // 2
    {"Linien", &Linien<Master>},                              // 3
    {"Nachbarn", &Nachbarn<Master>},                          // 4
    {"Optionen", &Optionsschritt<kKorpus, Master>},           // 5
    {"Anschlagwechsel", &Anschlagwechsel<Master>},            // 6
    {"ZorellKontakt", &ZorellKontakt<Master>},                // 7
    {"Sockeluebertragung", &Sockeluebertragung<Master>},      // 8
    {"Sockelhoehe", &Sockelhoehe<Master>},                    // 9
    {"Beschriftung", &Beschriftungskinder<kKorpus, Master>},  // 10
    {"Haengebeschlag", &Haengebeschlag<Master>},              // 11
    {"SockelDz", &SockelDz<Master>},                          // 12
    {"HostLongs", &HostLongs<Master>},                        // 13
    {"Ausgabemasse", &Ausgabemasse<Master>},                  // 14
    {"Mindesthoehe", &Mindesthoehe<kKorpus, Master>},         // 15
    {"NcsAufschlag", &NcsAufschlag<Master>},                  // 16
    {"Kontaktbox", &Kontaktbox<Master>},                      // 17
    {"Kombination", &Kombination<kKorpus, Master>},           // 18
    {"Beleuchtung", &Beleuchtung<Master>},                    // 19
    {"Kinder", &Kinder<Master>},                              // 20
};

// The board: its GUID after the generated lines, its clearance hint and sound system, the set-up type read late;
// a hanging board on a frame keeps its height.
constexpr KorpusZeile kBoard{.optionen = {kOptionFinish, kOptionFront},
                             .spaeteOption = kOptionAufstellart,
                             .kombination = {kOptionFinish, kOptionFront},
                             .innenteilung = true,
                             .haengeelementAufGestell = true};
constexpr RunStep<Master> kBoardSchritte[] = {
    {"Basis", &Grundlauf<Master>},                           // 1
    {"Linien", &Linien<Master>},                             // 3
    {"GuidNachLinien", &Guid<Master>},                       // 2
    {"Optionen", &Optionsschritt<kBoard, Master>},           // 5
    {"Abstandshinweis", &Abstandshinweis<Master>},
    {"Sockeluebertragung", &Sockeluebertragung<Master>},     // 8
    {"Sockelhoehe", &Sockelhoehe<Master>},                   // 9
    {"Beschriftung", &Beschriftungskinder<kBoard, Master>},  // 10
    {"Soundsystem", &Soundsystem<Master>},
    {"Haengebeschlag", &Haengebeschlag<Master>},             // 11
    {"Ausgabemasse", &Ausgabemasse<Master>},                 // 14
    {"Aufstellart", &Aufstellart<kBoard, Master>},           // 5
    {"Mindesthoehe", &Mindesthoehe<kBoard, Master>},         // 15
    {"NcsAufschlag", &NcsAufschlag<Master>},                 // 16
    {"Kombination", &Kombination<kBoard, Master>},           // 18
    {"Kinder", &Kinder<Master>},                             // 20
};

// The plinth podium: the wall-hanging fitting after the plinth height output.
constexpr KorpusZeile kSockelpodest{.optionen = {kOptionFinish, kOptionAufstellart}};
constexpr RunStep<Master> kSockelpodestSchritte[] = {
    {"Basis", &Grundlauf<Master>},                                  // 1
    {"Guid", &Guid<Master>},                                        // 2
    {"Linien", &Linien<Master>},                                    // 3
    {"Optionen", &Optionsschritt<kSockelpodest, Master>},           // 5
    {"Sockeluebertragung", &Sockeluebertragung<Master>},            // 8
    {"Sockelhoehe", &Sockelhoehe<Master>},                          // 9
    {"Beschriftung", &Beschriftungskinder<kSockelpodest, Master>},  // 10
    {"SockelDz", &SockelDz<Master>},                                // 12
    {"HaengebeschlagNachSockelDz", &Haengebeschlag<Master>},        // 11
    {"HostLongs", &HostLongs<Master>},                              // 13
    {"Ausgabemasse", &Ausgabemasse<Master>},                        // 14
    {"Mindesthoehe", &Mindesthoehe<kSockelpodest, Master>},         // 15
    {"NcsAufschlag", &NcsAufschlag<Master>},                        // 16
    {"Kontaktbox", &Kontaktbox<Master>},                            // 17
    {"Kinder", &Kinder<Master>},                                    // 20
};

// The table goes back to the floor after the generated lines and books the surcharge of its article.
constexpr KorpusZeile kTisch{.optionen = {kOptionFinish}};
constexpr RunStep<Master> kTischSchritte[] = {
    {"Basis", &Grundlauf<Master>},                           // 1
    {"Linien", &Linien<Master>},                             // 3
    {"BodenNachLinien", &AufDenBoden<Master>},
    {"Optionen", &Optionsschritt<kTisch, Master>},           // 5
    {"Beschriftung", &Beschriftungskinder<kTisch, Master>},  // 10
    {"HostLongs", &HostLongs<Master>},                       // 13
    {"NcsAufschlag", &NcsAufschlag<Master>},                 // 16
    {"TischAufpreis", &TischAufpreis<Master>},
    {"Kinder", &Kinder<Master>},                             // 20
};

// The frame goes back to the floor after its options.
constexpr KorpusZeile kGestell{.optionen = {kOptionFinish}};
constexpr RunStep<Master> kGestellSchritte[] = {
    {"Basis", &Grundlauf<Master>},                             // 1
    {"Optionen", &Optionsschritt<kGestell, Master>},           // 5
    {"BodenNachOptionen", &AufDenBoden<Master>},
    {"Beschriftung", &Beschriftungskinder<kGestell, Master>},  // 10
    {"Kinder", &Kinder<Master>},                               // 20
};

// The plinth component shows its article code.
constexpr KorpusZeile kSockel{.beschriftung = Beschriftung::Artikelcode};
constexpr RunStep<Bauteil> kSockelSchritte[] = {
    {"Basis", &Grundlauf<Bauteil>},                            // 1
    {"Beschriftung", &Beschriftungskinder<kSockel, Bauteil>},  // 10
    {"Kinder", &Kinder<Bauteil>},                              // 20
};

}  // namespace

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_KORPUS>::Steps<C_ZELVARO_MASTERPO>() {
    return kKorpusSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_BOARD>::Steps<C_ZELVARO_MASTERPO>() {
    return kBoardSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_SOCKELPODEST>::Steps<C_ZELVARO_MASTERPO>() {
    return kSockelpodestSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_TISCH>::Steps<C_ZELVARO_MASTERPO>() {
    return kTischSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf<CLASS_GESTELL>::Steps<C_ZELVARO_MASTERPO>() {
    return kGestellSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL> Korpusablauf<CLASS_SOCKEL>::Steps<C_ZELVARO_CL>() {
    return kSockelSchritte;
}

}  // namespace zelvaro_pipelines
