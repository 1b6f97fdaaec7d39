// The VELD block of the walk: the VELDO attributes of an element that is no LED profile. The element's place in its
// furniture group (the position numbers of the main objects it belongs to and its raster position), its set-up type
// with foot colour and neighbour side, cable duct, TV holder, height units, drillings, power strip, subwoofer, sound,
// mounting, the machinings of a generated top-plate piece, surfaces and front function.
#include <cmath>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

// The raster of the fronts along a furniture group, in millimetres; positions count from 1.
constexpr double kRaster = 315.0;
constexpr char kHalbesRaster[] = " 1/2";
constexpr char kRasterPraefix[] = "BE";
// "QV_GENLINEOWNER" of a piece: the main object's GUID, its start and end along the line.
constexpr QvLong kSpalteHauptobjekt = 0;
constexpr QvLong kSpalteAnfang = 2;
constexpr QvLong kSpalteEnde = 3;

constexpr QvLong kOptionOberflaeche = 500;
constexpr QvLong kOptionSoundsystem = 505;
constexpr QvLong kOptionFussfarbe = 506;
constexpr QvLong kOptionKabelkanal = 507;
constexpr QvLong kOptionKorpusoberflaeche = 510;
constexpr QvLong kOptionEinbaumerkmal = 511;
constexpr QvLong kOptionRueckwand = 602;
constexpr QvLong kModusBeschreibung = 1;
constexpr char kOhneKabelkanal[] = "KB_ohne";
constexpr int kHoeheneinheiten = 18;

// The machinings of a top-plate piece ("CA-TAB": position, machining id).
constexpr char kBearbeitungen[] = "CA-TAB";
constexpr char kBearbeitungTvHalter[] = "BEARB_1";
constexpr char kBearbeitungKabel[] = "BEARB_2";
constexpr char kBearbeitungLadestation[] = "BEARB_3";
constexpr char kBearbeitungBuerste[] = "BEARB_4";
constexpr char kFreierHalterKabel[] = "CA";
constexpr char kFreierHalterSuffix[] = "-QK";

// Set-up types that stand on feet: the attribute names the foot, its colour and the side the element ends a row.
struct Fussart {
    const char* aufstellart;
    const char* praefix;
};
constexpr Fussart kFussarten[] = {
    {"ALUFUSS", "AF-"}, {"RAUMTEILER-ALUFUSS", "RAF-"}, {"EDGEFUSS", "EF-"}, {"RAUMTEILER-EDGEFUSS", "REF-"}};

// What the element's place in the group gives.
struct Platz {
    std::string zuordnung;   // position numbers of the main objects, "3,4"
    std::string raster;      // "BE03", "BE03 1/2"
    std::string rueckgrat;   // the code of the spine part of a panel carcass
    bool generiert = false;  // part of a generated line or a panel carcass
};

std::string Position(CPO_QV* main) { return main->F_GS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "", 0, false, false); }

// x of the part's first corner in the main object's frame, to the millimetre.
double LokalesX(CPO_QV* part, CPO_QV* main) {
    return CQvMath3D::RoundRaster(CQvMath3D::MatMulPunktInverse(main->m_Matrix, part->GetP1w()).x, 1.0);
}

// "BE" and the whole raster position from 1, two digits at least.
std::string Rastertext(double x) {
    std::string t = Qv2String(CQvMath3D::RoundDown(x / kRaster + 1.0, 0), 0);
    if (t.size() == 1) t = "0" + t;
    return kRasterPraefix + t;
}

std::string OhneLetztesZeichen(std::string text) {
    if (!text.empty()) text.pop_back();
    return text;
}

// A part of a generated top-plate line: the main objects its piece spans, and where the piece starts on the first.
void Linienteil(CPO_QV* object, Platz& platz) {
    const std::string stueckGuid = object->GetStringLocal(PID_GENLINE_HELPER_GUID, "");
    CPO_QV* owner = object->GetParentLO();
    if (owner == nullptr) return;
    CQvVectorString guids;
    ClTools::SearchIfIsGenlineOwnerQW(owner, guids, CLASS_GENLINE_DPL);
    for (QvLong i = 0; i < guids.size(); ++i) {
        CPO_QV* stueck = ObjektMitGuid(guids[i]);
        if (stueck == nullptr || stueck->GetGUID() != stueckGuid) continue;
        const CQxStringDataTable* owners = Tabelle(stueck, QV_GENLINEOWNER);
        std::string acc;
        for (QvLong row = 0; row < Zeilen(owners); ++row) {
            CPO_QV* main = ObjektMitGuid(Zelle(owners, kSpalteHauptobjekt, row));
            if (main == nullptr) continue;
            const std::string v = Position(main);
            if (acc.empty()) {
                const double x = LokalesX(stueck, main);
                LogCLFStamp2(0, 2006, "DoERPConfig", "double=%f", x);
                platz.raster = Rastertext(x);
            }
            if (!v.empty()) acc += v + ",";
        }
        platz.zuordnung = OhneLetztesZeichen(acc);
    }
}

