// The TARVO lowboard's own block of the lowboard pipeline: special sizes and front transfer, front codes and the
// options they keep, the default finish, fabric flaps and fabric fronts with their surcharges, the sound hint, the
// projector element's sound model and cable passages, the priced top-plate pieces with their processing table
// "BearbeitungInfo", the texts and hints of the equipment (subwoofer openings, TV holders, cable openings,
// chargers, connectivity top units, cable ducts), the billed shelf inserts, the top-plate pre-value, the animation
// suffix and the projector element's info text. The TARVO wall unit's block follows: its options, decor and
// fabric front, the top plate by its switch, and the equipment texts of its group.
#include <algorithm>
#include <cmath>
#include <set>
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
#include "rules/panels/DeckplattenGenline.h"
#include "rules/pipelines/tarvo/TarvoLowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

namespace {

using zelvaro_rules::kSuchtiefe;

// Catalogue options of the block.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionFront1 = 501;
constexpr QvLong kOptionFront2 = 502;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionPlatte = 520;
constexpr QvLong kOptionGuid = 522;
constexpr QvLong kOptionKuerzung = 524;
constexpr QvLong kOptionLeer568 = 568;
constexpr QvLong kOptionStandard = 591;
// The element's own string 502, which the fabric-flap rule tests before it fetches option 502 again.
constexpr QvLong kString502 = 502;

// Front codes and front materials.
const std::string kSL = "SL";
const std::string kKL = "KL";
const std::string kKLS = "KLS";
const std::string kDT = "DT";
const std::string kDTLR = "DT-LR";
const std::string kDTS = "DTS";
const std::string kStoffFront = "FF";
const std::string kStoffTuer = "FFT";
const std::string kSuffixStoff = "_FF";

// "-aufpreise" rows.
const std::string kZeileStoffklappe = "Stoffklappe";
const std::string kZeileStofftuere = "Stofftuere";
const std::string kZeileSubwoofer = "Subwoofer";
const std::string kZeileKabeldurchlass = "Kabeldurchlass";

// Surcharge positions of the fabric flaps and fronts and of the sound model; the top-plate pieces' price positions
// (second number 100 + the piece's place in the list) and the hint marker of too many processings.
constexpr QvLong kSlotKlappeLinks[] = {553, 6564};
constexpr QvLong kSlotKlappeRechts[] = {554, 574};
constexpr QvLong kSlotStofftuer[] = {152, 12735};
constexpr QvLong kSlotSoundmodell[] = {223891, 13794};
constexpr QvLong kSlotPlattenpreis = 1685;
constexpr QvLong kPlattenpreisErste = 100;
constexpr QvLong kSlotHinweis[] = {999999, 99};

// Tables and switches.
const std::string kBearbeitungInfo = "BearbeitungInfo";

const std::string kNachWahl = "NACH_WAHL";
const std::string kJa = "JA";
// Rows of a piece in "BearbeitungInfo": text, processing id, position.
constexpr QvLong kZeilenJeStueck = 3;
// A piece spans the element when its width and start agree within this; its depth is its original within the
// length tolerance.
constexpr double kBreitentoleranz = 0.1;
// A wall unit's price positions stand 10 left of its right edge.
constexpr double kPreisVersatzHaengeelement = 10.0;
// Base-table columns of a top-plate article: its original width and depth.
constexpr QvLong kSpalteOriginalDx = 9;
constexpr QvLong kSpalteOriginalDy = 12;
// A processing position left unset.
constexpr double kOhnePosition = -99.9;
// The depth added to an element deep enough for the flexible drawers.
constexpr double kZusatztiefe = 100.0;
// TV-holder states.
constexpr QvLong kTVHalterPlatziert = 1;
constexpr QvLong kTVHalterKabeloeffnung = 2;
// Maker texts of a TV holder's and a cable opening's position, made once.
const std::string kTVHalterPos = "txt_TVHALTER_POS";
const std::string kKabeloeffnungPos = "txt_KABELOEFFNUNG_POS";

// Compartments a shelf insert is billed by, in the order the summary lists them.
const std::string kFaecher[] = {"L", "M", "R", "ML", "MR"};

void Text(CPO_QV* obj, const std::string& text) { ClTools::ErpPelmarPutAdditonalArticleText(obj, text, nullptr); }

void Leeren(CPO_QV& e, QvLong key) { zelvaro_rules::TextUnterId(&e, key, ""); }

// An empty own string under the key goes, so that the option shows its inherited value again.
void LeereLoeschen(CPO_QV& e, QvLong key) {
    if (zelvaro_rules::HatText(&e, key) && zelvaro_rules::TextLokal(&e, key).empty()) {
        zelvaro_rules::TextEntfernen(&e, key);
    }
}

std::string Ap(CPO_QV* obj, const std::string& key) {
    return CQvInfoCenter::BgApDataTableGetInfoValue(obj, key, "", 0);
}

// A surcharge position of the element's size with the article, owned by the top object.
CPO_QV* Stoffposition(CPO_QV& e, const QvLong (&slot)[2], const std::string& artikel) {
    return zelvaro_rules::AufpreisPosition(&e, slot[0], slot[1],
                                           {.artikel = artikel,
                                            .besitzer = zelvaro_rules::Besitzer::Hoechstes,
                                            .leerBuchen = true});
}

// A world point in the element's own frame.
QvPoint3 ImElement(const CPO_QV& e, const QvPoint3& welt) { return CQvMath3D::MatMulPunktInverse(e.GetMatrix(), welt); }

// A length in centimetres with one decimal and a decimal comma, as the shortening text shows it.
std::string Zentimeter(double mm) {
    std::string text = Qv2String(std::fabs(mm) * 0.1, 1);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The side codes of the projector element's subwoofer openings or chargers, written with "-" between them.
std::string MitTrennern(std::string codes) {
    GetZelvaroUtil()->AddStringSeparators(codes, '-');
    return codes;
}

}  // namespace

// ----- Sizes, checks, options and fronts ---------------------------------------------------------------------------

StepResult TarvoSondermasse(Lowboard& e, RunContext&, TarvoZustand& z) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (Gewoehnlich(z)) {
        util->SetzeSonderabmessungen(&e);
        util->KorpusFlexibelInfoText(&e);
    }
    if (!z.projektor) util->UebertragbarkeitOstrelFront(&e);
    return StepResult::Weiter;
}

StepResult TarvoFrontcodes(Lowboard& e, RunContext&, TarvoZustand& z) {
    z.f = e.GetStringLocal(PID_FRONT_TYPE_2, "");
    z.g = e.GetStringLocal(PID_FRONT_TYPE_3, "");
    z.h = e.GetStringLocal(PID_FRONT_TYPE_1, "");
    return StepResult::Weiter;
}

