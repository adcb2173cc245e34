// The options that a chart's slot keeps for the symbols add-on, read and written, and the silent
// request that the program puts in front of them.
#include "pinpoint/logic/symbols_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vg::pinpoint {
namespace {

// Pins down the text in which a chart's slot keeps the symbols options. TakeSymbolsRequest first
// cuts a request of the program's off the front, IsReadableFormatField judges the format field,
// and ReadSymbolsOptions turns the fields into a direction and three targets. Reading is lenient,
// falling back to up good and to -1 for no target, whereas SymbolsOptionsText writes one fixed
// form that reads back to the same options.
TEST(SymbolsOptionsText, SlotTextsReadAsDirectionAndTargets) {
    struct Case {
        std::string text;
        SymbolsOptions read;
    };
    const std::vector<Case> cases = {
        {"", {1, -1, -1, -1}},
        {"1;", {1, -1, -1, -1}},
        {"\t0", {0, -1, -1, -1}},
        {"1;\t-1", {-1, -1, -1, -1}},
        {"\tup", {1, -1, -1, -1}},              // not a number: up is good
        {"\t-0.6", {-1, -1, -1, -1}},           // the nearest whole number
        {"1;\t1\t2\t3\t4\t", {1, -1, -1, -1}},  // targets only with the flag
        {"1;targetrefs;\t-1\t2\t\t4\t", {-1, 2, -1, 4}},
        {"1;x;targetrefs;y\t0\t1\tnone\t3", {0, 1, -1, 3}},
        {"1;targetrefs;\r\n-1\r\n3\r\n3\r\n3", {-1, 3, 3, 3}},
    };
    for (const Case& k : cases) EXPECT_EQ(ReadSymbolsOptions(k.text), k.read) << k.text;
}

TEST(SymbolsOptionsText, WrittenEmptyOnlyForUpGoodWithoutTargetsAndReadBackAsWritten) {
    struct Case {
        SymbolsOptions options;
        std::string text;
    };
    // Empty can stand for up good without targets because an empty text reads as just that. A
    // target of -1 is written as an empty field, so the places of the others do not shift.
    const std::vector<Case> cases = {
        {{1, -1, -1, -1}, ""},
        {{-1, -1, -1, -1}, "1;targetrefs;\t-1\t\t\t\t"},
        {{0, -1, -1, -1}, "1;targetrefs;\t0\t\t\t\t"},
        {{1, 1, -1, 2}, "1;targetrefs;\t1\t1\t\t2\t"},
        {{-1, 4, 3, 2}, "1;targetrefs;\t-1\t4\t3\t2\t"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(SymbolsOptionsText(k.options), k.text);
        EXPECT_EQ(ReadSymbolsOptions(k.text), k.options) << k.text;
    }
}

TEST(SymbolsOptionsText, TheFormatFieldIsEmptyOrBeginsWithTheFormatNumber) {
    for (const char* field : {"", "1;", "1;targetrefs;"}) EXPECT_TRUE(IsReadableFormatField(field)) << field;
    // The 1 needs its semicolon and has to come first, so a bare 1 or a blank in front is refused.
    for (const char* field : {"2;x", "1", " 1;", "x1;"}) EXPECT_FALSE(IsReadableFormatField(field)) << field;
}

TEST(SymbolsOptionsText, TheSilentRequestIsTakenOffTheFrontOfTheSlotText) {
    struct Case {
        std::string given;
        bool silent;
        Integer part;
        bool codes;
        std::string slot;
    };
    // The digit after symbols is the chart part, taken as 0 when it is missing; upper and lower
    // case are alike.
    const std::vector<Case> cases = {
        {"VGInfoSpecial=symbols0\t1;targetrefs;\t-1\t\t\t\t", true, 0, false, "1;targetrefs;\t-1\t\t\t\t"},
        {"vginfospecial=SYMBOLS1\t", true, 1, false, ""},
        {"VGInfoSpecial=symbols1;returnindicators;\t\t0", true, 1, true, "\t0"},
        {"VGInfoSpecial=symbols1;ReturnIndicators;\t", true, 1, true, ""},
        {"VGInfoSpecial=symbols0;other;\t", true, 0, false, ""},
        {"VGInfoSpecial=symbols\t", true, 0, false, ""},
        {"VGInfoSpecial=diagnose\t\t0", false, 0, false, "\t0"},  // another request: dropped
        {"VGInfoSpecial=symbols1", true, 1, false, ""},
        {"1;targetrefs;\t0\t\t\t\t", false, 0, false, "1;targetrefs;\t0\t\t\t\t"},
        {"", false, 0, false, ""},
    };
    for (const Case& k : cases) {
        // The call shortens the text it is given, so it works on a copy. It cuts through the first
        // tab: of the two tabs in the third case one remains, in front of the 0. Without a tab
        // nothing remains.
        std::string text = k.given;
        const SymbolsRequest r = TakeSymbolsRequest(text);
        EXPECT_EQ(r.silent, k.silent) << k.given;
        EXPECT_EQ(r.part, k.part) << k.given;
        EXPECT_EQ(r.returnCodes, k.codes) << k.given;
        EXPECT_EQ(text, k.slot) << k.given;
    }
}

}  // namespace
}  // namespace vg::pinpoint
