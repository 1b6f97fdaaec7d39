// The cable duct, the wireless charging pad and the subwoofer opening of an element. Each is present while its
// presence long (set from outside) is not 0; each offers itself to the host's touch tests with a box under its own
// class id only where the element allows it, removes itself or the equipment it excludes, and while present is
// labelled and priced from its "-aufpreise" row.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/equipment/Ausstattung.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

namespace {

// The label and the surcharge position of a piece of equipment.
constexpr QvLong kLabelErste = 1;
constexpr QvLong kLabelZweite = 0;
constexpr QvLong kAufpreisErste = 102;
constexpr QvLong kAufpreisZweite = 12131;
constexpr QvLong kKitZweite = 12132;

// What the three pieces of equipment differ in: the long that says they are present and the "-aufpreise" row that
// prices them.
struct Ausstattungsart {
    QvLong praesenz;
    const char* zeile;
};
constexpr Ausstattungsart kArtKabelkanal{.praesenz = PID_CABLE_DUCT_PRESENT, .zeile = "Kabelkanal"};
constexpr Ausstattungsart kArtLadrix{.praesenz = PID_LADRIX_PRESENT, .zeile = "Ladrix"};
constexpr Ausstattungsart kArtSubwoofer{.praesenz = PID_SUBWOOFER_OPENING, .zeile = "Subwoofer"};

// The element the equipment belongs to.
CPO_QV* Oben(CPO_QV* teil) { return ClTools::SearchHighestPo(teil, 1, false, false, false); }

// ----- Steps and helpers the three share ---------------------------------------------------------------------------

bool Vorhanden(const CPO_QV& teil, const Ausstattungsart& art) { return teil.GetLongLocal(art.praesenz, 0) != 0; }

void Entfernen(CPO_QV& teil, const Ausstattungsart& art) { teil.DelLong(art.praesenz); }

// The box over the equipment under its own class id, which the host's touch tests find, while it is allowed.
void Anbieten(CPO_QV& teil, const RunContext& context, bool erlaubt) {
    if (erlaubt) zelvaro_rules::KontaktboxMitMassen(&teil, context.classId);
}

// The equipment's article of its "-aufpreise" row by the measures.
std::string Artikel(CPO_QV& teil, const Ausstattungsart& art, double erste, double zweite) {
    return zelvaro_rules::ZweiBereicheArtikel(&teil, art.zeile, erste, zweite);
}

void Label(CPO_QV& teil, const std::string& text) {
    zelvaro_rules::GeometrieKindWieElement(&teil, kLabelErste, kLabelZweite, text);
}

CPO_QV* Aufpreis(CPO_QV& teil, QvLong zweite, const std::string& artikel, const std::string& besitzer = "") {
    return zelvaro_rules::AufpreisPosition(&teil, kAufpreisErste, zweite,
                                           {.artikel = artikel, .besitzerGuid = besitzer, .leerBuchen = true});
}


// ----- Cable duct ----------------------------------------------------------------------------------------------------

// A duct the element drops when it is shortened in width is neither offered nor kept then.
StepResult KanalAngebot(C_ZELVARO_CL& kanal, RunContext& context) {
    CPO_QV* oben = Oben(&kanal);
    const bool gekuerzt =
        oben != nullptr &&
        CQvInfoCenter::BgApDataTableGetInfoValue(&kanal, FN_ZELVARO_KABELKANAL_ENTF_BEI_KUERZUNG_L, QvLong{0}, 0) != 0 &&
        !CQvMath3D::Equal(oben->GetDimX(), oben->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0), zelvaro_rules::kToleranz);
    Anbieten(kanal, context, !gekuerzt);
    if (gekuerzt) Entfernen(kanal, kArtKabelkanal);
    return StepResult::Weiter;
}

// A placed TV holder takes the middle duct's place for good.
StepResult KanalMitte(C_ZELVARO_CL& kanal, RunContext& context) {
    const std::string position = CQvInfoCenter::BgApDataTableGetInfoValue(&kanal, FN_ZELVARO_KABELKANAL_POSITION_S, "", 0);
    context.model = position;
    if (Vorhanden(kanal, kArtKabelkanal) && position == "M" && GetZelvaroUtil()->HatTVHalter(&kanal)) {
        Entfernen(kanal, kArtKabelkanal);
    }
    return StepResult::Weiter;
}