// The element's own GUID, then the options it keeps: the finish sets the drawer-frame colour and is checked
// against the program once the set-up type is read; front 1 is held locally; option 522 names the element.
StepResult TarvoOptionen(Lowboard& e, RunContext& c, TarvoZustand& z) {
    ZelvaroUtil* util = GetZelvaroUtil();
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);

    const QvLong k568 = zelvaro_rules::OptionsKey(&e, kOptionLeer568);
    Leeren(e, k568);

    const QvLong kFinish = zelvaro_rules::OptionsKey(&e, kOptionFinish);
    const std::string finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, kFinish);
    util->SetzeZargenfarbe(&e, finish);

    const QvLong kAufstellart = zelvaro_rules::OptionsKey(&e, kOptionAufstellart);
    c.setupType = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionAufstellart, kAufstellart);
    util->PruefeFarbtonAufGueltigkeit(&e, finish);

    z.k2 = zelvaro_rules::OptionsId(&e, kOptionFront2);
    c.frontKey = z.k2;
    zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFront2, z.k2);

    z.k1 = zelvaro_rules::OptionsKey(&e, kOptionFront1);
    zelvaro_rules::TextUnterId(&e, z.k1, zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFront1, z.k1));

    z.option520 = zelvaro_rules::OptionsWert(&e, kOptionPlatte);

    const QvLong k522 = zelvaro_rules::OptionsKey(&e, kOptionGuid);
    zelvaro_rules::TextUnterId(&e, k522, c.Guid(e));
    return StepResult::Weiter;
}

// Which front option the order shows follows the front codes F, G and H: a fabric flap front drops front 1, a
// flap or door front drops front 2.
StepResult TarvoFrontregeln(Lowboard& e, RunContext&, TarvoZustand& z) {
    const bool ohneFG = z.f.empty() && z.g.empty();
    const bool alle = z.f == kKLS && z.g == kKLS && z.h == kKLS;
    const bool alleKL = z.f == kKL && z.g == kKL && z.h == kKL;
    z.kl = false;

    // A sliding-door front keeps front 2 empty like a flap front: the later clean-up of empty options leaves it.
    if (ohneFG && z.h == kSL) {
        Leeren(e, z.k2);
        z.kl = true;
    }
    if (alle) {
        Leeren(e, z.k1);
    } else {
        LeereLoeschen(e, z.k1);
    }
    if (alleKL) {
        Leeren(e, z.k2);
        z.kl = true;
    }
    if (ohneFG && z.h == kKL) {
        Leeren(e, z.k2);
        z.kl = true;
    }
    if (ohneFG && z.h == kKL && !e.F_GS(FN_ZELVARO_HINWEIS_SOUND_S, "").empty()) Leeren(e, z.k1);
    if (ohneFG && z.h == kKLS) Leeren(e, z.k1);
    if (ohneFG && z.h == kDTS) Leeren(e, z.k1);
    if (ohneFG && (z.h == kDT || z.h == kDTLR)) {
        Leeren(e, z.k2);
        z.kl = true;
    } else if (!z.kl) {
        LeereLoeschen(e, z.k2);
    }
    if ((z.f == kKLS || z.g == kKLS || z.h == kKLS) && e.GetStringLocal(kString502, "").empty()) {
        z.k2 = zelvaro_rules::OptionsId(&e, kOptionFront2);
        const std::string wert = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFront2, z.k2);
        if (!zelvaro_rules::HatText(&e, z.k2)) zelvaro_rules::TextUnterId(&e, z.k2, wert);
    }
    const bool stofffrontKorpus = e.F_GL(FN_ZELVARO_KORPUS_MIT_STOFFFRONT_L, 0) != 0;
    if (stofffrontKorpus && e.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) == 0 &&
        e.F_GL(FN_ZELVARO_DOPPEL_DREHTUERKORPUS_L, 0) == 0) {
        zelvaro_rules::KeySetzen(&e, z.k2);
        if (!zelvaro_rules::HatText(&e, z.k2)) {
            zelvaro_rules::TextUnterId(&e, z.k2, zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFront2, z.k2));
        }
    }
    if (stofffrontKorpus && z.f == kKLS && z.g == kKLS) Leeren(e, z.k1);
    return StepResult::Weiter;
}

// The program's default finish of option 591 for the model of the top object: the element keeps the option, the
// top object gets the value unless it has its own.
StepResult TarvoStandardausfuehrung(Lowboard& e, RunContext&, TarvoZustand& z) {
    z.k591 = zelvaro_rules::OptionsId(&e, kOptionStandard);
    const std::string modell = z.oben != nullptr ? z.oben->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
    static const std::string kZeile = zelvaro_rules::kSchalterVorgabeAusfuehrung + Qv2String(kOptionStandard);
    const std::string wert = zelvaro_rules::SchalterText(&e, kZeile, modell);
    if (wert.empty()) return StepResult::Weiter;
    zelvaro_rules::KeySetzen(&e, z.k591);
    if (z.oben != nullptr && !zelvaro_rules::HatText(z.oben, z.k591)) zelvaro_rules::TextUnterId(z.oben, z.k591, wert);
    return StepResult::Weiter;
}

StepResult TarvoFronttyp(Lowboard& e, RunContext&) {
    e.AddString(PID_FRONT_TYPE_1, e.GetStringGlobal(HOST_ID_FRONT_TYPE, "", 0), true);
    return StepResult::Weiter;
}

// Flaps in fabric on the left (F) and the right (G): one position each, one text with the sides and the sum.
StepResult TarvoStoffklappen(Lowboard& e, RunContext& c, TarvoZustand& z) {
    if (z.f != kKLS && z.g != kKLS) return StepResult::Weiter;
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileStoffklappe, e.GetDimX(), e.GetDimZ());
    std::string seiten;
    double summe = 0.0;
    if (z.f == kKLS) {
        Stoffposition(e, kSlotKlappeLinks, artikel);
        seiten = "L";
        summe += zelvaro_rules::ArtikelPreis(artikel);
    }
    if (z.g == kKLS) {
        Stoffposition(e, kSlotKlappeRechts, artikel);
        seiten += "R";
        summe += zelvaro_rules::ArtikelPreis(artikel);
    }
    Text(&e, c.Text("txt_STOFFKLAPPE") + " (" + seiten + " " + Qv2String(summe) + ",-)");
    return StepResult::Weiter;
}

