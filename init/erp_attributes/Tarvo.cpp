// The TARVO block of the walk. Special objects first: the stock articles, top-plate pieces, the large TXL variant,
// foot frames, drawer-insert members and LED profiles each report their own attributes; every other TARVO object
// (lowboards, wall units, top units, fitting inserts and their parts) its position, colours of carcass, fronts and
// back wall, equipment of the group, set-up type, top plate, dimensions, slots and machinings.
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


// Stock articles that report the colour and the model of the furniture they belong to.
constexpr char kLagerartikel1[] = "TQ9000";
constexpr char kLagerartikel2[] = "TQ9001";
// Group ids of the top-plate pieces, of the large variant and of the lowboard whose fronts are named one by one.
constexpr const char* kDeckplattengruppen[] = {"TQ-GL01", "TQ-DP-DG01", "TQ-DP-FE01"};
constexpr char kGruppeTxl[] = "TXL-01";
constexpr char kGruppeEinzelfronten[] = "TQ-04";
// Lowboards whose textile front is no decor front even in the 2000 raster.
constexpr const char* kNurStofffront[] = {"TQ8708", "TQ8608", "TQ8508", "TQ8108"};
constexpr double kDekorRaster = 2000.0;
constexpr char kFrontStoff[] = "FF";
constexpr char kFrontStoffTextil[] = "FFT";
constexpr char kFrontKlappeStoff[] = "KLS";
constexpr char kFrontKlappe[] = "KL";
constexpr char kFunktionSchiebetuer[] = "SL";
constexpr char kFunktionDoppeltuer[] = "DT-LR";
constexpr char kKlappeUnten[] = "U";
constexpr char kWandhaengend[] = "WH";
constexpr char kWandhaengendStandwand[] = "WHSTW";
constexpr char kFuesse[] = "fuesse";
constexpr char kEdgefuss[] = "edgefuss";
constexpr char kSoundNachWahl[] = "NACH_WAHL";
constexpr char kAufsatzBeidseitig[] = "LR";
constexpr char kAufsatzLinks[] = "L";
constexpr char kKabeloeffnungOben[] = "CAO";
constexpr char kTxlHoehe[] = "500.00";
constexpr QvLong kModusUnbekannteBleiben = 2;
constexpr QvLong kModusBeschreibung = 1;
// States of a TV-holder property: placed, or a cable opening in its place.
constexpr QvLong kTvHalterGesetzt = 1;
constexpr QvLong kTvHalterKabeloeffnung = 2;

constexpr QvLong kOptionKorpusfarbe = 500;
constexpr QvLong kOptionFrontfarbe = 501;
constexpr QvLong kOptionStofffrontfarbe = 502;
constexpr QvLong kOptionFrontfunktion = 503;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionFussfarbe = 506;
constexpr QvLong kOptionRueckwandfarbe = 509;
constexpr QvLong kOptionTeilefarbe = 520;
constexpr QvLong kOptionAnbauelement = 568;
constexpr QvLong kOptionKabeldurchlassLinks = 579;
constexpr QvLong kOptionKabeldurchlassRechts = 580;
constexpr QvLong kOptionHalterfarbe = 591;
constexpr QvLong kOptionAufsatzfarbe = 607;
// Functions and colours of the three fronts of the large variant: left, middle, right.
constexpr QvLong kOptionenFrontfunktion[] = {632, 634, 636};
constexpr QvLong kOptionenFrontfarbe[] = {633, 635, 637};
constexpr const char* kFrontseiten[] = {"LINKS", "MITTE", "RECHTS"};

// "BearbeitungInfo" of the topmost object, column first: (0, 0) the GUID of the top-plate piece's price position;
// from column 1 on one machining per column, row 1 its id, row 2 its position.
constexpr char kBearbeitungInfo[] = "BearbeitungInfo";
constexpr QvLong kZeileBearbeitung = 1;
constexpr QvLong kZeilePosition = 2;

template <std::size_t N>
bool Einer(const std::string& text, const char* const (&texts)[N]) {
    for (const char* t : texts) {
        if (text == t) return true;
    }
    return false;
}

// The text of the option as the object holds it itself; "" when the model has no such option.
std::string EigenerOptionsText(CPO_QV* object, QvLong option) {
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return id >= 1 ? object->GetStringLocal(id, "") : std::string();
}

