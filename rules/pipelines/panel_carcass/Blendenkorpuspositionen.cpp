// The order positions of the panel carcass: one surcharge position per top-plate piece it owns, with the
// machining table "CA-TAB" the ERP attributes read, one per spine part of its rear top plates, the wireless
// charging kits and chargers, the chosen sound system and the front surcharge. A piece or spine part without an
// article gets a hint marker instead.
#include <array>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/carcass/Korpusschritte.h"
#include "rules/pipelines/panel_carcass/Blendenkorpusablauf.h"

namespace zelvaro_pipelines::blendenkorpus {

namespace {

using zelvaro_rules::kSuchtiefe;

constexpr char kBearbeitungstabelle[] = "CA-TAB";
// This price table is asked with the spine part's article, colour ident and part code together, so
// the same article can fall into different groups by finish or code.
constexpr char kDeckplattenPreisgruppe[] = "-deckplatte-pricegroup";

// Row name under which the article of a spine part is looked up by the part's length and depth;
// the kit row below is looked up by the carcass's length and height instead.
constexpr char kZeileRueckgrat[] = "DECKPLATTE";
constexpr char kZeileLadrixKit[] = "LadrixKit";
// Prefix of the front surcharge's catalogue row; the colour ident of the front is appended, so
// ident "F" reads the row "KL-315-F".
constexpr char kFrontaufpreis[] = "KL-315-";
// Searched anywhere in a spine part's code, not only at its start; a hit books a charging kit for
// that part.
constexpr char kLadrixKennung[] = "WLC";

constexpr char kTextBesitzer[] = "DP_ELEMENTE";
constexpr char kTextBearbeitung[] = "txt_BEARBEITUNG_DP";
constexpr char kTextLieferzeitGlas[] = "txtDeliveryTime_Glass";
constexpr char kSchalterFenixUngueltig[] = "RUECKGRAT_BAUTEIL_FENIX_INVALID";
constexpr char kIdentFenix[] = "F";

// Machinings delivered in glass take longer.
constexpr char kBearbeitungGlas1[] = "BEARB_1";
constexpr char kBearbeitungGlas2[] = "BEARB_2";
// An accessory without a machining position reads this.
constexpr double kOhneBearbeitung = -99.9;

constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionFront = 502;
constexpr QvLong kOptionSound = 505;
constexpr QvLong kOption516 = 516;
constexpr QvLong kOptionLadegeraet = 537;

// Slots: top-plate pieces and their markers, spine parts and their marker, charging kits, charger, front.
constexpr QvLong kSlotDeckplatte = 1685;
constexpr QvLong kSlotDeckplatteMarker = 1885;
constexpr QvLong kSlotRueckgrat = 2500;
constexpr QvLong kSlotRueckgratMarker = 1785;
// Common start of the second slot number for pieces, spine parts and their markers; the index in
// the respective list is added to it, so the first entry gets 100 and the third 102.
constexpr QvLong kErsteZeile = 100;
constexpr QvLong kSlotKit = 20265;
// Second slot number of the first kit; the spine part's index and the kits booked so far are both
// added to it.
constexpr QvLong kErsteKitZeile = 24448;
constexpr QvLong kSlotLadegeraet[] = {1232, 127621};
constexpr QvLong kSlotFront[] = {102, 12130};

// The positions of a pass lie 10 left of the carcass's right end and 0.1 apart, so that none covers another.
constexpr double kPositionsabstand = 10.0;
constexpr double kVersatzschritt = 0.1;

// Carcass depths whose top-plate pieces without an article are told apart by their depth.
constexpr double kTiefe497 = 497.0;
constexpr double kTiefe356 = 356.0;
// Piece depth that splits deep from shallow on a carcass 497 deep; the next value does the same on
// one 356 deep.
constexpr double kGrenze497 = 384.0;
constexpr double kGrenze356 = 243.0;

// The two results of CompareNum that the depth checks ask for.
constexpr short kGleich = 0;
constexpr short kGroesser = 1;

// Compares within the shared tolerance, so a depth that misses 497 only by a computing error still
// counts as 497.
short Vergleich(double a, double b) { return GetZelvaroUtil()->CompareNum(a, b, zelvaro_rules::kToleranz); }

// A point of the world in the frame of the object.
QvPoint3 ImRahmen(const CPO_QV* obj, const QvPoint3& welt) {
    QvPoint3 lokal{};
    // The object's inverse matrix takes out its place and rotation, so the x of the result runs
    // along the object's own width. The callers rely on this for rotated carcasses, where world x
    // would say nothing about the place on the plate.
    CQvMath3D::MatMulPunktInverse(obj->GetMatrix(), welt, lokal, true);
    return lokal;
}

// A surcharge position of the carcass in the slot, with the size given, at x; its article, quantity 1, the
// dimension temporaries and flag 0. Null when the host makes none.
CPO_QV* Position(C_ZELVARO_MASTERPO& carcass, QvLong first, QvLong second, const std::string& artikel,
                 const QvPoint3& groesse, double x, const std::array<double, 3>& masse,
                 const zelvaro_rules::Schreibfolge& folge = zelvaro_rules::kArtikelMengeMasseFlag) {
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&carcass, first, second,
                                                       {.artikel = artikel,
                                                        .masse = masse,
                                                        .folge = folge,
                                                        .leerBuchen = true});
    if (position == nullptr) return nullptr;
    // The size of the position and the dimensions handed to the booking above are separate values:
    // a spine position is as large as its whole plate but is booked with the dimensions of the
    // single part.
    position->SetDim(groesse.x, groesse.y, groesse.z);
    position->SetPos(x, 0.0, 0.0);
    return position;
}

// Hint marker sized like the piece at its corner 1, in the carcass's frame.
CPO_QV* Marker(C_ZELVARO_MASTERPO& carcass, QvLong first, QvLong second, CPO_QV* stueck, const std::string& code) {
    const QvPoint3 groesse(stueck->GetDimX(), stueck->GetDimY(), stueck->GetDimZ());
    return zelvaro_rules::Hinweismarker(&carcass, first, second, groesse, ImRahmen(&carcass, stueck->GetP1w()), code);
}

// "DP_ELEMENTE:" and the position numbers of the piece's owners, comma-separated; the piece names no owner with
// a number: "".
std::string Besitzertext(C_ZELVARO_MASTERPO& carcass, CPO_QV* stueck) {
    std::string nummern;
    const CQxStringDataTable* besitzer = zelvaro_rules::VorhandeneTabelle(stueck, QV_GENLINEOWNER);
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(besitzer); ++row) {
        CPO_QV* eigner = GetQvMc()->SearchLObyGuid(besitzer->GetString(0, row, ""), -1);
        // An owner GUID can outlast its element, so rows without an object are passed over, as are
        // owners without a number below.
        if (eigner == nullptr) continue;
        const std::string nummer = eigner->F_GS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "");
        if (!nummer.empty()) nummern += nummer + ",";
    }
    if (nummern.empty()) return "";
    // Each number was added with a comma behind it, so owners 1.1 and 1.2 give "1.1,1.2," and the
    // last character goes. The return above guarantees that there is one to remove.
    nummern.pop_back();
    return zelvaro_rules::MakerGlobalText(&carcass, kTextBesitzer) + ":" + nummern;
}

