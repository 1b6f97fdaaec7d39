// Shortened and special sizes against the initial size, the delivery-time text of a resized carcass and the
// inner-depth id of a fitting insert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "txtDeliveryTime_ON": "Lieferzeit 6 Wochen" } }
})";

class KorpusmasseTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
        korpus = Place(klasse::KORPUS).Dim({900, 520, 735}).Maker("zelvaro").Program("ON");
        // The initial sizes equal the placed size, so the carcass starts out neither shortened nor
        // special.
        korpus->F_SD(FN_ZELVARO_INIT_DX_D, 900.0);
        korpus->F_SD(FN_ZELVARO_INIT_DY_D, 520.0);
        korpus->F_SD(FN_ZELVARO_INIT_DZ_D, 735.0);
    }
    CPO_QV* korpus = nullptr;
};

TEST_F(KorpusmasseTest, ShortenedAndChangedSizesPerAxis) {
    const struct {
        const char* axis;
        QvPoint3 dim;
        bool gekuerzt;
        bool sonder;
    } cases[] = {
        {"X", {899.9995, 520, 735}, true, false},  // shorter, but within the tolerance of a change
        {"X", {901, 520, 735}, false, true},
        {"X", {900, 520, 735}, false, false},
        {"Y", {900, 400, 735}, true, true},
        {"Z", {900, 520, 800}, false, true},
        {"x", {800, 400, 700}, false, false},
        {"XX", {800, 400, 700}, false, false},
        {"", {800, 400, 700}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("axis '") + c.axis + "'");
        korpus->SetDim(c.dim.x, c.dim.y, c.dim.z);
        EXPECT_EQ(Util().KorpusGekuerztDim(c.axis, korpus), c.gekuerzt);
        EXPECT_EQ(Util().KorpusSonderDim(c.axis, korpus), c.sonder);
    }
}

// 800 x 400 x 700 differs on three axes and still gives one text line; 0.0005 below the initial
// width gives none.
TEST_F(KorpusmasseTest, AResizedCarcassCarriesItsDeliveryTimeTextOnce) {
    korpus->SetDim(899.9995, 520, 735);
    Util().KorpusFlexibelInfoText(korpus);
    EXPECT_TRUE(ErpTexts(korpus).empty());

    korpus->SetDim(800, 400, 700);
    Util().KorpusFlexibelInfoText(korpus);
    EXPECT_EQ(ErpTexts(korpus), (std::vector<std::string>{"Lieferzeit 6 Wochen"}));
}

// The id is 52 for a depth of 497 within the tolerance and 38 for the other depths, deeper as well
// as shallower.
TEST_F(KorpusmasseTest, InnerDepthIdOfAFittingInsertByItsCarcassDepth) {
    const struct {
        double depth;
        const char* id;
    } cases[] = {{497.0, "52"}, {497.0008, "52"}, {496.9, "38"}, {520.0, "38"}};
    // The insert lies two levels below the carcass and is 100 deep itself, so the depth has to
    // come from further up the tree.
    CPO_QV* insert = Place(kHostPart, Place(kHostPart, korpus)).Dim({100, 100, 100});
    for (const auto& c : cases) {
        korpus->SetDimY(c.depth);
        Util().SetzeInnentiefeID(insert);
        EXPECT_EQ(OwnText(insert, FN_ZELVARO_INNENTIEFE_SUFFIX_S), c.id) << c.depth;
    }
}

}  // namespace
}  // namespace commerce_test
