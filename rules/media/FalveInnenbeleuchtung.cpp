// Interior lighting of FALVE display cabinets: each glazed compartment can be lit from its two side walls. A new
// configuration gets one light per shared wall where possible; a wall the neighbouring compartment already lights
// offers no second light; the lit positions give the LED length, which is priced as a surcharge position with an
// ERP text; the lit elements of a planning group need connection sets.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::ManufacturerOf;

namespace {

const std::string kSchalterOhnePruefung = "IGNORE_INNENBELEUCHTUNG_PRUEFUNG";
const std::string kZeileLedArtikel = "LED_Artnr";

// A lit position counts the smallest of these LED lengths (mm) that reaches its height; a taller one counts none.
constexpr std::array<double, 3> kLedLaengen = {750.0, 1000.0, 1250.0};
constexpr double kMmJeCm = 0.1;

// One slot entry per compartment number 1 to 6.
constexpr std::size_t kFaecher = 6;
constexpr char kFachTrenner = '-';

// The surcharge positions on the sideboard.
constexpr QvLong kAufpreisErste = 1338;
constexpr QvLong kAufpreisZweite = 1220;
constexpr QvLong kAnschlussErste = 37;
constexpr QvLong kAnschlussZweite = 13;
constexpr const char* kAnschlussArtikel = "LED-AN3";

// Left and right light of a lit compartment by whether the compartment before and after it is lit: two lit
// neighbours share their wall, lit by the compartment on its left.
struct Lichtpaar {
    QvLong links;
    QvLong rechts;
};
Lichtpaar Standardlicht(bool vorherLicht, bool nachherLicht) {
    if (!vorherLicht) return {1, nachherLicht ? 0 : 1};
    return {nachherLicht ? 1 : 0, 1};
}

void Suche(CPO_QV* root, QvLong key, CSearchLOList& list) { list.SearchKey(root, key, kSuchtiefe); }

bool LichtGewaehlt(const CPO_QV* front) { return front->GetLongLocal(PID_FALVE_FRONT_LIGHT, 0) == 1; }

// The catalogue lets the cabinet's model light every wall without the checks.
bool OhnePruefung(CPO_QV* sideboard) {
    return zelvaro_rules::SchalterLong(sideboard, kSchalterOhnePruefung,
                                       sideboard->GetStringGlobal(HOST_ID_ARTICLE, "", 0)) != 0;
}

double LedLaenge(double hoehe) {
    for (const double laenge : kLedLaengen) {
        if (hoehe <= laenge) return laenge;
    }
    return 0.0;
}

// The lighting positions a compartment holds.
void Positionen(CPO_QV* fach, CSearchLOList& list) { Suche(fach, CLASS_FALVE_INNENBELEUCHTUNG_POS, list); }

// Blocks the position when the one across the shared wall is lit.
void Sperre(CPO_QV* position, bool gegenueberLicht) {
    if (gegenueberLicht) {
        position->AddLong(PID_VITRINE_LIGHT_BLOCKED, 1, true);
    } else {
        position->DelLong(PID_VITRINE_LIGHT_BLOCKED);
    }
}

// The slot entry of a compartment: "LR", "L", "R"; "" when neither light is on.
std::string Facheintrag(bool links, bool rechts) {
    if (links && rechts) return "LR";
    if (links) return "L";
    if (rechts) return "R";
    return "";
}

std::string Slottext(CPO_QV* sideboard) {
    CQvVectorString entries;
    std::array<std::string, kFaecher> slots;
    slots.fill("0");
    CSearchLOList faecher;
    Suche(sideboard, PID_FALVE_COMPARTMENT, faecher);
    ZelvaroUtil* util = GetZelvaroUtil();
    for (QvLong i = 0; i < faecher.GetLOCount(); ++i) {
        CPO_QV* fach = faecher.GetLO(i);
        if (fach->GetChildCount() != 2) continue;
        const QvLong n = CQvInfoCenter::BgApDataTableGetInfoValue(fach, PID_INTERIOR_LIGHT_BGAP, QvLong{0}, 0);
        if (n < 1 || n > static_cast<QvLong>(kFaecher)) continue;
        const std::string entry = Facheintrag(util->IsFalveVitrineInnenbeleuchtungAktiv(fach->GetChild(0)),
                                              util->IsFalveVitrineInnenbeleuchtungAktiv(fach->GetChild(1)));
        if (!entry.empty()) slots[static_cast<std::size_t>(n - 1)] = entry;
    }
    for (const std::string& slot : slots) entries.Add(slot, false);
    return util->AddStringSeparators(entries, kFachTrenner);
}

// A maker text of the sideboard's manufacturer (its inherited manufacturer value).
std::string Herstellertext(CPO_QV* obj, const std::string& key) {
    return zelvaro_rules::MakerGlobalText(ManufacturerOf(obj), key);
}

// Sum of the members' lighting lengths, each member once.
double GruppenLaenge(CPO_QV* po) {
    const CQxStringDataTable* gruppe = zelvaro_rules::VorhandeneGruppe(po);
    if (gruppe == nullptr) return 0.0;
    CQvVectorString gezaehlt;
    double total = 0.0;
    for (QvLong row = 0; row < gruppe->GetRowCount(); ++row) {
        const CPO_QV* member = LebendesObjekt(gruppe, row);
        if (member == nullptr || gezaehlt.IsValueInList(member->GetGUID())) continue;
        gezaehlt.Add(member->GetGUID(), false);
        total += member->GetDoubleLocal(PID_LED_LENGTH, 0.0);
    }
    return total;
}

}  // namespace