// Where an accessory's machining falls on the plate, as the number text of the host; "" when it falls outside.
std::string Bearbeitungslage(double x, double eignerX, double stueckX, double stueckBreite) {
    // The accessory's x counts from its owner, so the owner's x in the carcass's frame is added
    // first. An owner at 600 with an accessory at 150 gives 750, which lies on a plate that starts
    // at 0 and is 1800 wide; both edges still count as on the plate.
    const double lage = eignerX + x;
    if (lage >= 0.0 && lage <= stueckBreite && lage >= stueckX) return Qv2String(lage);
    if (stueckX <= lage && lage <= stueckBreite + eignerX && stueckX > 0.0 && lage <= stueckBreite) {
        const double d = x - stueckX;
        if (d > 0.0 && d <= stueckBreite) return Qv2String(d);
    }
    return "";
}

// The machinings of the accessories on the owners of the piece: one "CA-TAB" row each and an article text line
// on the position. False when the position has no "CA-TAB" to fill.
bool Bearbeitungen(C_ZELVARO_MASTERPO& carcass, CPO_QV* position, CPO_QV* stueck) {
    // The owners are read from the line the piece belongs to, whereas the owner text of the
    // position reads the table of the piece itself.
    CPO_QV* linie = stueck->GetPOFromLO();
    const CQxStringDataTable* besitzer = zelvaro_rules::VorhandeneTabelle(linie, QV_GENLINEOWNER);
    // Without an owner table there is nothing to list, which is no failure: the step goes on, and
    // "CA-TAB" is neither fetched nor reset.
    if (besitzer == nullptr) return true;
    CQxStringDataTable* tabelle = zelvaro_rules::TableOf(position, kBearbeitungstabelle);
    if (tabelle == nullptr) return false;
    // Rows are appended at the current row count below, so the table has to be emptied before the
    // loop; otherwise rows already in it would stay beside the new ones.
    tabelle->Reset();
    const double stueckX = ImRahmen(&carcass, stueck->GetP1w()).x;
    // When the position is the carcass itself, neither text lines nor rows are written and the
    // table stays empty.
    const bool eigenePosition = position->GetGUID() == carcass.GetGUID();
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(besitzer); ++row) {
        CPO_QV* eigner = GetQvMc()->SearchLObyGuid(besitzer->GetString(0, row, ""), -1);
        if (eigner == nullptr) continue;
        const double eignerX = ImRahmen(&carcass, eigner->GetP1w()).x;
        CSearchLOList zubehoer;
        // The search starts at the highest element above the owner, not at the owner itself, and
        // goes down to the given depth.
        zubehoer.SearchKey(ClTools::SearchHighestPo(eigner, 1, false, false, false), PID_ACCESSORY_PROPERTY,
                           kSuchtiefe);
        for (QvLong i = 0; i < zubehoer.GetLOCount(); ++i) {
            CPO_QV* teil = zubehoer.GetLO(i);
            const double x = teil->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, kOhneBearbeitung);
            // Catches the default of -99.9 for an accessory without a machining position, and with
            // it every other negative value; 0 is a valid position at the owner's left edge.
            if (x < 0.0) continue;
            const std::string id = teil->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, "");
            const std::string lage = Bearbeitungslage(x, eignerX, stueckX, stueck->GetDimX());
            if (lage.empty() || eigenePosition) continue;
            const std::string zeile = zelvaro_rules::MakerGlobalText(&carcass, kTextBearbeitung) + " " + lage +
                                      "mm (" + zelvaro_rules::MakerGlobalText(&carcass, id) + ")";
            ClTools::ErpPelmarPutAdditonalArticleText(position, zeile, nullptr);
            const QvLong neu = tabelle->GetRowCount();
            // Column 0 holds the position, the same text as in the article line, and column 1 the
            // raw machining id, whereas the article line shows the maker's text for that id.
            tabelle->Set(0, neu, lage);
            tabelle->Set(1, neu, id);
            if (id == kBearbeitungGlas1 || id == kBearbeitungGlas2) {
                ClTools::ErpPelmarPutAdditonalArticleText(
                    position, zelvaro_rules::MakerGlobalText(&carcass, kTextLieferzeitGlas), nullptr);
            }
        }
    }
    return true;
}

