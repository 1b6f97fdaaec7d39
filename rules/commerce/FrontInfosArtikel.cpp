// The fascia carcass as the order describes it: the front of every height unit (type code and surface) and its
// article text line, the cable drillings of each side as a pattern of flags, and how the carcass stands. Fronts
// are read from the carcass's infills; a fireplace carcass names its fireplace flap, a carcass that is one flap
// names itself.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/commerce/ErpHoeheneinheiten.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Durchlass.h"
#include "rules/plinth/SockelProtokoll.h"

namespace {

using zelvaro_rules::kTexteFinish;
using zelvaro_rules::MakerGlobalText;
using zelvaro_rules::MakerText;
using zelvaro_rules::SucheUnter;

constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionFront = 502;
constexpr QvLong kOptionHoeheneinheit = 513;

constexpr double kHoeheneinheit = 105.0;

const std::string kTyp = "_TYP_S";
const std::string kOberflaeche = "_OBERFLAECHE_S";

// The ERP feature names of the height units "HE00" to "HE99", made once for the life of the library, so that the
// host finds each by the address of its text instead of a name made afresh at every write.
constexpr int kHeNamen = 100;
struct ErpHeNamen {
    std::string typ[kHeNamen];
    std::string oberflaeche[kHeNamen];
};

const ErpHeNamen& HeNamen() {
    static const ErpHeNamen namen = [] {
        ErpHeNamen n;
        for (int i = 0; i < kHeNamen; ++i) {
            const std::string code = ZelvaroHeCode(std::to_string(i));
            n.typ[i] = ZelvaroErpHeKey(code, kTyp);
            n.oberflaeche[i] = ZelvaroErpHeKey(code, kOberflaeche);
        }
        return n;
    }();
    return namen;
}

enum class HeFeld { Typ, Oberflaeche };

// The ERP feature name of a height unit's field: the kept name for a code of "HE" and two digits, otherwise (a
// fractional unit) the name made in platz.
std::string_view ErpHeName(const std::string& he, HeFeld feld, std::string& platz) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (he.size() == 4 && he[0] == 'H' && he[1] == 'E' && ziffer(he[2]) && ziffer(he[3])) {
        const int i = (he[2] - '0') * 10 + (he[3] - '0');
        return feld == HeFeld::Typ ? HeNamen().typ[i] : HeNamen().oberflaeche[i];
    }
    platz = ZelvaroErpHeKey(he, feld == HeFeld::Typ ? kTyp : kOberflaeche);
    return platz;
}

constexpr char kFrontenPlanbar[] = "Korpus_Fronten_planbar";
const std::string kFyron[] = {"Fyron_Small", "Fyron_Middle", "Fyron_Big"};
const std::string kEmbrix[] = {"Embrix_klein", "Embrix_mittel", "Embrix_gross"};

// Width from which a door container opens to both sides.
constexpr double kBreiteDoppeltuer = 945.0;

// The free TV holder over the SP flap: carcass depth, height unit and flap code that meet it.
constexpr double kTiefeTVHalter = 356.0;
constexpr char kHoeheneinheitTVHalter[] = "HE04";
constexpr char kKlappeTVHalter[] = "KL-210-SP";

constexpr char kFlapOben[] = "_O";
constexpr char kFlapInfoST[] = "ST";
constexpr char kSchubladeElektrisch[] = "J";

// Sound systems whose type code names their side.
const std::string kSoundMitSeite[] = {"QOA3", "QOP1"};

// The sound code of a carcass that is one flap, by the chosen sound system; others stay as they are.
struct Soundkuerzel {
    const char* gewaehlt;
    const char* kuerzel;
};
constexpr Soundkuerzel kSoundkuerzel[] = {
    {"Soundsystem_PJA2", "PJA"},   {"Soundsystem_PJA3", "PJA"},   {"Soundsystem_PJP1", "PJP1"},
    {"Soundsystem_VQA3", "VQA"},   {"Soundsystem_QOA3_L", "QOA3"}, {"Soundsystem_QOA3_R", "QOA3"},
    {"Soundsystem_QOP1_L", "QOP1"}, {"Soundsystem_QOP1_R", "QOP1"}, {"Soundsystem_QOA_L", "QOA"},
    {"Soundsystem_QOA_R", "QOA"},
};

// Flag patterns of the drilling sides, with the length each is padded to.
struct Bohrseite {
    char seite;
    std::size_t laenge;
    const ZelvaroKey* key;
};

std::string Option(CPO_QV* obj, QvLong vi, bool global) {
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(obj, vi, false, false);
    return global ? zelvaro_rules::TextGeerbt(obj, key, "") : zelvaro_rules::TextLokal(obj, key, "");
}

