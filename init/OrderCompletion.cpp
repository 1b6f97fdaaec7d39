// The completion of a collected order: after the host collected the order (message 100) the maker's rules add the
// positions no planning object carries (the electric-drawer kit, flexible-size articles, program information
// articles, fitting cartons, country add-ons, special-size surcharges, the sound positions and the dealer's
// recommendation code); before the user removes a recommendation (message 510) it is remembered, so that it is not
// offered again.
#include "init/OrderCompletion.h"

#include <iterator>
#include <map>
#include <set>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/Module.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

using namespace zelvaro_lines;

constexpr QvLong kSuchtiefe = 16;
constexpr QvLong kTabelleAuftrag = 150;
constexpr QvLong kVariableEntfernteZeile = 2000;
constexpr char kTabelleEntfernt[] = "ZELVARO_REMOVED_ADDITIONALPOSITIONS";
constexpr char kTabelleZusatzartikel[] = "erp-addzuxxxx";
constexpr char kEmpfehlung[] = "#RECOMMENDATION";

// Columns of the scene's table 150.
constexpr QvLong kSpalteArtikel = 2;
constexpr QvLong kSpalteHerkunft = 29;
constexpr QvLong kSpalteHersteller = 35;

// The electric-drawer connection kit.
constexpr char kFunktionElektrisch[] = "J";
constexpr char kAnschlusssatz[] = "ZU1840";
constexpr char kTextVersion[] = "txt_VERSION";
constexpr char kRegionOhneText[] = "EU";
constexpr char kGlobalVerzeichnis[] = "-global";

// The regions whose orders get the country add-ons.
constexpr const char* kRegionenMitZusatz[] = {"REGION_GB", "REGION_UK"};

// The flexible-size articles of a line: the article of the first flex key, and of the second, which ends the search.
struct FlexZeile {
    const char* programm;
    const char* artikel1;
    const char* artikel2;
};
constexpr FlexZeile kFlexartikel[] = {
    {kProgrammFALVE, "FQ-FLEX01", "FQ-FLEX02"},
    {kProgrammVESK, "VQ-FLEX01", "VQ-FLEX02"},
};

// The information article of a planned program (TARVO has its own rule).
struct InfoZeile {
    const char* programm;
    const char* artikel;
};
constexpr InfoZeile kInfoartikel[] = {
    {kProgrammVELD, "ZU9999"}, {kProgrammGRENT, "GJ9999"}, {kProgrammVESK, "VQ9999"}, {kProgrammLUMB, "LQ9999"},
    {kProgrammLUM1, "LQ9999"}, {kProgrammPRAV, "PJ9999"},  {kProgrammUVNO, "UQ9999"}, {kProgrammPOSX, "PO9999"},
    {kProgrammMIRA, "MQ9999"}, {kProgrammFALVE, "FQ9999"}, {kProgrammPROJ, "RQ9999"}, {kProgrammKDRO, "KDO9999"},
    {kProgrammKDRS, "KDS9999"}, {kProgrammKDRM, "KDM9999"}, {kProgrammKDRP, "KDP9999"}, {kProgrammKDRV, "KDV9999"},
    {kProgrammKDRK, "KDK9999"},
};
constexpr char kInfoTarvo[] = "TQ9999";
constexpr char kInfoTarvoProjektor[] = "TXL9999";

constexpr char kSchalterBeschlagkarton[] = "BESCHLAGKARTON";
constexpr char kSchalterSondermassAufpreis[] = "SONDERMASS_FLEX_AUFPREIS";

CPO_QV* Szene() { return GetQvMc()->PointerGetScenePointer(); }

std::string Programm(const CPO_QV* object) { return object->GetStringGlobal(HOST_ID_PROGRAM, "", 0); }

// The objects under the scene with the key: the host's search to a depth, or its recursive search.
CSearchLOList Suche(QvLong key) {
    CSearchLOList list;
    list.SearchKey(Szene(), key, kSuchtiefe);
    return list;
}
CSearchLOList SucheRekursiv(QvLong key) {
    CSearchLOList list;
    list.SearchKeyRecursivDown(key, Szene(), false, false);
    return list;
}

