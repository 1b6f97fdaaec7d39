// The rule kit's search below an object: every object the host's search finds, in the host's order, however many
// there are. A short list is kept in place and a longer one on the heap, so the counts around that limit are the
// ones that can lose, double or reorder an object.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "rules/kit/RuleSupport.h"
#include "tests/support/Scene.h"

namespace kit_test {

using namespace atrivo::test;
using namespace zelvaro_rules;
namespace {

constexpr QvLong kGesucht = 7990101;
constexpr std::size_t kPlatz = Fundliste::kPlatz;

class SucheUnterTest : public SceneTest {
protected:
    // A carcass with n children carrying the key, each behind a child without it, and one grandchild with the key
    // under the first child, so that the host's order is not the order of the children alone.
    CPO_QV* KorpusMit(std::size_t n) {
        CPO_QV* korpus = Place(klasse::KORPUS).Dim({600, 400, 500});
        for (std::size_t i = 0; i < n; ++i) {
            Place(kHostPart, korpus).Dim({10, 10, 10});
            CPO_QV* kind = Place(kHostPart, korpus).Dim({10, 10, 10});
            kind->AddKey(kGesucht);
            if (i == 0) {
                CPO_QV* enkel = Place(kHostPart, kind).Dim({5, 5, 5});
                enkel->AddKey(kGesucht);
            }
        }
        return korpus;
    }

    static std::vector<CPO_QV*> VomHost(CPO_QV* root) {
        CSearchLOList liste;
        liste.SearchKey(root, kGesucht, kSuchtiefe);
        std::vector<CPO_QV*> gefunden;
        for (QvLong i = 0; i < liste.GetLOCount(); ++i) gefunden.push_back(liste.GetLO(i));
        return gefunden;
    }

    static std::vector<CPO_QV*> Inhalt(const Fundliste& liste) { return {liste.begin(), liste.end()}; }
};

TEST_F(SucheUnterTest, FindsWhatTheHostFindsInItsOrderAroundTheRoomKeptInPlace) {
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, kPlatz - 2, kPlatz - 1, kPlatz, 2 * kPlatz + 3}) {
        SCOPED_TRACE(n);
        CPO_QV* korpus = KorpusMit(n);
        const std::vector<CPO_QV*> erwartet = VomHost(korpus);
        ASSERT_EQ(erwartet.size(), n == 0 ? 0 : n + 1);

        const Fundliste gefunden = SucheUnter(korpus, kGesucht);
        EXPECT_EQ(Inhalt(gefunden), erwartet);
        ASSERT_EQ(gefunden.size(), erwartet.size());
        EXPECT_EQ(gefunden.empty(), erwartet.empty());
        for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(gefunden[i], erwartet[i]);
        if (!erwartet.empty()) {
            EXPECT_EQ(gefunden.front(), erwartet.front());
            EXPECT_EQ(gefunden.back(), erwartet.back());
            EXPECT_EQ(std::vector<CPO_QV*>(gefunden.rbegin(), gefunden.rend()),
                      std::vector<CPO_QV*>(erwartet.rbegin(), erwartet.rend()));
        }

        // A list taken over or lengthened by a rule keeps every object in its place.
        Fundliste laenger = gefunden;
        laenger.push_back(korpus);
        std::vector<CPO_QV*> erwartetLaenger = erwartet;
        erwartetLaenger.push_back(korpus);
        EXPECT_EQ(Inhalt(laenger), erwartetLaenger);
        EXPECT_EQ(Inhalt(gefunden), erwartet);
    }
}

TEST_F(SucheUnterTest, ANullRootFindsNothingAndASecondSearchDoesNotChangeTheFirstList) {
    EXPECT_TRUE(SucheUnter(nullptr, kGesucht).empty());

    CPO_QV* gross = KorpusMit(kPlatz + 1);
    CPO_QV* klein = KorpusMit(2);
    const Fundliste erste = SucheUnter(gross, kGesucht);
    const Fundliste zweite = SucheUnter(klein, kGesucht);
    EXPECT_EQ(Inhalt(erste), VomHost(gross));
    EXPECT_EQ(Inhalt(zweite), VomHost(klein));
}

}  // namespace
}  // namespace kit_test