// The fabric front of the front material: a flap front ("FF") or a door front ("FFT"), each with its surcharge
// position and text, and the front type the order shows.
StepResult TarvoStofffront(Lowboard& e, RunContext& c) {
    if (e.F_GL(FN_ZELVARO_KORPUS_MIT_STOFFFRONT_L, 0) != 0) e.AddString(PID_FRONT_TYPE_1, kKLS, true);
    const std::string material = e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    const bool klappe = material == kStoffFront;
    if (!klappe && material != kStoffTuer) {
        e.FeatureDelFeature(FN_ZELVARO_FRONTSUFFIX_S);
        return StepResult::Weiter;
    }
    e.F_SS(FN_ZELVARO_FRONTSUFFIX_S, kSuffixStoff);
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, klappe ? kZeileStoffklappe : kZeileStofftuere,
                                                                   e.GetDimX(), e.GetDimZ());
    Stoffposition(e, klappe ? zelvaro_rules::kSlotStoffklappe : kSlotStofftuer, artikel);
    Text(&e, zelvaro_rules::TextMitPreis(c.Text("txt_STOFFKLAPPE"), zelvaro_rules::ArtikelPreis(&e, artikel)));
    e.AddString(PID_FRONT_TYPE_1, klappe ? kKLS : kDTS, true);
    return StepResult::Weiter;
}

// The sound hint's text: the chosen sound system's article for a choice left to the planner, else the hint's own.
StepResult TarvoSoundhinweis(Lowboard& e, RunContext& c, TarvoZustand& z) {
    const std::string hinweis = e.F_GS(FN_ZELVARO_HINWEIS_SOUND_S, "");
    if (hinweis.empty()) return StepResult::Weiter;
    if (hinweis != kNachWahl) {
        Text(&e, c.Text(hinweis));
        return StepResult::Weiter;
    }
    CSearchLOList systeme;
    systeme.SearchKey(z.oben, CLASS_EIGENSCH_SOUNDSYSTEM, kSuchtiefe);
    CPO_QV* system = systeme.GetLOCount() > 0 ? systeme.GetLO(0) : nullptr;
    if (system == nullptr) return StepResult::Weiter;
    std::string artikel = system->GetStringLocal(PID_SOUND_SYSTEM, "");
    if (artikel.empty()) artikel = system->GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    if (!artikel.empty()) Text(&e, c.Text(artikel));
    return StepResult::Weiter;
}

// The carcass suffix starts empty after the plinth transfer; a projector element with a sound model carries the
// model's article in it, books the model and gives its body a contact box under its class id.
StepResult TarvoSoundmodell(Lowboard& e, RunContext&, TarvoZustand& z) {
    e.F_SS(FN_ZELVARO_KORPUSSUFFIX_S, "");
    if (!z.projektor || e.F_GL(FN_ZELVARO_SOUNDMODELL_L, 0) != 1) return StepResult::Weiter;
    e.AddKey(PID_SOUND_MODEL_ARTICLE);
    zelvaro_rules::KontaktboxMitMassen(&e, CLASS_TARVO_LOWBOARD);
    const std::string artikel = e.GetStringLocal(PID_SOUND_MODEL_ARTICLE, "");
    if (artikel.empty()) return StepResult::Weiter;
    e.F_SS(FN_ZELVARO_KORPUSSUFFIX_S, artikel);
    zelvaro_rules::AufpreisPosition(&e, kSlotSoundmodell[0], kSlotSoundmodell[1],
                                    {.artikel = artikel, .mitMassen = false});
    return StepResult::Weiter;
}

StepResult TarvoDurchlassinfos(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->SetzeBgDurchlassInfos(&e);
    return StepResult::Weiter;
}

// ----- Top plate ---------------------------------------------------------------------------------------------------

namespace {

// The text of the shortened piece: " B=..." when its width differs from the article's original, " T=..." when its
// depth does; "" when neither.
std::string Kuerzungstext(Lowboard& e, RunContext& c, CPO_QV* stueck, const std::string& artikel) {
    GetQvInfoCenter()->SetArtikel(c.manufacturer, c.program, artikel, "");
    double dx0 = GetQvInfoCenter()->ArtikelInfoBaseTabelGetDouble(kSpalteOriginalDx, 0.0);
    double dy0 = GetQvInfoCenter()->ArtikelInfoBaseTabelGetDouble(kSpalteOriginalDy, 0.0);
    const double schalterDx = zelvaro_rules::SchalterZahl(&e, "DECKPLATTE_ORIGINAL_DX", artikel);
    const double schalterDy = zelvaro_rules::SchalterZahl(&e, "DECKPLATTE_ORIGINAL_DY", artikel);
    if (schalterDx != 0.0) dx0 = schalterDx;
    if (schalterDy != 0.0) dy0 = schalterDy;
    const bool kurzX = std::fabs(stueck->GetDimX() - dx0) > kBreitentoleranz;
    const bool kurzY = std::fabs(stueck->GetDimY() - dy0) > zelvaro_rules::kToleranz;
    if (!kurzX && !kurzY) return "";
    std::string text = c.Text("txt_KUERZUNG_TARVO");
    if (kurzX) {
        text += " B=" + Zentimeter(stueck->GetDimX()) + " cm";
        if (kurzY) text += " ;";
    }
    if (kurzY) text += " T=" + Zentimeter(stueck->GetDimY()) + " cm";
    return text;
}

struct Bearbeitungen {
    QvLong tv = 0;
    QvLong ladrix = 0;
};

// The processings of the accessories under the elements the piece's line runs under that fall on the piece: one
// column each in the piece's rows of the table (when the element keeps one), one text on its price position. A
// lowboard measures the processing from the owning element's left edge, a wall unit from the accessory's own. Each accessory counts once, also
// when two of those elements share their top object.
Bearbeitungen Bearbeitungsspalten(Lowboard& e, RunContext& c, CPO_QV* stueck, CPO_QV* preis,
                                  CQxStringDataTable* tabelle, QvLong zeile, bool vomBesitzer) {
    Bearbeitungen zaehler;
    const CQxStringDataTable* besitzer = zelvaro_rules::VorhandeneTabelle(stueck->GetPOFromLO(), QV_GENLINEOWNER);
    std::set<const CPO_QV*> gesehen;
    QvLong spalte = 0;
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(besitzer); ++row) {
        CPO_QV* element = zelvaro_rules::LebendesObjekt(besitzer, row);
        if (element == nullptr) continue;
        const double versatz = ImElement(e, element->GetP1w()).x;
        JedesObjekt(ClTools::SearchHighestPo(element, 1, 0, 0, false), PID_ACCESSORY_PROPERTY, [&](CPO_QV* zubehoer) {
            if (!gesehen.insert(zubehoer).second) return;
            const double p = zubehoer->F_GD(FN_ZELVARO_DURCHLASSPOSITION_X_D, kOhnePosition);
            const std::string id = zubehoer->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, "");
            if (p < 0.0) return;
            const double xp = (vomBesitzer ? versatz : ImElement(e, zubehoer->GetP1w()).x) + p;
            if (xp < 0.0 || xp > stueck->GetDimX()) return;
            ++spalte;
            if (zubehoer->GetClassID() == CLASS_TARVO_EIGENSCH_TVHALTER) ++zaehler.tv;
            if (zubehoer->GetClassID() == CLASS_TARVO_EIGENSCH_LADRIX) ++zaehler.ladrix;
            const std::string position = Qv2String(xp);
            const std::string text = c.Text("txt_BEARBEITUNG_DP") + " " + position + "mm (" + c.Text(id) + ")";
            if (tabelle != nullptr) {
                tabelle->Set(spalte, zeile, text);
                tabelle->Set(spalte, zeile + 1, id);
                tabelle->Set(spalte, zeile + 2, position);
            }
            Text(preis, text);
        });
    }
    return zaehler;
}