bool ZelvaroUtil::IsFalveVitrineInnenbeleuchtungAktiv(CPO_QV* position) {
    if (position == nullptr) return false;
    QvLong value = position->GetLongLocal(PID_VITRINE_LIGHT_ON, 0);
    // The newer id supersedes the older one, which goes once the newer one is there.
    if (position->ExistsLongLocal(PID_VITRINE_LIGHT_POS)) {
        position->DelLong(PID_VITRINE_LIGHT_ON);
        value = position->GetLongLocal(PID_VITRINE_LIGHT_POS, 0);
    }
    return value == 1;
}

double ZelvaroUtil::CalculateFalveVitrinenInnenbeleuchtungLength(CPO_QV* po) {
    if (po == nullptr) return 0.0;
    CPO_QV* top = ClTools::SearchHighestPo(po, 1, false, false, false);
    if (top == nullptr) return 0.0;
    CSearchLOList positions;
    Suche(top, CLASS_FALVE_INNENBELEUCHTUNG_POS, positions);
    double sum = 0.0;
    for (QvLong i = 0; i < positions.GetLOCount(); ++i) {
        CPO_QV* position = positions.GetLO(i);
        if (IsFalveVitrineInnenbeleuchtungAktiv(position)) sum += LedLaenge(position->GetDimZ());
    }
    return sum * kMmJeCm;
}

void ZelvaroUtil::SetDefaultFalveLedConfig(CPO_QV* sideboard) {
    if (sideboard == nullptr) return;
    CSearchLOList fronts;
    CSearchLOList faecher;
    CSearchLOList positions;
    Suche(sideboard, PID_FALVE_FRONT_LED, fronts);
    Suche(sideboard, PID_FALVE_COMPARTMENT, faecher);
    Suche(sideboard, CLASS_FALVE_INNENBELEUCHTUNG_POS, positions);
    const QvLong count = faecher.GetLOCount();
    if (count < 1 || fronts.GetLOCount() != count) return;

    bool anyLight = false;
    for (QvLong j = 0; j < count; ++j) anyLight = anyLight || LichtGewaehlt(fronts.GetLO(j));
    if (!anyLight) {
        for (QvLong i = 0; i < positions.GetLOCount(); ++i) {
            positions.GetLO(i)->DelLong(PID_VITRINE_LIGHT_ON);
            positions.GetLO(i)->DelLong(PID_VITRINE_LIGHT_POS);
        }
        return;
    }
    // The user's own choice of positions stands.
    for (QvLong i = 0; i < positions.GetLOCount(); ++i) {
        if (positions.GetLO(i)->ExistsLongLocal(PID_VITRINE_LIGHT_POS)) return;
    }
    if (positions.GetLOCount() != 2 * count) return;

    for (QvLong i = 0; i < positions.GetLOCount(); ++i) positions.GetLO(i)->DelLong(PID_VITRINE_LIGHT_ON);
    const bool alleWaende = OhnePruefung(sideboard);
    for (QvLong j = 0; j < count; ++j) {
        if (fronts.GetLO(j)->GetLongLocal(PID_FALVE_FRONT_LIGHT, 0) == 0) continue;
        const bool vorher = j > 0 && LichtGewaehlt(fronts.GetLO(j - 1));
        const bool nachher = j + 1 < count && LichtGewaehlt(fronts.GetLO(j + 1));
        const Lichtpaar licht = Standardlicht(vorher, nachher);
        CPO_QV* links = positions.GetLO(2 * j);
        CPO_QV* rechts = positions.GetLO(2 * j + 1);
        links->AddLong(PID_VITRINE_LIGHT_ON, licht.links, true);
        rechts->AddLong(PID_VITRINE_LIGHT_ON, licht.rechts, true);
        if (alleWaende) {
            links->AddLong(PID_VITRINE_LIGHT_ON, 1, true);
            rechts->AddLong(PID_VITRINE_LIGHT_ON, 1, true);
        }
    }
}

