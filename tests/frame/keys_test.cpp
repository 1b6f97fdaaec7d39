// Key catalogue: every constant holds its exact text, the two sections hold the full host and maker lists, the
// composed names of the numbered families equal their constants, and the special entries are what the host
// expects.
//
// Inside a plug-in library the catalogue has hidden visibility, so the test support library compiles its own
// instance from the same source file, as the initialisation library does. The tables below come from the key list
// itself; the counts and fingerprints of the sections hold them to the complete lists.
#include "frame/ZelvaroKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct KeyEntry {
    const ZelvaroKey* constant;
    const char* expectedText;
    const char* identifier;
};

// A constant named by its own text: the expected text is the identifier itself, spelled once.
#define SELF_NAMED(name) KeyEntry{&name, #name, #name}
// A constant with a chosen name: the expected text is given beside it.
#define NAMED(name, text) KeyEntry{&name, text, #name}

const KeyEntry kMakerKeys[] = {
#define ZELVARO_MAKER_KEY(name) SELF_NAMED(name),
#define ZELVARO_MAKER_KEY_TEXT(name, text) NAMED(name, text),
#define ZELVARO_HOST_KEY(name)
#define ZELVARO_HOST_KEY_TEXT(name, text)
#include "frame/ZelvaroKeys.def"
#undef ZELVARO_MAKER_KEY
#undef ZELVARO_MAKER_KEY_TEXT
#undef ZELVARO_HOST_KEY
#undef ZELVARO_HOST_KEY_TEXT
};

const KeyEntry kHostKeys[] = {
#define ZELVARO_MAKER_KEY(name)
#define ZELVARO_MAKER_KEY_TEXT(name, text)
#define ZELVARO_HOST_KEY(name) SELF_NAMED(name),
#define ZELVARO_HOST_KEY_TEXT(name, text) NAMED(name, text),
#include "frame/ZelvaroKeys.def"
#undef ZELVARO_MAKER_KEY
#undef ZELVARO_MAKER_KEY_TEXT
#undef ZELVARO_HOST_KEY
#undef ZELVARO_HOST_KEY_TEXT
};

#undef SELF_NAMED
#undef NAMED

// Fingerprints of the complete lists: FNV-1a (64 bit) over the texts of a section, sorted bytewise and joined
// with line feeds. A key that is missing, doubled, or misspelt in its name and text alike changes them.
constexpr std::uint64_t kMakerFingerprint = 0x85AB3C886035FD93ULL;
constexpr std::uint64_t kHostFingerprint = 0x099C296882734ADBULL;

// The numbered families, in the order of their numbers.
const std::string* const kHeightUnitTypeKeys[] = {
    &FN_ZELVARO_ERP_HE01_TYP_S, &FN_ZELVARO_ERP_HE02_TYP_S, &FN_ZELVARO_ERP_HE03_TYP_S,
    &FN_ZELVARO_ERP_HE04_TYP_S, &FN_ZELVARO_ERP_HE05_TYP_S, &FN_ZELVARO_ERP_HE06_TYP_S,
    &FN_ZELVARO_ERP_HE07_TYP_S, &FN_ZELVARO_ERP_HE08_TYP_S, &FN_ZELVARO_ERP_HE09_TYP_S,
    &FN_ZELVARO_ERP_HE10_TYP_S, &FN_ZELVARO_ERP_HE11_TYP_S, &FN_ZELVARO_ERP_HE12_TYP_S,
};
const std::string* const kHeightUnitSurfaceKeys[] = {
    &FN_ZELVARO_ERP_HE01_OBERFLAECHE_S, &FN_ZELVARO_ERP_HE02_OBERFLAECHE_S,
    &FN_ZELVARO_ERP_HE03_OBERFLAECHE_S, &FN_ZELVARO_ERP_HE04_OBERFLAECHE_S,
    &FN_ZELVARO_ERP_HE05_OBERFLAECHE_S, &FN_ZELVARO_ERP_HE06_OBERFLAECHE_S,
    &FN_ZELVARO_ERP_HE07_OBERFLAECHE_S, &FN_ZELVARO_ERP_HE08_OBERFLAECHE_S,
    &FN_ZELVARO_ERP_HE09_OBERFLAECHE_S, &FN_ZELVARO_ERP_HE10_OBERFLAECHE_S,
    &FN_ZELVARO_ERP_HE11_OBERFLAECHE_S, &FN_ZELVARO_ERP_HE12_OBERFLAECHE_S,
};
const std::string* const kFrontFunctionKeys[] = {
    &FN_ZELVARO_FRONT_1_FUNKTION_S, &FN_ZELVARO_FRONT_2_FUNKTION_S, &FN_ZELVARO_FRONT_3_FUNKTION_S,
    &FN_ZELVARO_FRONT_4_FUNKTION_S, &FN_ZELVARO_FRONT_5_FUNKTION_S, &FN_ZELVARO_FRONT_6_FUNKTION_S,
};
const std::string* const kFrontShelfOffsetKeys[] = {
    &FN_ZELVARO_FRONT_1_BODEN_OFFSET_D, &FN_ZELVARO_FRONT_2_BODEN_OFFSET_D, &FN_ZELVARO_FRONT_3_BODEN_OFFSET_D,
    &FN_ZELVARO_FRONT_4_BODEN_OFFSET_D, &FN_ZELVARO_FRONT_5_BODEN_OFFSET_D, &FN_ZELVARO_FRONT_6_BODEN_OFFSET_D,
};
const std::string* const kFrontCompartmentOffsetKeys[] = {
    &FN_ZELVARO_FRONT_1_FACH_OFFSET_D, &FN_ZELVARO_FRONT_2_FACH_OFFSET_D, &FN_ZELVARO_FRONT_3_FACH_OFFSET_D,
    &FN_ZELVARO_FRONT_4_FACH_OFFSET_D, &FN_ZELVARO_FRONT_5_FACH_OFFSET_D, &FN_ZELVARO_FRONT_6_FACH_OFFSET_D,
};
const std::string* const kFrontLightingSuffixKeys[] = {
    &FN_ZELVARO_FRONT_1_INNENBELEUCHTUNG_SUFFIX_S, &FN_ZELVARO_FRONT_2_INNENBELEUCHTUNG_SUFFIX_S,
    &FN_ZELVARO_FRONT_3_INNENBELEUCHTUNG_SUFFIX_S, &FN_ZELVARO_FRONT_4_INNENBELEUCHTUNG_SUFFIX_S,
    &FN_ZELVARO_FRONT_5_INNENBELEUCHTUNG_SUFFIX_S, &FN_ZELVARO_FRONT_6_INNENBELEUCHTUNG_SUFFIX_S,
};

