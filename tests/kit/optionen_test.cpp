// The option helpers of the rule kit with a key that names nothing: an option the catalogue does not define (key 0)
// and a key below 0. Nothing is written, nothing removed and nothing read under it, also when the element's parent
// holds a stray value under that id.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/kit/Optionen.h"
#include "tests/support/Scene.h"

namespace kit_test {

using namespace atrivo::test;
using namespace zelvaro_rules;
namespace {

constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "P": { "500": { "id": 7950500, "default": "WEISS" } } }
})";

// Option 504 is not in the catalogue: its key is 0.
constexpr QvLong kOhneKatalog = 504;
constexpr char kStreuwert[] = "wandhaengend";

class OptionenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
        korpus = Place(klasse::KORPUS).Dim({600, 400, 500}).Maker("zelvaro").Program("P");
        element = Place(kHostPart, korpus).Dim({300, 200, 100});
        // A stray value under the ids that name nothing, where the element would inherit it.
        for (const QvLong id : {QvLong{0}, QvLong{-1}}) korpus->AddString(id, kStreuwert, true);
    }

    // True when the element holds anything of its own under the id: a string or an object key.
    bool HatEigenes(QvLong id) const { return element->ExistsStringLocal(id) || element->IfIsKey(id); }

    CPO_QV* korpus = nullptr;
    CPO_QV* element = nullptr;
};

TEST_F(OptionenTest, AnUndefinedOptionHasKeyZeroAndADefinedOneItsId) {
    EXPECT_EQ(OptionsId(element, kOhneKatalog), 0);
    EXPECT_EQ(OptionsId(element, 500), 7950500);
}

TEST_F(OptionenTest, NothingIsWrittenUnderAKeyThatNamesNothing) {
    struct Fall {
        const char* name;
        std::function<void(CPO_QV*, QvLong key)> schreiben;
    };
    // The helpers by option number are handed the undefined option (key 0); those by key get the key itself.
    const Fall faelle[] = {
        {"OptionsKey", [](CPO_QV* e, QvLong) { OptionsKey(e, kOhneKatalog); }},
        {"OptionBehalten", [](CPO_QV* e, QvLong) { OptionBehalten(e, kOhneKatalog); }},
        {"OptionGespeichert", [](CPO_QV* e, QvLong) { OptionGespeichert(e, kOhneKatalog); }},
        {"OptionLeeren", [](CPO_QV* e, QvLong) { OptionLeeren(e, kOhneKatalog); }},
        {"KeySetzen", [](CPO_QV* e, QvLong k) { KeySetzen(e, k); }},
        {"OptionSetzen", [](CPO_QV* e, QvLong k) { OptionSetzen(e, k, "x"); }},
        {"TextUnterId", [](CPO_QV* e, QvLong k) { TextUnterId(e, k, "x"); }},
        {"Textplatz", [](CPO_QV* e, QvLong k) { Textplatz(e, k); }},
    };
    for (const QvLong key : {QvLong{0}, QvLong{-1}}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " with key " + std::to_string(key));
            f.schreiben(element, key);
            EXPECT_FALSE(HatEigenes(0));
            EXPECT_FALSE(HatEigenes(-1));
        }
    }
}

TEST_F(OptionenTest, NothingIsRemovedUnderAKeyThatNamesNothing) {
    struct Fall {
        const char* name;
        std::function<void(CPO_QV*, QvLong key)> entfernen;
    };
    const Fall faelle[] = {
        {"OptionsKeyEntfernen", [](CPO_QV* e, QvLong) { OptionsKeyEntfernen(e, kOhneKatalog); }},
        {"OptionEntfernen", [](CPO_QV* e, QvLong) { OptionEntfernen(e, kOhneKatalog); }},
        {"KeyEntfernen", [](CPO_QV* e, QvLong k) { KeyEntfernen(e, k); }},
        {"TextEntfernen", [](CPO_QV* e, QvLong k) { TextEntfernen(e, k); }},
        {"KeyUndTextEntfernen", [](CPO_QV* e, QvLong k) { KeyUndTextEntfernen(e, k); }},
    };
    for (const QvLong key : {QvLong{0}, QvLong{-1}}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " with key " + std::to_string(key));
            // What the host holds under such an id is the host's; no helper touches it.
            element->AddKey(key);
            element->AddString(key, "eigen", true);
            f.entfernen(element, key);
            EXPECT_TRUE(element->IfIsKey(key));
            EXPECT_EQ(element->GetStringLocal(key, ""), "eigen");
            element->DelKey(key);
            element->DelString(key);
        }
    }
}

TEST_F(OptionenTest, NothingIsReadUnderAKeyThatNamesNothing) {
    element->AddKey(0);
    element->AddKey(-1);
    for (const QvLong key : {QvLong{0}, QvLong{-1}}) {
        SCOPED_TRACE("key " + std::to_string(key));
        EXPECT_EQ(OptionsWert(element, kOhneKatalog, key), "");
        EXPECT_EQ(OptionsWertMitVorgabe(element, kOhneKatalog, key), "");
        EXPECT_EQ(TextLokal(korpus, key, "vorgabe"), "vorgabe");
        EXPECT_EQ(TextGeerbt(element, key, "vorgabe"), "vorgabe");
        EXPECT_FALSE(HatText(korpus, key));
        EXPECT_FALSE(TraegtKey(element, key));
    }
    EXPECT_EQ(OptionsWert(element, kOhneKatalog), "");
    EXPECT_EQ(OptionsWertMitVorgabe(element, kOhneKatalog), "");
    EXPECT_EQ(OptionBehalten(element, kOhneKatalog), "");
    EXPECT_FALSE(TraegtOption(element, kOhneKatalog));

    // A defined option still reads and writes as before.
    EXPECT_EQ(OptionBehalten(element, 500), "WEISS");
    EXPECT_TRUE(TraegtOption(element, 500));
    EXPECT_EQ(OptionGespeichert(element, 500), 7950500);
    EXPECT_EQ(element->GetStringLocal(7950500, ""), "WEISS");
}

}  // namespace
}  // namespace kit_test