// A glass plate is ordered with its delivery time (a FENIX piece has none) and, from the program's length limit on,
// as the large variant.
void Glasplatte(Lowboard& e, RunContext& c, TarvoZustand& z, CPO_QV* stueck, CPO_QV* preis) {
    z.glas = true;
    if (stueck->GetLongLocal(PID_TOP_PLATE_FENIX, 0) == 0) Text(preis, c.Text("txtDeliveryTime_Glass"));
    zelvaro_rules::GrossmontageSchluessel(&e, preis, preis->GetDimX());
}

// A piece with more processings of TV holders or chargers than the program allows gets the hint marker; a device
// without a limit in the catalogue is not checked.
void Bearbeitungsgrenze(Lowboard& e, CPO_QV* stueck, const Bearbeitungen& zaehler) {
    const QvLong maxTV = zelvaro_rules::TabellenschalterLong(&e, CTP_ZELVARO_MAX_BEARBEITUNGEN_DECKPLATTE_L,
                                                             zelvaro_rules::kSchalterzeileSystem,
                                                             Qv2String(CLASS_TARVO_EIGENSCH_TVHALTER));
    const QvLong maxLadrix = zelvaro_rules::TabellenschalterLong(&e, CTP_ZELVARO_MAX_BEARBEITUNGEN_DECKPLATTE_L,
                                                                 zelvaro_rules::kSchalterzeileSystem,
                                                                 Qv2String(CLASS_TARVO_EIGENSCH_LADRIX));
    const bool zuVieleTV = maxTV > 0 && zaehler.tv > maxTV;
    const bool zuVieleLadrix = maxLadrix > 0 && zaehler.ladrix > maxLadrix;
    if (!zuVieleTV && !zuVieleLadrix) return;
    const QvPoint3 masse(stueck->GetDimX(), stueck->GetDimY(), stueck->GetDimZ());
    zelvaro_rules::Hinweismarker(&e, kSlotHinweis[0], kSlotHinweis[1], masse, ImElement(e, stueck->GetP1w()),
                                 zelvaro_hint::kBearbeitungenDeckplatte);
}

}  // namespace

// The pieces of the top plate the element owns, each priced by its own position with its mounting, processing
// and glass texts; a lowboard also writes the shortening text and its processings in the rows of
// "BearbeitungInfo" (three rows per piece, in the order the pieces reach the table). Without a price position from
// the host the pass ends.
StepResult PreiseDeckplattenstuecke(Lowboard& e, RunContext& c, TarvoZustand& z, const Stueckpreise& art) {
    CQvVectorString stuecke;
    ClTools::SearchIfIsGenlineOwnerQW(&e, stuecke, CLASS_TARVO_CL_DECKPLATTE);
    CQxStringDataTable* tabelle = art.lowboard ? zelvaro_rules::TableOf(&e, kBearbeitungInfo) : nullptr;
    if (tabelle != nullptr) tabelle->Reset();
    z.voll = false;
    z.glas = false;
    QvLong bearbeitet = 0;
    for (QvLong i = 0; i < stuecke.size(); ++i) {
        CPO_QV* stueck = zelvaro_rules::LebendesObjekt(stuecke[i]);
        if (stueck == nullptr) continue;
        Bearbeitungen zaehler;
        const std::string artikel = stueck->GetStringLocal(HOST_ID_ARTICLE, "");
        if (Gewoehnlich(z) && !artikel.empty()) {
            const bool montiert =
                zelvaro_rules::RowsOf(zelvaro_rules::VorhandeneTabelle(stueck, QV_GENLINE_PART_OWNER)) <= 1 &&
                CQvMath3D::Equal(stueck->GetDimX(), e.GetDimX(), art.toleranz);
            const QvLong k520 = zelvaro_rules::OptionsId(stueck, kOptionPlatte);
            const std::string ausfuehrung = zelvaro_rules::TextGeerbt(stueck, k520, "");
            const double x = ImElement(e, stueck->GetP1w()).x;
            const double preisX = art.lowboard ? x : e.GetDimX() - kPreisVersatzHaengeelement;
            CPO_QV* preis = zelvaro_rules::AufpreisPosition(
                &e, kSlotPlattenpreis, kPlattenpreisErste + i,
                {.artikel = artikel, .masse = {stueck->GetDimX(), stueck->GetDimY(), stueck->GetDimZ()}},
                QvPoint3(stueck->GetDimX(), stueck->GetDimY(), stueck->GetDimZ()), QvPoint3(preisX, 0.0, 0.0));
            if (preis == nullptr) return StepResult::Passende;
            zelvaro_rules::TextUnterId(preis, k520, ausfuehrung);
            zelvaro_rules::KeySetzen(preis, k520);
            preis->AddKey(PID_FRONT_PLATE_PART);
            if (art.lowboard) preis->AddKey(PID_TOP_PLATE_TAG);

            // The mount mark is written in its final state only: set, or removed.
            const std::string montage = c.Text(zelvaro_rules::kTextDeckplatteMontiert) + " ";
            if (montiert) {
                preis->AddString(PID_TOP_PLATE_MOUNTED, kJa, true);
                Text(preis, montage + c.Text(zelvaro_rules::kTextJa));
            } else {
                preis->DelString(PID_TOP_PLATE_MOUNTED);
                Text(preis, montage + c.Text(zelvaro_rules::kTextNein));
            }

            if (art.lowboard) {
                if (e.F_GL(FN_ZELVARO_VERLAENGERUNG_NICHT_ERLAUBT_L, 0) != 1 && z.oben != nullptr) {
                    e.F_SD(FN_ZELVARO_KORPUS_VERLAENGERUNG_DY_D,
                           z.oben->GetDimY() - z.oben->F_GD(FN_ZELVARO_INIT_DY_D, 0.0));
                }
                const QvLong k524 = zelvaro_rules::OptionsId(&e, kOptionKuerzung);
                zelvaro_rules::TextUnterId(preis, k524, "");
                const std::string kuerzung = Kuerzungstext(e, c, stueck, artikel);
                if (!kuerzung.empty()) zelvaro_rules::TextUnterId(preis, k524, kuerzung);
            }

            const QvLong zeile = kZeilenJeStueck * bearbeitet++;
            if (tabelle != nullptr) tabelle->Set(0, zeile, preis->GetGUID());
            z.platte = true;
            if (CQvMath3D::Equal(x, 0.0, art.toleranz) && CQvMath3D::Equal(e.GetDimX(), stueck->GetDimX(), art.toleranz)) {
                z.voll = true;
            }
            if (tabelle != nullptr || !art.lowboard) {
                zaehler = Bearbeitungsspalten(e, c, stueck, preis, tabelle, zeile, art.lowboard);
            }
            if (e.GetLongLocal(PID_GLASS_TOP_PLATE, 0) != 0) Glasplatte(e, c, z, stueck, preis);
        }
        if (art.lowboard) Bearbeitungsgrenze(e, stueck, zaehler);
    }
    return StepResult::Weiter;
}