// The attribute key of a machining by its id ("BEARB_1" ... "BEARB_4"); null for another id.
const char* Bearbeitungsschluessel(const std::string& id) {
    if (id == "BEARB_1" || id == "BEARB_2") return "POS_CATV";
    if (id == "BEARB_3") return "POS_WLC";
    if (id == "BEARB_4") return "POS_CA";
    return nullptr;
}

// Counts a machining of its kind and names it: "POS_CATV1", "POS_WLC1", "POS_CA1", ...
struct Bearbeitungszaehler {
    QvLong catv = 0;
    QvLong wlc = 0;
    QvLong ca = 0;
    std::string Naechster(const char* key) {
        QvLong& n = std::string(key) == "POS_CATV" ? catv : std::string(key) == "POS_WLC" ? wlc : ca;
        return key + Qv2String(++n);
    }
};

// The set-up type from the base type: feet ("fuesse", "edgefuss") by their mapped name and the colour id of the foot
// colour; any other base type as it is.
std::string Sockelaufstellart(CPO_QV* object, const std::string& base) {
    if (base != kFuesse && base != kEdgefuss) return base;
    return DoERPMappingCheck(object, base, kModusUnbekannteBleiben, "") + "-" +
           ColorIdOf(object, OptionsText(object, kOptionFussfarbe));
}

// "FARBE" and "Modell" of a stock article: the holder colour and the article of the furniture it belongs to.
void PutStockArticle(CPO_QV* object, const std::string& groupId) {
    CPO_QV* top = Hoechstes(object);
    if (top == nullptr) return;
    PutAttribute(object, groupId, "FARBE", ColorIdOf(top, AusfuehrungsText(top, kOptionHalterfarbe)));
    PutAttribute(object, groupId, "Modell", top->GetStringLocal(HOST_ID_ARTICLE, ""));
}

// The flags of a main object.
struct Art {
    bool lowboardMaster = false;
    bool tarvoLowboard = false;
    bool aufsatz = false;
    bool wand = false;
    bool einsatz = false;
    bool deckplattenteil = false;
    bool stofffront = false;
    bool dekorfront = false;
    bool sonderfront() const { return stofffront || dekorfront; }
    bool rueckwand() const { return wand && !sonderfront(); }
};

Art ArtVon(CPO_QV* object, const std::string& article) {
    Art art;
    art.lowboardMaster = object->IfIsKey(PID_LOWBOARD_MASTER);
    art.tarvoLowboard = object->IfIsKey(PID_TARVO_LOWBOARD);
    art.aufsatz = object->IfIsKey(CLASS_TARVO_AUFSATZELEMENT);
    art.wand = object->IfIsKey(PID_TARVO_WALL_UNIT);
    art.einsatz = object->IfIsKey(PID_FITTING_INSERT);
    art.deckplattenteil = object->IfIsKey(PID_TOP_PLATE_TAG);
    const std::string front = object->GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    const bool stoffcode = front == kFrontStoff || front == kFrontStoffTextil;
    art.stofffront = object->F_GL(FN_ZELVARO_KORPUS_MIT_STOFFFRONT_L, 0, 0, false, false) != 0 || stoffcode;
    art.dekorfront =
        (art.tarvoLowboard && art.stofffront &&
         CQvMath3D::Equal(object->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0), kDekorRaster, CQvMath3D::EpsilonMed) &&
         !Einer(article, kNurStofffront)) ||
        (object->F_GL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, 0, 0, false, false) != 0 && !stoffcode);
    return art;
}

std::string Hauptposition(CPO_QV* object) {
    CPO_QV* top = Hoechstes(object);
    return top != nullptr ? top->F_GS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "", 0, false, false) : std::string();
}

void PutPosition(CPO_QV* object, const std::string& groupId, const std::string& article, const Art& art) {
    std::string position;
    if (art.aufsatz) {
        position = PositionImAuftrag(object, object->GetStringLocal(HOST_ID_PART_OWNER_GUID, ""), article);
    } else if (art.lowboardMaster) {
        position = PositionImAuftrag(object, object->GetGUID(), article);
    } else {
        position = Hauptposition(object);
    }
    PutAttribute(object, groupId, "KORPUS ZUORDNUNG", position);
}