std::vector<std::string> TextsOf(std::span<const KeyEntry> entries)
{
    std::vector<std::string> texts;
    for (const KeyEntry& entry : entries) {
        texts.push_back(*entry.constant);
    }
    return texts;
}

std::vector<KeyEntry> AllEntries()
{
    std::vector<KeyEntry> entries(std::begin(kMakerKeys), std::end(kMakerKeys));
    entries.insert(entries.end(), std::begin(kHostKeys), std::end(kHostKeys));
    return entries;
}

std::uint64_t Fingerprint(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ULL; };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            mix('\n');
        }
        for (const char c : texts[i]) {
            mix(static_cast<unsigned char>(c));
        }
    }
    return hash;
}

} // namespace

TEST(ZelvaroKeys, EveryConstantHoldsExactlyTheTextOfItsEntry)
{
    // The text and the view of the literal it was made from, which the feature calls take.
    for (const KeyEntry& entry : AllEntries()) {
        EXPECT_EQ(*entry.constant, entry.expectedText) << entry.identifier;
        EXPECT_EQ(std::string_view(*entry.constant), entry.expectedText) << entry.identifier;
    }
}

TEST(ZelvaroKeys, SectionsHoldTheCompleteMakerAndHostLists)
{
    EXPECT_EQ(std::size(kMakerKeys), 349u);
    EXPECT_EQ(std::size(kHostKeys), 924u);
    EXPECT_EQ(Fingerprint(TextsOf(kMakerKeys)), kMakerFingerprint);
    EXPECT_EQ(Fingerprint(TextsOf(kHostKeys)), kHostFingerprint);
}

TEST(ZelvaroKeys, CatalogueHas1273ConstantsWith1270DistinctTexts)
{
    std::set<const std::string*> constants;
    std::set<std::string> texts;
    for (const KeyEntry& entry : AllEntries()) {
        constants.insert(entry.constant);
        texts.insert(*entry.constant);
    }
    EXPECT_EQ(constants.size(), 1273u);
    EXPECT_EQ(texts.size(), 1270u);
}

TEST(ZelvaroKeys, KeyTextsArePrintableSingleByteAsciiWithoutSpaces)
{
    const auto printable = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
    };
    for (const KeyEntry& entry : AllEntries()) {
        EXPECT_TRUE(printable(*entry.constant)) << entry.identifier;
    }
}

