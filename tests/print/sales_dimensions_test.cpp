// Sales dimensions from the program's sales-dimension file below the host's installation folder: width, depth and
// height from columns 1, 3 and 2 of the article's row; the object's own dimensions for cells the row lacks; old
// values kept without file or row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;

class SalesDimensionsTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("zelvaro-sales-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::filesystem::path katalog = m_ordner / "manufacturer" / "zelvaro" / "QELTA" / "tables" / "_catalog";
        std::filesystem::create_directories(katalog);
        std::ofstream(katalog / "QELTA_sales_dimensions.qvt")
            << "ST-1~650~1100~420\nST-2~700\nST-3~n/a~900\n";
        LoadCatalogue(R"({ "manufacturer": "zelvaro", "environment": { "applicationPath": ")" + m_ordner.string() +
                      R"(" } })");
    }
    void TearDown() override {
        std::filesystem::remove_all(m_ordner);
        MakerSceneTest::TearDown();
    }

    // A stand of the article, its sales dimensions marked as earlier values.
    static CPO_QV* Staender(const std::string& artikel, const std::string& program = "QELTA") {
        CPO_QV* staender = Place(klasse::QELTA_PO_STAND).Dim({600, 400, 1000}).Program(program);
        staender->AddString(HOST_ID_ARTICLE, artikel, true);
        staender->AddDouble(HOST_ID_SALES_WIDTH, -1, true);
        staender->AddDouble(HOST_ID_SALES_DEPTH, -2, true);
        staender->AddDouble(HOST_ID_SALES_HEIGHT, -3, true);
        return staender;
    }
    struct Masse {
        double breite, tiefe, hoehe;
    };
    static Masse Verkaufsmasse(const CPO_QV* obj) {
        return {obj->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0), obj->GetDoubleLocal(HOST_ID_SALES_DEPTH, 0),
                obj->GetDoubleLocal(HOST_ID_SALES_HEIGHT, 0)};
    }

    std::filesystem::path m_ordner;
};

TEST_F(SalesDimensionsTest, TheArticlesRowGivesWidthDepthAndHeightCrosswise) {
    struct Case {
        const char* artikel;
        const char* program;
        Masse erwartet;
    };
    const Case cases[] = {
        {"ST-1", "QELTA", {650, 420, 1100}},
        {"ST-2", "QELTA", {700, 400, 1000}},  // only a width: depth and height are the stand's own
        {"ST-3", "QELTA", {600, 400, 900}},   // a width that is no number counts as not given
        {"ST-9", "QELTA", {-1, -2, -3}},      // no row: the earlier values stay
        {"ST-1", "ZANTO", {-1, -2, -3}},      // no file for the program
    };
    for (const Case& c : cases) {
        CPO_QV* staender = Staender(c.artikel, c.program);
        Util().PrintSalesDimensions(staender);
        const Masse m = Verkaufsmasse(staender);
        EXPECT_EQ(m.breite, c.erwartet.breite) << c.artikel << " " << c.program;
        EXPECT_EQ(m.tiefe, c.erwartet.tiefe) << c.artikel << " " << c.program;
        EXPECT_EQ(m.hoehe, c.erwartet.hoehe) << c.artikel << " " << c.program;
    }
}

}  // namespace