void PutCarcassColour(CPO_QV* object, const std::string& groupId, const Art& art) {
    if (art.lowboardMaster || art.einsatz) {
        PutAttribute(object, groupId, "KORPUSFARBE", OptionsText(object, kOptionKorpusfarbe));
    }
    if (art.aufsatz) PutAttribute(object, groupId, "KORPUSFARBE", OptionsText(object, kOptionAufsatzfarbe));
    if (!art.lowboardMaster && !art.aufsatz && !art.einsatz) {
        PutAttribute(object, groupId, "KORPUSFARBE", OptionsText(object, kOptionTeilefarbe));
    }
}

// The front colours of a special front: the lowboard with single fronts names each textile flap (middle, left,
// right) and the colour of a plain flap; any other the decor and the textile colour.
void PutFrontColours(CPO_QV* object, const std::string& groupId, const Art& art) {
    if (!art.sonderfront()) return;
    if (groupId == kGruppeEinzelfronten) {
        struct Front {
            QvLong typ;
            const char* key;
        };
        const Front fronten[] = {{PID_FRONT_TYPE_1, "STOFFFRONTFARBE_MI"},
                                 {PID_FRONT_TYPE_2, "STOFFFRONTFARBE_LI"},
                                 {PID_FRONT_TYPE_3, "STOFFFRONTFARBE_RE"}};
        bool klappe = false;
        for (const Front& front : fronten) {
            const std::string typ = object->GetStringGlobal(front.typ, "", 0);
            if (typ == kFrontKlappeStoff) PutAttribute(object, groupId, front.key, OptionsText(object, kOptionStofffrontfarbe));
            klappe = klappe || typ == kFrontKlappe;
        }
        if (klappe) PutAttribute(object, groupId, "FRONTFARBE", OptionsText(object, kOptionFrontfarbe));
        return;
    }
    if (art.dekorfront) PutAttribute(object, groupId, "FRONTFARBE", OptionsText(object, kOptionFrontfarbe));
    if (art.stofffront) PutAttribute(object, groupId, "STOFFFRONTFARBE", OptionsText(object, kOptionStofffrontfarbe));
}

// Cable duct of the group (once) and its subwoofer opening, when there is exactly one.
void PutDuctAndSubwoofer(CPO_QV* object, const std::string& groupId) {
    CPO_QV* top = Hoechstes(object);
    for (CPO_QV* kanal : Darunter(top, CLASS_TARVO_EIGENSCH_KABELKANAL)) {
        if (kanal->GetLongLocal(PID_CABLE_DUCT_PRESENT, 0) > 0) {
            PutAttribute(object, groupId, "KABELKANAL", kJa);
            break;
        }
    }
    int oeffnungen = 0;
    std::string modell;
    for (CPO_QV* oeffnung : Darunter(top, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG)) {
        if (oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 1) continue;
        ++oeffnungen;
        modell = CQvInfoCenter::BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0);
    }
    if (oeffnungen == 1) PutAttribute(object, groupId, "SUBWOOFEROEFFNUNG", modell);
}

// The front function of the group, with the hinge side of a revolving door and the side of a changeable flap (a
// flap opening downwards is the standard and not named); sliding and double doors as they are.
void PutFrontFunction(CPO_QV* object, const std::string& groupId) {
    CPO_QV* top = Hoechstes(object);
    if (top == nullptr) return;
    std::string funktion = top->GetStringLocal(HOST_ID_FRONT_TYPE, "");
    if (funktion.empty()) return;
    const bool mitOption = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionFrontfunktion, false, false) >= 1;
    if (funktion != kFunktionSchiebetuer && funktion != kFunktionDoppeltuer && mitOption) {
        const std::string anschlag = object->GetStringGlobal(PID_HINGE_SIDE, "", 0);
        if (object->F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0, 0, false, false) != 0 && !anschlag.empty()) {
            funktion += "-" + anschlag;
        }
        const std::string klappe = object->GetStringGlobal(PID_FLAP_HINGE, "", 0);
        if (object->F_GL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 0, 0, false, false) != 0 && !klappe.empty() &&
            klappe != kKlappeUnten) {
            funktion += "-" + klappe;
        }
    }
    PutAttribute(object, groupId, "FRONTFUNKTION", funktion);
}