// The customer group the dealer's information table gives the maker.
std::string Kundengruppe() { return HaendlerWert("CUSTOMERGROUP"); }

// The electric-drawer connection kit: once when any drawer has the electric function, with the data of the last
// such drawer.
void Anschlusssatz(ZugefuegteArtikel& added) {
    const CSearchLOList drawers = Suche(CLASS_SCHUBLADE);
    bool gefunden = false;
    AutomatischePosition satz;
    satz.artikel = kAnschlusssatz;
    for (QvLong i = 0; i < drawers.GetLOCount(); ++i) {
        CPO_QV* drawer = drawers.GetLO(i);
        if (drawer == nullptr || drawer->GetStringLocal(PID_DRAWER_FUNCTION_ID, "") != kFunktionElektrisch) continue;
        gefunden = true;
        satz.programm = Programm(drawer);
        satz.hersteller = drawer->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0);
        const std::string maker = drawer->GetManufacturerName();
        const std::string verzeichnis = maker + kGlobalVerzeichnis;
        const std::string region = GetZelvaroUtil()->GetPriceRegion(drawer);
        std::string regionText = CQvInfoCenter::GetTextFromManufacturerDirectory("", region, verzeichnis, maker);
        if (regionText.empty()) regionText = kRegionOhneText;
        satz.textB =
            CQvInfoCenter::GetTextFromManufacturerDirectory("", kTextVersion, verzeichnis, maker) + ": " + regionText;
    }
    if (!gefunden) return;
    PositionEintragen(satz);
    added.Anhaengen(kAnschlusssatz, satz.programm);
}

// The flexible-size articles: per line the article of its elements' flex keys, the search of a line ending at its
// first element with the second key (the other line's elements are still looked at).
void Flexartikel(ZugefuegteArtikel& added) {
    std::string artikel[std::size(kFlexartikel)];
    bool fertig[std::size(kFlexartikel)] = {};
    const CSearchLOList objects = SucheRekursiv(HOST_KEY_MASTER);
    for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
        const CPO_QV* object = objects.GetLO(i);
        if (object == nullptr) continue;
        const std::string programm = Programm(object);
        for (std::size_t l = 0; l < std::size(kFlexartikel); ++l) {
            if (fertig[l] || programm != kFlexartikel[l].programm) continue;
            if (object->IfIsKey(PID_FLEX_SURCHARGE_1)) artikel[l] = kFlexartikel[l].artikel1;
            if (object->IfIsKey(PID_FLEX_SURCHARGE_2)) {
                artikel[l] = kFlexartikel[l].artikel2;
                fertig[l] = true;
            }
        }
    }
    for (std::size_t l = 0; l < std::size(kFlexartikel); ++l) {
        AddAutomaticAccessoryOnce(added, kFlexartikel[l].programm, artikel[l]);
    }
}

void Eintragen(ZugefuegteArtikel& added, const std::string& program, const std::string& article) {
    PositionEintragen({.hersteller = kHersteller, .programm = program, .artikel = article});
    added.Anhaengen(article, program);
}

// The information articles of a planned program; TARVO gets one for its ordinary elements and one for its
// projector elements.
void Infoartikel(ZugefuegteArtikel& added, const std::string& program) {
    if (program == kProgrammTARVO) {
        bool gewoehnlich = false;
        bool projektor = false;
        const CSearchLOList objects = SucheRekursiv(HOST_KEY_MASTER);
        for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
            const CPO_QV* object = objects.GetLO(i);
            if (object == nullptr || Programm(object) != kProgrammTARVO) continue;
            (object->F_GL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 0) == 1 ? projektor : gewoehnlich) = true;
        }
        if (gewoehnlich) Eintragen(added, program, kInfoTarvo);
        if (projektor) Eintragen(added, program, kInfoTarvoProjektor);
        return;
    }
    for (const InfoZeile& info : kInfoartikel) {
        if (program == info.programm) Eintragen(added, program, info.artikel);
    }
}

