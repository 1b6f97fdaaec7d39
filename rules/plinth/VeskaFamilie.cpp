/*
 * Opens a plinth pass in two steps: one function takes a snapshot of the element's transfer state
 * and consumes the received mark, the other uses that snapshot to place the element in height, so
 * the snapshot has to come first.
 */
#include "rules/plinth/VeskaFamilie.h"

#include "host/ObjKitDll.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_rules {

namespace {

const std::string kVorwertWandhaengend = "FN_ZELVARO_VORWERT_WANDHAENGEND_L";
constexpr double kWandhoehe = 200.0;
constexpr QvLong kHostHersteller = 10499;
constexpr QvLong kHostProgramm = 10500;

}  // namespace

SockelEingang LeseSockelEingang(CPO_QV* element) {
    SockelEingang e;
    e.hersteller = element->GetStringGlobal(kHostHersteller, "", 0);
    e.programm = element->GetStringGlobal(kHostProgramm, "", 0);
    e.k506 = OptionsKey(element, kOptionSockelausfuehrung);
    e.ausfuehrung = Sockelausfuehrung(element, e.k506);
    e.anfrage = element->GetLongLocal(PID_PLINTH_TRANSFER_REQUEST, 0);
    e.erhalten = element->GetLongLocal(PID_PLINTH_TRANSFER_RECEIVED, 0);
    // From here on the mark survives only in the returned struct; a later read from the element
    // yields the default 0.
    element->DelLong(PID_PLINTH_TRANSFER_RECEIVED);
    return e;
}

void SockelVorlauf(CPO_QV* element, const SockelEingang& eingang, std::span<const QvLong> gruppenoptionen) {
    if (eingang.anfrage != 0) KopiereSockeloptionenInGruppe(element, gruppenoptionen);
    // Only a change between 0 and 1 moves the element; a stored -1 matches neither branch below.
    const QvLong vorher = element->F_GL(kVorwertWandhaengend, -1, 0, false, false);
    const QvLong wand = element->GetLongLocal(PID_WANDHAENGEND, 0);
    if (vorher == 0 && wand == 1) {
        element->SetPosZ(kWandhoehe);
    } else if (vorher == 1 && wand == 0) {
        element->SetPosZ(0.0);
    }
    // Stored after the comparison, because the next pass takes it as its previous value.
    element->F_SL(kVorwertWandhaengend, wand);
    if ((eingang.erhalten != 0 || eingang.anfrage != 0) && element->GetLongLocal(PID_WANDHAENGEND, 0) == 0) {
        element->SetPosZ(0.0);
    }
}

}  // namespace zelvaro_rules