// Set-up type of a lowboard master (wall-hung, on feet with their colour, or its base) and a mounted element.
void PutSetUp(CPO_QV* object, const std::string& groupId) {
    const std::string option = AusfuehrungsText(object, kOptionAufstellart, false);
    const std::string wand = object->GetStringLocal(PID_LED_MOUNTING_INFO, "");
    if (wand == kWandhaengend || wand == kWandhaengendStandwand) {
        PutAttribute(object, groupId, "AUFSTELLART", wand);
    } else {
        const std::string sockel = object->GetStringLocal(PID_BASE_TYPE, "");
        PutAttribute(object, groupId, "AUFSTELLART", sockel.empty() ? option : Sockelaufstellart(object, sockel));
    }
    if (!AusfuehrungsText(object, kOptionAnbauelement).empty()) PutAttribute(object, groupId, "ANBAUELEMENT", kJa);
}

// The wireless chargers of the group, their positions joined.
void PutChargers(CPO_QV* object, const std::string& groupId) {
    std::string positionen;
    for (CPO_QV* ladrix : Darunter(Hoechstes(object), CLASS_TARVO_EIGENSCH_LADRIX)) {
        if (ladrix->GetLongLocal(PID_LADRIX_PRESENT, 0) != 1) continue;
        positionen += CQvInfoCenter::BgApDataTableGetInfoValue(ladrix, FN_ZELVARO_LADRIX_POSITION_S, "", 0);
    }
    PutAttribute(object, groupId, "LADRIX", positionen);
}

// TV holder, cable cut, cable opening, connected top unit and sound of a TARVO lowboard.
void PutLowboardEquipment(CPO_QV* object, const std::string& groupId) {
    CPO_QV* top = Hoechstes(object);
    const std::vector<CPO_QV*> halter = Darunter(top, CLASS_TARVO_EIGENSCH_TVHALTER);
    for (CPO_QV* h : halter) {
        if (h->GetLongLocal(PID_TV_HOLDER_STATE, 0) == kTvHalterGesetzt) {
            PutAttribute(object, groupId, "TVHALTERUNG", h->GetStringLocal(PID_TV_HOLDER_MODEL, ""));
            break;
        }
    }
    PutCableCutTopPlate(object, groupId);
    for (CPO_QV* h : halter) {
        if (h->GetLongLocal(PID_TV_HOLDER_STATE, 0) == kTvHalterKabeloeffnung) {
            PutAttribute(object, groupId, "KABELOEFFNUNG_OBEN", kKabeloeffnungOben);
            break;
        }
    }
    std::string seiten;
    if (GetZelvaroUtil()->HatAufgesetztLirvan(object, seiten)) {
        PutAttribute(object, groupId, "CONNECTAUFSATZ", seiten == kAufsatzBeidseitig ? kAufsatzLinks : seiten);
    }
    const std::string hinweis = object->F_GS(FN_ZELVARO_HINWEIS_SOUND_S, "", 0, false, false);
    if (hinweis == kSoundNachWahl) {
        const std::vector<CPO_QV*> sound = Darunter(top, CLASS_EIGENSCH_SOUNDSYSTEM);
        if (!sound.empty()) {
            std::string system = sound.front()->GetStringLocal(PID_SOUND_SYSTEM, "");
            if (system.empty()) system = sound.front()->GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
            PutAttribute(object, groupId, "SOUNDSYSTEM", system);
        }
    } else {
        PutAttribute(object, groupId, "SOUNDSYSTEM", hinweis);
    }
}

void PutTopPlate(CPO_QV* object, const std::string& groupId) {
    LogCLFStamp2(0, 3032, "DoERPConfig", "GLM1");
    PutAttribute(object, groupId, "DECKPLATTE_MONTIERT", object->GetStringLocal(PID_TOP_PLATE_MOUNTED, ""));
    LogCLFStamp2(0, 3042, "DoERPConfig", "GLM1_1");
    LogCLFStamp2(0, 3046, "DoERPConfig", "GL1");
    if (object->GetLongLocal(PID_GLASS_TOP_PLATE, 0) > 0) PutAttribute(object, groupId, "DECKPLATTE_GLAS", kJa);
    LogCLFStamp2(0, 3052, "DoERPConfig", "GL1_1");
}