// The fitting cartons of the OEMX elements, each once.
void Beschlagkartons(ZugefuegteArtikel& added, const std::string& program) {
    CQvVectorString kartons;
    const CSearchLOList objects = SucheRekursiv(HOST_KEY_MASTER);
    for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
        CPO_QV* object = objects.GetLO(i);
        if (object == nullptr) continue;
        const std::string karton = CQvInfoCenter::CtpTableGetInfoValue(
            object, CTP_ZELVARO_SCHALTERKONSTANTE_S, std::string(),
            object->GetStringGlobal(HOST_ID_ARTICLE, "", 0), kSchalterBeschlagkarton, true);
        if (!karton.empty()) kartons.Add(karton, true);
    }
    for (const std::string& karton : kartons.Items()) Eintragen(added, program, karton);
}

// The country add-ons: the add-on of every surcharge position's article, booked under the position's program, then
// the add-ons of the added articles (those appended meanwhile included), each under the program of its article.
// An add-on already added, or already in the order as a surcharge position, is not added again, so that a chain
// that leads back ends.
void Laenderzusaetze(ZugefuegteArtikel& added) {
    std::set<std::string> besucht(added.artikel.Items().begin(), added.artikel.Items().end());
    const auto zusatz = [&](const std::string& article, const std::string& program) {
        const std::string addOn = GetErpAddZuArticle(article, kHersteller);
        if (addOn.empty() || !besucht.insert(addOn).second) return;
        Eintragen(added, program, addOn);
    };
    const CSearchLOList positions = Suche(HOST_KIND_SURCHARGE_POSITION);
    for (QvLong i = 0; i < positions.GetLOCount(); ++i) {
        if (const CPO_QV* position = positions.GetLO(i)) {
            besucht.insert(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""));
        }
    }
    for (QvLong i = 0; i < positions.GetLOCount(); ++i) {
        const CPO_QV* position = positions.GetLO(i);
        if (position == nullptr) continue;
        zusatz(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), Programm(position));
    }
    for (QvLong i = 0; i < added.artikel.size(); ++i) {
        const std::string article = added.artikel[i];
        const std::string program = added.programme[static_cast<std::size_t>(i)];
        zusatz(article, program);
    }
}

// The special-size surcharge of every program with a special-size element (its last element's article), in the
// programs' byte order.
void Sondermassaufpreise(ZugefuegteArtikel& added) {
    std::map<std::string, std::string> proProgramm;
    const CSearchLOList objects = SucheRekursiv(PID_SPECIAL_SIZE_FLEX);
    for (QvLong i = 0; i < objects.GetLOCount(); ++i) {
        CPO_QV* object = objects.GetLO(i);
        if (object == nullptr) continue;
        const std::string article = CQvInfoCenter::CtpTableGetInfoValue(
            object, CTP_ZELVARO_SCHALTERKONSTANTE_S, std::string(), kSchalterSondermassAufpreis, "", true);
        const std::string program = Programm(object);
        if (!article.empty() && !program.empty()) proProgramm[program] = article;
    }
    for (const auto& [program, article] : proProgramm) Eintragen(added, program, article);
}

}  // namespace

void PositionEintragen(const AutomatischePosition& p) {
    ClTools::ErpPelmarZubehoerMoebelprogAutomatischEintragen(
        p.hersteller, p.programm, p.programm, p.herkunft, p.artikel, p.menge, 0.0, 0.0, 0.0, "", "", "", "", "", "",
        "", 1, p.textA, p.textB, "", "", GemeinsameZubehoerliste(), "");
}

void AddAutomaticAccessoryOnce(ZugefuegteArtikel& added, const std::string& program, const std::string& article) {
    if (article.empty() || added.artikel.IsValueInList(article)) return;
    Eintragen(added, program, article);
}

bool IsRemovedAdditionalPosition(const std::string& article) {
    CTableContainerString* tables = Szene()->GetTableContainer();
    return tables->ExistsTable(kTabelleEntfernt) && tables->GetTablePointer(kTabelleEntfernt)->FindRow(0, article) != -1;
}