// The top plate the element lays, then the pieces of it the element owns.
StepResult TarvoDeckplatte(Lowboard& e, RunContext& c, TarvoZustand& z) {
    z.platte = !z.projektor && GetZelvaroUtil()->SetzeDeckplatteTarvo(&e);
    return PreiseDeckplattenstuecke(e, c, z, {.lowboard = true, .toleranz = kBreitentoleranz});
}

// What the element tells the order about its top plate: mounted and glass, or the projector element's finish and
// large variant.
// Both marks start empty on every pass; a mark the pass then sets or removes is written once, in its final state (an
// empty text written and removed again in the same step would insert and take out the string each pass).
StepResult TarvoDeckplattenstatus(Lowboard& e, RunContext& c, TarvoZustand& z) {
    const bool gewoehnlich = Gewoehnlich(z);
    if (!gewoehnlich) e.AddString(PID_GLASS_TOP_PLATE_MARK, "", true);
    if (!gewoehnlich || !z.platte) e.AddString(PID_TOP_PLATE_MOUNTED, "", true);
    if (gewoehnlich) {
        if (z.platte) {
            const std::string montage = c.Text(zelvaro_rules::kTextDeckplatteMontiert) + " ";
            if (z.voll) {
                e.AddString(PID_TOP_PLATE_MOUNTED, kJa, true);
                Text(&e, montage + c.Text(zelvaro_rules::kTextJa));
            } else {
                e.DelString(PID_TOP_PLATE_MOUNTED);
                Text(&e, montage + c.Text(zelvaro_rules::kTextNein));
            }
        }
        if (z.glas) {
            e.AddString(PID_GLASS_TOP_PLATE_MARK, kJa, true);
        } else {
            e.DelString(PID_GLASS_TOP_PLATE_MARK);
        }
    }
    if (z.projektor) {
        const QvLong k520 = zelvaro_rules::OptionsId(&e, kOptionPlatte);
        zelvaro_rules::KeySetzen(&e, k520);
        zelvaro_rules::TextUnterId(&e, k520, z.option520);
        e.AddKey(PID_TOP_PLATE_LARGE);
    }
    return StepResult::Weiter;
}

// ----- Equipment -----------------------------------------------------------------------------------------------------

namespace {

// One side's subwoofer codes of a projector element: the codes with their separators, and the text with the
// price of as many subwoofers as codes.
void SubwooferSeite(Lowboard& e, RunContext& c, const std::string& key, const std::string& textKey,
                    const std::string& codes, QvLong anzahl, double einzelpreis) {
    if (codes.empty()) return;
    const std::string getrennt = MitTrennern(codes);
    e.F_SS(key, getrennt);
    Text(&e, c.Text(textKey) + " " + c.Text("txtCode_" + getrennt) + " (" + getrennt + ") (" +
                 Qv2String(static_cast<double>(anzahl) * einzelpreis) + ",-)");
}

}  // namespace

// More than one subwoofer opening is a hint on the element; a single one with a model gets the model's text and
// price on the target object.
void EinzelnerSubwoofer(Lowboard& e, RunContext& c, QvLong anzahl, const std::string& modell, CPO_QV* ziel) {
    if (anzahl > 1) e.RedBoxAddEntry(zelvaro_hint::kMehrereSubwooferOeffnungen);
    if (anzahl == 1 && !modell.empty() && ziel != nullptr) {
        const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileSubwoofer, e.GetDimX(), e.GetDimZ());
        Text(ziel, zelvaro_rules::TextMitPreis(c.Text("SubwooferInfo") + " " + modell,
                                               zelvaro_rules::ArtikelPreis(&e, artikel)));
    }
}

// Subwoofer openings under the element: an ordinary element takes one (with its model's text), more than one is a
// hint; a projector element joins the side codes of its openings.
StepResult TarvoSubwoofer(Lowboard& e, RunContext& c, TarvoZustand& z) {
    const bool projektor = z.projektor;
    e.F_SS(FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S, "");
    e.F_SS(FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_RECHTS_S, "");
    QvLong n = 0;
    std::string modell;
    std::string links, rechts;
    QvLong anzahlLinks = 0, anzahlRechts = 0;
    JedesObjekt(&e, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, [&](CPO_QV* oeffnung) {
        if (oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 1) return;
        if (!projektor) {
            ++n;
            modell = GetQvInfoCenter()->BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0);
            return;
        }
        const std::string l = Ap(oeffnung, FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S);
        const std::string r = Ap(oeffnung, FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_RECHTS_S);
        if (!l.empty()) {
            links += l;
            ++anzahlLinks;
        }
        if (!r.empty()) {
            rechts += r;
            ++anzahlRechts;
        }
    });
    EinzelnerSubwoofer(e, c, n, modell, &e);
    if (projektor) {
        const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileSubwoofer, e.GetDimX(), e.GetDimZ());
        const double einzelpreis = zelvaro_rules::ArtikelPreis(&e, artikel);
        SubwooferSeite(e, c, FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_LINKS_S, "txtSubwooferElementLinks", links,
                       anzahlLinks, einzelpreis);
        SubwooferSeite(e, c, FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_RECHTS_S, "txtSubwooferElementRechts", rechts,
                       anzahlRechts, einzelpreis);
    }
    return StepResult::Weiter;
}

