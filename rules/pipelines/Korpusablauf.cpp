// The steps of the plain carcass masters and the plinth component. Every class walks the one sequence below; its
// row (Korpusablauf.def) says which steps do something for it. The carcass runs most of them: its own GUID and
// neighbour tables, finish and set-up type, hinge side and ZORELL contact check, the plinth from the set-up type,
// the label children over the body above the plinth, the wall-hanging fitting, the plinth outputs, the minimum
// height, the surcharge for a colour-picker finish, its contact box, the combination watch and the lighting. The
// board adds its clearance hint and sound system, the table goes back to the floor and books the surcharge of its
// article, the frame goes back to the floor, and the plinth component shows its article code.
#include <array>
#include <cstdint>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/Ablaeufe.h"
#include "rules/pipelines/Korpusschritte.h"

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

// Hint: a clearance below the board is required and the space there is taken.
constexpr char kHinweisAbstandUnten[] = "31";

// Set-up type of a hanging element placed on a frame.
constexpr char kAufstellartGestell[] = "gestell";

// The steps a row can ask for, one bit each.
constexpr std::uint32_t kGuid = 1u << 0;
constexpr std::uint32_t kLinien = 1u << 1;
constexpr std::uint32_t kGuidNachLinien = 1u << 2;
constexpr std::uint32_t kBodenNachLinien = 1u << 3;
constexpr std::uint32_t kNachbarn = 1u << 4;
constexpr std::uint32_t kBodenNachOptionen = 1u << 5;
constexpr std::uint32_t kAnschlagwechsel = 1u << 6;
constexpr std::uint32_t kZorell = 1u << 7;
constexpr std::uint32_t kAbstandshinweis = 1u << 8;
constexpr std::uint32_t kSockel = 1u << 9;
constexpr std::uint32_t kInnen = 1u << 10;
constexpr std::uint32_t kSoundsystem = 1u << 11;
constexpr std::uint32_t kHaengebeschlag = 1u << 12;
constexpr std::uint32_t kSockelDz = 1u << 13;
constexpr std::uint32_t kHaengebeschlagNachSockelDz = 1u << 14;
constexpr std::uint32_t kHostLongs = 1u << 15;
constexpr std::uint32_t kAusgabemasse = 1u << 16;
constexpr std::uint32_t kMindesthoehe = 1u << 17;
// With kMindesthoehe: a hanging element that may stand on a frame keeps its height when it does.
constexpr std::uint32_t kHaengeelementAufGestell = 1u << 18;
constexpr std::uint32_t kNcs = 1u << 19;
constexpr std::uint32_t kKontaktbox = 1u << 20;
constexpr std::uint32_t kGlimra = 1u << 21;
constexpr std::uint32_t kAufpreisposition = 1u << 22;

// Where the label comes from: the construction type (the model as fallback) or the part's article code.
enum class Beschriftung { Konstruktionstyp, Artikelcode };

// Up to two catalogue options, in the order read; 0 = none.
using Optionen = std::array<QvLong, 2>;
#define VI(...) Optionen{__VA_ARGS__}

struct KorpusZeile {
    QvLong klasse = 0;
    std::uint32_t schritte = 0;
    Optionen optionen{};
    QvLong spaeteOption = 0;
    Optionen kombination{};
    Beschriftung beschriftung = Beschriftung::Konstruktionstyp;
};

