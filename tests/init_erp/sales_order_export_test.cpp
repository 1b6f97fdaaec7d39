// Order production and the sales-order XML export: what the files hold, read back by a conforming parser that
// also checks the encoding; which files are written where, and when none is; the production flag around the steps.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "host/FunctionCall.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/Module.h"
#include "init/NamedCalls.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init_erp/Markers.h"
#include "support/Scene.h"

namespace {

namespace fs = std::filesystem;
using zelvaro_init_test::kOptionMarker;
using zelvaro_init_test::kPositionMarker;
using zelvaro_init_test::PositionLog;

// Produces orders on the test host and compares the XML files that come out with what went in.
// SetUp points the export at a temporary folder, fixes the date and registers the production
// handler together with TestHook; a test then places masters, sets the header texts as globals and
// calls ProduceOrder. ReadSalesOrder parses a file with libxml2 into a Node tree and checks the
// common shape, so the tests can compare names and texts. HookLog and Action are static state
// shared with the hook, so a test must fill Action before it produces.
constexpr char kProlog[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr char kDate[] = "20261213";
constexpr QvLong kPositions = 150;
constexpr QvLong kOemxTvHolder = 7900264;
constexpr QvLong kTarvoTvHolder = 7900154;

// An element as the parser read it: name, text (of an element without element children) and children.
struct Node {
    std::string name;
    std::string text;
    std::vector<Node> children;

    // Keeps document order, so a comparison with a list checks the order and the number of
    // children as well as their names.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (const Node& child : children) names.push_back(child.name);
        return names;
    }
    // Returns the first child of that name, or null; the pointer leads into children and is valid
    // as long as this node lives unchanged.
    const Node* Child(const std::string& n) const {
        for (const Node& child : children) {
            if (child.name == n) return &child;
        }
        return nullptr;
    }
    std::string Text(const std::string& n) const {
        const Node* child = Child(n);
        return child == nullptr ? "<missing>" : child->text;
    }
};

Node Convert(xmlNode* element) {
    Node node{reinterpret_cast<const char*>(element->name), "", {}};
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) node.children.push_back(Convert(child));
    }
    if (node.children.empty()) {
        // libxml2 returns an allocated copy with references already resolved, so "&amp;" in the
        // file arrives as "&"; it must be released with xmlFree once the string is copied.
        xmlChar* content = xmlNodeGetContent(element);
        if (content != nullptr) node.text = reinterpret_cast<const char*>(content);
        xmlFree(content);
    }
    return node;
}

