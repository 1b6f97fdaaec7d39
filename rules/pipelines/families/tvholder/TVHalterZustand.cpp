// The state rules of a TV holder, shared by the holders of every line. A holder is placed (1) or a plain cable
// opening (2) by the planner; a passage blocked from above takes the state away unless the holder was just moved;
// an element above with a placed holder turns this holder into a cable opening and marks that it did, so that the
// cable opening goes again only when its cause goes. The previous pass's state lets the charger exclusion act once,
// in the pass that activates the holder.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"

namespace zelvaro_pipelines {

void BeiAllenLoeschen(CPO_QV* oben, QvLong klasse, QvLong id) {
    CSearchLOList gefunden;
    gefunden.SearchKey(oben, klasse, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < gefunden.GetLOCount(); ++i) gefunden.GetLO(i)->DelLong(id);
}

bool HatSchubladenfront(CPO_QV* oben) {
    if (oben == nullptr) return false;
    CSearchLOList fronten;
    fronten.SearchKey(oben, CLASS_VESKA_BG_FRONT, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < fronten.GetLOCount(); ++i) {
        if (fronten.GetLO(i)->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "") == "SL") return true;
    }
    return false;
}

namespace tvhalter {

namespace {

// The standard cable opening's label.
constexpr QvLong kStandardErste = 23;
constexpr QvLong kStandardZweite = 17;
const std::string kStandardLabel = "AP-LQ-CA";

// The holders ask for the position check of the others only from this host run on (greater than).
constexpr QvLong kPruefungNachLauf = 3;

const std::string kZeileKabeldurchlass = "Kabeldurchlass";
const std::string kMarkeDurchHalterDarueber = "_TV";
const std::string kBearbeitungKabeloeffnung = "BEARB_2";

// The element above the holder's element: the live object of the first row of its upper neighbour table.
CPO_QV* ElementDarueber(CPO_QV* oben) {
    return zelvaro_rules::LebendesObjekt(zelvaro_rules::TableOf(oben, Nachbarn_oben), 0);
}

}  // namespace

StepResult Vorbereiten(C_ZELVARO_CL& halter, RunContext& context, Zustand& z) {
    const QvPoint3 ecke = halter.GetP1w();
    halter.AddDouble(PID_SAVED_WORLD_X, ecke.x, true);
    halter.AddDouble(PID_SAVED_WORLD_Y, ecke.y, true);
    halter.AddDouble(PID_SAVED_WORLD_Z, ecke.z, true);
    Basis(halter, context);

    context.manufacturer = zelvaro_rules::ManufacturerOf(&halter);
    context.program = zelvaro_rules::ProgramOf(&halter);
    z.oben = ClTools::SearchHighestPo(&halter, 1, false, false, false);
    z.obenProgramm = z.oben != nullptr ? zelvaro_rules::ProgramOf(z.oben) : "";
    ZelvaroUtil* util = GetZelvaroUtil();
    z.verschoben = util->IsObjectMoved(&halter);
    halter.FeatureDelFeature(FN_ZELVARO_DURCHLASSPOSITION_X_D);
    z.blockiert = util->DurchlassHatKontaktNachOben(&halter);
    return StepResult::Weiter;
}

StepResult StandardKabeloeffnung(C_ZELVARO_CL& halter, RunContext&) {
    if (halter.F_GL(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, 0) != 0) {
        zelvaro_rules::GeometrieKindWieElement(&halter, kStandardErste, kStandardZweite, kStandardLabel);
    }
    return StepResult::Weiter;
}

StepResult Positionspruefung(C_ZELVARO_CL& halter, RunContext&) {
    if (halter.GetLongLocal(PID_TV_HOLDER_CHECK_RUN, 0) != 0 &&
        halter.RunCounterGetRunCounterThisSession() > kPruefungNachLauf) {
        GetZelvaroUtil()->TVHalterPositionenCheck(&halter);
    }
    return StepResult::Weiter;
}

StepResult Zustandsregeln(C_ZELVARO_CL& halter, RunContext&, Zustand& z) {
    if (z.blockiert && !z.verschoben) halter.DelLong(PID_TV_HOLDER_STATE);

    // A placed holder in the element above keeps this one a cable opening for as long as it is there; the mark
    // says that this rule made the cable opening, so that only this rule takes it back.
    CPO_QV* darueber = z.oben != nullptr ? ElementDarueber(z.oben) : nullptr;
    const bool halterDarueber = darueber != nullptr && GetZelvaroUtil()->HatTVHalter(darueber);
    if (halterDarueber) {
        if (halter.GetLongLocal(PID_TV_HOLDER_STATE, kKeiner) != kKabeloeffnung) {
            halter.AddLong(PID_TV_HOLDER_STATE, kKabeloeffnung, true);
            halter.AddLong(PID_TV_HOLDER_PLACED, 1, true);
        }
    } else if (halter.GetLongLocal(PID_TV_HOLDER_PLACED, 0) == 1) {
        halter.AddLong(PID_TV_HOLDER_STATE, kKeiner, true);
        halter.DelLong(PID_TV_HOLDER_PLACED);
    }

    z.zustand = halter.GetLongLocal(PID_TV_HOLDER_STATE, kKeiner);
    if (halter.ExistsLongLocal(PID_TV_HOLDER_STATE) && z.zustand == kKeiner) {
        halter.F_SL(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, 0);
    }
    return StepResult::Weiter;
}

StepResult Ladeausschluss(C_ZELVARO_CL& halter, RunContext&, Zustand& z) {
    if (z.zustand <= kKeiner || z.oben == nullptr) return StepResult::Weiter;
    if (halter.GetLongLocal(PID_PROPERTY_POSITION, 0) != 0) return StepResult::Weiter;
    if (z.oben->F_GL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 0) == 0) return StepResult::Weiter;
    BeiAllenLoeschen(z.oben, CLASS_TARVO_EIGENSCH_LADRIX, PID_LADRIX_PRESENT);
    BeiAllenLoeschen(z.oben, CLASS_VESKA_EIGENSCH_PELUNA, PID_DOCK_STATE);
    return StepResult::Weiter;
}

StepResult Kabeloeffnung(C_ZELVARO_CL& halter, RunContext&, Zustand& z) {
    if (z.zustand != kKabeloeffnung) return StepResult::Weiter;
    halter.F_SS(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, "");
    halter.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, kBearbeitungKabeloeffnung);
    const std::string artikel =
        zelvaro_rules::ZweiBereicheArtikel(&halter, kZeileKabeldurchlass, halter.GetDimX(), halter.GetDimZ());
    halter.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, halter.GetPosX() + halter.GetDimX() * 0.5);
    const bool durchHalterDarueber = halter.GetLongLocal(PID_TV_HOLDER_PLACED, 0) == 1;
    zelvaro_rules::GeometrieKindWieElement(&halter, 20, 11,
                                           durchHalterDarueber ? artikel + kMarkeDurchHalterDarueber : artikel);
    zelvaro_rules::AufpreisPosition(&halter, 102, 12131,
                                    {.artikel = artikel,
                                     .besitzerGuid = z.oben != nullptr ? z.oben->GetGUID() : "",
                                     .leerBuchen = true});
    return StepResult::Weiter;
}

StepResult Abschluss(C_ZELVARO_CL& halter, RunContext&, Zustand& z) {
    halter.AddLong(PID_PROPERTY_POSITION, z.zustand, true);
    halter.ChildRun(0);
    return StepResult::Weiter;
}

}  // namespace tvhalter

}  // namespace zelvaro_pipelines