constexpr KorpusZeile kZeilen[] = {
#define ZELVARO_KORPUSMASTER(klasse, schritte, optionen, spaeteOption, kombination, beschriftung) \
    {CLASS_##klasse, schritte, optionen, spaeteOption, kombination, beschriftung},
#include "rules/pipelines/Korpusablauf.def"
#undef ZELVARO_KORPUSMASTER
};
#undef VI

// The class's row; a class without one runs only the base evaluation, its label and its children.
const KorpusZeile& ZeileVon(const RunContext& context) {
    static constexpr KorpusZeile kOhneZeile{};
    for (const KorpusZeile& zeile : kZeilen) {
        if (zeile.klasse == context.classId) return zeile;
    }
    return kOhneZeile;
}

bool Laeuft(const RunContext& context, std::uint32_t schritt) { return (ZeileVon(context).schritte & schritt) != 0; }

// Reads one catalogue option: its property id becomes an object key when above 0; the id and the value that
// later steps need are kept for the pass.
void Option(CPO_QV& obj, RunContext& context, QvLong vi) {
    QvLong key = zelvaro_rules::OptionsKey(&obj, vi);
    const std::string wert = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&obj, vi, key, true, false, "", false);
    if (vi == kOptionFinish) {
        context.finishKey = key;
        context.finish = wert;
    } else if (vi == kOptionFront) {
        context.frontKey = key;
    } else if (vi == kOptionAufstellart) {
        context.setupType = wert;
    }
}

// The master keeps its own GUID; in the slot the row asks for (before or after the generated lines are reset).
template <std::uint32_t slot, class Obj>
StepResult Guid(Obj& obj, RunContext& context) {
    if (Laeuft(context, slot)) obj.AddString(HOST_ID_OWN_GUID, obj.GetGUID());
    return StepResult::Weiter;
}

template <class Obj>
StepResult Linien(Obj& obj, RunContext& context) {
    if (Laeuft(context, kLinien)) obj.GetGenLines()->Reset();
    return StepResult::Weiter;
}

// A table or frame stands on the floor whatever moved it; in the slot its row asks for.
template <std::uint32_t slot, class Obj>
StepResult AufDenBoden(Obj& obj, RunContext& context) {
    if (Laeuft(context, slot)) obj.SetPosZ(0.0);
    return StepResult::Weiter;
}

template <class Obj>
StepResult Nachbarn(Obj& obj, RunContext& context) {
    if (Laeuft(context, kNachbarn)) GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&obj, kNachbarnObenUnten);
    return StepResult::Weiter;
}

