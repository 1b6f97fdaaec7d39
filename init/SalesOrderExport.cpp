/*
 * Turns the host's collected order into sales-order XML files in the export folder. The export
 * collects and prints the order first, then builds one document per pass: first for the programs
 * without files of their own, then for each listed program. Every pass reads the collected tables
 * afresh, fills header and items, and writes only when it met order lines. The folder and the file
 * counter are shared by the passes, so a later file continues the numbering. Attributes come from
 * ERP variables on the planning objects, which must have been derived before the export starts.
 */
#include "init/SalesOrderExport.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvLevelOneCore.h"
#include "host/GrivetDLL.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "host/QvMcInterfaces.h"
#include "host/SimpleXML.h"
#include "init/ErpVariables.h"
#include "init/Module.h"
#include "init/XmlText.h"

namespace zelvaro_init {

namespace {

// The warning the dealer sees when the export cannot write a file or had to leave an element out.
constexpr QvLong kWarnungExport = 188;
constexpr char kWarnstelle[] = "WriteErpSalesOrdersXml";

constexpr QvLong kProduktionsnummer = 8000;
constexpr QvLong kSuchtiefe = 16;
// Numbered table on a planning object: column 0 holds the variable's name, column 1 its value.
constexpr QvLong kErpVariablen = 400;
constexpr QvLong kAuftragspositionen = 150;
// How many file names the export tries before it gives up: names taken meanwhile by someone else are skipped.
constexpr int kMeisteVersuche = 1000;

constexpr char kProlog[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr char kExportordner[] = "PROGINFO_ZELVARO_ERP_EXPORT_PATH_S";
// The setting is a list of programs separated by "#".
constexpr char kEigeneDateien[] = "PROGINFO_ZELVARO_ERP_EXPORT_SINGLE_PROG_S";
constexpr char kAusschluss[] = "erp-exclude";
constexpr char kArtikelabbildung[] = "erp-article-mapping";
// An order of this type gets an OrderType element without text.
constexpr char kAuftragsartOhne[] = "KA";
constexpr char kVersion[] = "VERSION";
constexpr char kTvHalter[] = "TV_HALTER";
// Order lines without a planning object that carry the scene's TV-holder count.
constexpr const char* kInfoartikel[] = {"WQ9999", "YQ9999", "KDO9999", "KDS9999"};

// Collected order: table 0 the blocks, table k + 1 the lines of block k.
constexpr QvLong kBlockHersteller = 0;
constexpr QvLong kBlockProgramm = 2;
constexpr QvLong kZeileGuid = 1;
constexpr QvLong kZeileArtikel = 2;
constexpr QvLong kZeileMenge = 5;
// Scene table 150: the collected positions.
constexpr QvLong kPositionArtikel = 2;
// Matched against the line's GUID when no planning object answers to it.
constexpr QvLong kPositionGuid = 3;
constexpr QvLong kPositionVersion = 43;

std::string Einstellung(const char* key) {
    return CQvInfoCenter::ProgInfoGetInfoValue(kHersteller, "", key, std::string(), 1);
}

const CQxStringDataTable* Herstellertabelle(const char* name, const std::string& manufacturer) {
    return CQvInfoCenter::ProgTableGet(name, manufacturer, 2, "", -1, false, "");
}

void Warnen(const std::string& text) {
    // The text goes in as an argument of "%s", not as the format, because it can contain file
    // names and ids in which a percent sign would otherwise be read as a format code.
    Grivet_File2(__LINE__, kWarnstelle, "%s", text.c_str());
    GetQvDaInfo()->InfoAddWarning(kWarnungExport, kWarnstelle, "%s", text.c_str());
}

// The programs that get files of their own, each once, without empty entries.
std::vector<std::string> EigeneProgramme() {
    // The order of the list is kept, since the index in the result is the pass number in
    // Durchlauf. The parts VELD, VESK, an empty one and VELD again give VELD, VESK and so two
    // passes after pass -1.
    CQvVectorString teile;
    SplitString(Einstellung(kEigeneDateien), "#", teile, false);
    std::vector<std::string> programme;
    for (QvLong i = 0; i < teile.size(); ++i) {
        const std::string programm = teile[i];
        if (programm.empty()) continue;
        bool doppelt = false;
        for (const std::string& da : programme) doppelt = doppelt || da == programm;
        if (!doppelt) programme.push_back(programm);
    }
    return programme;
}

bool IstInfoartikel(const std::string& article) {
    for (const char* info : kInfoartikel) {
        if (article == info) return true;
    }
    return false;
}

// An element that cannot be created is left out without stopping the export; an empty text still
// leaves the element in the document.
void Element(CSimpleXMLNodeWriter* parent, const char* name, const std::string& text) {
    if (CSimpleXMLNodeWriter* node = XmlElement(parent, name)) node->SetNodeText(ToXmlText(text));
}

// The scene's TV holders an info article counts: OEMX holders in state 1 or more, TARVO holders in state 1.
QvLong TvHalter() {
    CPO_QV* szene = GetQvMc()->PointerGetScenePointer();
    QvLong anzahl = 0;
    CSearchLOList oemx;
    oemx.SearchKey(szene, CLASS_OEMX_TVHALTER, kSuchtiefe);
    for (QvLong i = 0; i < oemx.GetLOCount(); ++i) {
        if (oemx.GetLO(i) != nullptr && oemx.GetLO(i)->GetLongLocal(PID_TV_HOLDER_STATE, 0) >= 1) ++anzahl;
    }
    CSearchLOList tarvo;
    tarvo.SearchKey(szene, CLASS_TARVO_EIGENSCH_TVHALTER, kSuchtiefe);
    // The state test differs from the one above: OEMX holders in states 0, 1 and 2 count as two,
    // TARVO holders in the same states as one.
    for (QvLong i = 0; i < tarvo.GetLOCount(); ++i) {
        if (tarvo.GetLO(i) != nullptr && tarvo.GetLO(i)->GetLongLocal(PID_TV_HOLDER_STATE, 0) == 1) ++anzahl;
    }
    return anzahl;
}

// Maker and program of one row of the block table. A position without a planning object has
// nothing else from which its ERP group could be looked up.
struct Block {
    std::string hersteller;
    std::string programm;
};

// ATTRIBUTE of a line: the object's ERP variables, or for a position without object its TV-holder count or
// version from the collected positions.
void AttributeFuellen(CSimpleXMLNodeWriter* attribute, const Block& block, const std::string& guid,
                      const std::string& article) {
    // A planning object found by the GUID takes precedence; the collected positions are searched
    // only when there is none.
    if (CPO_QV* object = GetQvMc()->SearchLObyGuid(guid, -1)) {
        Element(attribute, "Grp", GetErpGroupID(object, article));
        const CQxStringDataTable* variablen = object->GetTableContainerNumbered()->GetTable(kErpVariablen);
        for (QvLong row = 0; variablen != nullptr && row < variablen->GetRowCount(); ++row) {
            // The element name is data from the table, so it may be unusable as an XML name. The
            // pair is then left out and the rest of the variables still follow.
            if (CSimpleXMLNodeWriter* node = XmlElement(attribute, variablen->GetString(0, row, ""))) {
                node->SetNodeText(ToXmlText(variablen->GetString(1, row, "")));
            }
        }
        return;
    }
    const CQxStringDataTable* positionen =
        GetQvMc()->PointerGetScenePointer()->GetTableContainerNumbered()->GetTable(kAuftragspositionen);
    for (QvLong row = 0; positionen != nullptr && row < positionen->GetRowCount(); ++row) {
        const bool gleicherArtikel = positionen->GetString(kPositionArtikel, row, "") == article;
        // Info articles are recognised by the article alone, before the GUID is compared, because
        // their value is a count over the whole scene and not a property of one position.
        if (gleicherArtikel && IstInfoartikel(article)) {
            const std::string gruppe = GetErpGroupIDOfPosition(block.hersteller, block.programm, article);
            Element(attribute, "Grp", gruppe);
            PutErpVar(block.hersteller, block.programm, attribute, gruppe, kTvHalter, std::to_string(TvHalter()));
            continue;
        }
        // For other articles the first row with the line's GUID decides: it yields the version
        // when article and group fit, and ends the search either way.
        if (positionen->GetString(kPositionGuid, row, "") != guid) continue;
        if (gleicherArtikel && GetErpGroupIDOfPosition(block.hersteller, block.programm, article) == kVersion) {
            Element(attribute, "Grp", kVersion);
            PutErpVar(block.hersteller, block.programm, attribute, kVersion, kVersion,
                      positionen->GetString(kPositionVersion, row, ""));
        }
        return;
    }
}

// The id becomes part of a file name, so separators, dots and blanks are refused: "AB-12" passes,
// "AB/12" and "AB.12" do not. Comparing plain character ranges keeps the result independent of the
// locale.
bool IstSichereFirmenkennung(const std::string& company) {
    if (company.empty()) return false;
    for (const char c : company) {
        const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_';
        if (!erlaubt) return false;
    }
    return true;
}

// Writes the document under the lowest free number after counter: each candidate name is reserved by creating it
// exclusively, so that no file is ever replaced, and the writer then fills the reserved file.
void DateiSchreiben(CSimpleXMLNodeWriter& wurzel, const std::string& ordner, const std::string& company,
                    int& counter) {
    if (!IstSichereFirmenkennung(company)) {
        Warnen("company id \"" + company +
               "\" cannot name a sales-order file (letters, digits, \"-\" and \"_\" only): no file written");
        return;
    }
    std::error_code fehler;
    // The error code makes the test report false instead of throwing when the path cannot be
    // examined. Testing for an empty folder first also keeps ordner.back() below valid.
    if (ordner.empty() || !std::filesystem::is_directory(ordner, fehler)) {
        Warnen("export folder \"" + ordner + "\" is no folder: no sales-order file written");
        return;
    }
    std::string datum = GetQvDateTime()->GetCurrentDateTime_JJJJMMDD();
    // A colon is not allowed in Windows file names.
    datum = QXReplaceString(datum, ":", "");
    const char letztes = ordner.back();
    const std::string stamm = ordner + (letztes == '/' || letztes == '\\' ? "" : "/") + company + "_" + datum + "_";
    for (int versuch = 0; versuch < kMeisteVersuche; ++versuch) {
        // The counter belongs to the caller and advances on every try. If numbers 1 and 2 are
        // taken, this file gets 3 and the next pass begins at 4.
        const std::string name = stamm + std::to_string(++counter) + ".xml";
        // Mode "x" makes the creation fail when the file exists, so testing and reserving are one
        // step and two exports running at once cannot get the same name.
        std::FILE* reserviert = std::fopen(name.c_str(), "wx");
        if (reserviert == nullptr) {
            // Only a taken name is worth another number; any other error, such as a missing write
            // permission, would meet the next name as well.
            if (errno == EEXIST) continue;
            Warnen("sales-order file \"" + name + "\" cannot be created: no file written");
            return;
        }
        // Closed before the writer opens the same file by its name.
        std::fclose(reserviert);
        if (!wurzel.WriteToFile(name, "\"", false)) {
            // Removes the reserved file, so that no empty or half-written order stays in the
            // folder. The number remains used up.
            std::remove(name.c_str());
            Warnen("sales-order file \"" + name + "\" cannot be written: no file written");
        }
        return;
    }
    Warnen("no free sales-order file name in \"" + ordner + "\" after " + std::to_string(kMeisteVersuche) +
           " tries: no file written");
}

// One file: pass -1 takes every program not listed, pass p the listed program p alone. False when the collected
// order has no block table, which ends the export.
bool Durchlauf(int pass, const std::vector<std::string>& programme, std::string& ordner, int& counter) {
    // The root is owned here and freed on every return, also when the pass writes no file; the
    // child nodes are used only through plain pointers.
    auto wurzel = std::make_unique<CSimpleXMLNodeWriter>(ToXmlText("SalesOrders"), -1);
    wurzel->SetPreText(kProlog);
    QvLong positionen = 0;
    CSimpleXMLNodeWriter* order = wurzel->AddChildNode(ToXmlText("Order"));
    CVars* globale = GetVarGlobalTemp();
    const std::string company = globale->GetString(PID_ORDER_COMPANY_ID, "");
    if (order != nullptr) {
        const std::string gewaehlt = globale->GetString(PID_ERP_EXPORT_FOLDER, "");
        // A folder chosen by the user overrides the configured one. As ordner is the caller's
        // variable, the choice also holds for the following passes.
        if (!gewaehlt.empty()) ordner = gewaehlt;
        CSimpleXMLNodeWriter* kopf = XmlElement(order, "Header");
        if (kopf != nullptr) {
            const std::string auftragsart = globale->GetString(PID_ORDER_TYPE, "");
            Element(kopf, "CompanyID", company);
            Element(kopf, "Comission", globale->GetString(PID_ORDER_COMMISSION, ""));
            Element(kopf, "PurchaseOrder", globale->GetString(PID_ORDER_PURCHASE_ORDER, ""));
            Element(kopf, "BuyerName", globale->GetString(PID_ORDER_BUYER_NAME, ""));
            Element(kopf, "FurnitureAssembly", globale->GetString(PID_ORDER_FURNITURE_ASSEMBLY, ""));
            Element(kopf, "SupportMail", globale->GetString(PID_ORDER_SUPPORT_MAIL, ""));
            Element(kopf, "OrderType", auftragsart == kAuftragsartOhne ? std::string() : auftragsart);
        }
    }
    CTableContainer* gesammelt = CQvInfoCenter::GetErpCollectTableContainer();
    const CQxStringDataTable* bloecke = gesammelt->GetTable(0);
    if (bloecke == nullptr) return false;
    for (QvLong k = 0; k < bloecke->GetRowCount(); ++k) {
        // Row k of the block table belongs to table k + 1, because table 0 is the block table
        // itself: the first block's lines are in table 1.
        const CQxStringDataTable* zeilen = gesammelt->GetTable(k + 1);
        if (zeilen == nullptr) continue;
        const Block block{bloecke->GetString(kBlockHersteller, k, ""), bloecke->GetString(kBlockProgramm, k, "")};
        if (block.hersteller != kHersteller) continue;
        bool gelistet = false;
        for (const std::string& programm : programme) gelistet = gelistet || programm == block.programm;
        // The list is indexed only for pass 0 and above. With VESK as the sole listed program,
        // pass -1 skips the VESK blocks and pass 0 skips all others.
        if (pass < 0 ? gelistet : block.programm != programme[static_cast<std::size_t>(pass)]) continue;
        if (order == nullptr || zeilen->GetRowCount() == 0) continue;
        // Counts the lines before exclusions, so a block whose articles are all excluded still
        // leads to a file.
        positionen += zeilen->GetRowCount();
        std::string programmtext = ToXmlText(block.programm);
        QVStringToUpper_(programmtext);
        for (QvLong j = 0; j < zeilen->GetRowCount(); ++j) {
            std::string article = zeilen->GetString(kZeileArtikel, j, "");
            if (IsErpExcluded(article, block.hersteller)) continue;
            // Exclusion tests the article as collected; the replacement comes after it, so ItemID
            // and the attribute lookup below work with the replaced article.
            ApplyErpArticleMapping(article);
            CSimpleXMLNodeWriter* item = XmlElement(order, "Item");
            if (item == nullptr) continue;
            Element(item, "Program", programmtext);
            Element(item, "ItemID", article);
            char menge[64];
            // Written without decimals: 2.0 becomes "2". The size limit cuts an extremely large
            // number off instead of overrunning the buffer.
            std::snprintf(menge, sizeof menge, "%.0f", zeilen->GetDouble(kZeileMenge, j, 0.0));
            Element(item, "Quantity", menge);
            Element(item, "Price", "0");
            if (CSimpleXMLNodeWriter* attribute = XmlElement(item, "ATTRIBUTE")) {
                AttributeFuellen(attribute, block, zeilen->GetString(kZeileGuid, j, ""), article);
            }
        }
    }
    // Fetched in every pass, also in one that writes nothing, so that its names are not reported
    // with the next file.
    const std::vector<std::string> uebersprungen = TakeSkippedNames();
    if (positionen > 0) {
        if (!uebersprungen.empty()) {
            std::string namen;
            for (const std::string& name : uebersprungen) namen += (namen.empty() ? "\"" : ", \"") + name + "\"";
            Warnen("element names that are no XML names left out of the sales-order file: " + namen);
        }
        DateiSchreiben(*wurzel, ordner, company, counter);
    }
    return true;
}

}  // namespace

void CollectAndPrintOrder() {
    GetQvMc()->RangeInCreate();
    // Collecting comes before printing: the host sends message 100 after a collection, and the
    // order hook then adds the automatic positions.
    GetClTools()->ErpPelmarCollectAll(true, true, "", -1);
    GetVarGlobalTemp()->DelVar(kProduktionsnummer);
    GetPrintDealerPdf()->Print(GetPlanungsIstDaten(), 0, 4, -1, -1, false);
}

void WriteErpSalesOrdersXml() {
    CollectAndPrintOrder();
    std::string ordner = Einstellung(kExportordner);
    // Without a configured folder the host's debug path serves as the default; a folder chosen by
    // the user still replaces it in Durchlauf.
    if (ordner.empty()) ordner = GetQvEnviromentInfo()->PathDebugGet();
    const std::vector<std::string> programme = EigeneProgramme();
    int counter = 0;
    // The result is dropped: names noted before this export must not appear in its first warning.
    TakeSkippedNames();
    for (int pass = -1; pass < static_cast<int>(programme.size()); ++pass) {
        // A missing block table would be missing for the remaining passes too, so the export ends
        // here.
        if (!Durchlauf(pass, programme, ordner, counter)) return;
    }
}

// Exact comparison with column 0 of the maker's table; without a table nothing is excluded.
bool IsErpExcluded(const std::string& article, const std::string& manufacturer) {
    const CQxStringDataTable* tabelle = Herstellertabelle(kAusschluss, manufacturer);
    for (QvLong row = 0; tabelle != nullptr && row < tabelle->GetRowCount(); ++row) {
        if (tabelle->GetString(0, row, "") == article) return true;
    }
    return false;
}

// Replaces the article in place by column 1 of the first matching row. Without a table, a match or
// a replacement text it stays as it was. The result is not looked up again: with rows A to B and B
// to C, A becomes B.
void ApplyErpArticleMapping(std::string& article) {
    const CQxStringDataTable* tabelle = Herstellertabelle(kArtikelabbildung, kHersteller);
    if (tabelle == nullptr) return;
    CQxStringDataTableQuery query;
    query.ResetSearch(true);
    query.AddFilter(0, 0, article);
    CQvVectorLong rows;
    if (query.StartSearch(tabelle, rows, true) <= 0) return;
    const std::string ersatz = tabelle->GetString(1, rows[0], "");
    if (!ersatz.empty()) article = ersatz;
}

}  // namespace zelvaro_init
