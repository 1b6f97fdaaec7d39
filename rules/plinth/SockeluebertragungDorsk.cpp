// The plinth of a lowboard in a DORSK combination: one base keyword from the plinth options, the plinth choice and
// the catalogue switches; a new element is lifted onto its plinth once, a change of base moves it onto the new
// plinth, and an element left above its plinth hangs on the wall. The elevation limits tell the host how far the
// element may be raised; the plinth child and one surcharge position from the line's "_dorsk" rows go into the
// order. Nothing is copied to the planning group. Not traced: a failure reaches the caller's Run.
#include <optional>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// String: "#"-separated long property ids to delete, arriving with the element's data.
constexpr QvLong PID_DORSK_DELETE_LIST = 7900806;

// Host values: lower and upper elevation limit, manufacturer, program and model.
constexpr QvLong kHostHoeheMin = 10700;
constexpr QvLong kHostHoeheMax = 10701;
constexpr QvLong kHostProgramm = 10500;
constexpr QvLong kHostModell = 10501;
// Base-table columns of the plinth article: its dimensions.
constexpr QvLong kBasisspalteX = 9;
constexpr QvLong kBasisspalteY = 13;
constexpr QvLong kBasisspalteZ = 11;

constexpr const char kWandhaengend[] = "wandhaengend";
constexpr const char kZeilenendung[] = "_dorsk";
constexpr const char kSchalterOptional[] = "AUFSTELLART_OPTIONAL_WANDHAENGEND";
constexpr const char kSchalterOhneAufpreis[] = "SOCKELAUFPREIS_UNTERBINDEN";

constexpr QvLong kSlotAufpreis[] = {75, 9842};

// Deletes every long the element's data lists; an item that is no whole number names no property and is skipped.
void LoescheGelisteteOptionen(CPO_QV* element) {
    const std::string liste = element->GetStringLocal(PID_DORSK_DELETE_LIST, "");
    if (liste.empty()) return;
    CQvVectorString items;
    SplitString(liste, "#", items, false);
    for (QvLong i = 0; i < items.size(); ++i) {
        if (const std::optional<QvLong> id = AlsGanzeZahl(items[i])) element->DelLong(*id);
    }
    element->DelString(PID_DORSK_DELETE_LIST);
}

double AktuelleHoehe(const CPO_QV* element) { return element->GetP1w()[2]; }

// Moves the element onto its plinth when its base changed; true when it now stands on it.
bool SetzeAufSockel(CPO_QV* element, const std::string& keyword, const std::string& standard, QvLong optional,
                    double ph) {
    const std::string bisher = element->GetStringGlobal(PID_BASE_TYPE, "", 0);
    if (bisher == keyword) return false;
    bool placed = false;
    if (optional == 0) {
        if (keyword == kFuesse && OptionGesetzt(element, PID_PLINTH_OPTION_758)) {
            element->SetPosZ(ph);
            placed = true;
        }
        if (ph > AktuelleHoehe(element) || keyword == kFussgestell) {
            element->SetPosZ(ph);
            placed = true;
        }
        if (AktuelleHoehe(element) > ph && keyword == kRollen) {
            element->SetPosZ(ph);
            placed = true;
        }
    } else if (optional == 1 && keyword == standard && bisher != kWandhaengend) {
        // Back to the standard set-up: onto the plinth, but still free to hang when raised again.
        element->SetPosZ(ph);
    }
    return placed;
}

void Aufpreisposition(CPO_QV* element, const std::string& article) {
    CPO_QV* position = AufpreisPosition(element, kSlotAufpreis[0], kSlotAufpreis[1],
                                        {.artikel = article, .mitMassen = false, .leerBuchen = true});
    if (position == nullptr) return;
    RegistriereArtikel(element, article);
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(kBasisspalteX, 0.0));
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(kBasisspalteY, 0.0));
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(kBasisspalteZ, 0.0));
    position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
}

}  // namespace

void ZelvaroUtil::SockeluebertragungDorsk(CPO_QV* element) {
    const QvLong optional = SchalterLong(element, kSchalterOptional, "");
    if (!element->IfIsKey(PID_PLINTH_LIFT_PENDING)) {
        element->AddKey(PID_PLINTH_LIFT_PENDING);
        element->AddLong(PID_PLINTH_LIFT_PENDING, 1, true);
    }
    const std::string standard = StandardAufstellart(element);
    std::string keyword = standard;

    const CPO_QV* hoechstes = ClTools::SearchHighestPo(element, 1, false, false, false);
    const std::string model = hoechstes != nullptr ? hoechstes->GetStringGlobal(kHostModell, "", 0) : "";
    if (zelvaro_rules::SchalterText(element, model, Qv2String(kOptionAufstellart)) == kEdgefuss) {
        element->AddLong(PID_PLINTH_OPTION_834, 1, true);
        element->DelString(PID_PLINTH_CHOICE);
    }
    LoescheGelisteteOptionen(element);

    if (OptionGesetzt(element, PID_CASTORS)) keyword = kRollen;
    if (OptionGesetzt(element, PID_PLINTH_OPTION_803)) keyword = kFussgestell;
    if (OptionGesetzt(element, PID_PLINTH_OPTION_758)) keyword = kFuesse;
    const std::string choice = element->GetStringLocal(PID_PLINTH_CHOICE, "");
    if (!choice.empty()) keyword = choice;
    const bool edge = OptionGesetzt(element, PID_PLINTH_OPTION_834);
    if (edge) keyword = kEdgefuss;
    const bool suppressed = SchalterLong(element, kSchalterOhneAufpreis, model) == 1 || edge;

    const std::string article =
        ZweiBereicheArtikel(element, keyword + kZeilenendung, element->GetDimX(), element->GetDimZ());
    const double ph = Sockelhoehe(element, keyword);
    element->AddDouble(kHostHoeheMin, ph, true);
    if (OptionGesetzt(element, PID_PLINTH_LIFT_PENDING) && ph >= AktuelleHoehe(element)) {
        element->SetPosZ(ph);
        element->DelLong(PID_PLINTH_LIFT_PENDING);
    }

    const bool placed = SetzeAufSockel(element, keyword, standard, optional, ph);
    if (AktuelleHoehe(element) > ph && !placed) {
        keyword = kWandhaengend;
        element->AddLong(PID_CASTORS, 0, true);
        element->AddLong(PID_PLINTH_OPTION_803, 0, true);
        element->AddLong(PID_PLINTH_OPTION_758, 0, true);
        element->AddString(PID_PLINTH_CHOICE, "", true);
    }
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kPravel, element->GetStringGlobal(kHostProgramm, "", 0))) {
        element->AddDouble(kHostHoeheMin, ph, true);
        if (optional == 0) element->AddDouble(kHostHoeheMax, ph, true);
    }

    if (keyword != kWandhaengend) {
        GeometrieKind(element, kSlotSockel[0], kSlotSockel[1], QvPoint3(element->GetDimX(), element->GetDimY(), ph),
                      QvPoint3(0.0, 0.0, -ph), article);
        if (!suppressed) Aufpreisposition(element, article);
    }
    element->AddString(PID_BASE_TYPE, keyword, true);
}
