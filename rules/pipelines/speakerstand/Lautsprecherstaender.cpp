// The speaker stand's pass: on the floor, base evaluation, the set evaluation over all stands of the scene, the
// REVOX order text, the brand's colour suffix and colour mapping, label, sales dimensions and children.
//
// A stand re-evaluates itself or its partner while it pairs (a direct call, as the host would run it): every such
// nested pass starts from a stand whose link was removed, so the re-runs end. When a nested pass of this very stand
// has run to its end, it has done this pass's remaining steps with the settled pairing, and this pass ends, so that
// nothing of its later steps is done twice (the REVOX order text would stand twice).
#include "rules/pipelines/speakerstand/Lautsprecherstaender.h"

#include <map>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

using lautsprecher::Zustand;

// The design compared between stands, the stand colour of the Sonos and REVOX stands, and the two options the
// colour mapping writes.
constexpr QvLong kOptionDesign = 531;
constexpr QvLong kOptionFarbe = 532;
constexpr QvLong kOptionRohr = 605;
constexpr QvLong kOptionAblage = 606;

// The switches of a stand's model (long switch constants, on at 1) and the suffix row of the text switches.
constexpr char kSchalterSetAuswertung[] = "SET_AUSWERTUNG";
constexpr char kSchalterSonos[] = "SONOS_SOLUTIONS";
constexpr char kSchalterRevox[] = "REVOX_STANDS";
constexpr char kSchalterUniversal[] = "UNIVERSAL_STANDS";
constexpr char kSchalterFarbsuffix[] = "FARBE_SUFFIX";

constexpr char kFarbzuordnung[] = "-color-mapping";
constexpr char kTexteRedbox[] = "redbox";
constexpr QvLong kSlotBeschriftung[2] = {1, 100};

// A live speaker stand by its GUID (one whose deletion has begun is none); null otherwise.
CPO_QV* LebenderStaender(const std::string& guid) {
    CPO_QV* obj = zelvaro_rules::LebendesObjekt(guid);
    return obj != nullptr && obj->GetClassID() == CLASS_SPKR_PO_STAND ? obj : nullptr;
}

bool IstFreierStaender(const CPO_QV* obj) {
    return obj != nullptr && obj->GetClassID() == CLASS_SPKR_PO_STAND && obj->GetLongLocal(PID_BEING_DELETED, 0) != 1;
}

// The set evaluations begun per stand while one is running, so that a pass sees whether a nested pass of its own
// stand ran; emptied when the outermost ends.
struct Paarungslaeufe {
    std::map<const CPO_QV*, unsigned> begonnen;
    int tiefe = 0;
};
Paarungslaeufe& Laeufe() {
    static Paarungslaeufe laeufe;
    return laeufe;
}
class Paarungslauf {
public:
    explicit Paarungslauf(const CPO_QV& staender) : m_staender(staender) {
        ++Laeufe().begonnen[&staender];
        ++Laeufe().tiefe;
    }
    ~Paarungslauf() {
        if (--Laeufe().tiefe == 0) Laeufe().begonnen.clear();
    }
    Paarungslauf(const Paarungslauf&) = delete;
    Paarungslauf& operator=(const Paarungslauf&) = delete;
    unsigned Begonnen() const { return Laeufe().begonnen[&m_staender]; }

private:
    const CPO_QV& m_staender;
};

void Entkoppeln(CPO_QV& staender) {
    staender.DelString(PID_SPEAKER_STAND_GUID);
    staender.DelLong(HOST_ID_NOT_PRICED);
}

StepResult AmBoden(C_ZELVARO_MASTERPO& s, RunContext&, Zustand&) {
    s.SetPosZ(0.0);
    return StepResult::Weiter;
}

StepResult Werte(C_ZELVARO_MASTERPO& s, RunContext&, Zustand& z) {
    z.hersteller = zelvaro_rules::ManufacturerOf(&s);
    z.programm = zelvaro_rules::ProgramOf(&s);
    z.modell = s.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    z.setAuswertung = zelvaro_rules::SchalterAn(&s, kSchalterSetAuswertung, z.modell);
    z.sonos = zelvaro_rules::SchalterAn(&s, kSchalterSonos, z.modell);
    z.revox = zelvaro_rules::SchalterAn(&s, kSchalterRevox, z.modell);
    z.universal = zelvaro_rules::SchalterAn(&s, kSchalterUniversal, z.modell);
    return StepResult::Weiter;
}