// A panel carcass: the main objects its spine part on the rear top plate overlaps, and where the spine part starts
// on the first of them, by whole and half raster.
void Blendenkorpus(CPO_QV* object, Platz& platz) {
    const std::string korpusGuid = object->GetStringLocal(PID_PANEL_CARCASS_GUID, "");
    const std::string stueckGuid = object->GetStringLocal(PID_GENLINE_HELPER_GUID, "");
    CPO_QV* top = Hoechstes(object);
    if (top == nullptr) return;
    CQvVectorString guids;
    ClTools::SearchIfIsGenlineOwnerQW(top, guids, CLASS_CL_DECKPLATTE_HINTEN);
    for (QvLong i = 0; i < guids.size(); ++i) {
        CPO_QV* stueck = ObjektMitGuid(guids[i]);
        if (stueck == nullptr || stueck->GetGUID() != stueckGuid) continue;
        for (CPO_QV* teil : Darunter(stueck, CLASS_CL_RUECKGRAT_BAUTEIL)) {
            if (teil->GetGUID() != korpusGuid) continue;
            platz.rueckgrat = teil->GetStringLocal(PID_SPINE_PART_CODE, "");
            const double x0 = teil->GetPosX();
            const double x1 = x0 + teil->GetDimX();
            const CQxStringDataTable* owners = Tabelle(stueck, QV_GENLINEOWNER);
            if (owners == nullptr) continue;
            std::string acc;
            for (QvLong row = 0; row < Zeilen(owners); ++row) {
                CPO_QV* main = ObjektMitGuid(Zelle(owners, kSpalteHauptobjekt, row));
                if (main == nullptr) continue;
                const double a = owners->GetDouble(kSpalteAnfang, row, 0.0);
                const double b = owners->GetDouble(kSpalteEnde, row, 0.0);
                if (!((a <= x0 && x0 < b) || (a < x1 && x1 <= b))) continue;
                const std::string v = Position(main);
                if (v.empty()) continue;
                if (acc.empty()) {
                    const double x = LokalesX(teil, main);
                    platz.raster = Rastertext(x) + (std::fmod(x, kRaster) > 0.0 ? kHalbesRaster : "");
                }
                acc += v + ",";
            }
            platz.zuordnung = OhneLetztesZeichen(acc);
        }
    }
}

Platz PlatzInDerGruppe(CPO_QV* object, const std::string& article) {
    Platz platz;
    if (object->IfIsKey(PID_GENLINE_HELPER)) {
        platz.generiert = true;
        Linienteil(object, platz);
    } else if (object->IfIsKey(PID_PANEL_CARCASS_TAG)) {
        platz.generiert = true;
        Blendenkorpus(object, platz);
    } else if (object->IfIsKey(PID_SUB_ARTICLE_PART)) {
        if (CPO_QV* top = Hoechstes(object)) platz.zuordnung = Position(top);
    } else {
        platz.zuordnung = PositionImAuftrag(object, object->GetGUID(), article);
    }
    return platz;
}

bool HatNachbarn(CPO_QV* object, const std::string& table) { return Zeilen(Tabelle(object, table)) > 0; }

// On feet: the foot, its colour id and the side where the row ends ("-M" neighbours on both sides, "-R" only on the
// left, "-L" only on the right, "-LR" none); any other set-up type as it is.
void PutSetUpType(CPO_QV* object, const std::string& groupId) {
    const std::string aufstellart = object->F_GS(FN_ZELVARO_ERP_AUFSTELLART_S, "", 0, false, false);
    for (const Fussart& fuss : kFussarten) {
        if (aufstellart != fuss.aufstellart) continue;
        const bool links = HatNachbarn(object, Nachbarn_links);
        const bool rechts = HatNachbarn(object, Nachbarn_rechts);
        const char* seite = links && rechts ? "-M" : links ? "-R" : rechts ? "-L" : "-LR";
        PutAttribute(object, groupId, "AUFSTELLART",
                     fuss.praefix + ColorIdOf(object, OptionsText(object, kOptionFussfarbe)) + seite);
        return;
    }
    PutAttribute(object, groupId, "AUFSTELLART", aufstellart);
}