// The file parsed by libxml2 (well-formedness and UTF-8 checked); every structural promise of the export is
// asserted on the way. Null on a parse error.
std::optional<Node> ReadSalesOrder(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // GoogleTest's ASSERT macros work in void functions only, and this one returns a value, so the
    // checks are EXPECT and the cases that cannot go on return nullopt.
    EXPECT_EQ(first, kProlog) << file << ": the prologue is the first line";
    // Any error or warning of the parser fails the file, not only a fatal one.
    xmlResetLastError();
    xmlParserCtxt* context = xmlNewParserCtxt();
    // NOERROR and NOWARNING stop the parser from printing, not from recording, so the last error
    // is still there for the check below. NONET keeps it off the network.
    xmlDoc* doc = xmlCtxtReadFile(context, file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                      XML_PARSE_NOWARNING);
    // wellFormed belongs to the context and has to be read before that is freed. The last error
    // also catches complaints that leave the document well-formed, such as a namespace warning;
    // without the reset before the parse it could still be that of an earlier file.
    const bool wellFormed = context->wellFormed != 0 && xmlGetLastError() == nullptr;
    xmlFreeParserCtxt(context);
    if (doc == nullptr || !wellFormed) {
        const auto* error = xmlGetLastError();
        ADD_FAILURE() << file << " is not well-formed UTF-8 XML: "
                      << (error != nullptr && error->message != nullptr ? error->message : "no document");
        if (doc != nullptr) xmlFreeDoc(doc);
        return std::nullopt;
    }
    Node root = Convert(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(root.name, "SalesOrders");
    EXPECT_EQ(root.ChildNames(), std::vector<std::string>{"Order"});
    if (root.children.size() != 1) return std::nullopt;
    const Node& order = root.children[0];
    EXPECT_FALSE(order.children.empty());
    if (order.children.empty()) return std::nullopt;
    // The first child of Order is the header with these seven elements in this order; its own name
    // is not compared. Items therefore start at index 1, here and in the tests.
    EXPECT_EQ(order.children[0].ChildNames(),
              (std::vector<std::string>{"CompanyID", "Comission", "PurchaseOrder", "BuyerName", "FurnitureAssembly",
                                        "SupportMail", "OrderType"}));
    for (std::size_t i = 1; i < order.children.size(); ++i) {
        const Node& item = order.children[i];
        EXPECT_EQ(item.name, "Item");
        // The parentheses around the list are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas between the braces.
        EXPECT_EQ(item.ChildNames(),
                  (std::vector<std::string>{"Program", "ItemID", "Quantity", "Price", "ATTRIBUTE"}));
        EXPECT_EQ(item.Text("Price"), "0");
        const Node* attribute = item.Child("ATTRIBUTE");
        // An ATTRIBUTE without children passes; once it has some, the group must come first.
        if (attribute != nullptr && !attribute->children.empty()) {
            EXPECT_EQ(attribute->children[0].name, "Grp");
        }
    }
    return order;
}

std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

// What the test hook does at message 100, besides noting the production flag: add an order line without planning
// object (with its row of the collected positions), write extra ERP variables, or fail.
struct HookAction {
    std::string infoArticle;
    std::string version;  // column 43 of the position's row
    // One entry names the target, its first text being the object's guid; the others are variable
    // name and value. {"{H}", ""}, {"VALUE", "x"} writes VALUE = x on the object {H}.
    std::vector<std::pair<std::string, std::string>> variables;
    bool fail = false;
};

// The hook is registered as a plain function and has no fixture to read from, so its instructions
// live here. The object outlasts a test: SetUp resets it, but the rounds of a loop within one test
// must overwrite it themselves.
HookAction& Action() {
    static HookAction action;
    return action;
}

QvLong TestHook(QvLong message, QvLong) {
    if (message != 100) return 0;
    // Noted before the throw below, so a collection that fails leaves an entry too.
    HookLog().push_back(zelvaro_init::ProduktionLaeuft() ? "100 flag set" : "100 flag clear");
    // The host's own collections run with the flag clear and pass, so the failure strikes inside
    // the handler's steps.
    if (Action().fail && zelvaro_init::ProduktionLaeuft()) throw std::runtime_error("collection failed");
    CTableContainer* collected = CQvInfoCenter::GetErpCollectTableContainer();
    if (!Action().infoArticle.empty() && collected->GetTable(1) != nullptr) {
        CQxStringDataTable* lines = collected->GetTable(1);
        // Rows count from 0, so writing to the row count appends a line. The number must be read
        // before the first Set, which may enlarge the table.
        const QvLong line = lines->GetRowCount();
        lines->Set(1, line, "{POSITION}");
        lines->Set(2, line, Action().infoArticle);
        lines->Set(5, line, 1.0);
        CQxStringDataTable* positions =
            GetQvMc()->PointerGetScenePointer()->GetTableContainerNumbered()->GetOrCreateTable(kPositions);
        const QvLong row = positions->GetRowCount();
        // The order line and its position carry the same article and the same "{POSITION}" text,
        // there in columns 2 and 1, here in columns 2 and 3; keep the two in step.
        positions->Set(2, row, Action().infoArticle);
        positions->Set(3, row, "{POSITION}");
        positions->Set(43, row, Action().version);
    }
    for (const auto& [guid, _] : Action().variables) {
        // Texts that match no object, such as "VALUE", are passed over. The first one that matches
        // receives the variables, and the break keeps a second match from getting them too.
        if (CPO_QV* obj = GetQvMc()->SearchLObyGuid(guid, -1)) {
            for (const auto& [name, value] : Action().variables) {
                if (name != guid) GetClTools()->ErpPelmarPutVariable(obj, name, value, -1);
            }
            break;
        }
    }
    return 0;
}

class SalesOrderExportTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Drops registrations left from before, so that the handler and the hook are there once
        // and HookLog gets one entry per collection.
        Host().ForgetFunctionCalls();
        HookLog().clear();
        Action() = HookAction{};
        // Process id and test name keep test runs that go on at the same time out of each other's
        // folder.
        m_folder = fs::temp_directory_path() / ("zelvaro_export_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        atrivo::HostEnvironment env = Host().Environment();
        // Files land in the debug folder when the global export folder is empty. With the fixed
        // date their names are known beforehand, such as 4711_20261213_1.xml.
        env.debugPath = m_folder.string();
        env.date = kDate;
        Host().SetEnvironment(env);
        zelvaro_init::SetzeAnwendung(Host().App());
        CQvFunctionCall* registry = CQvFunctionCallController::GetQvFunctionCallPointer();
        registry->AddFunction("zelvaro", "produktion_function_call", &zelvaro_init::ProduktionFunctionCall);
        registry->AddFunction(&TestHook);
        Catalogue("");
        Global(PID_ORDER_COMPANY_ID, "4711");
    }
    void TearDown() override {
        Host().ForgetFunctionCalls();
        zelvaro_init::SetzeAnwendung(nullptr);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        SceneTest::TearDown();
    }

    // The maker's catalogue with the programs that get files of their own.
    static void Catalogue(const std::string& ownFiles) {
        // ZV-1 is the one article with a group of its own, VERSION; the others fall to the default
        // group, whose TV_HALTER row feeds TV_COUNT. KEEP-1 has a mapping row with an empty
        // target, which must leave the article as it is.
        nlohmann::json catalogue = nlohmann::json::parse(R"({
          "manufacturer": "zelvaro",
          "tables": {
            "erp-exclude": [["EX-1"]],
            "erp-article-mapping": [["OLD-1", "NEW-1"], ["KEEP-1", ""]],
            "GRENT-ERP-ATTRIBUTES": [["AKTION / AUSTELLER", "TV_HALTER", "TV_COUNT", "0"],
                                     ["VERSION", "VERSION", "VERSION_TEXT", "0"]],
            "GRENT-ERP-GROUP-ID": {"keyColumns": 1, "rows": [["ZV-1", "VERSION"]]}
          }
        })");
        // Program codes separated by "#", filed under the empty program name: "PRAV#UVNO" gives
        // PRAV and UVNO a file each, and "" puts all programs into one file.
        catalogue["programSettings"][""]["PROGINFO_ZELVARO_ERP_EXPORT_SINGLE_PROG_S"] = ownFiles;
        LoadCatalogueJson(catalogue);
    }

    static void Global(QvLong id, const std::string& text) { GetVarGlobalTemp()->SetString(id, text); }

    // A master of the maker on the scene, collected as one order line.
    static CPO_QV* Master(const std::string& guid, const std::string& program, const std::string& article,
                          const std::string& maker = "zelvaro") {
        CPO_QV* master = Host().CreateObject(30012, nullptr, guid);
        EXPECT_NE(master, nullptr);
        master->AddKey(HOST_KEY_SCENE_OBJECT);
        master->AddString(HOST_ID_MANUFACTURER, maker, true);
        master->AddString(HOST_ID_PROGRAM, program, true);
        master->AddString(HOST_ID_ARTICLE, article, true);
        return master;
    }

    // The files of the export folder by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted before the tests compare
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::optional<Node> Order(const std::string& name) const { return ReadSalesOrder(m_folder / name); }

    // The programs of the file's items, in order.
    std::vector<std::string> Programs(const std::string& name) const {
        std::vector<std::string> programs;
        if (const std::optional<Node> order = Order(name)) {
            for (std::size_t i = 1; i < order->children.size(); ++i) {
                programs.push_back(order->children[i].Text("Program"));
            }
        }
        return programs;
    }

    static std::vector<std::string> WarningTexts() {
        std::vector<std::string> texts;
        for (const IQV_DAInfo::Warning& warning : GetQvDaInfo()->Warnings()) texts.push_back(warning.text);
        return texts;
    }

    fs::path m_folder;
};

