// The UVEN components. The cover panel draws its label as wide as the abutment situation of its lowboard asks: beside
// a board at one side it reaches 150 past the panel on that side and stops 25 short of the other; otherwise it
// spans the lowboard. An accessory lays its box and, while it is booked, its label and its surcharge position; the
// finish, the article and the price of the code come from its class's row. The TV-cover fitting shows
// its article as its label.
#include "rules/pipelines/uven/Uventeile.h"

#include <optional>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kSlotBeschriftung[] = {1, 0};
constexpr QvLong kSlotAufpreis[] = {92, 0};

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

constexpr RunStep<C_ZELVARO_CL> kAbdeckungSchritte[] = {
    {"Basis", &Basis},
    {"AbdeckungBeschriftung", &AbdeckungBeschriftung},  // 1-3
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

// ----- TV-cover fitting -------------------------------------------------------------------------------------------

StepResult TVCoverBeschriftung(C_ZELVARO_CL& fitting, RunContext&) {
    zelvaro_rules::GeometrieKindWieElement(&fitting, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           fitting.GetStringGlobal(HOST_ID_ASSEMBLY_ARTICLE, "", 0));
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kTVCoverSchritte[] = {
    {"Basis", &Basis},
    {"TVCoverBeschriftung", &TVCoverBeschriftung},
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

// ----- Accessories ------------------------------------------------------------------------------------------------

// When an accessory counts as booked: its booking long is not 0, or it is 1 or its code is not empty and the long
// is not -1.
enum class Gebucht { NichtNull, EinsOderCode };
// The article it books: its code followed by "-BG", its code, "-" and the finish part, or a fixed text (also its
// label).
enum class Artikelform { CodeBG, CodeAusfuehrung, Fest };
// What is registered before the price is read: the formed article or the code.
enum class Registriert { Artikel, Code };

// An accessory's row: when it is booked and what it books. The finish option (0 for none) is written on the
// accessory and the article registered and priced by the code in the step ZubehoerVorab, before the booking test,
// or, with artikelBeimBuchen, only while booked in the step ZubehoerBuchung; an accessory that runs neither books
// its fixed article.
struct Zeile {
    QvLong buchung = 0;
    Gebucht gebucht = Gebucht::NichtNull;
    QvLong ausfuehrung = 0;
    bool artikelBeimBuchen = false;
    Artikelform artikel = Artikelform::Fest;
    Registriert registriert = Registriert::Artikel;
    const char* fest = "";
};

// An UQZ06 the planner switched off explicitly.
constexpr QvLong kAbgewaehlt = -1;
constexpr QvLong kEingeschlossen = 1;
const std::string kBG = "-BG";
const std::string kTrenner = "-";

using Zustand = UvenZubehoerzustand;

// The part of a finish value an article names: the text between its first and its second "_", all after the first
// when there is no second, the whole value when there is none.
std::string Ausfuehrungsteil(const std::string& wert) {
    const std::size_t erster = wert.find('_');
    if (erster == std::string::npos) return wert;
    const std::size_t zweiter = wert.find('_', erster + 1);
    return wert.substr(erster + 1, zweiter == std::string::npos ? std::string::npos : zweiter - erster - 1);
}

StepResult ZubehoerHerkunft(C_ZELVARO_CL& teil, RunContext& c, Zustand& z) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&teil);
    c.program = zelvaro_rules::ProgramOf(&teil);
    z.code = teil.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    return StepResult::Weiter;
}

StepResult ZubehoerBox(C_ZELVARO_CL& teil, RunContext& c) {
    zelvaro_rules::KontaktboxMitMassen(&teil, c.classId);
    return StepResult::Weiter;
}

// The finish written on the part, the article formed, registered and priced by the code.
void Artikelbildung(C_ZELVARO_CL& teil, const Zeile& zeile, Zustand& z) {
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

template <const Zeile& zeile>
StepResult ZubehoerVorab(C_ZELVARO_CL& teil, RunContext&, Zustand& z) {
    static_assert(!zeile.artikelBeimBuchen, "an accessory forms its article once: before or while booked");
    Artikelbildung(teil, zeile, z);
    return StepResult::Weiter;
}

bool IstGebucht(const C_ZELVARO_CL& teil, const Zeile& zeile, const Zustand& z) {
    const QvLong wert = teil.GetLongLocal(zeile.buchung, 0);
    if (zeile.gebucht == Gebucht::NichtNull) return wert != 0;
    return wert == kEingeschlossen || (!z.code.empty() && wert != kAbgewaehlt);
}

// A booked accessory is labelled and books its article; an unbooked one writes neither, so that its position
// leaves the order.
template <const Zeile& zeile>
StepResult ZubehoerBuchung(C_ZELVARO_CL& teil, RunContext&, Zustand& z) {
    if (!IstGebucht(teil, zeile, z)) return StepResult::Weiter;
    if (zeile.artikelBeimBuchen) Artikelbildung(teil, zeile, z);
    if (zeile.artikel == Artikelform::Fest) z.artikel = zeile.fest;
    const std::string beschriftung = zeile.artikel == Artikelform::Fest ? zeile.fest : z.code;
    zelvaro_rules::GeometrieKindWieElement(&teil, kSlotBeschriftung[0], kSlotBeschriftung[1], beschriftung);
    zelvaro_rules::AufpreisPosition(&teil, kSlotAufpreis[0], kSlotAufpreis[1],
                                    {.artikel = z.artikel,
                                     .preis = z.preis,
                                     .folge = zelvaro_rules::kArtikelMengeMasseFlag});
    return StepResult::Weiter;
}

// The steps of an accessory that forms its article before the booking test, and of one that does not.
template <const Zeile& zeile>
constexpr RunStep<C_ZELVARO_CL, Zustand> kArtikelVorabSchritte[] = {
    {"Basis", &Basis},
    {"ZubehoerHerkunft", &ZubehoerHerkunft},       // 1
    {"ZubehoerBox", &ZubehoerBox},                 // 2
    {"ZubehoerVorab", &ZubehoerVorab<zeile>},      // 3-4
    {"ZubehoerBuchung", &ZubehoerBuchung<zeile>},  // 5
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};
template <const Zeile& zeile>
constexpr RunStep<C_ZELVARO_CL, Zustand> kBuchungSchritte[] = {
    {"Basis", &Basis},
    {"ZubehoerHerkunft", &ZubehoerHerkunft},       // 1
    {"ZubehoerBox", &ZubehoerBox},                 // 2
    {"ZubehoerBuchung", &ZubehoerBuchung<zeile>},  // 5
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

// The accessories, one row per class with the steps it walks.
template <QvLong klasse>
struct Zubehoer;

template <>
struct Zubehoer<CLASS_UVEN_UQZ02> {
    static constexpr Zeile kZeile{.buchung = PID_UVEN_UQZ02_BOOKED,
                                  .gebucht = Gebucht::NichtNull,
                                  .artikel = Artikelform::CodeBG,
                                  .registriert = Registriert::Artikel};
    static constexpr StepTable<C_ZELVARO_CL, Zustand> kSchritte = kArtikelVorabSchritte<kZeile>;
};

template <>
struct Zubehoer<CLASS_UVEN_UQZ03> {
    static constexpr Zeile kZeile{.buchung = PID_UVEN_UQZ03_BOOKED,
                                  .gebucht = Gebucht::NichtNull,
                                  .ausfuehrung = 577,
                                  .artikel = Artikelform::CodeAusfuehrung,
                                  .registriert = Registriert::Code};
    static constexpr StepTable<C_ZELVARO_CL, Zustand> kSchritte = kArtikelVorabSchritte<kZeile>;
};

template <>
struct Zubehoer<CLASS_UVEN_UQZ04> {
    static constexpr Zeile kZeile{.buchung = PID_UVEN_UQZ04_BOOKED,
                                  .gebucht = Gebucht::NichtNull,
                                  .ausfuehrung = 576,
                                  .artikelBeimBuchen = true,
                                  .artikel = Artikelform::CodeAusfuehrung,
                                  .registriert = Registriert::Code};
    static constexpr StepTable<C_ZELVARO_CL, Zustand> kSchritte = kBuchungSchritte<kZeile>;
};

template <>
struct Zubehoer<CLASS_UVEN_UQZ06> {
    static constexpr Zeile kZeile{.buchung = PID_UVEN_UQZ06_BOOKED,
                                  .gebucht = Gebucht::EinsOderCode,
                                  .artikel = Artikelform::Fest,
                                  .registriert = Registriert::Artikel,
                                  .fest = "UQZ06"};
    static constexpr StepTable<C_ZELVARO_CL, Zustand> kSchritte = kBuchungSchritte<kZeile>;
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> UvenAbdeckungablauf::Steps<C_ZELVARO_CL>() {
    return kAbdeckungSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ02>::Steps<C_ZELVARO_CL>() {
    return Zubehoer<CLASS_UVEN_UQZ02>::kSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ03>::Steps<C_ZELVARO_CL>() {
    return Zubehoer<CLASS_UVEN_UQZ03>::kSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ04>::Steps<C_ZELVARO_CL>() {
    return Zubehoer<CLASS_UVEN_UQZ04>::kSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL, UvenZubehoerzustand> UvenZubehoerablauf<CLASS_UVEN_UQZ06>::Steps<C_ZELVARO_CL>() {
    return Zubehoer<CLASS_UVEN_UQZ06>::kSchritte;
}

template <>
StepTable<C_ZELVARO_CL> UvenTVCoverablauf::Steps<C_ZELVARO_CL>() {
    return kTVCoverSchritte;
}

}  // namespace zelvaro_pipelines
