// The DROF desk and its parts. The desk stands on the floor, is never priced (long 10547 = 1) and draws its label;
// each part draws its label and prices its article through a surcharge position of the host. The desk top's article
// follows the desk's finish options: a desk that carries the key of option 600 gives the top's own article the
// finish suffix of the switch table, a desk without it names its model in the top's label; a top whose code has no
// surcharge row is looked up as code_model.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/drof/Drofablauf.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::TextUnterId;

constexpr QvLong kSlotBeschriftung[2] = {10, 0};
constexpr QvLong kSlotDurchlass[2] = {15, 0};
// The host's surcharge positions of a part: the price group they are made in.
constexpr QvLong kAufpreisgruppe = 100;

// The frame type's option; the desk top's finish options (600 finish mode, 599 finish, 598 second finish) and its
// RAL colour.
constexpr QvLong kOptionGestell = 597;
constexpr QvLong kOptionAusfuehrung = 600;
constexpr QvLong kOptionFarbe = 599;
constexpr QvLong kOptionZweitfarbe = 598;
constexpr QvLong kOptionRal = 601;

// The passage's and the cable snake's own ids: their contact boxes and the strings that choose them.
constexpr QvLong kIdDurchlass = CLASS_DROF_CL_PLATTE_DURCHLASS;
constexpr QvLong kIdKabelschlange = CLASS_DROF_CL_TISCH_KABELSCHLANGE;

constexpr char kZeileGestell[] = "Tischgestell_";
constexpr char kZeileDurchlass[] = "TISCHPLATTE_KABELDURCHLASS";
constexpr char kSchalterAusfuehrungssuffix[] = "TISCHPLATTE_AUSF_SUFFIX";
constexpr char kSchneeweiss[] = "TQ_SNG_Snow";
constexpr char kRalWeiss[] = "RAL9010";
constexpr char kRalSchwarz[] = "RAL9005";

// The article of a "-aufpreise" row by the part's width and depth.
std::string Artikel(CPO_QV& teil, const std::string& zeile) {
    return zelvaro_rules::ZweiBereicheArtikel(&teil, zeile, teil.GetDimX(), teil.GetDimY());
}

// The surcharge position of the article, made by the host under the part; none for an empty article.
CPO_QV* Bepreisen(CPO_QV& teil, const std::string& artikel) {
    if (artikel.empty()) return nullptr;
    CPO_QV* position = CQVBasicTools::ErzeugeAufpreis(&teil, artikel, kAufpreisgruppe, 0, 0.0, 1, true, "", false);
    if (position == nullptr) return nullptr;
    position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
    CQVBasicTools::SetPropertyKeysViaAusfBit(position, artikel, false);
    return position;
}

void Beschriften(CPO_QV& teil, const std::string& text) {
    zelvaro_rules::GeometrieKindWieElement(&teil, kSlotBeschriftung[0], kSlotBeschriftung[1], text);
}

// ----- The desk --------------------------------------------------------------------------------------------------

StepResult Schreibtisch(C_ZELVARO_MASTERPO& tisch, RunContext&) {
    CQVBasicTools::SetPropertyKeysViaAusfBit(&tisch, "", false);
    tisch.SetPosZ(0.0);
    tisch.AddLong(HOST_ID_NOT_PRICED, 1, true);
    Beschriften(tisch, zelvaro_rules::KorpusBeschriftung(&tisch));
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_MASTERPO> kSchreibtisch[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_MASTERPO&, RunContext&)>(&Basis)},
    {"Schreibtisch", &Schreibtisch},
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};

// ----- The simple parts ------------------------------------------------------------------------------------------

std::string Teilcode(const CPO_QV& teil) { return teil.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""); }

StepResult Gestell(C_ZELVARO_CL& teil, RunContext&) {
    const std::string code = Teilcode(teil);
    Beschriften(teil, code);
    const std::string typ = zelvaro_rules::TextGeerbt(&teil, zelvaro_rules::OptionsId(&teil, kOptionGestell));
    Bepreisen(teil, Artikel(teil, kZeileGestell + typ));
    return StepResult::Weiter;
}

// The passage's own text, when set, names it instead of its part code.
StepResult Durchlass(C_ZELVARO_CL& teil, RunContext&) {
    std::string code = Teilcode(teil);
    zelvaro_rules::KontaktboxUeberElement(&teil, kIdDurchlass);
    const std::string text = teil.GetStringLocal(kIdDurchlass, "");
    if (!text.empty()) code = text;
    Beschriften(teil, code);
    Bepreisen(teil, Artikel(teil, code));
    return StepResult::Weiter;
}

StepResult Ladepad(C_ZELVARO_CL& teil, RunContext&) {
    const std::string code = Teilcode(teil);
    Beschriften(teil, code);
    Bepreisen(teil, Artikel(teil, code));
    return StepResult::Weiter;
}

// Cable duct and monitor mount: the label is the article.
StepResult Beschriftungsartikel(C_ZELVARO_CL& teil, RunContext&) {
    const std::string beschriftung = teil.GetStringGlobal(HOST_ID_LABEL, "", 0);
    Beschriften(teil, beschriftung);
    Bepreisen(teil, beschriftung);
    return StepResult::Weiter;
}

