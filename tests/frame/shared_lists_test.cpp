// The lists the rules take their names from: the product lines (frame/ProductLines.def through
// frame/ProductLines.h) and the hint codes (frame/HintCodes.h). A program code belongs to exactly one line and is
// told apart exactly, as the rules compare the inherited program string; a hint code is a text of digits, each
// named once.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "frame/HintCodes.h"
#include "frame/ProductClass.h"
#include "frame/ProductLines.h"
#include "frame/TextLists.h"

namespace {

using zelvaro_lines::IsProgramOf;
using zelvaro_lines::kAlleLinien;
using zelvaro_lines::LineOfProgram;
using zelvaro_lines::ProductLine;

// The check behind the headers' static_asserts finds a doubled text wherever it stands.
static_assert(ZelvaroTexteVerschieden(std::array<const char*, 3>{"9", "10", "11"}));
static_assert(!ZelvaroTexteVerschieden(std::array<const char*, 3>{"27", "53", "27"}));
static_assert(!ZelvaroTexteVerschieden(std::array<const char*, 2>{"LUMB", "LUMB"}));
static_assert(ZelvaroTexteVerschieden(std::array<const char*, 2>{"LUMB", "LUM1"}));

TEST(ProductLines, EveryProgramCodeNamesItsOwnLineAndNoOther) {
    std::size_t codes = 0;
    for (const ProductLine* line : kAlleLinien) {
        SCOPED_TRACE(line->name);
        for (const char* code : line->Programme()) {
            ++codes;
            EXPECT_EQ(LineOfProgram(code), line) << code;
            for (const ProductLine* other : kAlleLinien) {
                if (other != line) {
                    EXPECT_FALSE(IsProgramOf(*other, code)) << code << " of " << other->name;
                }
            }
        }
    }
    EXPECT_EQ(codes, std::size(zelvaro_lines::kAlleProgramme));
}

TEST(ProductLines, ProgramCodesCompareExactly) {
    // The inherited program string as a rule reads it: no line for the empty text, a prefix, a longer text or
    // another case.
    for (const char* program : {"", "LUM", "LUMB ", "LUMB1", "lumb", "TARV", "TARVOX", "VESKA", "Veld"}) {
        EXPECT_EQ(LineOfProgram(program), nullptr) << '"' << program << '"';
    }
    EXPECT_TRUE(IsProgramOf(zelvaro_lines::kLumbra, std::string("LUM1")));
    EXPECT_FALSE(IsProgramOf(zelvaro_lines::kFalve, "")) << "a line without codes has no program";
}

TEST(ProductLines, NamesAreUniqueAndEveryRowHasAFolder) {
    std::set<std::string_view> names;
    for (const ProductLine* line : kAlleLinien) {
        EXPECT_TRUE(names.insert(line->name).second) << line->name;
        EXPECT_FALSE(std::string_view(line->folder).empty()) << line->name;
    }
}

TEST(HintCodes, EveryCodeIsANonEmptyTextOfDigitsWithoutALeadingZero) {
    for (const char* code : zelvaro_hint::kAlle) {
        const std::string_view text(code);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), '0') << text;
        for (const char c : text) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << text;
    }
}

}  // namespace

// The class list's look-up by id against a walk of the list: every id of the maker's range and the ids just outside
// it give the first row bound to the id, or none.
TEST(ProductClasses, LookUpByIdFindsTheFirstRowOfEachIdAndNoneForOthers) {
    std::size_t bound = 0;
    for (QvLong id = kFirstProductClassId - 2; id <= kLastProductClassId + 2; ++id) {
        const ProductClassInfo* walked = nullptr;
        for (const ProductClassInfo& info : kProductClassInfos) {
            if (info.classId == id) {
                walked = &info;
                break;
            }
        }
        EXPECT_EQ(FindProductClassInfo(id), walked) << id;
        if (walked != nullptr) ++bound;
    }
    EXPECT_EQ(bound, kProductClassCount) << "every row's id lies in the range and is bound once";
    EXPECT_EQ(FindProductClassInfo(0), nullptr);
    EXPECT_EQ(FindProductClassInfo(-1), nullptr);
}