// Deep means deeper than the limit by more than the tolerance; a piece exactly at the limit is
// shallow. With the limit 384 a piece of 400 gets the deep code, one of 384 or 300 the shallow
// one.
std::string Tiefencode(double tiefe, double grenze) {
    return Vergleich(tiefe, grenze) == kGroesser ? zelvaro_hint::kDeckplatteOhneArtikel
                                                 : zelvaro_hint::kFlacheDeckplatteOhneArtikel;
}

// Marker code of a piece without an article: deep pieces "4", shallow ones "15", by the carcass's depth.
std::string Markercode(const C_ZELVARO_MASTERPO& carcass, const CPO_QV* stueck) {
    // Stays empty for a carcass depth other than 497 or 356; the caller then sets no marker for
    // the piece.
    std::string code;
    if (Vergleich(carcass.GetDimY(), kTiefe497) == kGleich) {
        code = Tiefencode(stueck->GetDimY(), kGrenze497);
    }
    if (Vergleich(carcass.GetDimY(), kTiefe356) == kGleich) {
        code += Tiefencode(stueck->GetDimY(), kGrenze356);
    }
    return code;
}

// The first owner of the rear plate's line that holds the spine part; the carcass's own GUID when none does.
std::string RueckgratBesitzer(C_ZELVARO_MASTERPO& carcass, CPO_QV* platte, CPO_QV* teil, bool suchen) {
    // The search is only worth making when the carcass owns at least one existing top-plate piece;
    // otherwise the part belongs to the carcass itself.
    if (!suchen) return carcass.GetGUID();
    const CQxStringDataTable* besitzer = zelvaro_rules::VorhandeneTabelle(platte->GetPOFromLO(), QV_GENLINEOWNER);
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(besitzer); ++row) {
        const std::string guid = besitzer->GetString(0, row, "");
        CPO_QV* eigner = GetQvMc()->SearchLObyGuid(guid, -1);
        if (eigner == nullptr) continue;
        // The part's corner is taken in the owner's frame and rounded, so that a corner at -0.2
        // still counts as 0. The range below includes the left edge but not the right: with
        // neighbours 600 and 900 wide, a part starting at 600 is outside the first and at 0 in the
        // second, so a part on a joint goes to the right-hand owner.
        const double x = CQvMath3D::Round1mm(ImRahmen(eigner, teil->GetP1w()).x);
        if (x >= 0.0 && x < eigner->GetDimX()) return guid;
    }
    return carcass.GetGUID();
}

}  // namespace