// TV holders of the group: a placed holder keeps the default-finish option, shows its position and needs depth; a
// cable opening is priced by its position; without either the passage suffix follows the shortened depth.
StepResult TarvoTVHalter(Lowboard& e, RunContext& c, TarvoZustand& z) {
    e.F_SS(FN_ZELVARO_KK_TV_SUFFIX_S, "");
    zelvaro_rules::KeyEntfernen(&e, z.k591);
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        const std::string pos = Ap(halter, FN_ZELVARO_TV_HALTER_POSITION_S);
        if (zustand == kTVHalterPlatziert) {
            zelvaro_rules::KeySetzen(&e, z.k591);
            if (!pos.empty() && e.F_GL(FN_ZELVARO_IST_GESTAPELT_L, 0) == 0 && !z.dorskEigen) {
                Text(&e, c.Text(kTVHalterPos) + " " + pos);
            }
            e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, "_TV");
            e.F_SS(FN_ZELVARO_KK_TV_SUFFIX_S, "_KK");
            z.tvHalter = true;
            const double tiefe = zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_TIEFE_MIT_TVHALTER_D);
            if (e.F_GL(FN_ZELVARO_TVHALTER_TIEFENPRUEFUNG_L, 0) != 0 && tiefe > 0.0 && e.GetDimY() < tiefe) {
                e.RedBoxAddEntry(zelvaro_hint::kTVHalterZuFlach);
            }
        } else if (zustand == kTVHalterKabeloeffnung) {
            z.kabeloeffnung = true;
            e.F_SS(FN_ZELVARO_KK_TV_SUFFIX_S, "_KK");
            if (!pos.empty()) {
                zelvaro_rules::RegistriereArtikel(
                    &e, zelvaro_rules::ZweiBereicheArtikel(&e, kZeileKabeldurchlass, e.GetDimX(), e.GetDimZ()));
                Text(&e, c.Text(kKabeloeffnungPos) + " " + pos);
            }
        } else if (zustand == 0) {
            const bool rohr = GetZelvaroUtil()->KorpusGekuerztDim("Y", &e) && e.F_GL(FN_ZELVARO_MITTELSTEG_ROHR_L, 0) != 0;
            e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, rohr ? "_TV" : "");
        }
    });
    return StepResult::Weiter;
}

// Chargers of the group: their positions, or a projector element's joined codes; a charger beside a placed TV
// holder on a carcass shortened in width needs the program's consent.
StepResult TarvoLadrix(Lowboard& e, RunContext& c, TarvoZustand& z) {
    e.DelString(PID_LADRIX_POSITION_TEXT);
    std::string codes;
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_LADRIX, [&](CPO_QV* ladrix) {
        if (GetZelvaroUtil()->LadrixPraesenz(ladrix) != 1) return;
        z.ladrix = true;
        const std::string pos = Ap(ladrix, FN_ZELVARO_LADRIX_POSITION_S);
        if (z.projektor) {
            codes += pos;
        } else if (!pos.empty()) {
            Text(&e, c.Text("txt_LADRIX_POS") + " " + pos);
        }
    });
    if (z.projektor && !codes.empty()) {
        const std::string getrennt = MitTrennern(codes);
        e.AddString(PID_LADRIX_POSITION_TEXT, getrennt, true);
        Text(&e, c.Text("txtLadrix") + " " + c.Text("txtCode_" + getrennt) + " (" + getrennt + ")");
    }
    if (z.ladrix && z.tvHalter && GetZelvaroUtil()->KorpusGekuerztDim("X", &e) &&
        e.F_GL(FN_ZELVARO_LADRIX_GEKUERZT_L, 0) != 0 && !z.projektor) {
        e.RedBoxAddEntry(zelvaro_hint::kLadrixGekuerzt);
    }
    return StepResult::Weiter;
}

// A connectivity top unit on the element: its visible sides ("LR" shows as "L"); only a projector element keeps
// the finish option of its top plate.
void LirvanText(Lowboard& e, RunContext& c) {
    std::string seiten;
    if (GetZelvaroUtil()->HatAufgesetztLirvan(&e, seiten)) {
        if (seiten == "LR") seiten = "L";
        Text(&e, c.Text("txt_AUFSATZ_LIRVAN") + " " + seiten);
    }
}

StepResult TarvoLirvan(Lowboard& e, RunContext& c, TarvoZustand& z) {
    LirvanText(e, c);
    if (!z.projektor) zelvaro_rules::KeyEntfernen(&e, zelvaro_rules::OptionsId(&e, kOptionPlatte));
    return StepResult::Weiter;
}

StepResult TarvoKabelkanal(Lowboard& e, RunContext& c, TarvoZustand& z) {
    CSearchLOList kanaele;
    kanaele.SearchKey(z.oben, CLASS_TARVO_EIGENSCH_KABELKANAL, kSuchtiefe);
    for (QvLong i = 0; i < kanaele.GetLOCount(); ++i) {
        if (kanaele.GetLO(i)->GetLongLocal(PID_CABLE_DUCT_PRESENT, 0) >= 1) {
            Text(&e, c.Text("html_Kabelkanal") + ": " + c.Text(zelvaro_rules::kTextJa));
            break;
        }
    }
    return StepResult::Weiter;
}

// The optional cable passage of an element with a connectivity top unit, a cable opening or a charger.
StepResult TarvoKabeldurchlass(Lowboard& e, RunContext&, TarvoZustand& z) {
    e.FeatureDelFeature(FN_ZELVARO_TARVO_KD_OPTIONAL_BG_SUFFIX_S);
    std::string seiten;
    const bool lirvan = GetZelvaroUtil()->HatAufgesetztLirvan(&e, seiten);
    if ((lirvan || z.kabeloeffnung || z.ladrix) && !z.projektor) {
        e.F_SS(FN_ZELVARO_TARVO_KD_OPTIONAL_BG_SUFFIX_S, "_Kabeldurchlass");
    }
    return StepResult::Weiter;
}

