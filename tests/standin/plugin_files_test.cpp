// Files the plug-in reads through the host: only below the application folder, a program's sales-dimension file
// only at its own place, so that a manufacturer or program text of the plan with a separator or ".." reads no
// file; and a table file is read with the size limit of the plans.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "standin/InputFile.h"
#include "tests/support/Scene.h"

namespace {

namespace fs = std::filesystem;
using namespace atrivo::test;

constexpr const char* kZeilen = "ST-1~650~1100~420\n";

class PluginFilesTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        m_ordner = fs::temp_directory_path() /
                   ("zelvaro-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The application folder lies two levels down, so that every ".." a case climbs stays in the test's folder.
        m_programme = m_ordner / "a" / "host";
        Lege("zelvaro", "QELTA", kZeilen);
        LoadCatalogue(R"({ "manufacturer": "zelvaro", "environment": { "applicationPath": ")" + m_programme.string() +
                      R"(" } })");
    }
    void TearDown() override {
        fs::remove_all(m_ordner);
        MakerSceneTest::TearDown();
    }

    // The path of the sales-dimension file as the print settings build it from the maker and program texts.
    std::string Pfad(const std::string& hersteller, const std::string& programm) const {
        return m_programme.string() + "\\manufacturer\\" + hersteller + "\\" + programm + "\\tables\\_catalog\\" +
               programm + "_sales_dimensions.qvt";
    }
    // Writes the file where that path leads (separators and ".." taken as the file system takes them).
    fs::path Lege(const std::string& hersteller, const std::string& programm, const std::string& text) const {
        std::string pfad = Pfad(hersteller, programm);
        for (char& c : pfad) c = c == '\\' ? '/' : c;
        const fs::path ziel = fs::path(pfad).lexically_normal();
        EXPECT_EQ(ziel.string().rfind(m_ordner.string(), 0), 0u) << ziel;
        fs::create_directories(ziel.parent_path());
        std::ofstream(ziel) << text;
        return ziel;
    }

    fs::path m_ordner;
    fs::path m_programme;
};

TEST_F(PluginFilesTest, AMakerOrProgramTextWithASeparatorOrDotsReadsNoSalesDimensionFile) {
    struct Case {
        const char* hersteller;
        const char* programm;
        bool gelesen;
    };
    const Case cases[] = {
        {"zelvaro", "QELTA", true},
        {"zelvaro", "QE/LTA", false},
        {"zelvaro", "QE\\LTA", false},
        {"zelvaro", "..", false},
        {"zelvaro", "../../QELTA", false},
        {"zelvaro", "QELTA/../QELTA", false},
        {"zelvaro/QELTA", "QELTA", false},
        {"..", "QELTA", false},
        {".", "QELTA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hersteller) + " " + c.programm);
        // A file lies wherever the texts lead, so that only the host's refusal keeps the values.
        Lege(c.hersteller, c.programm, kZeilen);
        CPO_QV* staender = Place(klasse::QELTA_PO_STAND).Dim({600, 400, 1000}).Maker(c.hersteller).Program(c.programm);
        staender->AddString(HOST_ID_ARTICLE, "ST-1", true);
        staender->AddDouble(HOST_ID_SALES_WIDTH, -1, true);
        Util().PrintSalesDimensions(staender);
        EXPECT_EQ(staender->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0), c.gelesen ? 650 : -1);
        EXPECT_EQ(CQvOsUtils::FileExists2(Pfad(c.hersteller, c.programm), false), c.gelesen);
        CQxStringDataTable tabelle;
        EXPECT_EQ(tabelle.ReadFile(Pfad(c.hersteller, c.programm), "~", "\n"), c.gelesen);
        EXPECT_EQ(tabelle.GetRowCount(), c.gelesen ? 1 : 0);
    }
}

TEST_F(PluginFilesTest, OnlyFilesBelowTheApplicationFolderAreRead) {
    std::ofstream(m_ordner / "a" / "neben.qvt") << kZeilen;
    fs::create_directories(m_programme / "manufacturer");
    std::ofstream(m_programme / "manufacturer" / "liste.qvt") << kZeilen;
    struct Case {
        std::string pfad;
        bool gelesen;
    };
    const Case cases[] = {
        {(m_programme / "manufacturer" / "liste.qvt").string(), true},
        {m_programme.string() + "\\manufacturer\\liste.qvt", true},
        {m_programme.string() + "//manufacturer/./liste.qvt", false},
        {m_programme.string() + "/manufacturer/../../neben.qvt", false},
        {(m_ordner / "a" / "neben.qvt").string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pfad);
        EXPECT_EQ(CQvOsUtils::FileExists2(c.pfad, false), c.gelesen);
        CQxStringDataTable tabelle;
        EXPECT_EQ(tabelle.ReadFile(c.pfad, "~", "\n"), c.gelesen);
    }
}

TEST_F(PluginFilesTest, ATableFileLargerThanAPlanMayBeIsNotRead) {
    const fs::path gross = Lege("zelvaro", "GROSS", kZeilen);
    fs::resize_file(gross, atrivo::detail::kMaxInputFileBytes + 1);  // sparse: no disk space taken
    CQxStringDataTable tabelle;
    tabelle.Set(0, 0, "vorher");
    EXPECT_FALSE(tabelle.ReadFile(Pfad("zelvaro", "GROSS"), "~", "\n"));
    EXPECT_EQ(tabelle.GetString(0, 0, ""), "vorher") << "a refused read leaves the table as it was";
}

}  // namespace