std::string GetErpAddZuArticle(const std::string& article, const std::string& manufacturer) {
    const CQxStringDataTable* table = CQvInfoCenter::ProgTableGet(kTabelleZusatzartikel, manufacturer, 2, "", -1,
                                                                  false, "");
    if (table == nullptr) return "";
    const QvLong row = table->FindRow(0, article);
    return row < 0 ? "" : table->GetString(1, row, "");
}

void PositionEntfernt() {
    const QvLong row = GetVarGlobalTemp()->GetLong(kVariableEntfernteZeile, -1);
    if (row < 0) return;
    const CQxStringDataTable* order = Szene()->GetTableContainerNumbered()->GetTable(kTabelleAuftrag);
    if (order == nullptr || order->GetRowCount() <= row) return;
    if (order->GetString(kSpalteHersteller, row, "") != kHersteller ||
        order->GetString(kSpalteHerkunft, row, "").find(kEmpfehlung) == std::string::npos) {
        return;
    }
    const std::string article = order->GetString(kSpalteArtikel, row, "");
    CQxStringDataTable* removed = Szene()->GetTableContainer()->GetTablePointer(kTabelleEntfernt);
    QvLong r = removed->FindRow(0, article);
    QvLong count = 1;
    if (r < 0) {
        r = removed->GetRowCount();
    } else {
        count = removed->GetLong(1, r, 0) + 1;
    }
    removed->Set(0, r, article);
    removed->Set(1, r, count);
}

void AuftragVervollstaendigen() {
    ZugefuegteArtikel added;
    const std::string kundengruppe = Kundengruppe();
    if (ProduktionLaeuft() && CQvEnviromentInfo::SwitchManufacturerInternalGet() == 1) DoERPConfig();
    Anschlusssatz(added);
    const CQvVectorString programme = GeplanteProgramme();
    Klangempfehlungen(programme, kundengruppe, added);
    Flexartikel(added);

    // Region and DORSK group come from the first planning object: without one there is no region and no skip.
    const CSearchLOList planningObjects = Suche(HOST_KEY_SCENE_OBJECT);
    CPO_QV* erstes = planningObjects.GetLOCount() > 0 ? planningObjects.GetLO(0) : nullptr;
    const std::string region = erstes != nullptr ? GetZelvaroUtil()->GetPriceRegion(erstes) : "";
    const CPO_QV* hoechstes = erstes != nullptr ? ClTools::SearchHighestPo(erstes, 1, false, false, false) : nullptr;
    const bool dorsk = hoechstes != nullptr && hoechstes->F_GL(FN_ZELVARO_DORSK_L, 0) != 0;
    for (const std::string& program : programme.Items()) {
        if (dorsk) continue;
        Infoartikel(added, program);
        if (program == kProgrammOEMX) Beschlagkartons(added, program);
    }
    bool mitZusatz = false;
    for (const char* r : kRegionenMitZusatz) mitZusatz = mitZusatz || region == r;
    if (mitZusatz && programme.size() > 0) Laenderzusaetze(added);

    Sondermassaufpreise(added);
    Haendlerempfehlung(kundengruppe, added);
}

std::string HaendlerWert(const std::string& variable) {
    const CQxStringDataTable* table = CQvInfoCenter::KantoDealerInfoTableGet();
    if (table == nullptr) return "";
    CQxStringDataTableQuery query;
    query.ResetSearch(true);
    query.AddFilter(0, 0, "VARFIELD");
    if (const QvLong branch = CQvInfoCenter::KantoDealerInfoGetFilialeId(); branch > 0) {
        query.AddFilter(1, 0, Qv2StringFormat("%d", static_cast<int>(branch)));
    }
    query.AddFilter(2, 0, kHersteller);
    query.AddFilter(3, 0, variable);
    CQvVectorLong rows;
    if (query.StartSearch(table, rows, true) <= 0) return "";
    return table->GetString(4, rows[0], "");
}

}  // namespace zelvaro_init
