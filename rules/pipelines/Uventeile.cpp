// The UVEN components. The cover panel draws its label as wide as the abutment situation of its lowboard asks: beside
// a board at one side it reaches 150 past the panel on that side and stops 25 short of the other; otherwise it
// spans the lowboard. An accessory lays its box and, while it is booked, its label and its surcharge position; the
// finish, the article and the price of the code come from its row in Uvenzubehoer.def. The TV-cover fitting shows
// its article as its label.
#include "rules/pipelines/Uventeile.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kSlotBeschriftung[] = {1, 0};
constexpr QvLong kSlotAufpreis[] = {92, 0};

#define SCHRITT(name) RunStep<C_ZELVARO_CL>{#name, &name}
#define KINDER RunStep<C_ZELVARO_CL>{"Kinder", &Kinder<C_ZELVARO_CL>}

StepResult Basis(C_ZELVARO_CL& teil, RunContext& c) { return zelvaro_pipelines::Basis(teil, c); }

// ----- Cover panel ------------------------------------------------------------------------------------------------

// How far the label of a cover beside a board reaches past the panel towards the board, and how far it stops short
// of the panel's other end.
constexpr double kUeberstandBoard = 150.0;
constexpr double kAbstandGegenseite = 25.0;
const std::string kAbdeckung = "Abdeckung_";
const std::string kLinks = "L";
const std::string kRechts = "R";

StepResult AbdeckungBeschriftung(C_ZELVARO_CL& abdeckung, RunContext&) {
    CPO_QV* oben = ClTools::SearchHighestPo(&abdeckung, 1, 0, 0, false);
    const std::string s = oben != nullptr ? oben->F_GS(FN_ZELVARO_ANSTELLSITUATION_S, "") : "";
    double breite = oben != nullptr ? oben->GetDimX() : abdeckung.GetDimX();
    double x = 0.0;
    if (s == kLinks || s == kRechts) {
        breite = abdeckung.GetDimX() + kUeberstandBoard - kAbstandGegenseite;
        x = s == kLinks ? abdeckung.GetPosX() - kUeberstandBoard : kAbstandGegenseite;
    }
    zelvaro_rules::GeometrieKind(&abdeckung, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                 QvPoint3(breite, abdeckung.GetDimY(), abdeckung.GetDimZ()), QvPoint3(x, 0.0, 0.0),
                                 kAbdeckung + s);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kAbdeckungSchritte[] = {SCHRITT(Basis), SCHRITT(AbdeckungBeschriftung), KINDER};

// ----- TV-cover fitting -------------------------------------------------------------------------------------------

StepResult TVCoverBeschriftung(C_ZELVARO_CL& fitting, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&fitting, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           fitting.GetStringGlobal(HOST_ID_ASSEMBLY_ARTICLE, "", 0));
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kTVCoverSchritte[] = {SCHRITT(Basis), SCHRITT(TVCoverBeschriftung), KINDER};

// ----- Accessories ------------------------------------------------------------------------------------------------

enum class Gebucht { NichtNull, EinsOderCode };
enum class Wann { Immer, Gebucht, Nie };
enum class Artikelform { CodeBG, CodeAusfuehrung, Fest };
enum class Registriert { Artikel, Code };

struct Zeile {
    QvLong klasse;
    QvLong buchung;
    Gebucht gebucht;
    QvLong ausfuehrung;
    Wann wann;
    Artikelform artikel;
    Registriert registriert;
    const char* fest;
};

constexpr Zeile kZeilen[] = {
#define ZELVARO_UVEN_ZUBEHOER(klasse, buchung, gebucht, ausfuehrung, wann, artikel, registriert, fest)              \
    {CLASS_##klasse, buchung, Gebucht::gebucht, ausfuehrung, Wann::wann, Artikelform::artikel,                      \
     Registriert::registriert, fest},
#include "rules/pipelines/Uvenzubehoer.def"
#undef ZELVARO_UVEN_ZUBEHOER
};

const Zeile& ZeileVon(const RunContext& c) {
    for (const Zeile& z : kZeilen) {
        if (z.klasse == c.classId) return z;
    }
    throw std::logic_error("UVEN accessory without a row in Uvenzubehoer.def");
}

// An UQZ06 the planner switched off explicitly.
constexpr QvLong kAbgewaehlt = -1;
constexpr QvLong kEingeschlossen = 1;
const std::string kBG = "-BG";
const std::string kTrenner = "-";

struct Zustand {
    std::string code;     // the part's article code (local string 14099)
    std::string artikel;  // the article it books
    std::optional<double> preis;
};

Zustand& ZustandVon(RunContext& c) { return PassZustand<Zustand>(c); }

// The part of a finish value an article names: the text between its first and its second "_", all after the first
// when there is no second, the whole value when there is none.
std::string Ausfuehrungsteil(const std::string& wert) {
    const std::size_t erster = wert.find('_');
    if (erster == std::string::npos) return wert;
    const std::size_t zweiter = wert.find('_', erster + 1);
    return wert.substr(erster + 1, zweiter == std::string::npos ? std::string::npos : zweiter - erster - 1);
}

StepResult ZubehoerHerkunft(C_ZELVARO_CL& teil, RunContext& c) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&teil);
    c.program = zelvaro_rules::ProgramOf(&teil);
    ZustandVon(c).code = teil.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    return StepResult::Weiter;
}