std::string FinishOderWert(const std::string& wert) {
    const std::string text = MakerText(wert, kTexteFinish);
    return text.empty() ? wert : text;
}

std::string Hoeheneinheit(double hoehe) { return ZelvaroHeCode(Qv2String(hoehe / kHoeheneinheit)); }

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// ----- Front stage: a carcass with plannable fronts --------------------------------------------------------------

std::string Typcode(CPO_QV* carcass, CPO_QV* front, const std::string& sound) {
    const std::string h = Qv2String(front->GetDimZ());
    switch (front->GetClassID()) {
        case CLASS_KLAPPE:
            return "KL-" + h + (front->GetStringLocal(PID_FLAP_FUNCTION_ID, "") == kFlapOben ? "-O" : "");
        case CLASS_KLAPPE_SP:
            return "KL-" + h + "-SP";
        case CLASS_SCHUBLADE:
            return "SL-" + h +
                   (front->GetStringGlobal(PID_DRAWER_FUNCTION_ID, "", 0) == kSchubladeElektrisch ? "-E" : "");
        case CLASS_TUERCONTAINER:
            return "DT-" + h +
                   (carcass->GetDimX() >= kBreiteDoppeltuer ? "-LR"
                                                             : "-" + carcass->GetStringGlobal(HOST_ID_HINGE_SIDE, "", 0));
        case CLASS_SOUNDSYSTEM:
            for (const std::string& mitSeite : kSoundMitSeite) {
                if (Enthaelt(sound, mitSeite)) {
                    return "SS-" + h + "-" + sound + "-" + front->GetStringLocal(PID_SOUND_SIDE, "");
                }
            }
            return "SS-" + h + "-" + (sound.empty() ? sound : sound.substr(0, sound.size() - 1));
        default:
            return "";
    }
}

// The free TV holder in place over the SP flap of 210 mm in the fourth unit of a 356 deep carcass: only the first
// holder found is looked at.
void PruefeTVHalter(CPO_QV* carcass, const std::string& he, const std::string& typ) {
    const zelvaro_rules::Fundliste halter = SucheUnter(carcass, CLASS_EIGENSCH_TVHALTER_FREI);
    if (halter.empty() || halter.front()->GetLongLocal(PID_TV_HOLDER_STATE, 0) < 1) return;
    if (GetZelvaroUtil()->CompareNum(carcass->GetDimY(), kTiefeTVHalter, zelvaro_rules::kToleranz) == 0 &&
        he == kHoeheneinheitTVHalter && typ == kKlappeTVHalter) {
        carcass->RedBoxAddEntry(zelvaro_hint::kTVHalterUeberSPKlappe);
    }
}

void PlanbareFronten(CPO_QV* carcass) {
    // A carcass with plannable fronts clears the features of all its height units first.
    zelvaro_rules::ErpHoeheneinheitenLoeschen(carcass);
    const zelvaro_rules::Fundliste fronten = SucheUnter(carcass, PID_OPENING_INFILL);
    // From the last front found to the first: of two fronts in one height unit, the one found first stays.
    for (auto it = fronten.rbegin(); it != fronten.rend(); ++it) {
        CPO_QV* front = *it;
        const QvLong klasse = front->GetClassID();
        const std::string he = Option(front, kOptionHoeheneinheit, false);

        zelvaro_rules::Oberflaeche oberflaeche;
        if (klasse == CLASS_KLAPPE_SP || klasse == CLASS_SOUNDSYSTEM ||
            front->GetStringLocal(PID_FLAP_INFO_665, "") == kFlapInfoST) {
            const std::string wert = Option(front, kOptionFront, true);
            oberflaeche = {.erpWert = wert, .anzeige = FinishOderWert(wert)};
        } else {
            oberflaeche = zelvaro_rules::OberflaecheVon(carcass, Option(front, kOptionFinish, true));
        }
        std::string name;
        carcass->F_SS(ErpHeName(he, HeFeld::Oberflaeche, name), oberflaeche.erpWert);

        std::string fronttyp = MakerGlobalText(carcass, "FRONTTYP_" + std::to_string(klasse));
        std::string zusatz;
        if (klasse == CLASS_KLAPPE || klasse == CLASS_KLAPPE_SP) {
            const bool oben = front->GetStringLocal(PID_FLAP_FUNCTION_ID, "") == kFlapOben;
            zusatz = " " + MakerGlobalText(carcass, oben ? "O" : "U");
        } else if (klasse == CLASS_TUERCONTAINER) {
            if (carcass->GetDimX() >= kBreiteDoppeltuer) {
                fronttyp = MakerGlobalText(carcass, "DOPPELTUER");
            } else {
                zusatz = " " + MakerGlobalText(carcass, carcass->GetStringGlobal(HOST_ID_HINGE_SIDE, "", 0));
            }
        } else if (klasse == CLASS_SCHUBLADE &&
                   front->GetStringGlobal(PID_DRAWER_FUNCTION_ID, "", 0) == kSchubladeElektrisch) {
            zusatz = " " + MakerGlobalText(carcass, "ELEKTRISCH");
        }

        std::string sound;
        std::string soundText;
        if (klasse == CLASS_SOUNDSYSTEM) {
            sound = front->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "");
            if (!sound.empty()) soundText = " | " + MakerGlobalText(carcass, sound);
        }
        const std::string typ = Typcode(carcass, front, sound);
        const std::string zeile =
            zelvaro_rules::Verbunden({he, ": ", typ, ": ", fronttyp, zusatz, " - ", oberflaeche.anzeige, soundText});
        carcass->F_SS(ErpHeName(he, HeFeld::Typ, name), typ);
        ClTools::ErpPelmarPutAdditonalArticleText(carcass, zeile, nullptr);
        PruefeTVHalter(carcass, he, typ);
    }
}