// Width, height (without the plinth of a lowboard standing on the floor) and depth; a fitting insert's from the
// sizes its position was priced with.
void PutDimensions(CPO_QV* object, const std::string& groupId, const Art& art) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (art.einsatz) {
        PutAttribute(object, groupId, "BREITE", util->RoundNumVal2Prec(object->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0)));
        PutAttribute(object, groupId, "HOEHE", Qv2String(object->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0)));
        PutAttribute(object, groupId, "TIEFE", Qv2String(object->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_2, 0.0)));
        return;
    }
    double sockel = 0.0;
    if (art.lowboardMaster && CQvMath3D::Equal(object->GetP1w().z, 0.0, CQvMath3D::EpsilonMed)) {
        sockel = object->F_GD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 0.0, 0, false, false);
    }
    PutAttribute(object, groupId, "BREITE", util->RoundNumVal2Prec(std::fabs(object->GetDimX())));
    PutAttribute(object, groupId, "HOEHE", Qv2String(std::fabs(object->GetDimZ() - sockel)));
    PutAttribute(object, groupId, "TIEFE", Qv2String(std::fabs(object->GetDimY())));
}

void PutSlots(CPO_QV* object, const std::string& groupId) {
    const std::string* module[] = {&FN_ZELVARO_MODUL1_ID_S, &FN_ZELVARO_MODUL2_ID_S, &FN_ZELVARO_MODUL3_ID_S};
    for (int n = 0; n < 3; ++n) {
        const std::string id = object->F_GS(*module[n], "", 0, false, false);
        if (!id.empty()) PutAttribute(object, groupId, "SLOT" + std::to_string(n + 1), "SLOT_" + id);
    }
}

// The machinings of the group's top plate on a top-plate part of the main block: every one, as written.
void PutMachiningsOfMainBlock(CPO_QV* object, const std::string& groupId) {
    const CQxStringDataTable* table = Tabelle(Hoechstes(object), kBearbeitungInfo);
    const QvLong spalten = EintraegeDerZeile(table, 0);
    if (Zeilen(table) <= 1 || spalten <= 1) return;
    Bearbeitungszaehler zaehler;
    for (QvLong col = 1; col < spalten; ++col) {
        if (const char* key = Bearbeitungsschluessel(Zelle(table, col, kZeileBearbeitung))) {
            PutAttribute(object, groupId, zaehler.Naechster(key), Zelle(table, col, kZeilePosition));
        }
    }
}

void PutCablePassages(CPO_QV* object, const std::string& groupId) {
    PutAttribute(object, groupId, "KB_RE", AusfuehrungsText(object, kOptionKabeldurchlassRechts));
    PutAttribute(object, groupId, "KB_LI", AusfuehrungsText(object, kOptionKabeldurchlassLinks));
}

void HauptAttribute(CSearchLOList& objects, QvLong& index, const std::string& article, const std::string& groupId) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const Art art = ArtVon(object, article);
    PutLed(objects, index, groupId);
    if (art.lowboardMaster) PutAttribute(object, groupId, "FACHBODEN", object->GetStringLocal(PID_ERP_NOTE_844, ""));
    PutPosition(object, groupId, article, art);
    PutCarcassColour(object, groupId, art);
    PutFrontColours(object, groupId, art);
    if (art.rueckwand()) PutAttribute(object, groupId, "RUECKWANDFARBE", OptionsText(object, kOptionRueckwandfarbe));
    if (art.tarvoLowboard) PutDuctAndSubwoofer(object, groupId);
    if (art.tarvoLowboard || (art.wand && art.sonderfront())) PutFrontFunction(object, groupId);
    if (art.lowboardMaster) PutSetUp(object, groupId);
    PutChargers(object, groupId);
    if (art.tarvoLowboard) PutLowboardEquipment(object, groupId);
    PutTopPlate(object, groupId);
    PutDimensions(object, groupId, art);
    if (art.aufsatz) PutSlots(object, groupId);
    if (art.deckplattenteil) PutMachiningsOfMainBlock(object, groupId);
    if (art.tarvoLowboard) PutCablePassages(object, groupId);
}

}  // namespace