StepResult ZubehoerBox(C_ZELVARO_CL& teil, RunContext& c) {
    zelvaro_rules::KontaktboxMitMassen(&teil, c.classId);
    return StepResult::Weiter;
}

// The finish written on the part, the article formed, registered and priced by the code.
void Artikelbildung(C_ZELVARO_CL& teil, RunContext& c) {
    const Zeile& zeile = ZeileVon(c);
    Zustand& z = ZustandVon(c);
    std::string teilwert;
    if (zeile.ausfuehrung > 0) {
        QvLong key = zelvaro_rules::OptionsKey(&teil, zeile.ausfuehrung);
        const std::string wert =
            ClTools::GetAusf_Von_VI_Mit_DaModellNr(&teil, zeile.ausfuehrung, key, true, false, "", false);
        zelvaro_rules::TextUnterId(&teil, key, wert);
        teilwert = Ausfuehrungsteil(wert);
    }
    switch (zeile.artikel) {
        case Artikelform::CodeBG: z.artikel = z.code + kBG; break;
        case Artikelform::CodeAusfuehrung: z.artikel = z.code + kTrenner + teilwert; break;
        case Artikelform::Fest: z.artikel = zeile.fest; break;
    }
    zelvaro_rules::RegistriereArtikel(&teil, zeile.registriert == Registriert::Artikel ? z.artikel : z.code);
    z.preis = zelvaro_rules::ArtikelPreis(z.code);
}

StepResult ZubehoerVorab(C_ZELVARO_CL& teil, RunContext& c) {
    if (ZeileVon(c).wann == Wann::Immer) Artikelbildung(teil, c);
    return StepResult::Weiter;
}

bool IstGebucht(const C_ZELVARO_CL& teil, const Zeile& zeile, const Zustand& z) {
    const QvLong wert = teil.GetLongLocal(zeile.buchung, 0);
    if (zeile.gebucht == Gebucht::NichtNull) return wert != 0;
    return wert == kEingeschlossen || (!z.code.empty() && wert != kAbgewaehlt);
}

// A booked accessory is labelled and books its article; an unbooked one writes neither, so that its position
// leaves the order.
StepResult ZubehoerBuchung(C_ZELVARO_CL& teil, RunContext& c) {
    const Zeile& zeile = ZeileVon(c);
    Zustand& z = ZustandVon(c);
    if (!IstGebucht(teil, zeile, z)) return StepResult::Weiter;
    if (zeile.wann == Wann::Gebucht) Artikelbildung(teil, c);
    if (zeile.artikel == Artikelform::Fest) z.artikel = zeile.fest;
    const std::string beschriftung = zeile.artikel == Artikelform::Fest ? zeile.fest : z.code;
    zelvaro_rules::GeometrieKindWieElement(&teil, kSlotBeschriftung[0], kSlotBeschriftung[1], beschriftung);
    zelvaro_rules::AufpreisPosition(&teil, kSlotAufpreis[0], kSlotAufpreis[1],
                                    {.artikel = z.artikel,
                                     .preis = z.preis,
                                     .folge = zelvaro_rules::kArtikelMengeMasseFlag});
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kZubehoerSchritte[] = {SCHRITT(Basis),         SCHRITT(ZubehoerHerkunft),
                                                       SCHRITT(ZubehoerBox),   SCHRITT(ZubehoerVorab),
                                                       SCHRITT(ZubehoerBuchung), KINDER};

#undef KINDER
#undef SCHRITT

}  // namespace

template <>
StepTable<C_ZELVARO_CL> UvenAbdeckungablauf::Steps<C_ZELVARO_CL>() {
    return kAbdeckungSchritte;
}

template <>
StepTable<C_ZELVARO_CL> UvenZubehoerablauf::Steps<C_ZELVARO_CL>() {
    return kZubehoerSchritte;
}

template <>
StepTable<C_ZELVARO_CL> UvenTVCoverablauf::Steps<C_ZELVARO_CL>() {
    return kTVCoverSchritte;
}

}  // namespace zelvaro_pipelines