// The carcass's position number in the order, kept for the print and as the carcass the ERP assigns its parts to.
StepResult Positionsnummer(C_ZELVARO_MASTERPO& carcass, RunContext& context) {
    const std::string nummer = PositionsnummerMerken(carcass, context.Guid(carcass));
    // An empty number leaves the assignment as it was.
    if (!nummer.empty()) carcass.F_SS(FN_ZELVARO_ERP_KORPUS_ZUORDNUNG_S, nummer);
    return StepResult::Weiter;
}

// Works through the GUIDs of the pieces the carcass owns and either books a position or sets a
// marker for each. It also resets the pass state that the spine positions read, the kit count and
// whether an owned piece was seen, so it has to run before them.
StepResult Deckplattenpositionen(C_ZELVARO_MASTERPO& carcass, RunContext&, BlendenkorpusZustand& z) {
    z.ladrixKits = 0;
    z.teilBesitzerGesehen = false;
    // Starts at 0 and turns 1 with the first booked position, so a carcass whose pieces only got
    // markers keeps 0.
    carcass.AddLong(PID_TOP_PLATE_POSITION_SET, 0, true);
    CQvVectorString stuecke;
    ClTools::SearchIfIsGenlineOwnerQW(&carcass, stuecke, CLASS_GENLINE_DPL);
    // A limit of 0 or less switches the marking of large plates off.
    const double grenze = zelvaro_rules::SchalterZahl(&carcass, zelvaro_rules::kSchalterGrossmontage);
    double versatz = 0.0;
    for (QvLong i = 0; i < stuecke.size(); ++i) {
        CPO_QV* stueck = GetQvMc()->SearchLObyGuid(stuecke[i], -1);
        if (stueck == nullptr) continue;
        // Set before the article is checked, so a piece that only gets a marker also lets the
        // spine parts look for their owner.
        z.teilBesitzerGesehen = true;
        const std::string artikel = stueck->GetStringLocal(HOST_ID_ARTICLE, "");
        if (artikel.empty()) {
            const std::string code = Markercode(carcass, stueck);
            // No code means a carcass depth without a marker of its own; the piece is then passed
            // over without a hint.
            if (code.empty()) continue;
            if (Marker(carcass, kSlotDeckplatteMarker, kErsteZeile + i, stueck, code) == nullptr) {
                return StepResult::Passende;
            }
            continue;
        }
        const QvLong key = zelvaro_rules::OptionsId(stueck, kOptionFinish);
        const QvPoint3 groesse(stueck->GetDimX(), stueck->GetDimY(), stueck->GetDimZ());
        // The second slot number follows the index in the list, so pieces passed over leave gaps
        // in it, while the offset grows only with booked positions. On a carcass 1800 wide the
        // first two positions lie at 1790.0 and 1790.1.
        CPO_QV* position = Position(carcass, kSlotDeckplatte, kErsteZeile + i, artikel, groesse,
                                    carcass.GetDimX() - kPositionsabstand + versatz, {groesse.x, groesse.y, groesse.z});
        // Ends the pass at once; the remaining pieces are not handled.
        if (position == nullptr) return StepResult::Passende;
        // The finish is read from the piece, with inheritance, and written to the position under
        // the key the piece itself uses.
        zelvaro_rules::TextUnterId(position, key, zelvaro_rules::TextGeerbt(stueck, key, ""));
        position->AddKey(PID_FRONT_PLATE_PART);
        position->AddKey(PID_GENLINE_HELPER);
        position->AddString(PID_GENLINE_HELPER_GUID, stueck->GetGUID(), true);
        // Removed first and added again only when the length calls for it, so a piece that has
        // become shorter does not keep the mark.
        position->DelKey(PID_TOP_PLATE_LARGE);
        // A plate at least as long as the catalogue's limit is mounted as a large plate.
        if (grenze > 0.0 && stueck->GetDimX() + zelvaro_rules::kToleranz >= grenze) {
            // The tolerance is added to the length, so a plate that falls short of the limit by no
            // more than that still counts as large.
            position->AddKey(PID_TOP_PLATE_LARGE);
        }
        carcass.AddLong(PID_TOP_PLATE_POSITION_SET, 1, true);
        versatz += kVersatzschritt;
        const std::string besitzer = Besitzertext(carcass, stueck);
        if (besitzer.empty()) {
            // Without this a position whose owners no longer have numbers would keep its former
            // text.
            position->DelString(HOST_ID_POSITION_VERSION_TEXT);
        } else {
            position->AddString(HOST_ID_POSITION_VERSION_TEXT, besitzer, true);
        }
        if (!Bearbeitungen(carcass, position, stueck)) return StepResult::Passende;
    }
    return StepResult::Weiter;
}