// ----- Front stage: a fireplace carcass --------------------------------------------------------------------------

void Kaminkorpus(CPO_QV* carcass, QvLong klappenKlasse, const std::string& endung) {
    const std::string he = Hoeheneinheit(carcass->GetDimZ());
    const zelvaro_rules::Fundliste klappen = SucheUnter(carcass, klappenKlasse);
    std::string finish;
    std::string typ;
    if (!klappen.empty()) {
        finish = Option(klappen.front(), kOptionFinish, true);
        typ = "KL-" + Qv2String(carcass->GetDimZ()) + endung;
    }
    std::string zeile = typ.empty() ? "" : he + ": " + typ;
    std::string erpWert;
    if (!finish.empty()) {
        const zelvaro_rules::Oberflaeche oberflaeche = zelvaro_rules::OberflaecheVon(carcass, finish);
        erpWert = oberflaeche.erpWert;
        zeile += " - " + oberflaeche.anzeige;
    }
    zelvaro_rules::ErpHoeheneinheitSchreiben(carcass, he, typ, erpWert);
    ClTools::ErpPelmarPutAdditonalArticleText(carcass, zeile, nullptr);
}

// ----- Front stage: a carcass that is one flap -------------------------------------------------------------------

std::string Soundcode(CPO_QV* carcass) {
    std::string code;
    CPO_QV* top = ClTools::SearchHighestPo(carcass, 1, false, false, false);
    for (CPO_QV* eigenschaft : SucheUnter(top, CLASS_EIGENSCH_SOUNDSYSTEM)) {
        const std::string gewaehlt = eigenschaft->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "");
        if (gewaehlt.empty()) continue;
        code = gewaehlt;
        for (const Soundkuerzel& k : kSoundkuerzel) {
            if (gewaehlt == k.gewaehlt) code = k.kuerzel;
        }
    }
    return code;
}

void Klappenkorpus(CPO_QV* carcass) {
    static const std::string kFronttypKlappe = "FRONTTYP_" + std::to_string(CLASS_KLAPPE);
    static const std::string kUnten = "U";
    const std::string he = Hoeheneinheit(carcass->GetDimZ());
    const std::string typ = "KL-" + Qv2String(carcass->GetDimZ());
    const std::string fronttyp = MakerGlobalText(carcass, kFronttypKlappe);
    const std::string richtung = MakerGlobalText(carcass, kUnten);
    const std::string wert = Option(carcass, kOptionFront, true);
    const std::string finish = FinishOderWert(wert);
    const std::string sound = Soundcode(carcass);
    const std::string zeile =
        zelvaro_rules::Verbunden({he, ": ", typ, ": ", fronttyp, " ", richtung, " - ", finish, " | ", sound});
    ClTools::ErpPelmarPutAdditonalArticleText(carcass, zeile, nullptr);
    zelvaro_rules::ErpHoeheneinheitSchreiben(carcass, he, typ, wert);
}

// ----- Cable-drilling stage --------------------------------------------------------------------------------------