TEST_F(SalesOrderExportTest, AProducedFileIsWellFormedAndItsTextsComeBackAsTheyWereMeant) {
    Master("{A}", "GRENT", "G-1");
    // One decoding turns "&#38;" into "&" and leaves "&#65;", which the file must hold escaped so
    // that the parser returns it; a second decoding would give "A".
    Global(PID_ORDER_BUYER_NAME, "M\xC3\xBCller & S\xC3\xB6hne <Nord> &#38;#65;");
    Global(PID_ORDER_PURCHASE_ORDER, "A&B<1>");
    Global(PID_ORDER_COMMISSION, "&#38;#65;");
    // XML 1.0 does not allow U+0001 in any form, so it is dropped, whether it comes as a byte here
    // or as a reference in the next field. The literal is split because "\x01b" would be one
    // escape.
    Global(PID_ORDER_FURNITURE_ASSEMBLY, "a\x01" "b");
    Global(PID_ORDER_SUPPORT_MAIL, "x&#1;y");
    Host().ProduceOrder();
    ASSERT_EQ(Files(), std::vector<std::string>{"4711_20261213_1.xml"});
    const std::optional<Node> order = Order("4711_20261213_1.xml");
    ASSERT_TRUE(order);
    const Node& header = order->children[0];
    EXPECT_EQ(header.Text("CompanyID"), "4711");
    EXPECT_EQ(header.Text("BuyerName"), "M\xC3\xBCller & S\xC3\xB6hne <Nord> &#65;") << "converted once";
    EXPECT_EQ(header.Text("PurchaseOrder"), "A&B<1>");
    EXPECT_EQ(header.Text("Comission"), "&#65;") << "a reference is converted once";
    EXPECT_EQ(header.Text("FurnitureAssembly"), "ab");
    EXPECT_EQ(header.Text("SupportMail"), "xy");
    ASSERT_EQ(order->children.size(), 2u);
    EXPECT_EQ(order->children[1].Text("ItemID"), "G-1");
    EXPECT_EQ(order->children[1].Text("Quantity"), "1");
}

