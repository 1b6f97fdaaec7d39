// The attribute functions several lines share: an object's dimensions and the positions of the items on a top plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp_veska_falve/Catalogue.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/Scene.h"

namespace atrivo::test {
namespace {

using Variables = std::vector<std::string>;

class SharedAttributeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogueJson(ErpLinesCatalogue());
    }

    static CPO_QV* VeskaObject(CPO_QV* parent = nullptr) {
        return Place(kHostPart, parent).Maker("zelvaro").Program("VESK");
    }
};

TEST_F(SharedAttributeTest, DimensionsAreTheAbsoluteSizesRoundedWithZeroAsE001) {
    CPO_QV* object = VeskaObject();
    object->SetDim(1200.456, -450.0, 0.0004);
    zelvaro_init::PutErpDimensions(object, kGruppe);
    EXPECT_EQ(ErpVariablesOf(object), (Variables{"BREITE=1200.46", "HOEHE=E001", "TIEFE=450.00"}));
}

// Each kind counts on its own in row order; other kinds and rows that name no number use no number.
TEST_F(SharedAttributeTest, TopPlateItemsAreNumberedPerKindInRowOrder) {
    CPO_QV* lowboard = VeskaObject();
    AppendRows(lowboard, "TOP_PROPERTIES",
               {{"1", "250"}, {"4", "610.7"}, {"0", "700"}, {"2", "1400"}, {"x", "800"}, {"3", "90"}, {"4", "abc"},
                {"5", "30"}, {"4"}, {"4", " 1200 "}});
    CPO_QV* plate = VeskaObject(lowboard);
    zelvaro_init::PutErpTopPlatePositions(plate, kGruppe);
    EXPECT_EQ(ErpVariablesOf(plate), (Variables{"POS_CATV1=250.00", "POS_CA1=610.00", "POS_CATV2=1400.00",
                                                "POS_WLC1=90.00", "POS_CA2=1200.00"}));
}

TEST_F(SharedAttributeTest, ATopPlateWithoutOwnerOrItemTableGetsNoPositions) {
    CPO_QV* alone = VeskaObject();
    zelvaro_init::PutErpTopPlatePositions(alone, kGruppe);
    EXPECT_TRUE(ErpVariablesOf(alone).empty());

    CPO_QV* lowboard = VeskaObject();
    CPO_QV* plate = VeskaObject(lowboard);
    zelvaro_init::PutErpTopPlatePositions(plate, kGruppe);
    EXPECT_TRUE(ErpVariablesOf(plate).empty());
    EXPECT_FALSE(lowboard->GetTableContainer()->ExistsTable("TOP_PROPERTIES"));  // looking made none

    AppendRows(lowboard, "TOP_PROPERTIES", {});
    zelvaro_init::PutErpTopPlatePositions(plate, kGruppe);
    EXPECT_TRUE(ErpVariablesOf(plate).empty());
}

}  // namespace
}  // namespace atrivo::test