std::string TvHalterPosition(CPO_QV* object) { return object->F_GS(FN_ZELVARO_ERP_TVHALTER_POS_S, "", 0, false, false); }

// Whether the holder position names a side ("K34-L": a "-" after the first character).
bool MitSeite(const std::string& position) {
    const std::size_t d = position.find('-');
    return d != std::string::npos && d > 0;
}

// The TV holder: with a holder position in the group, the model of the element's holder (or of the holder of the
// left neighbour that has a position) and the element's side ("-L", "-R", "-M"); without, a free holder: its model
// and "-QK" for a TV holder, "CA" for a cable opening.
void PutTvHolder(CPO_QV* object, const std::string& groupId) {
    const std::string position = TvHalterPosition(object);
    std::string text;
    if (MitSeite(position)) {
        const std::string seite = position.substr(position.find('-'), 2);
        const std::vector<CPO_QV*> halter = Darunter(object, CLASS_EIGENSCH_TVHALTER);
        for (CPO_QV* h : halter) text = h->GetStringLocal(PID_TV_HOLDER_MODEL, "") + seite;
        if (halter.empty()) {
            const CQxStringDataTable* links = Tabelle(object, Nachbarn_links);
            for (QvLong row = 0; row < Zeilen(links); ++row) {
                CPO_QV* nachbar = ObjektMitGuid(Zelle(links, 0, row));
                if (nachbar == nullptr || !MitSeite(TvHalterPosition(nachbar))) continue;
                for (CPO_QV* h : Darunter(nachbar, CLASS_EIGENSCH_TVHALTER)) {
                    text = h->GetStringLocal(PID_TV_HOLDER_MODEL, "") + seite;
                }
            }
        }
    } else {
        for (CPO_QV* frei : Darunter(object, CLASS_EIGENSCH_TVHALTER_FREI)) {
            const std::string bearbeitung = frei->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, "", 0, false, false);
            if (bearbeitung == kBearbeitungTvHalter) {
                text = frei->GetStringLocal(PID_TV_HOLDER_MODEL, "");
                if (!text.empty()) text += kFreierHalterSuffix;
            }
            if (bearbeitung == kBearbeitungKabel) text = kFreierHalterKabel;
        }
    }
    PutAttribute(object, groupId, "TV-HALTER", text);
}

// Type and surface of the height units 1 to 18.
void PutHeightUnits(CPO_QV* object, const std::string& groupId) {
    for (int n = 1; n <= kHoeheneinheiten; ++n) {
        const std::string he = ZelvaroHeCode(std::to_string(n));
        PutAttribute(object, groupId, he, object->F_GS(ZelvaroErpHeKey(he, "_TYP_S"), "", 0, false, false));
        PutAttribute(object, groupId, he + "-OBERFLAECHE",
                     object->F_GS(ZelvaroErpHeKey(he, "_OBERFLAECHE_S"), "", 0, false, false));
    }
}

void PutFeature(CPO_QV* object, const std::string& groupId, const char* key, const std::string& feature) {
    PutAttribute(object, groupId, key, object->F_GS(feature, "", 0, false, false));
}

// A part of a generated line mounts at its raster position; any other element names its installation feature
// (unless it is a bottom plate) and its mounting: bottom plate, fireplace plate or height unit.
void PutMounting(CPO_QV* object, const std::string& groupId, const Platz& platz) {
    if (platz.generiert) {
        PutAttribute(object, groupId, "MONTAGEMERKMAL", platz.raster);
        return;
    }
    const std::string boden = object->GetStringLocal(PID_BOTTOM_PLATE_INFO, "");
    if (boden.empty()) PutAttribute(object, groupId, "EINBAUMERKMAL", OptionsText(object, kOptionEinbaumerkmal));
    std::string montage = boden;
    if (montage.empty()) montage = object->GetStringLocal(PID_FIREPLACE_PLATE_INFO, "");
    if (montage.empty()) montage = object->F_GS(FN_ZELVARO_ERP_HOEHENEINHEIT_S, "", 0, false, false);
    PutAttribute(object, groupId, "MONTAGEMERKMAL", montage);
}