template <class Obj>
StepResult Optionsschritt(Obj& obj, RunContext& context) {
    for (const QvLong vi : ZeileVon(context).optionen) {
        if (vi != 0) Option(obj, context, vi);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Anschlagwechsel(Obj& obj, RunContext& context) {
    if (Laeuft(context, kAnschlagwechsel) && obj.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0) {
        GetZelvaroUtil()->Anschlagwechsel(&obj);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult ZorellKontakt(Obj& obj, RunContext& context) {
    if (Laeuft(context, kZorell) && obj.F_GL(FN_ZELVARO_ZORELL_SK_KONTAKTPRUEFUNG_L, 0) == 1) {
        GetZelvaroUtil()->KontaktPruefungZorell_SK(&obj);
    }
    return StepResult::Weiter;
}

// A board that needs free space below it tells the planner when something stands there.
template <class Obj>
StepResult Abstandshinweis(Obj& obj, RunContext& context) {
    if (Laeuft(context, kAbstandshinweis) && obj.F_GD(FN_ZELVARO_ABSTAND_ERFORDERLICH_UNTEN_D, 0.0) > 0.0 &&
        !GetZelvaroUtil()->PruefeAbstandEmbrixUnten(&obj)) {
        obj.RedBoxAddEntry(kHinweisAbstandUnten);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Sockeluebertragung(Obj& obj, RunContext& context) {
    if (!Laeuft(context, kSockel)) return StepResult::Weiter;
    obj.AddLong(PID_PLINTH_TRANSFER, 1);
    if (obj.GetLongLocal(PID_PLINTH_TRANSFER, 0) != 0) GetZelvaroUtil()->SockeluebertragungEinfach(&obj);
    return StepResult::Weiter;
}

// The plinth counts only under an element standing on the floor; one placed higher has none, whatever the
// plinth transfer noted.
template <class Obj>
StepResult Sockelhoehe(Obj& obj, RunContext& context) {
    context.plinthHeight = Laeuft(context, kSockel) ? zelvaro_rules::SockelhoeheAmBoden(&obj) : 0.0;
    return StepResult::Weiter;
}

// The label child over the body above the plinth, and for a carcass or board a second one with its interior
// division when it has one.
template <class Obj>
StepResult Beschriftungskinder(Obj& obj, RunContext& context) {
    const KorpusZeile& zeile = ZeileVon(context);
    const std::string text = zeile.beschriftung == Beschriftung::Artikelcode
                                 ? obj.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "")
                                 : zelvaro_rules::KorpusBeschriftung(&obj);
    const double h = context.plinthHeight;
    const QvPoint3 masse(obj.GetDimX(), obj.GetDimY(), obj.GetDimZ() - h);
    const QvPoint3 ort(0.0, 0.0, h);
    zelvaro_rules::GeometrieKind(&obj, kSlotBeschriftung[0], kSlotBeschriftung[1], masse, ort, text);
    if ((zeile.schritte & kInnen) != 0) {
        const std::string innen = obj.F_GS(FN_ZELVARO_KORPUS_INNENEINTEILUNG_S, "");
        if (!innen.empty()) {
            zelvaro_rules::GeometrieKind(&obj, kSlotInnenteilung[0], kSlotInnenteilung[1], masse, ort, innen);
        }
    }
    return StepResult::Weiter;
}

// The board carries the sound system chosen under its topmost element; with several, the last one found wins.
template <class Obj>
StepResult Soundsystem(Obj& obj, RunContext& context) {
    if (!Laeuft(context, kSoundsystem)) return StepResult::Weiter;
    const std::string gewaehlt = GewaehltesSoundsystem(&obj);
    if (gewaehlt.empty()) return StepResult::Weiter;
    const QvLong id = zelvaro_rules::OptionsKey(&obj, kOptionSoundsystem);
    // Without the option the board has no place for the text.
    if (id > 0) obj.AddString(id, gewaehlt, true);
    return StepResult::Weiter;
}

// The wall-hanging fitting; in the slot the row asks for (before or after the plinth height output).
template <std::uint32_t slot, class Obj>
StepResult Haengebeschlag(Obj& obj, RunContext& context) {
    if (Laeuft(context, slot)) GetZelvaroUtil()->SetzeHaengebeschlag(&obj);
    return StepResult::Weiter;
}

template <class Obj>
StepResult SockelDz(Obj& obj, RunContext& context) {
    if (Laeuft(context, kSockelDz)) obj.F_SD(FN_ZELVARO_SOCKEL_DZ_D, context.plinthHeight);
    return StepResult::Weiter;
}

template <class Obj>
StepResult HostLongs(Obj& obj, RunContext& context) {
    if (Laeuft(context, kHostLongs)) {
        obj.AddLong(HOST_ID_MASTER_13270, 1);
        obj.AddLong(HOST_ID_MASTER_13271, 1);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Ausgabemasse(Obj& obj, RunContext& context) {
    if (Laeuft(context, kAusgabemasse)) GetZelvaroUtil()->SetzeAusgabeMasse(&obj, context.plinthHeight);
    return StepResult::Weiter;
}

template <class Obj>
StepResult Aufstellart(Obj& obj, RunContext& context) {
    const QvLong vi = ZeileVon(context).spaeteOption;
    if (vi != 0) Option(obj, context, vi);
    return StepResult::Weiter;
}

// The element is raised to its minimum bottom height, never lowered; inside a pre-configured combination the
// combination places it.
template <class Obj>
StepResult Mindesthoehe(Obj& obj, RunContext& context) {
    if (!Laeuft(context, kMindesthoehe)) return StepResult::Weiter;
    if (Laeuft(context, kHaengeelementAufGestell) && obj.F_GL(FN_ZELVARO_HAENGEELEMENT_OPTIONAL_FG_L, 0) == 1 &&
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
    if (!Laeuft(context, kNcs)) return StepResult::Weiter;
    ClTools::ErpPelmarProzentualerAufschlagReset(&obj);
    if (GetZelvaroUtil()->IstNCSFarbe(&obj, context.finish)) {
        ClTools::ErpPelmarProzentualerAufschlagSet(&obj, kNcsAufschlagProzent, "", "");
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Kontaktbox(Obj& obj, RunContext& context) {
    if (Laeuft(context, kKontaktbox)) {
        zelvaro_rules::KorpusKontaktbox(&obj);
    }
    return StepResult::Weiter;
}

// The options a pre-configured combination fixes, in the row's order.
template <class Obj>
StepResult Kombination(Obj& obj, RunContext& context) {
    for (const QvLong vi : ZeileVon(context).kombination) {
        if (vi == kOptionFinish) GetZelvaroUtil()->CheckIfVZGenuine(&obj, context.finishKey);
        if (vi == kOptionFront) GetZelvaroUtil()->CheckIfVZGenuine(&obj, context.frontKey);
    }
    return StepResult::Weiter;
}

template <class Obj>
StepResult Beleuchtung(Obj& obj, RunContext& context) {
    if (Laeuft(context, kGlimra)) GetZelvaroUtil()->SetPoGlimra(&obj, nullptr);
    return StepResult::Weiter;
}

// The table's article from the catalogue reaches the order through its surcharge position.
template <class Obj>
StepResult TischAufpreis(Obj& obj, RunContext& context) {
    if (!Laeuft(context, kAufpreisposition)) return StepResult::Weiter;
    const std::string artikel = obj.GetStringGlobal(HOST_ID_TABLE_SURCHARGE_ARTICLE, "", 0);
    if (!artikel.empty()) {
        const zelvaro_rules::Aufpreis aufpreis = {.artikel = artikel, .mitMassen = false};
        zelvaro_rules::AufpreisPosition(&obj, kSlotTischAufpreis[0], kSlotTischAufpreis[1], aufpreis);
    }
    return StepResult::Weiter;
}

template <class Obj>
constexpr RunStep<Obj> kKorpusablauf[] = {
    {"Basis", static_cast<StepResult (*)(Obj&, RunContext&)>(&Basis)},
    {"Guid", &Guid<kGuid, Obj>},
    {"Linien", &Linien<Obj>},
    {"GuidNachLinien", &Guid<kGuidNachLinien, Obj>},
    {"BodenNachLinien", &AufDenBoden<kBodenNachLinien, Obj>},
    {"Nachbarn", &Nachbarn<Obj>},
    {"Optionen", &Optionsschritt<Obj>},
    {"BodenNachOptionen", &AufDenBoden<kBodenNachOptionen, Obj>},
    {"Anschlagwechsel", &Anschlagwechsel<Obj>},
    {"ZorellKontakt", &ZorellKontakt<Obj>},
    {"Abstandshinweis", &Abstandshinweis<Obj>},
    {"Sockeluebertragung", &Sockeluebertragung<Obj>},
    {"Sockelhoehe", &Sockelhoehe<Obj>},
    {"Beschriftung", &Beschriftungskinder<Obj>},
    {"Soundsystem", &Soundsystem<Obj>},
    {"Haengebeschlag", &Haengebeschlag<kHaengebeschlag, Obj>},
    {"SockelDz", &SockelDz<Obj>},
    {"HaengebeschlagNachSockelDz", &Haengebeschlag<kHaengebeschlagNachSockelDz, Obj>},
    {"HostLongs", &HostLongs<Obj>},
    {"Ausgabemasse", &Ausgabemasse<Obj>},
    {"Aufstellart", &Aufstellart<Obj>},
    {"Mindesthoehe", &Mindesthoehe<Obj>},
    {"NcsAufschlag", &NcsAufschlag<Obj>},
    {"Kontaktbox", &Kontaktbox<Obj>},
    {"Kombination", &Kombination<Obj>},
    {"Beleuchtung", &Beleuchtung<Obj>},
    {"TischAufpreis", &TischAufpreis<Obj>},
    {"Kinder", &Kinder<Obj>},
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> Korpusablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kKorpusablauf<C_ZELVARO_MASTERPO>;
}

template <>
StepTable<C_ZELVARO_CL> Korpusablauf::Steps<C_ZELVARO_CL>() {
    return kKorpusablauf<C_ZELVARO_CL>;
}

}  // namespace zelvaro_pipelines