// Goes through the rear top plates of the carcass and the spine parts below each. Every part gets
// a position or a marker, and independently of that a charging kit when its code asks for one. It
// relies on the kit count and the owner flag that the top-plate step has reset and set in the same
// pass.
StepResult Rueckgratpositionen(C_ZELVARO_MASTERPO& carcass, RunContext&, BlendenkorpusZustand& z) {
    CQvVectorString platten;
    ClTools::SearchIfIsGenlineOwnerQW(&carcass, platten, CLASS_CL_DECKPLATTE_HINTEN);
    // Both option keys come from the carcass once, and serve for reading the parts and for writing
    // the positions.
    const QvLong key = zelvaro_rules::OptionsKey(&carcass, kOptionFinish);
    const QvLong key516 = zelvaro_rules::OptionsKey(&carcass, kOption516);
    for (QvLong g = 0; g < platten.size(); ++g) {
        CPO_QV* platte = GetQvMc()->SearchLObyGuid(platten[g], -1);
        if (platte == nullptr) continue;
        CSearchLOList teile;
        teile.SearchKey(platte, CLASS_CL_RUECKGRAT_BAUTEIL, kSuchtiefe);
        double versatz = 0.0;
        for (QvLong s = 0; s < teile.GetLOCount(); ++s) {
            CPO_QV* teil = teile.GetLO(s);
            const std::string finish = zelvaro_rules::TextGeerbt(teil, key, "");
            const std::string ident = GetZelvaroUtil()->CalculateColorIdent(teil, key, kOptionFinish);
            const std::string artikel =
                zelvaro_rules::ZweiBereicheArtikel(&carcass, kZeileRueckgrat, teil->GetDimX(), teil->GetDimY());
            const std::string code = teil->GetStringGlobal(PID_SPINE_PART_CODE, "", 0);
            const std::string gruppe =
                CQvInfoCenter::QueryTableGetInfoValue(&carcass, kDeckplattenPreisgruppe, true, true, 0, artikel, ident, code);
            // The code of an earlier pass is cleared first, so that a part whose finish or article
            // has changed loses the hint; it returns only for ident "F" on an article the
            // catalogue switch marks with 1.
            teil->FeatureDelFeature(FN_ZELVARO_REDBOXCODE_L);
            if (ident == kIdentFenix && zelvaro_rules::SchalterLong(&carcass, artikel, kSchalterFenixUngueltig) == 1) {
                teil->F_SS(FN_ZELVARO_REDBOXCODE_L, zelvaro_hint::kRueckgratFenixUngueltig);
            }
            // Default owner, needed beyond the branch below: a part without an article can still
            // book a charging kit, which then belongs to the carcass.
            std::string besitzer = carcass.GetGUID();
            if (!artikel.empty()) {
                besitzer = RueckgratBesitzer(carcass, platte, teil, z.teilBesitzerGesehen);
                const QvPoint3 groesse(platte->GetDimX(), platte->GetDimY(), platte->GetDimZ());
                // The first slot number counts the plates and the second the parts: the second
                // part of the first plate lies in 2500 and 101.
                CPO_QV* position = Position(carcass, kSlotRueckgrat + g, kErsteZeile + s, artikel, groesse,
                                            carcass.GetDimX() - kPositionsabstand + versatz,
                                            {teil->GetDimX(), teil->GetDimY(), teil->GetDimZ()});
                if (position == nullptr) return StepResult::Passende;
                // The price table delivers the group as text, while the position keeps it as a
                // number.
                position->AddLong(HOST_ID_PRICE_GROUP, atol_QV(gruppe), true);
                zelvaro_rules::TextUnterId(position, key516, code);
                zelvaro_rules::TextUnterId(position, key, finish);
                position->AddString(HOST_ID_PART_OWNER_GUID, besitzer, true);
                position->AddKey(PID_FRONT_PLATE_PART);
                position->AddKey(PID_PANEL_CARCASS_TAG);
                // The position points back to both its plate and its spine part, each by GUID
                // under its own property.
                position->AddString(PID_GENLINE_HELPER_GUID, platte->GetGUID(), true);
                position->AddString(PID_PANEL_CARCASS_GUID, teil->GetGUID(), true);
                versatz += kVersatzschritt;
            } else if (Marker(carcass, kSlotRueckgratMarker, kErsteZeile + g, platte, zelvaro_hint::kRueckgratOhneTeilung) == nullptr) {
                // The marker's slot counts plates, not parts, so all parts of one plate without an
                // article share one marker slot, and the marker is as large as the plate.
                return StepResult::Passende;
            }
            if (code.find(kLadrixKennung) == std::string::npos) continue;
            const std::string kit =
                zelvaro_rules::ZweiBereicheArtikel(&carcass, kZeileLadrixKit, carcass.GetDimX(), carcass.GetDimZ());
            const QvPoint3 groesse(carcass.GetDimX(), carcass.GetDimY(), carcass.GetDimZ());
            // Within a plate the part index grows and the kit count never falls, so no two kits
            // get the same slot: kits on parts 0 and 1 of the first plate take 24448 and 24450.
            // They lie 1 apart, not 0.1, and their dimensions are zero.
            CPO_QV* position = Position(carcass, kSlotKit + g, kErsteKitZeile + s + z.ladrixKits, kit, groesse,
                                        carcass.GetDimX() - kPositionsabstand + static_cast<double>(z.ladrixKits),
                                        {0.0, 0.0, 0.0}, zelvaro_rules::kArtikelMengeFlagMasse);
            if (position == nullptr) return StepResult::Passende;
            position->AddString(HOST_ID_PART_OWNER_GUID, besitzer, true);
            // Counts across all plates of the pass, so a kit on the second plate goes on from
            // those of the first.
            ++z.ladrixKits;
        }
    }
    return StepResult::Weiter;
}