StepResult KanalPreis(C_ZELVARO_CL& kanal, RunContext& context) {
    if (!Vorhanden(kanal, kArtKabelkanal)) return StepResult::Weiter;
    CPO_QV* oben = Oben(&kanal);
    std::string artikel = oben != nullptr ? Artikel(kanal, kArtKabelkanal, oben->GetDimX(), oben->GetDimZ()) : "";
    const std::string eigener = CQvInfoCenter::BgApDataTableGetInfoValue(&kanal, PID_CABLE_DUCT_ARTICLE, "", 0);
    if (!eigener.empty()) {
        artikel = eigener;
        LogCLFStamp2(0, __LINE__, "C_ZELVARO_TARVO_EIGENSCH_KABELKANAL::Run", "kabelkanalArtnr: [%s]", artikel.c_str());
    }
    Label(kanal, artikel);
    CPO_QV* position = Aufpreis(kanal, kAufpreisZweite, artikel);
    if (position != nullptr && !artikel.empty()) {
        const std::string manufacturer = zelvaro_rules::ManufacturerOf(&kanal);
        position->AddString(HOST_ID_PRINT_TEXT,
                            zelvaro_rules::MakerGlobalText(manufacturer, "txt_KABELKANALPOS") +
                                zelvaro_rules::MakerGlobalText(manufacturer, context.model),
                            true);
    }
    return StepResult::Weiter;
}

// ----- Charging pad ----------------------------------------------------------------------------------------------------

// A pad is offered while the element allows it and nothing blocks its passage from above; a blocked pad is gone.
// A pad the element refuses keeps its presence but counts as absent until it is allowed again.
StepResult LadrixAngebot(C_ZELVARO_CL& ladrix, RunContext& context) {
    ZelvaroUtil* util = GetZelvaroUtil();
    const bool erlaubt = util->LadrixErlaubt(&ladrix);
    const bool blockiert = util->DurchlassHatKontaktNachOben(&ladrix);
    Anbieten(ladrix, context, erlaubt && !blockiert);
    ladrix.FeatureDelFeature(FN_ZELVARO_DURCHLASSPOSITION_X_D);
    ladrix.FeatureDelFeature(FN_ZELVARO_BEARBEITUNG_ID_S);
    if (blockiert) Entfernen(ladrix, kArtLadrix);
    return StepResult::Weiter;
}

// In the pass that activates it the pad removes the element's docking ports, and its TV holders where the element
// does not combine them; then its passage, machining id, label, surcharge and kit.
StepResult LadrixAktiv(C_ZELVARO_CL& ladrix, RunContext&) {
    if (!GetZelvaroUtil()->LadrixAktiv(&ladrix)) return StepResult::Weiter;
    CPO_QV* oben = Oben(&ladrix);
    if (oben != nullptr && ladrix.GetLongLocal(PID_DOCK_STATE_PREV, 0) == 0) {
        BeiAllenLoeschen(oben, CLASS_VESKA_EIGENSCH_PELUNA, PID_DOCK_STATE);
    }
    if (oben != nullptr && ladrix.GetLongLocal(PID_PROPERTY_POSITION, 0) == 0 &&
        oben->F_GL(FN_ZELVARO_WLC_TVHALTER_NICHT_KOMBINIERBAR_L, 0) != 0) {
        BeiAllenLoeschen(oben, CLASS_TARVO_EIGENSCH_TVHALTER, PID_TV_HOLDER_STATE);
    }
    ladrix.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, ladrix.GetPosX() + ladrix.GetDimX() * 0.5);
    ladrix.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, "BEARB_3");
    Label(ladrix, "Ladrix");
    const std::string artikel = Artikel(ladrix, kArtLadrix, ladrix.GetDimX(), ladrix.GetDimZ());
    if (zelvaro_rules::SystemLong(&ladrix, CTP_ZELVARO_LADRIX_VERRECHNET_L) != 0) {
        Aufpreis(ladrix, kAufpreisZweite, artikel);
    }
    std::string kit = CQvInfoCenter::ApTableGetInfoValue(zelvaro_rules::ManufacturerOf(&ladrix),
                                                         zelvaro_rules::ProgramOf(&ladrix), artikel, "",
                                                         FN_ZELVARO_LADRIX_KIT_AUFPREIS_S, "", 5, 0, nullptr, "", -1);
    if (kit.empty()) {
        kit = zelvaro_rules::SchalterText(&ladrix, "LADRIX_AUFPREIS_LOKAL");
    }
    if (!kit.empty()) Aufpreis(ladrix, kKitZweite, kit);
    return StepResult::Weiter;
}