// Whatever the texts of the header, the articles and the ERP values hold, every file stays well-formed UTF-8.
TEST_F(SalesOrderExportTest, HostileTextsEverywhereStillGiveWellFormedFiles) {
    // In order: markup characters, a CDATA end with a comment start, control characters, bytes
    // that are no UTF-8, an encoded surrogate, references to characters XML forbids, references to
    // markup, a code point above U+10FFFF, and a reference that appears only after one decoding.
    const std::string hostile[] = {"<a>&amp;\"'",     "]]><!--",          "\x01\x02\x1F\x7F",
                                   "\xFF\xFE\xC3",    "\xED\xA0\x80",      "&#0;&#xD800;&#1;&#xFFFE;",
                                   "&#60;b&#62;",     "\xF4\x90\x80\x80",  "&#38;#1;"};
    const QvLong header[] = {PID_ORDER_COMMISSION, PID_ORDER_PURCHASE_ORDER, PID_ORDER_BUYER_NAME,
                             PID_ORDER_FURNITURE_ASSEMBLY, PID_ORDER_SUPPORT_MAIL, PID_ORDER_TYPE};
    int file = 0;
    for (const std::string& text : hostile) {
        SCOPED_TRACE(::testing::PrintToString(text));
        Host().ResetScene();
        Global(PID_ORDER_COMPANY_ID, "4711");
        for (const QvLong id : header) Global(id, text);
        Master("{H}", "GRENT", "ART" + text);
        // The entry with the guid picks the master {H}. "VALUE" must arrive in the file, while
        // "1BAD" cannot, because an XML name does not start with a digit.
        Action().variables = {{"{H}", ""}, {"VALUE", text}, {"BAD" + text, "x"}, {"1BAD", "y"}};
        Host().ProduceOrder();
        // The folder is not emptied between rounds, so the number goes up by one with each text,
        // from 1 to 9.
        const std::string name = "4711_20261213_" + std::to_string(++file) + ".xml";
        ASSERT_TRUE(fs::exists(m_folder / name));
        const std::optional<Node> order = Order(name);
        ASSERT_TRUE(order);
        ASSERT_EQ(order->children.size(), 2u);
        const Node* attribute = order->children[1].Child("ATTRIBUTE");
        ASSERT_NE(attribute, nullptr);
        EXPECT_NE(attribute->Child("VALUE"), nullptr);
        EXPECT_EQ(attribute->Child("1BAD"), nullptr) << "an element name that is no XML name is left out";
        const std::vector<std::string> warnings = WarningTexts();
        // Names left out of one file share one warning. The count of 1 also needs the warnings of
        // the round before to be gone.
        ASSERT_EQ(warnings.size(), 1u) << "one warning per file";
        EXPECT_NE(warnings[0].find("no XML names left out of the sales-order file: "), std::string::npos);
        EXPECT_NE(warnings[0].find("\"1BAD\""), std::string::npos) << warnings[0];
    }
}

