// How a fascia carcass stands, told to the ERP system: on its plinth, on edge or aluminium feet, on a foot frame or
// a blade, stacked on another element or hung on the wall, as an ordinary carcass or as a room divider. The value
// goes to FN_ZELVARO_ERP_AUFSTELLART_S with an article text line; feet under a plinth of a chosen colour add the
// colour to the line, and the first element of a row carries the colour's surcharge.
#include <cstddef>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_rules {

namespace {

constexpr QvLong kOptionRaumteiler = 508;
constexpr char kRaumteilerMit[] = "RT_mit";

// How the carcass stands, as the rows of the set-up table test it.
struct Lage {
    bool angehoben = false;     // higher than its plinth, or on a wall hanger
    bool fussgestell = false;   // on a foot frame (option 803 exactly 1)
    bool blade = false;         // on a blade (option 893 exactly 1)
    bool aufSockel = false;     // its bottom at the height its feet give it
    bool alufuss = false;       // at that height on aluminium feet
    bool edgefuss = false;      // at that height on edge feet
};

enum class Bedingung { Angehoben, Fussgestell, Blade, NichtAufSockel, Alufuss, Edgefuss, Sonst };

bool Gilt(Bedingung b, const Lage& lage) {
    switch (b) {
        case Bedingung::Angehoben: return lage.angehoben;
        case Bedingung::Fussgestell: return lage.fussgestell;
        case Bedingung::Blade: return lage.blade;
        case Bedingung::NichtAufSockel: return !lage.aufSockel;
        case Bedingung::Alufuss: return lage.alufuss;
        case Bedingung::Edgefuss: return lage.edgefuss;
        case Bedingung::Sonst: return true;
    }
    return false;
}

struct Zeile {
    Bedingung bedingung;
    const char* wert;
    const char* textKey;
    // Feet under a coloured plinth: the colour joins the line, its surcharge sits in this slot (0: none).
    QvLong farbSlot[2];
};

constexpr Zeile kEinfach[] = {
    {Bedingung::Angehoben, "WANDHALTER", "VELD_WAHA", {0, 0}},
    {Bedingung::Fussgestell, "FUSSGESTELL", "VELD_FG", {0, 0}},
    {Bedingung::Blade, "BLADE", "VELD_BLADE", {0, 0}},
    {Bedingung::NichtAufSockel, "GESTAPELT", "VELD_ST", {0, 0}},
    {Bedingung::Alufuss, "ALUFUSS", "VELD_ALUFUSS", {6417, 7542}},
    {Bedingung::Edgefuss, "EDGEFUSS", "VELD_EDGEFUSS", {6417, 7542}},
    {Bedingung::Sonst, "SOCKEL", "VELD_SOCKEL", {0, 0}},
};

// A room divider never hangs on the wall.
constexpr Zeile kRaumteiler[] = {
    {Bedingung::Fussgestell, "RAUMTEILER-FUSSGESTELL", "VELD_RT-FG", {0, 0}},
    {Bedingung::Blade, "RAUMTEILER-BLADE", "VELD_RT-BLADE", {0, 0}},
    {Bedingung::NichtAufSockel, "RAUMTEILER-GESTAPELT", "VELD_RT-ST", {0, 0}},
    {Bedingung::Alufuss, "RAUMTEILER-ALUFUSS", "VELD_RT-ALUFUSS", {9724, 6715}},
    {Bedingung::Edgefuss, "RAUMTEILER-EDGEFUSS", "VELD_RT-EDGEFUSS", {9724, 6715}},
    {Bedingung::Sonst, "RAUMTEILER-SOCKEL", "VELD_RT-SO", {0, 0}},
};

template <std::size_t N>
const Zeile& ErsteZeile(const Zeile (&tabelle)[N], const Lage& lage) {
    for (const Zeile& zeile : tabelle) {
        if (Gilt(zeile.bedingung, lage)) return zeile;
    }
    return tabelle[N - 1];
}

Lage LageVon(const CPO_QV* carcass) {
    const Fuesse& fuesse = FuesseVon(carcass);
    const double hoehe = carcass->GetP1w()[2];
    Lage lage;
    lage.aufSockel = CQvMath3D::Equal(hoehe, fuesse.hoehe, kToleranz);
    lage.fussgestell = carcass->GetLongGlobal(PID_PLINTH_OPTION_803, 0, 0) == 1;
    if (!lage.fussgestell) lage.blade = carcass->GetLongGlobal(PID_PLINTH_OPTION_893, 0, 0) == 1;
    if (lage.fussgestell || lage.blade) lage.aufSockel = false;
    lage.angehoben = carcass->GetLongGlobal(PID_WALL_HANGER_668, 0, 0) != 0 && !lage.fussgestell && !lage.blade;
    // Higher than its feet: within the tolerance of the plinth-height test it still stands on them.
    if (CQvMath3D::Greater(hoehe, fuesse.hoehe, kToleranz)) {
        lage.angehoben = true;
        lage.fussgestell = lage.blade = lage.aufSockel = false;
    }
    if (lage.aufSockel) {
        lage.alufuss = fuesse.option == PID_PLINTH_OPTION_758;
        lage.edgefuss = fuesse.option == PID_PLINTH_OPTION_834;
    }
    return lage;
}

}  // namespace

const Fuesse& FuesseVon(const CPO_QV* element) {
    for (const Fuesse& fuesse : kFusstabelle) {
        if (element->GetLongGlobal(fuesse.option, 0, 0) != 0) return fuesse;
    }
    return kSchlichterSockel;
}

void SetzeErpAufstellart(CPO_QV* carcass) {
    carcass->FeatureDelFeature(FN_ZELVARO_ERP_AUFSTELLART_S);
    carcass->F_SS(FN_ZELVARO_AUFSTELLART_S, "");
    const Lage lage = LageVon(carcass);
    const QvLong k508 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(carcass, kOptionRaumteiler, false, false);
    const bool raumteiler = zelvaro_rules::TextGeerbt(carcass, k508, "") == kRaumteilerMit;
    const Zeile& zeile = raumteiler ? ErsteZeile(kRaumteiler, lage) : ErsteZeile(kEinfach, lage);
    if (!raumteiler && zeile.bedingung == Bedingung::Angehoben) carcass->F_SS(FN_ZELVARO_AUFSTELLART_S, kAufstellartWand);
    carcass->F_SS(FN_ZELVARO_ERP_AUFSTELLART_S, zeile.wert);

    std::string text;
    if (zeile.farbSlot[0] == 0) {
        text = MakerGlobalText(carcass, zeile.textKey);
    } else {
        const QvLong k506 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(carcass, kOptionSockelausfuehrung, false, false);
        const std::string farbe = zelvaro_rules::TextGeerbt(carcass, k506, "");
        text = MakerGlobalText(carcass, zeile.textKey) + ", " + MakerGlobalText(carcass, "txtOberflaeche") + ": " +
               GetZelvaroUtil()->GetColorCodeText4Print(farbe, k506);
        if (GetZelvaroUtil()->IsStartElement(carcass) && !OhneFarbaufpreis(carcass, zeile.wert, farbe)) {
            text += Wunschfarbaufpreis(carcass, zeile.farbSlot[0], zeile.farbSlot[1]);
        }
    }
    ClTools::ErpPelmarPutAdditonalArticleText(carcass, text, nullptr);
}

}  // namespace zelvaro_rules