// A UVEN element whose drawer locks the pad says so.
StepResult LadrixSchublade(C_ZELVARO_CL& ladrix, RunContext&) {
    CPO_QV* oben = Oben(&ladrix);
    if (oben != nullptr && zelvaro_lines::IsProgramOf(zelvaro_lines::kUven, zelvaro_rules::ProgramOf(&ladrix)) &&
        GetZelvaroUtil()->HatSchublade(&ladrix) &&
        GetZelvaroUtil()->LadrixAktiv(&ladrix) && oben->F_GL(FN_ZELVARO_SCHUBLADE_WLC_GESPERRT_L, 0) != 0) {
        ladrix.RedBoxAddEntry(zelvaro_hint::kLadrixSchubladeGesperrt);
    }
    return StepResult::Weiter;
}

// The presence of this pass, remembered for the next.
StepResult LadrixMerken(C_ZELVARO_CL& ladrix, RunContext&) {
    const QvLong praesenz = GetZelvaroUtil()->LadrixPraesenz(&ladrix);
    ladrix.AddLong(PID_DOCK_STATE_PREV, praesenz, true);
    ladrix.AddLong(PID_PROPERTY_POSITION, praesenz, true);
    return StepResult::Weiter;
}

// ----- Subwoofer opening ---------------------------------------------------------------------------------------------

// The maker name of generic parts.
const std::string kGenerisch = "_global";

// Objects the opening may stand above: generic parts and the TARVO and VESKA racks.
bool KeinHindernis(const CPO_QV* getroffen) {
    return getroffen->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0) == kGenerisch ||
           getroffen->GetClassID() == CLASS_TARVO_PO_GESTELL || getroffen->GetClassID() == CLASS_VESKA_PO_GESTELL;
}

// Looks 10 mm down from a point of the opening's bottom for an obstacle.
bool HindernisUnter(C_ZELVARO_CL& oeffnung, const QvPoint3& start) {
    CQvMc* mc = GetQvMc();
    mc->TouchInfoSetFilter(10, 0);
    QvPoint3 treffer;
    double laenge = 10.0;
    const CPO_QV* getroffen =
        mc->TouchInfoGetIntersectionLineWithPoly(&oeffnung, start, QvPoint3(0.0, 0.0, -1.0), treffer, laenge, 1, "");
    return getroffen != nullptr && !KeinHindernis(getroffen);
}

std::string Aufstellart(CPO_QV* oben) { return oben->GetStringGlobal(PID_BASE_TYPE, "", 0); }

bool OeffnungErlaubt(C_ZELVARO_CL& oeffnung, CPO_QV* oben) {
    const QvPoint3 p1 = oeffnung.GetP1();
    const double mitte = p1.x + oeffnung.GetDimX() * 0.5;
    bool erlaubt = !HindernisUnter(oeffnung, QvPoint3(mitte - 125.0, p1.y + 175.0, p1.z)) &&
                   !HindernisUnter(oeffnung, QvPoint3(mitte + 125.0, p1.y + 175.0, p1.z));
    if (oben == nullptr) return erlaubt;
    const std::string aufstellart = Aufstellart(oben);
    // Where the catalogue reserves the opening for wall-hung elements, only those and edge feet take one.
    if (zelvaro_rules::SchalterLong(&oeffnung, "SUBWOOFEROEFFNUNG_WANDHAENGEND_EXKLUSIV", "") != 0 && erlaubt &&
        !aufstellart.empty()) {
        if (aufstellart != "WH" && aufstellart != "wandhaengend") erlaubt = false;
        if (aufstellart == "edgefuss") erlaubt = true;
    }
    // A narrow wall-hung element on a stand wall mount takes none where the model locks it.
    const double mindestbreite = zelvaro_rules::SchalterZahl(&oeffnung, "SUBWOOFER_KORPUS_MIN_DX");
    if (zelvaro_rules::SchalterLong(&oeffnung, "SUBWOOFER_SPERREN", oben->GetStringGlobal(HOST_ID_ARTICLE, "", 0)) ==
            1 &&
        !(mindestbreite < oben->GetDimX()) && aufstellart == "WHSTW") {
        erlaubt = false;
    }
    return erlaubt;
}