// An empty files map means that production writes nothing, and a non-empty warning means exactly
// one warning. writerFails stands last and has a default, so just the case that needs it has to
// give it.
struct FileCase {
    const char* name;
    std::string company;
    std::string ownFiles;
    std::vector<std::string> programs;  // one master each
    std::vector<std::string> existing;  // files in the export folder before production
    std::string folder;                 // global 7900724; "" = the debug folder
    std::map<std::string, std::vector<std::string>> files;  // written file -> programs of its items
    std::string warning;                // part of the warning text, "" = none
    bool writerFails = false;           // the host's XML writer cannot write the reserved file
};

TEST_F(SalesOrderExportTest, FileNamesFoldersAndTheFilesOfTheirOwnPrograms) {
    const std::string day = "4711_20261213_";
    // Programs without a file of their own share the first file and the others follow: with
    // "PRAV#UVNO" and masters UVNO, GRENT, PRAV, file 1 holds GRENT, file 2 PRAV and file 3 UVNO,
    // whatever the order of the masters.
    const FileCase cases[] = {
        {"one file", "4711", "", {"GRENT"}, {}, "", {{day + "1.xml", {"GRENT"}}}, ""},
        {"an existing file is kept", "4711", "", {"GRENT"}, {day + "1.xml"}, "", {{day + "2.xml", {"GRENT"}}}, ""},
        {"files of their own", "4711", "PRAV#UVNO", {"UVNO", "GRENT", "PRAV"}, {}, "",
         {{day + "1.xml", {"GRENT"}}, {day + "2.xml", {"PRAV"}}, {day + "3.xml", {"UVNO"}}}, ""},
        {"a repeated program", "4711", "PRAV#PRAV", {"PRAV", "GRENT"}, {}, "",
         {{day + "1.xml", {"GRENT"}}, {day + "2.xml", {"PRAV"}}}, ""},
        {"empty entries name no program", "4711", "PRAV##", {"PRAV", "GRENT", ""}, {}, "",
         {{day + "1.xml", {"GRENT", ""}}, {day + "2.xml", {"PRAV"}}}, ""},
        {"no lines of the maker", "4711", "", {}, {}, "", {}, ""},
        {"empty company", "", "", {"GRENT"}, {}, "", {}, "company id \"\" cannot name"},
        {"company climbing out", "../x", "", {"GRENT"}, {}, "", {}, "company id \"../x\" cannot name"},
        {"company with a folder", "a/b", "", {"GRENT"}, {}, "", {}, "company id \"a/b\" cannot name"},
        {"company with a drive", "c:d", "", {"GRENT"}, {}, "", {}, "company id \"c:d\" cannot name"},
        {"company with markup", "A&B", "", {"GRENT"}, {}, "", {}, "company id \"A&B\" cannot name"},
        {"a folder that is not there", "4711", "", {"GRENT"}, {}, "/nonexistent/zelvaro", {},
         "export folder \"/nonexistent/zelvaro\" is no folder"},
        {"a folder that cannot be written", "4711", "", {"GRENT"}, {}, "/proc", {}, "cannot be created"},
        {"a file the writer cannot fill is removed", "4711", "", {"GRENT"}, {}, "", {}, "cannot be written", true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Catalogue(c.ownFiles);
        Global(PID_ORDER_COMPANY_ID, c.company);
        Global(PID_ERP_EXPORT_FOLDER, c.folder);
        for (const std::string& existing : c.existing) std::ofstream(m_folder / existing) << "kept";
        int n = 0;
        for (const std::string& program : c.programs) Master("{M" + std::to_string(++n) + "}", program, "A-1");
        Host().SetXmlWriteFails(c.writerFails);
        EXPECT_NO_THROW(Host().ProduceOrder());
        // The switch goes back at once so that the next case can write; EXPECT_NO_THROW lets the
        // test reach this line even if production throws.
        Host().SetXmlWriteFails(false);
        std::vector<std::string> expected = c.existing;
        for (const auto& [file, _] : c.files) expected.push_back(file);
        std::sort(expected.begin(), expected.end());
        // Looks into the fixture's folder also when the case names another export folder, which
        // shows that no file is written here in its place.
        EXPECT_EQ(Files(), expected);
        for (const auto& [file, programs] : c.files) EXPECT_EQ(Programs(file), programs) << file;
        for (const std::string& existing : c.existing) {
            std::ifstream in(m_folder / existing);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
        }
        const std::vector<std::string> warnings = WarningTexts();
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
        } else {
            ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        }
        EXPECT_TRUE(Host().OrderProduced()) << "the collected order stays for the dealer to produce again";
    }
}