// The set evaluation. The stand's drawing is reset first, so that hint 95 shows only while the stand is lone.
StepResult Paarung(C_ZELVARO_MASTERPO& s, RunContext&, Zustand& z) {
    if (!z.setAuswertung) return StepResult::Weiter;
    const Paarungslauf lauf(s);
    s.GetGraphicObject()->Reset();
    CPO_QV* szene = GetQvMc()->PointerGetScenePointer();
    CSearchLOList staender;
    staender.SearchKey(szene, CLASS_SPKR_PO_STAND, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < staender.GetLOCount(); ++i) {
        CPO_QV* anderer = staender.GetLO(i);
        if (!IstFreierStaender(anderer) || !StandSetupEquals(s, *anderer)) continue;
        if (s.ExistsStringLocal(PID_SPEAKER_STAND_GUID) || anderer->ExistsStringLocal(PID_SPEAKER_STAND_GUID)) continue;
        s.AddString(PID_SPEAKER_STAND_GUID, anderer->GetGUID(), true);
        anderer->AddString(PID_SPEAKER_STAND_GUID, s.GetGUID(), true);
        s.DelLong(HOST_ID_NOT_PRICED);
        anderer->AddLong(HOST_ID_NOT_PRICED, 1, true);
    }
    if (!s.ExistsStringLocal(PID_SPEAKER_STAND_GUID)) {
        s.AddLong(HOST_ID_NOT_PRICED, 1, true);
        const std::string text =
            zelvaro_rules::MakerText(zelvaro_hint::kLautsprecherstaenderEinzeln, kTexteRedbox, z.hersteller);
        zelvaro_rules::FehlertextZeigen(&s, text, CQvMath3D::PMitte(s.GetP5(), s.GetP6()));
        return StepResult::Weiter;
    }
    CPO_QV* partner = LebenderStaender(s.GetStringLocal(PID_SPEAKER_STAND_GUID, ""));
    const unsigned vorher = lauf.Begonnen();
    if (partner == nullptr) {
        Entkoppeln(s);
        s.Run();
    } else if (StandSetupDiffers(s, *partner)) {
        Entkoppeln(s);
        partner->Run();
    } else {
        szene->DelLong(PID_SCENE_REDBOX_SHOWN);
        return StepResult::Weiter;
    }
    return lauf.Begonnen() != vorher ? StepResult::Passende : StepResult::Weiter;
}

// The REVOX stands hand the maker's order text to the order on every pass.
StepResult Bestelltext(C_ZELVARO_MASTERPO& s, RunContext&, Zustand& z) {
    if (!z.revox) return StepResult::Weiter;
    const std::string text =
        zelvaro_rules::MakerText(zelvaro_hint::kRevoxStaenderBestelltext, kTexteRedbox, z.hersteller);
    ClTools::ErpPelmarPutAdditonalArticleText(&s, text, nullptr);
    return StepResult::Weiter;
}

// Sonos and REVOX stands: the colour suffix of the stand colour and its mapping to the options 606 and 605; universal
// stands: the colour suffix of the design, which wins when both apply.
StepResult Farbe(C_ZELVARO_MASTERPO& s, RunContext&, Zustand& z) {
    if (z.sonos || z.revox) {
        const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&s, kOptionFarbe);
        const std::string suffix = zelvaro_rules::SchalterText(&s, kSchalterFarbsuffix, farbe);
        const CQxStringDataTable* zuordnung =
            CQvInfoCenter::ProgTableGet(z.programm, z.hersteller, kFarbzuordnung, "C_ZELVARO_SPKR_PO_STAND::Run", 119);
        const QvLong zeile = zuordnung != nullptr ? zuordnung->FindRow(0, farbe) : -1;
        if (zeile >= 0) {
            zelvaro_rules::TextUnterId(&s, zelvaro_rules::OptionsId(&s, kOptionAblage), zuordnung->GetString(1, zeile, ""));
            zelvaro_rules::TextUnterId(&s, zelvaro_rules::OptionsId(&s, kOptionRohr), zuordnung->GetString(2, zeile, ""));
        }
        zelvaro_rules::OptionsKey(&s, kOptionFarbe);
        s.AddString(HOST_ID_SPECIAL_SIZE_TEXT, z.modell + suffix, true);
    }
    if (z.universal) {
        const std::string design = zelvaro_rules::OptionsWertMitVorgabe(&s, kOptionDesign);
        const std::string suffix = zelvaro_rules::SchalterText(&s, kSchalterFarbsuffix, design);
        zelvaro_rules::OptionsKey(&s, kOptionDesign);
        s.AddString(HOST_ID_SPECIAL_SIZE_TEXT, z.modell + suffix, true);
    }
    return StepResult::Weiter;
}

StepResult Beschriftung(C_ZELVARO_MASTERPO& s, RunContext&, Zustand& z) {
    zelvaro_rules::GeometrieKindWieElement(&s, kSlotBeschriftung[0], kSlotBeschriftung[1], z.modell);
    GetZelvaroUtil()->PrintSalesDimensions(&s);
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_MASTERPO, Zustand>;
constexpr Schritt kLautsprecherstaender[] = {
    {"AmBoden", &AmBoden},
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_MASTERPO&, RunContext&)>(&Basis)},
    {"Werte", &Werte},
    {"Paarung", &Paarung},
    {"Bestelltext", &Bestelltext},
    {"Farbe", &Farbe},
    {"Beschriftung", &Beschriftung},
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};

}  // namespace

bool StandSetupEquals(CPO_QV& a, CPO_QV& b) {
    const QvLong key = zelvaro_rules::OptionsId(&a, kOptionDesign);
    const std::string va = zelvaro_rules::OptionsWertMitVorgabe(&a, kOptionDesign, key);
    const std::string vb = zelvaro_rules::OptionsWertMitVorgabe(&b, kOptionDesign, key);
    return a.GetClassID() == b.GetClassID() && va == vb &&
           a.GetStringGlobal(HOST_ID_ARTICLE, "", 0) == b.GetStringGlobal(HOST_ID_ARTICLE, "", 0) &&
           a.GetGUID() != b.GetGUID();
}

bool StandSetupDiffers(CPO_QV& a, CPO_QV& b) { return !StandSetupEquals(a, b); }

template <>
StepTable<C_ZELVARO_MASTERPO, Zustand> Lautsprecherstaenderablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kLautsprecherstaender;
}

}  // namespace zelvaro_pipelines