StepResult OeffnungAngebot(C_ZELVARO_CL& oeffnung, RunContext& context) {
    oeffnung.F_SD(FN_ZELVARO_SUBWOOFER_POS_Y_D,
                  CQvInfoCenter::BgApDataTableGetInfoValue(&oeffnung, FN_ZELVARO_SUBWOOFER_POS_Y_D, 0.0, 0));
    CPO_QV* oben = Oben(&oeffnung);
    const bool erlaubt = OeffnungErlaubt(oeffnung, oben);
    Anbieten(oeffnung, context, erlaubt);
    if (!erlaubt) Entfernen(oeffnung, kArtSubwoofer);
    if (oben != nullptr && oben->F_GL(FN_ZELVARO_DORSK_L, 0) != 0) Label(oeffnung, "Subwooferoeffnung");
    return StepResult::Weiter;
}

// A present opening is labelled and priced for the element; where the element checks it against placed TV
// holders, a hint marker over the element says that they collide. Without the marker the pass ends.
StepResult OeffnungPreis(C_ZELVARO_CL& oeffnung, RunContext&) {
    if (!Vorhanden(oeffnung, kArtSubwoofer)) return StepResult::Weiter;
    CPO_QV* oben = Oben(&oeffnung);
    Label(oeffnung, "Subwooferoeffnung");
    Aufpreis(oeffnung, kAufpreisZweite, Artikel(oeffnung, kArtSubwoofer, oeffnung.GetDimX(), oeffnung.GetDimZ()),
             oben != nullptr ? oben->GetGUID() : "");
    if (oben == nullptr ||
        CQvInfoCenter::BgApDataTableGetInfoValue(&oeffnung, FN_ZELVARO_TVHALTER_KOLLISION_PRUEFEN_L, QvLong{0}, 0) == 0) {
        return StepResult::Weiter;
    }
    CSearchLOList halter;
    halter.SearchKey(oben, CLASS_TARVO_EIGENSCH_TVHALTER, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < halter.GetLOCount(); ++i) {
        if (halter.GetLO(i)->GetLongLocal(PID_TV_HOLDER_STATE, 0) != tvhalter::kPlatziert) continue;
        if (zelvaro_rules::HinweismarkerUeber(&oeffnung, 1234, 16437, oben, zelvaro_hint::kSubwooferTVHalter) ==
            nullptr) {
            return StepResult::Passende;
        }
    }
    return StepResult::Weiter;
}

StepResult BasisSchritt(C_ZELVARO_CL& teil, RunContext& context) { return Basis(teil, context); }

constexpr RunStep<C_ZELVARO_CL> kKabelkanal[] = {
    {"Basis", &BasisSchritt},           // 1
    {"Angebot", &KanalAngebot},         // 2
    {"Mitte", &KanalMitte},             // 3-4
    {"Preis", &KanalPreis},             // 5
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 6
};

constexpr RunStep<C_ZELVARO_CL> kLadrix[] = {
    {"Basis", &BasisSchritt},           // 1
    {"Angebot", &LadrixAngebot},        // 2-5
    {"Aktiv", &LadrixAktiv},            // 6
    {"Schublade", &LadrixSchublade},    // 7
    {"Merken", &LadrixMerken},          // 8
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 9
};

constexpr RunStep<C_ZELVARO_CL> kSubwooferoeffnung[] = {
    {"Basis", &BasisSchritt},           // 1
    {"Angebot", &OeffnungAngebot},      // 2-7
    {"Preis", &OeffnungPreis},          // 8
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 9
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Kabelkanalablauf::Steps<C_ZELVARO_CL>() {
    return kKabelkanal;
}
template <>
StepTable<C_ZELVARO_CL> Ladrixablauf::Steps<C_ZELVARO_CL>() {
    return kLadrix;
}
template <>
StepTable<C_ZELVARO_CL> Subwooferoeffnungablauf::Steps<C_ZELVARO_CL>() {
    return kSubwooferoeffnung;
}

}  // namespace zelvaro_pipelines