// The special-size check, and the depth the flexible drawers add from the program's depth on (a program without
// that depth adds none).
StepResult TarvoSondermassPruefung(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->PosPruefenSondermass(&e);
    const double tiefe = zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D);
    e.F_SD(FN_ZELVARO_ADDITIONAL_DY_D, tiefe > 0.0 && e.GetDimY() >= tiefe ? kZusatztiefe : 0.0);
    return StepResult::Weiter;
}

// Shelf inserts in the element's compartments, where the program bills them with the carcass: counted by
// compartment for the order note (for example "2L-1M"), and priced except those without their own position.
StepResult TarvoEinlegeboeden(Lowboard& e, RunContext& c) {
    const QvLong verrechnung = zelvaro_rules::SchalterLong(&e, zelvaro_rules::kSchalterEinlegebodenMitKorpus);
    if (verrechnung == 0) return StepResult::Weiter;
    QvLong anzahl[std::size(kFaecher)] = {};
    QvLong ohne = 0;
    std::string artikel;
    std::set<const CPO_QV*> gezaehlt;
    JedesObjekt(&e, HOST_KEY_FITTING, [&](CPO_QV* fach) {
        const std::string fachId = Ap(fach, FN_ZELVARO_INNENFACH_ID_S);
        if (fachId.empty()) return;
        JedesObjekt(fach, CLASS_TARVO_BG_FITTING_INSERT, [&](CPO_QV* einsatz) {
            if (!gezaehlt.insert(einsatz).second) return;
            CSearchLOList positionen;
            positionen.SearchKey(einsatz, HOST_KIND_SURCHARGE_POSITION, kSuchtiefe);
            if (positionen.GetLOCount() == 0) {
                ++ohne;
            } else if (artikel.empty()) {
                artikel = positionen.GetLO(0)->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
            }
            for (std::size_t i = 0; i < std::size(kFaecher); ++i) {
                if (fachId == kFaecher[i]) ++anzahl[i];
            }
        });
    });
    e.AddString(PID_ERP_NOTE_844, "", true);
    std::string liste, zusammenfassung;
    QvLong summe = 0;
    for (std::size_t i = 0; i < std::size(kFaecher); ++i) {
        if (anzahl[i] <= 0) continue;
        summe += anzahl[i];
        liste += ", " + Qv2String(anzahl[i]) + "x" + kFaecher[i];
        zusammenfassung += "-" + Qv2String(anzahl[i]) + kFaecher[i];
    }
    if (!zusammenfassung.empty()) e.AddString(PID_ERP_NOTE_844, QVSubstr(zusammenfassung, 1, 0, ""), true);
    if (!liste.empty()) {
        const double preis = static_cast<double>(summe - ohne) * zelvaro_rules::ArtikelPreis(artikel);
        Text(&e, c.Text("txt_inklfachboden") + " " + QVSubstr(liste, 1, 0, "") + " (" + Qv2String(preis) + ",-)");
    }
    return StepResult::Weiter;
}

// ----- Closing values ----------------------------------------------------------------------------------------------

StepResult TarvoDeckplattenVorwert(Lowboard& e, RunContext&) {
    e.F_SL("FN_DECKPLATTE_VORWERT_L", e.GetLongLocal(PID_GLASS_TOP_PLATE, 0));
    return StepResult::Weiter;
}

// An element whose animation started (or any element in the viewer) carries the animation suffix.
StepResult TarvoAnimation(Lowboard& e, RunContext&) {
    const bool animiert = e.GetLongLocal(PID_ANIMATED, 0) == 1 || zelvaro_rules::IstViewerModus();
    e.F_SS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, animiert ? "_animiert" : "");
    return StepResult::Weiter;
}

// The projector element's info text of the large variant, named by the program for its model.
StepResult TarvoTxlInfo(Lowboard& e, RunContext& c, TarvoZustand& z) {
    if (!z.projektor) return StepResult::Weiter;
    const std::string key = zelvaro_rules::SchalterText(&e, e.GetStringGlobal(HOST_ID_ARTICLE, "", 0), "INFO_TEXT_TXL");
    Text(&e, GetQvInfoCenter()->GetText(key, 0, c.manufacturer, c.program));
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard

// ----- The TARVO wall unit's block ---------------------------------------------------------------------------------

namespace zelvaro_pipelines::lowboard {

namespace {

constexpr QvLong kOption509 = 509;
// A wall unit lays its top plate 12 high.
constexpr double kDeckplattenhoehe = 12.0;
// A wall unit's pieces are mounted and span it within this.
constexpr double kHaengeToleranz = 0.001;
// Top-plate switch: never, always; any other value lays the plate automatically below the program's height
// limit, -1 is "not set yet".
constexpr QvLong kDeckplatteNie = 0;
constexpr QvLong kDeckplatteImmer = 1;
constexpr QvLong kDeckplatteUngesetzt = -1;

}  // namespace

StepResult HaengeSondermasse(Lowboard& e, RunContext&) {
    if (e.F_GL(FN_ZELVARO_DORSK_L, 0) == 0) {
        ZelvaroUtil* util = GetZelvaroUtil();
        util->SetzeSonderabmessungen(&e);
        util->KorpusFlexibelInfoText(&e);
    }
    return StepResult::Weiter;
}

// The element's own GUID, then the options it keeps: finish (checked against the program), set-up type, 509, and
// option 522 naming the element.
StepResult HaengeOptionen(Lowboard& e, RunContext& c) {
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);
    QvLong keys[4] = {};
    const QvLong optionen[4] = {kOptionFinish, kOptionAufstellart, kOption509, kOptionGuid};
    for (std::size_t i = 0; i < std::size(optionen); ++i) {
        keys[i] = zelvaro_rules::OptionsKey(&e, optionen[i]);
    }
    const std::string finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, keys[0]);
    GetZelvaroUtil()->PruefeFarbtonAufGueltigkeit(&e, finish);
    zelvaro_rules::TextUnterId(&e, keys[3], c.Guid(e));
    return StepResult::Weiter;
}

// A carcass that takes a decor front keeps front option 501 unless its front is fabric; option 520 (the top
// plate's finish) always.
StepResult HaengeDekorfront(Lowboard& e, RunContext&, TarvoZustand& z) {
    z.dekor = e.F_GL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, 0) != 0 &&
              e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0) != kStoffFront;
    const QvLong k501 = zelvaro_rules::OptionsId(&e, kOptionFront1);
    if (z.dekor) {
        zelvaro_rules::KeySetzen(&e, k501);
    } else {
        zelvaro_rules::KeyEntfernen(&e, k501);
    }
    zelvaro_rules::OptionsKey(&e, kOptionPlatte);
    return StepResult::Weiter;
}