// A top-plate piece, by its price position: surface, the machinings of the topmost object's table when they belong
// to this piece (its GUID in the table's first cell), rounded, its sizes and whether it comes mounted.
void DoErpAttributesTopPlate(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* piece = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(piece, article);
    const std::string oberflaeche = AusfuehrungsText(piece, kOptionTeilefarbe);
    if (!oberflaeche.empty()) {
        PutAttribute(piece, groupId, "OBERFLAECHE_DECKPLATTE", FormatNcsColorCode(piece, oberflaeche, kModusBeschreibung));
    }
    const CQxStringDataTable* table = Tabelle(Hoechstes(piece), kBearbeitungInfo);
    const QvLong spalten = EintraegeDerZeile(table, 0);
    if (Zeilen(table) > 2 && spalten > 1 && Zelle(table, 0, 0) == piece->GetGUID()) {
        ZelvaroUtil* util = GetZelvaroUtil();
        Bearbeitungszaehler zaehler;
        for (QvLong col = 1; col < spalten; ++col) {
            const std::string position = util->RoundStrNumVal2Prec(Zelle(table, col, kZeilePosition));
            const char* key = Bearbeitungsschluessel(Zelle(table, col, kZeileBearbeitung));
            if (position == kNull || key == nullptr) continue;
            PutAttribute(piece, groupId, zaehler.Naechster(key), util->RoundStrNumVal2Prec(position));
        }
    }
    ZelvaroUtil* util = GetZelvaroUtil();
    PutAttribute(piece, groupId, "BREITE", util->RoundNumVal2Prec(std::fabs(piece->GetDimX())));
    PutAttribute(piece, groupId, "HOEHE", util->RoundNumVal2Prec(std::fabs(piece->GetDimZ())));
    PutAttribute(piece, groupId, "TIEFE", util->RoundNumVal2Prec(std::fabs(piece->GetDimY())));
    PutAttribute(piece, groupId, "DECKPLATTE_MONTIERT", piece->GetStringLocal(PID_TOP_PLATE_MOUNTED, ""));
}

// The large variant with projector element: colours, the function and colour of its three fronts, set-up type,
// charger, subwoofer elements and its sizes (always 500 high for the order).
void DoErpAttributesTxlCarcass(CPO_QV* object, const std::string& groupId) {
    if (object->F_GL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 0, 0, false, false) != 1) return;
    PutAttribute(object, groupId, "FARBE_KORPUS", OptionsText(object, kOptionKorpusfarbe));
    PutAttribute(object, groupId, "FARBE_DECKPLATTE", OptionsText(object, kOptionTeilefarbe));
    for (int i = 0; i < 3; ++i) {
        PutAttribute(object, groupId, std::string("FUNKTION_FRONT_") + kFrontseiten[i],
                     EigenerOptionsText(object, kOptionenFrontfunktion[i]));
    }
    for (int i = 0; i < 3; ++i) {
        PutAttribute(object, groupId, std::string("FARBE_FRONT_") + kFrontseiten[i],
                     EigenerOptionsText(object, kOptionenFrontfarbe[i]));
    }
    const std::string sockel = object->GetStringLocal(PID_BASE_TYPE, "");
    if (!sockel.empty()) PutAttribute(object, groupId, "AUFSTELLART", Sockelaufstellart(object, sockel));
    if (object->ExistsStringLocal(PID_LADRIX_POSITION_TEXT)) {
        PutAttribute(object, groupId, "WLC", object->GetStringLocal(PID_LADRIX_POSITION_TEXT, ""));
    }
    PutAttribute(object, groupId, "SWO_LINKS", object->F_GS(FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S, "", 0, false, false));
    PutAttribute(object, groupId, "SWO_RECHTS", object->F_GS(FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_RECHTS_S, "", 0, false, false));
    ZelvaroUtil* util = GetZelvaroUtil();
    PutAttribute(object, groupId, "BREITE", util->RoundNumVal2Prec(std::fabs(object->GetDimX())));
    PutAttribute(object, groupId, "TIEFE", util->RoundNumVal2Prec(std::fabs(object->GetDimY())));
    PutAttribute(object, groupId, "HOEHE", kTxlHoehe);
}

void DoErpAttributesTarvo(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    if (article == kLagerartikel1 || article == kLagerartikel2) PutStockArticle(object, groupId);
    if (Einer(groupId, kDeckplattengruppen)) {
        DoErpAttributesTopPlate(objects, index, article);
    } else if (groupId == kGruppeTxl) {
        DoErpAttributesTxlCarcass(object, groupId);
    } else if (object->IfIsKey(PID_FOOT_FRAME)) {
        DoErpAttributesFootFrame(objects, index, article);
    } else if (IsDrawerInsertGroupMember(objects, index)) {
        PutDrawerInsertGroupModel(objects, index, groupId);
        PutDrawerInsertGroupDimensions(objects, index, groupId);
    } else if (object->IfIsKey(PID_LED_PROFILE)) {
        DoErpAttributesLedProfile(objects, index, article);
    } else {
        HauptAttribute(objects, index, article, groupId);
    }
}

}  // namespace zelvaro_init
