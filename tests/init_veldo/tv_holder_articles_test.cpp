// The two TV-holder articles of VELD sold as positions of their own: "BGH-K34" reports its owner's holder colour,
// "BGH-QK" its carcass and its own colour.
#include <gtest/gtest.h>

#include "frame/ZelvaroPropertyIds.h"
#include "init_veldo/VeldoFixture.h"

namespace atrivo::test {
namespace {

using namespace zelvaro_init;

class TvHolderArticleTest : public VeldoTarvoTest {};

TEST_F(TvHolderArticleTest, TheK34HolderReportsTheColourItsOwnerWasPlannedWith) {
    CPO_QV* carcass = Object("VELD", "VK-1");
    carcass->AddString(Option(591), "Weiss", true);
    CPO_QV* holder = Teil(carcass, "BGH-K34");
    holder->AddString(Option(591), "Schwarz", true);
    EXPECT_EQ(Derived(holder, &DoErpAttributesTvHolderK34, "BGH-K34"), Variables{"FARBE=W01"});

    CPO_QV* alone = Scene();  // no owner
    alone->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    alone->AddString(HOST_ID_PROGRAM, "VELD", true);
    alone->AddString(Option(591), "Weiss", true);
    EXPECT_TRUE(Derived(alone, &DoErpAttributesTvHolderK34, "BGH-K34").empty());
}

TEST_F(TvHolderArticleTest, TheQkHolderReportsItsCarcassBeforeItsOwnColour) {
    CPO_QV* carcass = Object("VELD", "VK-2");
    carcass->AddString(Option(591), "Weiss", true);
    CPO_QV* holder = Teil(carcass, "BGH-QK");
    holder->AddString(Option(591), "Schwarz", true);
    Derived(holder, &DoErpAttributesTvHolderQkCarcass, "BGH-QK");
    EXPECT_EQ(Derived(holder, &DoErpAttributesTvHolderQkColour, "BGH-QK"), (Variables{"KORPUS=VK-2", "COLOR=S02"}));
}

}  // namespace
}  // namespace atrivo::test