void Kabelbohrungen(CPO_QV* carcass) {
    const zelvaro_rules::Fundliste bohrungen = SucheUnter(carcass, CLASS_EIGENSCH_DURCHLASSBOHRUNG);
    // Tested in this order when a drilling's line takes its side's pattern.
    const Bohrseite seiten[] = {{'R', 12, &FN_ZELVARO_ERP_KABELBOHRUNG_R_S},
                                {'L', 12, &FN_ZELVARO_ERP_KABELBOHRUNG_L_S},
                                {'O', 5, &FN_ZELVARO_ERP_KABELBOHRUNG_O_S},
                                {'U', 5, &FN_ZELVARO_ERP_KABELBOHRUNG_U_S}};
    std::string flags[4];
    auto indexVon = [&](const std::string& seite) {
        for (int i = 0; i < 4; ++i) {
            if (seite.size() == 1 && seite[0] == seiten[i].seite) return i;
        }
        return -1;
    };
    // Writing the article lines changes no drilling: each drilling's presence is read once, and the lines are
    // written for the drillings made.
    zelvaro_rules::Fundliste gebohrt;
    for (CPO_QV* bohrung : bohrungen) {
        const int i = indexVon(bohrung->GetStringGlobal(PID_DRILLING_SIDE, "", 0));
        const bool vorhanden = bohrung->GetLongGlobal(PID_DRILLING_PRESENT, 0, 0) != 0;
        if (vorhanden) gebohrt.push_back(bohrung);
        if (i >= 0) flags[i] += vorhanden ? "1" : "0";
    }
    for (int i = 0; i < 4; ++i) {
        if (flags[i].size() < seiten[i].laenge) flags[i].append(seiten[i].laenge - flags[i].size(), '0');
    }
    // The lighting along the top takes the first opening on top.
    if (carcass->GetLongLocal(PID_GLIMRA_FLAG_800, 0) == 1) flags[indexVon("O")][0] = '1';

    for (CPO_QV* bohrung : gebohrt) {
        std::string position = bohrung->GetStringGlobal(PID_DRILLING_RASTER_CODE, "", 0);
        if (position.size() == 3) position.insert(2, "0");
        const std::string pruefText = bohrung->GetStringGlobal(PID_DRILLING_CHECK_TEXT, "", 0);
        if (!pruefText.empty()) position = pruefText;
        const std::string seite = bohrung->GetStringGlobal(PID_DRILLING_SIDE, "", 0);
        const int i = indexVon(seite);
        const std::string text = MakerGlobalText(carcass, "DURCHLASS_" + seite);
        const std::string zeile =
            zelvaro_rules::Verbunden({position, ": ", text, " | ", i >= 0 ? std::string_view(flags[i]) : ""});
        ClTools::ErpPelmarPutAdditonalArticleText(carcass, zeile, nullptr);
    }
#ifndef NDEBUG
    // Checked builds prove that the lines written left every drilling's presence as read.
    std::size_t nochGebohrt = 0;
    for (CPO_QV* bohrung : bohrungen) {
        if (bohrung->GetLongGlobal(PID_DRILLING_PRESENT, 0, 0) != 0) ++nochGebohrt;
    }
    const bool alleNoch = std::all_of(gebohrt.begin(), gebohrt.end(), [](CPO_QV* bohrung) {
        return bohrung->GetLongGlobal(PID_DRILLING_PRESENT, 0, 0) != 0;
    });
    if (nochGebohrt != gebohrt.size() || !alleNoch) {
        std::fprintf(stderr, "drilling lines: writing the article lines changed the drillings made\n");
        std::abort();
    }
#endif
    if (bohrungen.empty()) return;
    for (int i = 0; i < 4; ++i) carcass->F_SS(*seiten[i].key, flags[i]);
}

template <std::size_t N>
bool EinerVon(const std::string& text, const std::string (&liste)[N]) {
    for (const std::string& s : liste) {
        if (text == s) return true;
    }
    return false;
}

}  // namespace

void ZelvaroUtil::SetzeDurchlassundFrontInfosAnArtikel(CPO_QV* carcass) {
    const std::string konstruktion = carcass->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    if (konstruktion == kFrontenPlanbar) {
        PlanbareFronten(carcass);
    } else if (EinerVon(konstruktion, kFyron)) {
        Kaminkorpus(carcass, CLASS_KLAPPE_FYRON, "-Fyron");
    } else if (EinerVon(konstruktion, kEmbrix)) {
        Kaminkorpus(carcass, CLASS_KLAPPE_EMBRIX, "");
    } else {
        Klappenkorpus(carcass);
    }
    Kabelbohrungen(carcass);
    zelvaro_rules::SetzeErpAufstellart(carcass);
}

void zelvaro_rules::ErpHoeheneinheitenLoeschen(CPO_QV* element) {
    static_assert(kHoeheneinheitenMax < kHeNamen);
    const ErpHeNamen& namen = HeNamen();
    for (int unit = 1; unit <= kHoeheneinheitenMax; ++unit) {
        element->FeatureDelFeature(namen.typ[unit]);
        element->FeatureDelFeature(namen.oberflaeche[unit]);
    }
}

void zelvaro_rules::ErpHoeheneinheitSchreiben(CPO_QV* element, const std::string& he, const std::string& typ,
                                              const std::string& oberflaeche) {
    std::string name;
    element->F_SS(ErpHeName(he, HeFeld::Typ, name), typ);
    element->F_SS(ErpHeName(he, HeFeld::Oberflaeche, name), oberflaeche);
}