TEST_F(SalesOrderExportTest, HeaderItemsAndArticlesAsTheMakersErpReadsThem) {
    struct ContentCase {
        const char* name;
        std::string orderType;
        std::string program;
        std::vector<std::string> articles;
        std::string expectedOrderType;
        std::vector<std::string> expectedItems;  // "PROGRAM ItemID"
    };
    // Just the exact text "KA" becomes empty, so "KAX" stays. An order whose articles are all
    // excluded still gets its file, with a header and no items.
    const ContentCase cases[] = {
        {"KA is written empty", "KA", "GRENT", {"G-1"}, "", {"GRENT G-1"}},
        {"a longer type is kept", "KAX", "GRENT", {"G-1"}, "KAX", {"GRENT G-1"}},
        {"the program upper-cased", "", "uvno", {"U-1"}, "", {"UVNO U-1"}},
        {"an excluded article is left out", "", "GRENT", {"EX-1", "G-1"}, "", {"GRENT G-1"}},
        {"only excluded articles: the header alone", "", "GRENT", {"EX-1"}, "", {}},
        {"a mapped article", "", "GRENT", {"OLD-1"}, "", {"GRENT NEW-1"}},
        {"a mapping row without article keeps it", "", "GRENT", {"KEEP-1"}, "", {"GRENT KEEP-1"}},
    };
    int file = 0;
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        Global(PID_ORDER_COMPANY_ID, "4711");
        Global(PID_ORDER_TYPE, c.orderType);
        int n = 0;
        for (const std::string& article : c.articles) Master("{C" + std::to_string(++n) + "}", c.program, article);
        Host().ProduceOrder();
        const std::optional<Node> order = Order("4711_20261213_" + std::to_string(++file) + ".xml");
        ASSERT_TRUE(order);
        EXPECT_EQ(order->children[0].Text("OrderType"), c.expectedOrderType);
        std::vector<std::string> items;
        for (std::size_t i = 1; i < order->children.size(); ++i) {
            items.push_back(order->children[i].Text("Program") + " " + order->children[i].Text("ItemID"));
        }
        EXPECT_EQ(items, c.expectedItems);
    }
}

TEST_F(SalesOrderExportTest, AnInfoArticleCountsTheTvHoldersThatAreMounted) {
    Master("{A}", "GRENT", "G-1");
    // Each kind counts in a state of its own: OEMX in 2 but not in 0, TARVO in 1 but not in 2.
    // Counting each non-zero state would give 3 instead of 2.
    const std::pair<QvLong, QvLong> holders[] = {
        {kOemxTvHolder, 2}, {kOemxTvHolder, 0}, {kTarvoTvHolder, 1}, {kTarvoTvHolder, 2}};
    for (const auto& [key, state] : holders) {
        CPO_QV* holder = Host().CreateObject(0);
        holder->AddKey(key);
        holder->AddLong(PID_TV_HOLDER_STATE, state, true);
    }
    // WQ9999 has no row in the group table, so the line belongs to the default group, whose
    // TV_HALTER row names the variable TV_COUNT.
    Action().infoArticle = "WQ9999";
    Host().ProduceOrder();
    const std::optional<Node> order = Order("4711_20261213_1.xml");
    ASSERT_TRUE(order);
    ASSERT_EQ(order->children.size(), 3u);
    const Node& info = order->children[2];
    EXPECT_EQ(info.Text("ItemID"), "WQ9999");
    const Node* attribute = info.Child("ATTRIBUTE");
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->ChildNames(), (std::vector<std::string>{"Grp", "TV_COUNT"}));
    EXPECT_EQ(attribute->Text("Grp"), "AKTION / AUSTELLER");
    EXPECT_EQ(attribute->Text("TV_COUNT"), "2") << "the OEMX holder in state 2 and the TARVO holder in state 1";
}

TEST_F(SalesOrderExportTest, AVersionPositionCarriesItsVersionText) {
    Master("{A}", "GRENT", "G-1");
    Action().infoArticle = "ZV-1";
    // The text takes three steps to the file: the hook writes it to column 43 of the position,
    // ZV-1 leads to the group VERSION, and that group's row turns the attribute VERSION into
    // VERSION_TEXT.
    Action().version = "7.4.1";
    Host().ProduceOrder();
    const std::optional<Node> order = Order("4711_20261213_1.xml");
    ASSERT_TRUE(order);
    ASSERT_EQ(order->children.size(), 3u);
    const Node* attribute = order->children[2].Child("ATTRIBUTE");
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->ChildNames(), (std::vector<std::string>{"Grp", "VERSION_TEXT"}));
    EXPECT_EQ(attribute->Text("Grp"), "VERSION");
    EXPECT_EQ(attribute->Text("VERSION_TEXT"), "7.4.1");
}