// Books no position: the chosen system is written on the carcass as the text of option 505.
// Without a choice the text stays untouched.
StepResult Soundoption(C_ZELVARO_MASTERPO& carcass, RunContext&) {
    const std::string gewaehlt = GewaehltesSoundsystem(&carcass);
    if (gewaehlt.empty()) return StepResult::Weiter;
    const QvLong id = zelvaro_rules::OptionsKey(&carcass, kOptionSound);
    // Without the option the carcass has no place for the text.
    zelvaro_rules::TextUnterId(&carcass, id, gewaehlt);
    return StepResult::Weiter;
}

StepResult Ladegeraete(C_ZELVARO_MASTERPO& carcass, RunContext&) {
    const QvLong id = zelvaro_rules::OptionsKey(&carcass, kOptionLadegeraet);
    // Emptied before the search, so that a carcass whose last charger was removed does not go on
    // showing one.
    zelvaro_rules::TextUnterId(&carcass, id, "");
    CSearchLOList ladegeraete;
    // The search starts at the highest element above the carcass, so chargers elsewhere in the
    // same assembly are found too.
    ladegeraete.SearchKey(ClTools::SearchHighestPo(&carcass, 1, false, false, false), CLASS_TARVO_EIGENSCH_LADRIX,
                          kSuchtiefe);
    std::string plaetze;
    QvLong anzahl = 0;
    for (QvLong i = 0; i < ladegeraete.GetLOCount(); ++i) {
        CPO_QV* ladegeraet = ladegeraete.GetLO(i);
        if (GetZelvaroUtil()->LadrixPraesenz(ladegeraet) != 1) continue;
        // The places are strung together without a separator, and the texts below are rewritten
        // for each charger: places "L" and "R" give "WLC-L" first and "WLC-LR" at the end.
        plaetze += CQvInfoCenter::BgApDataTableGetInfoValue(ladegeraet, FN_ZELVARO_LADRIX_POSITION_S, "", 0);
        // One charging kit per charger present, whatever place its side text names.
        ++anzahl;
        zelvaro_rules::TextUnterId(&carcass, id, "WLC-" + plaetze);
        carcass.F_SS(FN_ZELVARO_ERP_STECKERLEISTE_POS_S, "WLC#" + plaetze);
        // Each round addresses the same slot with the raised count, so two chargers end as
        // quantity 2 in one slot and not as two slots.
        CPO_QV* position = zelvaro_rules::AufpreisPosition(&carcass, kSlotLadegeraet[0], kSlotLadegeraet[1],
                                                           {.artikel = zelvaro_rules::kArtikelLadesatz,
                                                            .menge = anzahl,
                                                            .folge = zelvaro_rules::kArtikelMengeMasseFlag});
        if (position == nullptr) return StepResult::Passende;
    }
    return StepResult::Weiter;
}

// A planned front or either of the two special kinds rules the surcharge out, so these three flags
// must be set earlier in the pass.
StepResult Frontaufpreis(C_ZELVARO_MASTERPO& carcass, RunContext&, BlendenkorpusZustand& z) {
    if (z.frontenPlanbar || z.embrix || z.fyron) return StepResult::Weiter;
    const QvLong key = zelvaro_rules::OptionsKey(&carcass, kOptionFront);
    const std::string ident = GetZelvaroUtil()->CalculateColorIdent(&carcass, key, kOptionFront);
    // The row is chosen by the front's colour ident, the article within it by the carcass's length
    // and height.
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&carcass, kFrontaufpreis + ident,
                                                                   carcass.GetDimX(), carcass.GetDimZ());
    // Unlike the positions above, this one is booked without dimensions and with the highest
    // element as its owner.
    CPO_QV* position = zelvaro_rules::AufpreisPosition(
        &carcass, kSlotFront[0], kSlotFront[1],
        {.artikel = artikel, .mitMassen = false, .besitzer = zelvaro_rules::Besitzer::Hoechstes, .leerBuchen = true});
    if (position == nullptr) return StepResult::Passende;
    position->AddKey(PID_FRONT_PLATE_PART);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::blendenkorpus