// The machinings of a generated-line part, each kind counted on its own from 1; rows without position skipped. A
// part without machining table has none.
void PutMachinings(CPO_QV* object, const std::string& groupId) {
    const CQxStringDataTable* table = Tabelle(object, kBearbeitungen);
    struct Art {
        const char* key;
        bool (*gilt)(const std::string& id);
    };
    const Art arten[] = {
        {"POS_CATV", [](const std::string& id) { return id != kBearbeitungLadestation && id != kBearbeitungBuerste; }},
        {"POS_WLC", [](const std::string& id) { return id == kBearbeitungLadestation; }},
        {"POS_BUERSTE", [](const std::string& id) { return id == kBearbeitungBuerste; }},
    };
    for (const Art& art : arten) {
        QvLong zaehler = 0;
        for (QvLong row = 0; row < Zeilen(table); ++row) {
            const std::string position = Zelle(table, 0, row);
            if (position.empty() || !art.gilt(Zelle(table, 1, row))) continue;
            ++zaehler;
            PutAttribute(object, groupId, art.key + Qv2String(zaehler), position);
        }
    }
}

// The accessories the spine part of a panel carcass carries: TV holder, cable guide, smartphone integration (two
// docks side by side as one).
void DoErpAttributesSpinePartCode(CPO_QV* object, const std::string& groupId, std::string code) {
    const std::string doppelt = "iP5|iP5";
    if (const std::size_t at = code.find(doppelt); at != std::string::npos) code.replace(at, doppelt.size(), "iP5-iP5");
    CQvVectorString pieces;
    SplitString(code, "|", pieces, false);
    for (QvLong i = 0; i < pieces.size(); ++i) {
        const std::string piece = pieces[i];
        if (piece == "K34-L" || piece == "K34-R") PutAttribute(object, groupId, "DPL-TV-HALTER", piece);
        if (piece == "CG-L" || piece == "CG-R") PutAttribute(object, groupId, "CG", piece);
        if (piece == "iP5" || piece == "iP5-iP5" || piece == "WLC") {
            PutAttribute(object, groupId, "SMARTPHONE INTEGRATION", piece);
        }
    }
}

}  // namespace

bool DoErpAttributesVeldo(CSearchLOList& objects, QvLong& index, std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const Platz platz = PlatzInDerGruppe(object, article);
    const std::string groupId = GetErpGroupID(object, article);
    PutAttribute(object, groupId, "KORPUS ZUORDNUNG", platz.zuordnung);
    PutLed(objects, index, groupId);
    PutSetUpType(object, groupId);
    PutAttribute(object, groupId, "KABELKANAL", OptionsText(object, kOptionKabelkanal, kOhneKabelkanal));
    PutTvHolder(object, groupId);
    PutCableCutTopPlate(object, groupId);
    PutHeightUnits(object, groupId);
    PutFeature(object, groupId, "KABELBOHRUNG_LINKS", FN_ZELVARO_ERP_KABELBOHRUNG_L_S);
    PutFeature(object, groupId, "KABELBOHRUNG_RECHTS", FN_ZELVARO_ERP_KABELBOHRUNG_R_S);
    PutFeature(object, groupId, "KABELBOHRUNG_DECKEL", FN_ZELVARO_ERP_KABELBOHRUNG_O_S);
    PutFeature(object, groupId, "KABELBOHRUNG_BODEN", FN_ZELVARO_ERP_KABELBOHRUNG_U_S);
    PutAttribute(object, groupId, "VERSION", object->GetStringLocal(HOST_ID_POSITION_VERSION_TEXT, ""));
    PutFeature(object, groupId, "STECKDOSENLEISTE", FN_ZELVARO_ERP_STECKERLEISTE_POS_S);
    PutFeature(object, groupId, "SUBWOOFER", FN_ZELVARO_ERP_SUBWOOFER_POS_S);
    PutAttribute(object, groupId, "SOUNDSYSTEM", OptionsText(object, kOptionSoundsystem));
    PutMounting(object, groupId, platz);
    if (object->IfIsKey(PID_GENLINE_HELPER)) PutMachinings(object, groupId);
    PutAttribute(object, groupId, "OBERFLAECHE", GetColorOfVariantKey(object, kOptionOberflaeche, kModusBeschreibung));
    DoErpAttributesSpinePartCode(object, groupId, platz.rueckgrat);
    PutAttribute(object, groupId, "OBERFLAECHE KORPUS", OptionsText(object, kOptionKorpusoberflaeche));
    PutAttribute(object, groupId, "OBERFLAECHE RUECKWAND",
                 GetColorOfVariantKey(object, kOptionRueckwand, kModusBeschreibung));
    PutAttribute(object, groupId, "FRONT FUNKTION", "DT-" + object->GetStringLocal(PID_HINGE_SIDE, ""));
    return true;
}

}  // namespace zelvaro_init