// The cable snake draws and prices itself only while it is chosen; its contact box stays.
StepResult Kabelschlange(C_ZELVARO_CL& teil, RunContext&) {
    const std::string code = Teilcode(teil);
    zelvaro_rules::KontaktboxUeberElement(&teil, kIdKabelschlange);
    if (teil.GetStringLocal(kIdKabelschlange, "").empty()) return StepResult::Weiter;
    Beschriften(teil, code);
    Bepreisen(teil, code);
    return StepResult::Weiter;
}

// ----- The desk top ----------------------------------------------------------------------------------------------

StepResult Tischplatte(C_ZELVARO_CL& platte, RunContext&) {
    CPO_QV* tisch = ClTools::SearchHighestPo(&platte, 1, 0, 0, false);
    const QvLong k600 = zelvaro_rules::OptionsId(&platte, kOptionAusfuehrung);
    const QvLong k599 = zelvaro_rules::OptionsId(&platte, kOptionFarbe);
    const bool mitAusfuehrung = zelvaro_rules::TraegtKey(tisch, k600);
    const QvLong gewaehlt = mitAusfuehrung ? k600 : k599;
    const QvLong k598 = zelvaro_rules::OptionsId(&platte, kOptionZweitfarbe);
    const QvLong k601 = zelvaro_rules::OptionsId(&platte, kOptionRal);
    const std::string code = Teilcode(platte);
    const std::string modell = tisch != nullptr ? tisch->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
    std::string beschriftungssuffix;
    bool ausfuehrungsmodus = false;

    const std::string eigener = Artikel(platte, code);
    std::string ersatz;
    if (!eigener.empty()) {
        if (mitAusfuehrung) {
            ausfuehrungsmodus = true;
            TextUnterId(&platte, k599, "");
            TextUnterId(&platte, k598, "");
        } else {
            TextUnterId(&platte, k600, "");
            beschriftungssuffix = "_" + modell;
        }
    } else {
        ersatz = Artikel(platte, code + "_" + modell);
        beschriftungssuffix = "_" + modell;
        TextUnterId(&platte, k600, "");
    }
    Beschriften(platte, code + beschriftungssuffix);

    const std::string artikel = eigener.empty() ? ersatz : eigener;
    const std::string ausfuehrungssuffix =
        ausfuehrungsmodus
            ? zelvaro_rules::SchalterText(&platte, kSchalterAusfuehrungssuffix, zelvaro_rules::TextGeerbt(&platte, gewaehlt))
            : "";
    if (CPO_QV* position = Bepreisen(platte, artikel + ausfuehrungssuffix); position != nullptr) {
        position->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, artikel + ausfuehrungssuffix);
        // The position is priced by the article without the finish suffix (its own row, else the article itself).
        const std::string preisartikel = Artikel(platte, artikel);
        position->DelDouble(HOST_ID_SURCHARGE_PRICE);
        position->AddDouble(HOST_ID_SURCHARGE_PRICE,
                            zelvaro_rules::ArtikelPreis(&platte, preisartikel.empty() ? artikel : preisartikel), true);
    }

    const std::string durchlass = Artikel(platte, kZeileDurchlass);
    if (!durchlass.empty()) zelvaro_rules::GeometrieKindWieElement(&platte, kSlotDurchlass[0], kSlotDurchlass[1], durchlass);
    TextUnterId(&platte, k601, zelvaro_rules::TextLokal(&platte, gewaehlt) == kSchneeweiss ? kRalWeiss : kRalSchwarz);
    return StepResult::Weiter;
}

using Teilschritt = RunStep<C_ZELVARO_CL>;
constexpr auto kBasis = static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis);
constexpr Teilschritt kGestell[] = {{"Basis", kBasis}, {"Gestell", &Gestell}, {"Kinder", &Kinder<C_ZELVARO_CL>}};
constexpr Teilschritt kTischplatte[] = {
    {"Basis", kBasis}, {"Tischplatte", &Tischplatte}, {"Kinder", &Kinder<C_ZELVARO_CL>}};
constexpr Teilschritt kDurchlass[] = {{"Basis", kBasis}, {"Durchlass", &Durchlass}, {"Kinder", &Kinder<C_ZELVARO_CL>}};
constexpr Teilschritt kLadepad[] = {{"Basis", kBasis}, {"Ladepad", &Ladepad}, {"Kinder", &Kinder<C_ZELVARO_CL>}};
constexpr Teilschritt kBeschriftungsartikel[] = {
    {"Basis", kBasis}, {"Beschriftungsartikel", &Beschriftungsartikel}, {"Kinder", &Kinder<C_ZELVARO_CL>}};
constexpr Teilschritt kKabelschlange[] = {
    {"Basis", kBasis}, {"Kabelschlange", &Kabelschlange}, {"Kinder", &Kinder<C_ZELVARO_CL>}};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> Schreibtischablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kSchreibtisch;
}

#define ZELVARO_DROF_TEIL(klasse, schritte)                                 \
    template <>                                                             \
    template <>                                                             \
    StepTable<C_ZELVARO_CL> Drofteilablauf<klasse>::Steps<C_ZELVARO_CL>() { \
        return schritte;                                                    \
    }
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCHGESTELL, kGestell)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCHPLATTE, kTischplatte)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_PLATTE_DURCHLASS, kDurchlass)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_LADRIX, kLadepad)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_MONITORHALTERUNG, kBeschriftungsartikel)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_KABELSCHLANGE, kKabelschlange)
ZELVARO_DROF_TEIL(CLASS_DROF_CL_TISCH_KABELKANAL, kBeschriftungsartikel)
#undef ZELVARO_DROF_TEIL

}  // namespace zelvaro_pipelines