TEST_F(SalesOrderExportTest, TheHookSeesTheProductionFlagDuringTheStepsOnlyAlsoWhenAStepFails) {
    Master("{A}", "GRENT", "G-1");
    Host().RecordCalls(100);
    Host().ProduceOrder();
    EXPECT_FALSE(zelvaro_init::ProduktionLaeuft());
    // The host's own collections around the call, then the two collections of the handler.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"100 flag clear", "100 flag clear", "100 flag set",
                                                   "100 flag set"}));
    std::vector<std::string> steps;
    for (const atrivo::RecordedCall& call : Host().RecordedCalls()) {
        if (call.function == "CQvMc::RangeInCreate" || call.function == "CPrintDealerPdf::Print") {
            std::string text = call.function;
            for (const std::string& arg : call.args) text += " " + arg;
            steps.push_back(text);
        }
    }
    const std::string print = "CPrintDealerPdf::Print plan 0 4 -1 -1 0";
    EXPECT_EQ(steps, (std::vector<std::string>{"CQvMc::RangeInCreate", print, "CQvMc::RangeInCreate", print}));

    Action().fail = true;
    HookLog().clear();
    // The hook throws at the handler's first collection and the exception passes through
    // ProduceOrder. The flag must be clear by then, or later work outside production would count
    // as production.
    EXPECT_THROW(Host().ProduceOrder(), std::runtime_error);
    EXPECT_FALSE(zelvaro_init::ProduktionLaeuft()) << "cleared when a step raises";
}

TEST_F(SalesOrderExportTest, APlanWithoutTheMakersObjectsIsCollectedAndPrintedButWritesNoFile) {
    Master("{O}", "OTHR", "O-1", "other");
    Host().RecordCalls(100);
    Host().ProduceOrder();
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(WarningTexts().empty());
    std::size_t prints = 0;
    for (const atrivo::RecordedCall& call : Host().RecordedCalls()) prints += call.function == "CPrintDealerPdf::Print";
    EXPECT_EQ(prints, 2u);
}

TEST_F(SalesOrderExportTest, ASecondProductionExportsNoAttributeOfAnOptionRemovedSince) {
    CPO_QV* element = Master("{E}", "GRENT", "G-1");
    element->AddLong(kOptionMarker, 1, true);
    Host().ProduceOrder();
    element->DelLong(kOptionMarker);
    // The scene is not reset between the two productions, so an OPTION left on the element by the
    // first would turn up in the second file.
    Host().ProduceOrder();
    const std::optional<Node> first = Order("4711_20261213_1.xml");
    const std::optional<Node> second = Order("4711_20261213_2.xml");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->children[1].Child("ATTRIBUTE")->ChildNames(), (std::vector<std::string>{"Grp", "OPTION"}));
    EXPECT_EQ(second->children[1].Child("ATTRIBUTE")->ChildNames(), std::vector<std::string>{"Grp"});
}

// During production the position table 20002 is there: a VELDO carcass's derivation reads its number from it, with
// the article text prefixed; an ordinary derivation outside production finds none there.
TEST_F(SalesOrderExportTest, AVeldoCarcassTakesItsPositionNumberFromThePositionTableDuringProduction) {
    // This master comes first so that the VELDO carcass is the second position; the 2 in both
    // expected entries is that number.
    Master("{OTHER}", "GRENT", "G-1");
    Master("{V}", "VELD", "V-1")->AddLong(kPositionMarker, 1, true);
    // PositionLog is static and SetUp does not clear it, so entries of earlier derivations have to
    // go here.
    PositionLog().clear();
    Host().ProduceOrder();
    // The position number before the bar is empty; the number comes in front of the article text
    // instead, as "2*".
    EXPECT_EQ(PositionLog(), std::vector<std::string>{"|2*VELDO"});
    PositionLog().clear();
    Host().SettleOrder();
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(PositionLog(), std::vector<std::string>{"2|VELDO"}) << "without the table: the collected number";
}

}  // namespace
