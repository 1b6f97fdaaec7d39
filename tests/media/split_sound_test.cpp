// Split sound systems: left and right parts of a model, planned as sound systems or as sound-system property
// objects, balance across the whole plan.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace media_test {

using namespace atrivo::test;
using MediaTest = MakerSceneTest;
namespace {

class SplitSoundTest : public MediaTest {
protected:
    // A sound system of the model on the side ("" = no side) in its own carcass.
    static void SoundSystem(const std::string& model, const std::string& side) {
        CPO_QV* system = Part(klasse::SOUNDSYSTEM, Make(klasse::BLENDENKORPUS, {600, 400, 400}));
        system->F_SS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, model);
        system->F_SS(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S, side);
    }

    static void SoundSystemProperty(const std::string& part) {
        Part(klasse::EIGENSCH_SOUNDSYSTEM, Make(klasse::BLENDENKORPUS, {600, 400, 400}))
            ->F_SS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, part);
    }
};

TEST_F(SplitSoundTest, NothingPlannedIsBalanced) {
    for (const char* chosen : {"QOA2", "QOA3", "QOP1", "Soundsystem_QOA_L", ""}) {
        EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt(chosen)) << chosen;
    }
}

TEST_F(SplitSoundTest, SoundSystemsAndPropertiesCountTogetherWhateverFormIsAsked) {
    SoundSystem("QOA3", "L");
    SoundSystemProperty("Soundsystem_QOA3_R");
    for (const char* chosen : {"QOA3", "Soundsystem_QOA3_L", "Soundsystem_QOA3_R"}) {
        EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt(chosen)) << chosen;
    }
    SoundSystemProperty("Soundsystem_QOA3_L");
    for (const char* chosen : {"QOA3", "Soundsystem_QOA3_L", "Soundsystem_QOA3_R"}) {
        EXPECT_FALSE(Util().PruefeObQOAxTeileKorrekt(chosen)) << chosen;
    }
    // Other models are not touched by the unbalanced QOA3 parts.
    EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt("QOA2"));
    EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt("Soundsystem_QOP1_R"));
}

TEST_F(SplitSoundTest, QOA2PartsUseTheShortCodeQOA) {
    SoundSystem("QOA2", "L");
    EXPECT_FALSE(Util().PruefeObQOAxTeileKorrekt("QOA2"));
    SoundSystemProperty("Soundsystem_QOA2_R");  // not a QOA2 part name
    EXPECT_FALSE(Util().PruefeObQOAxTeileKorrekt("QOA2"));
    SoundSystemProperty("Soundsystem_QOA_R");
    EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt("QOA2"));
    EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt("Soundsystem_QOA_R"));
}

TEST_F(SplitSoundTest, EmptySideCountsNowhere) {
    SoundSystem("QOA2", "");
    EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt("QOA2"));
    SoundSystem("QOA2", "R");
    EXPECT_FALSE(Util().PruefeObQOAxTeileKorrekt("QOA2"));
}

TEST_F(SplitSoundTest, OtherTextsAreBalancedWithoutLooking) {
    SoundSystem("QOP1", "L");
    EXPECT_FALSE(Util().PruefeObQOAxTeileKorrekt("QOP1"));
    for (const char* chosen : {"", "qop1", "QOP1 ", "Soundsystem_QOP1", "Soundsystem_QOP1_X"}) {
        EXPECT_TRUE(Util().PruefeObQOAxTeileKorrekt(chosen)) << chosen;
    }
}

}  // namespace
}  // namespace media_test