// A fabric front: the front suffix, the fabric's finish group and name, and the fabric-flap surcharge with its
// text. Front option 502 follows the carcass's fabric-front flag.
StepResult HaengeStofffront(Lowboard& e, RunContext& c) {
    const QvLong k502 = zelvaro_rules::OptionsId(&e, kOptionFront2);
    if (e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0) == kStoffFront) {
        e.F_SS(FN_ZELVARO_FRONTSUFFIX_S, kSuffixStoff);
        const std::string stoff = zelvaro_rules::TextGeerbt(&e, k502, "");
        Text(&e, zelvaro_rules::MakerText(Qv2String(k502), "finish-groups") + ": " +
                     zelvaro_rules::MakerText(stoff, "finish"));
        const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileStoffklappe, e.GetDimX(), e.GetDimZ());
        Stoffposition(e, zelvaro_rules::kSlotStoffklappe, artikel);
        Text(&e, zelvaro_rules::TextMitPreis(c.Text("txt_STOFFKLAPPE"), zelvaro_rules::ArtikelPreis(&e, artikel)));
    } else {
        e.FeatureDelFeature(FN_ZELVARO_FRONTSUFFIX_S);
    }
    if (e.F_GL(FN_ZELVARO_KORPUS_MIT_STOFFFRONT_L, 0) != 0) {
        zelvaro_rules::KeySetzen(&e, k502);
    } else {
        zelvaro_rules::KeyEntfernen(&e, k502);
    }
    return StepResult::Weiter;
}

// The plinth transfer runs once, both passes at once, unless the element still lies in the drop buffer.
StepResult HaengeSockel(Lowboard& e, RunContext&) {
    if (!GetQvMc()->IsLOinDropInBuffer(&e)) GetZelvaroUtil()->SockeluebertragungTarvo(&e, true, true);
    return StepResult::Weiter;
}

StepResult HaengeMindesthoehe(Lowboard& e, RunContext&) {
    if (!GetQvMc()->IsLOinDropInBuffer(&e)) zelvaro_rules::AufMindesthoehe(&e);
    return StepResult::Weiter;
}

// A carcass with a decor front carries the top-plate switch and its box.
StepResult HaengeDeckplattenbox(Lowboard& e, RunContext&, TarvoZustand& z) {
    if (!z.dekor) return StepResult::Weiter;
    e.AddKey(PID_WALL_UNIT_HANGING);
    zelvaro_rules::KontaktboxUeberElement(&e, PID_WALL_UNIT_HANGING);
    return StepResult::Weiter;
}

// The top plate by the switch: a carcass whose plate is only laid on request starts with the switch off; an
// automatic switch lays it while the element's top stays within the program's height limit (none without a
// limit); a carcass that never takes one loses the switch. Only a decor carcass lays one. Then the pieces the
// element owns are priced.
StepResult HaengeDeckplatte(Lowboard& e, RunContext& c, TarvoZustand& z) {
    if (e.F_GL(FN_ZELVARO_DECKPLATTE_NUR_MANUELL_L, 0) == 1 &&
        e.GetLongLocal(PID_WALL_UNIT_HANGING, kDeckplatteUngesetzt) == kDeckplatteUngesetzt) {
        e.AddLong(PID_WALL_UNIT_HANGING, kDeckplatteNie);
    }
    bool erlaubt = true;
    const QvLong schalter = e.GetLongLocal(PID_WALL_UNIT_HANGING, kDeckplatteUngesetzt);
    if (schalter == kDeckplatteNie) {
        erlaubt = false;
    } else if (schalter != kDeckplatteImmer) {
        const double grenze = zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_TARVO_MAXHOEHE_DP_AUTOMATIK_D);
        if (e.GetP5w()[2] > grenze) erlaubt = false;
    }
    if (e.F_GL(FN_ZELVARO_DECKPLATTE_NICHT_SETZEN_L, 0) != 0) {
        e.DelKey(PID_WALL_UNIT_HANGING);
        erlaubt = false;
    }
    if (erlaubt && z.dekor) {
        e.F_SD(FN_ZELVARO_DECKPLATTE_DZ_D, kDeckplattenhoehe);
        z.platte = GetZelvaroUtil()->SetzeDeckplatteTarvo(&e);
    } else {
        e.F_SD(FN_ZELVARO_DECKPLATTE_DZ_D, 0.0);
        e.GetGenLines()->Reset();
        z.platte = false;
    }
    return PreiseDeckplattenstuecke(e, c, z, {.lowboard = false, .toleranz = kHaengeToleranz});
}

// Subwoofer openings in the group: one with a model is billed on the top object.
StepResult HaengeSubwoofer(Lowboard& e, RunContext& c, TarvoZustand& z) {
    CPO_QV* oben = z.oben;
    QvLong n = 0;
    std::string modell;
    JedesObjekt(oben, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, [&](CPO_QV* oeffnung) {
        if (oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 1) return;
        ++n;
        modell = GetQvInfoCenter()->BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0);
    });
    EinzelnerSubwoofer(e, c, n, modell, oben);
    return StepResult::Weiter;
}

// TV holders in the group: a placed holder's position, a cable opening's position with its article.
StepResult HaengeTVHalter(Lowboard& e, RunContext& c, TarvoZustand& z) {
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand != kTVHalterPlatziert && zustand != kTVHalterKabeloeffnung) return;
        const std::string pos = Ap(halter, FN_ZELVARO_TV_HALTER_POSITION_S);
        if (pos.empty()) return;
        if (zustand == kTVHalterPlatziert) {
            Text(&e, c.Text(kTVHalterPos) + " " + pos);
        } else {
            zelvaro_rules::RegistriereArtikel(
                &e, zelvaro_rules::ZweiBereicheArtikel(&e, kZeileKabeldurchlass, e.GetDimX(), e.GetDimZ()));
            Text(&e, c.Text(kKabeloeffnungPos) + " " + pos);
        }
    });
    return StepResult::Weiter;
}

StepResult HaengeLadrix(Lowboard& e, RunContext& c, TarvoZustand& z) {
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_LADRIX, [&](CPO_QV* ladrix) {
        if (GetZelvaroUtil()->LadrixPraesenz(ladrix) != 1) return;
        const std::string pos = Ap(ladrix, FN_ZELVARO_LADRIX_POSITION_S);
        if (!pos.empty()) Text(&e, c.Text("txt_LADRIX_POS") + " " + pos);
    });
    return StepResult::Weiter;
}

StepResult HaengeLirvan(Lowboard& e, RunContext& c) {
    LirvanText(e, c);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