TEST(ZelvaroKeys, ConstantsSharingATextCompareEqual)
{
    EXPECT_EQ(KEY_IDM_TYPENSCHLUESSEL_SUFFIX, "-idm-typenschluessel");
    EXPECT_EQ(KEY_IDM_TYPENSCHLUESSEL_SUFFIX, KEY_IDM_TYPENSCHLUESSEL_SUFFIX_2);
    EXPECT_NE(&KEY_IDM_TYPENSCHLUESSEL_SUFFIX, &KEY_IDM_TYPENSCHLUESSEL_SUFFIX_2);
    EXPECT_TRUE(KEY_EMPTY_1.empty());
    EXPECT_EQ(KEY_EMPTY_1, KEY_EMPTY_2);
    EXPECT_EQ(KEY_EMPTY_2, KEY_EMPTY_3);
}

TEST(ZelvaroKeys, MakerAndHostNeighbourTablesDifferByCase)
{
    EXPECT_EQ(Nachbarn_unten, "Nachbarn_unten");
    EXPECT_EQ(Nachbarn_Unten, "Nachbarn_Unten");
    EXPECT_NE(Nachbarn_unten, Nachbarn_Unten);
    EXPECT_EQ(Nachbarn_links, "Nachbarn_links");
    EXPECT_EQ(Nachbarn_Links, "Nachbarn_Links");
    EXPECT_NE(Nachbarn_links, Nachbarn_Links);
}

TEST(ZelvaroKeys, ComposedHeightUnitKeysEqualTheirConstants)
{
    for (int unit = 1; unit <= 12; ++unit) {
        EXPECT_EQ(ZelvaroErpHeKey(unit, "_TYP_S"), *kHeightUnitTypeKeys[unit - 1]) << unit;
        EXPECT_EQ(ZelvaroErpHeKey(unit, "_OBERFLAECHE_S"), *kHeightUnitSurfaceKeys[unit - 1]) << unit;
    }
}

TEST(ZelvaroKeys, ComposedFrontKeysEqualTheirConstants)
{
    for (int front = 1; front <= 6; ++front) {
        EXPECT_EQ(ZelvaroFrontKey(front, "_FUNKTION_S"), *kFrontFunctionKeys[front - 1]) << front;
        EXPECT_EQ(ZelvaroFrontKey(front, "_BODEN_OFFSET_D"), *kFrontShelfOffsetKeys[front - 1]) << front;
        EXPECT_EQ(ZelvaroFrontKey(front, "_FACH_OFFSET_D"), *kFrontCompartmentOffsetKeys[front - 1]) << front;
        EXPECT_EQ(ZelvaroFrontKey(front, "_INNENBELEUCHTUNG_SUFFIX_S"), *kFrontLightingSuffixKeys[front - 1])
            << front;
    }
}

TEST(ZelvaroKeys, ComposedNamesPadTheHeightUnitButNotTheFrontNumber)
{
    EXPECT_EQ(ZelvaroErpHeKey(7, "_TYP_S"), "FN_ZELVARO_ERP_HE07_TYP_S");
    EXPECT_EQ(ZelvaroErpHeKey(12, "_TYP_S"), "FN_ZELVARO_ERP_HE12_TYP_S");
    EXPECT_EQ(ZelvaroFrontKey(3, "_FUNKTION_S"), "FN_ZELVARO_FRONT_3_FUNKTION_S");
}

TEST(ZelvaroKeys, HeightUnitCodesMakeKeysOfEveryUnitAndOfNone)
{
    EXPECT_EQ(ZelvaroHeCode("3"), "HE03");
    EXPECT_EQ(ZelvaroHeCode("12"), "HE12");
    EXPECT_EQ(ZelvaroHeCode("2.5"), "HE2.5");
    EXPECT_EQ(ZelvaroErpHeKey(ZelvaroHeCode("4"), "_TYP_S"), "FN_ZELVARO_ERP_HE04_TYP_S");
    EXPECT_EQ(ZelvaroErpHeKey(17, "_OBERFLAECHE_S"), "FN_ZELVARO_ERP_HE17_OBERFLAECHE_S");
    EXPECT_EQ(ZelvaroErpHeKey("", "_TYP_S"), "FN_ZELVARO_ERP__TYP_S");
}

TEST(ZelvaroKeys, SectionSignIsTheTwoUtf8BytesC2A7)
{
    ASSERT_EQ(KEY_SECTION_SIGN.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(KEY_SECTION_SIGN[0]), 0xC2);
    EXPECT_EQ(static_cast<unsigned char>(KEY_SECTION_SIGN[1]), 0xA7);
    EXPECT_EQ(KEY_SECTION_SIGN, "\u00A7");
}

TEST(ZelvaroKeys, SharedAccessoryListStartsEmpty)
{
    EXPECT_EQ(ZelvaroSharedAccessoryList().size(), 0);
}