void ZelvaroUtil::CheckFalveInnenbeleuchtungZulaessigkeit(CPO_QV* sideboard) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::CheckFalveInnenbeleuchtungZulaessigkeit")
        if (sideboard == nullptr) return;
        CSearchLOList faecher;
        Suche(sideboard, PID_FALVE_COMPARTMENT, faecher);
        if (faecher.GetLOCount() < 2 || OhnePruefung(sideboard)) return;
        for (QvLong i = 0; i + 1 < faecher.GetLOCount(); ++i) {
            CSearchLOList a;
            CSearchLOList b;
            Positionen(faecher.GetLO(i), a);
            Positionen(faecher.GetLO(i + 1), b);
            if (a.GetLOCount() != b.GetLOCount() || a.GetLOCount() < 2) continue;
            CPO_QV* rechtsVonA = a.GetLO(1);
            CPO_QV* linksVonB = b.GetLO(0);
            Sperre(linksVonB, IsFalveVitrineInnenbeleuchtungAktiv(rechtsVonA));
            Sperre(rechtsVonA, IsFalveVitrineInnenbeleuchtungAktiv(linksVonB));
        }
    ZELVARO_GUARD_END
}

void ZelvaroUtil::BerechneAufpreisVitrinenInnenbeleuchtung(CPO_QV* sideboard) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::BerechneAufpreisVitrinenInnenbeleuchtung")
        if (sideboard == nullptr) return;
        const std::string article = zelvaro_rules::ZweiBereicheArtikel(sideboard, kZeileLedArtikel, 0.0, 0.0);
        const double length = CalculateFalveVitrinenInnenbeleuchtungLength(sideboard);
        sideboard->AddDouble(PID_LED_LENGTH, length, true);
        if (length == 0.0) return;
        const std::string slots = Slottext(sideboard);
        const double unitPrice = zelvaro_rules::ArtikelPreis(sideboard, article);
        const double price = zelvaro_rules::LedPreis(unitPrice, length);
        zelvaro_rules::AufpreisPosition(
            sideboard, kAufpreisErste, kAufpreisZweite,
            {.artikel = article,
             .mitMassen = false,
             .preis = price,
             .besitzerGuid = sideboard->GetGUID(),
             .leerBuchen = true});
        sideboard->AddString(PID_VITRINE_LIGHT_TEXT, slots, true);
        const std::string text = Herstellertext(sideboard, "txtInnenbeleuchtung") + ": " +
                                 Herstellertext(sideboard, zelvaro_rules::kTextJa) + " | " + slots +
                                 zelvaro_rules::PreisText(price);
        ClTools::ErpPelmarPutAdditonalArticleText(sideboard, text, nullptr);
    ZELVARO_GUARD_END
}

void ZelvaroUtil::BerechneAnschlussSetInnenbeleuchtung(CPO_QV* po) {
    ZELVARO_GUARD_BEGIN("ZelvaroUtil::BerechneAnschlussSetInnenbeleuchtung")
        if (po == nullptr || !IsStartElement(po) || po->GetLongLocal(PID_GLIMRA, 0) != 0) return;
        const double total = GruppenLaenge(po);
        if (total == 0.0) return;
        zelvaro_rules::AufpreisPosition(po, kAnschlussErste, kAnschlussZweite,
                                        {.artikel = kAnschlussArtikel,
                                         .menge = zelvaro_rules::AnschlussSets(total),
                                         .mitMassen = false,
                                         .preis = 0.0});
    ZELVARO_GUARD_END
}
